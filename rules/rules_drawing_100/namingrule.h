#pragma once
// Delivery names of the DRAWING folder: a drawing is named from its life cycle, reference
// number, drawing type, three-digit serial number and revision (D0PL001Z.P21); the folder,
// DRAWING.XML and its DTD keep the names of their object types.

#include "core/rules/inamingrule.h"

namespace rules_drawing_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    NamingRule(const NamingRule&) = default;
    NamingRule& operator=(const NamingRule&) = default;
    ~NamingRule() override;

    // Empty for an object the guideline does not name, or when a drawing's name is incomplete
    // and its serial number is not valid.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Drawing names are always computed: nothing is kept.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
    // The value of the record element that carries the code, empty values included.
    std::string getSpecialData(brisco::IPelna* object, unsigned specialId) override;

protected:
    // Empties the record's file-name element through the XML update.
    void clearFileName(brisco::IPelna* object);

private:
    std::string drawingName(brisco::IPelna* object);
};

}  // namespace rules_drawing_100
