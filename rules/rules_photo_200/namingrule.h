#pragma once
// Delivery names of the PHOTO 2.00 folder: photos are "P" and drawings "D" with their seven-digit
// position among the objects of their type (a drawing counted only while related) and the file's
// extension; the folders, PHOTO.XML and its DTD keep the names of their object types.

#include "core/rules/inamingrule.h"

namespace rules_photo_200 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    NamingRule(const NamingRule&) = default;
    NamingRule& operator=(const NamingRule&) = default;
    ~NamingRule() override;

    // Empty for an object the guideline does not name, one that cannot be counted, and on failure.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Names are always computed: nothing is kept.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

protected:
    // Position among the main nodes of the object's type in tree order; 0 when not found.
    unsigned getParentIndex(brisco::IPelna* object) override;
    // The position in seven digits; empty for 0.
    std::string getParentIndexString(brisco::IPelna* object) override;
    // "P" for a photo, "D" for a reference drawing.
    std::string getFixedString(brisco::IPelna* object) override;
};

}  // namespace rules_photo_200
