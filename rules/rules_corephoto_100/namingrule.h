#pragma once
// Delivery names of the core-photo folder: COREPIC.xml, and for a photo related to its boring's
// exchange data file the kind letter ("C" a digital core photo, "R" an arranged one), the
// boring's place among the borings and the photo's place among the boring's photos of its kind
// (C0003002.JPG). A change of one photo renames all photos of its boring.

#include <string>

#include "core/rules/inamingrule.h"
#include "rules/rules_corephoto_100/ruleschemadefstype.h"

namespace veltro {
class ICommand;
}

namespace rules_corephoto_100 {

class NamingRule : public brisco::INamingRule {
public:
    using PICFILETYPE = RuleSchemaDefsType::PICFILETYPE;

    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    // Delivery names are derived, never set.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
    bool action(brisco::IPelna* object) override;
    std::string getParentIndexString(brisco::IPelna* object) override;
    // The photo's place among main's photos of its kind; 0 for a photo of no kind.
    unsigned getRelateIndex(brisco::IPelna* main, brisco::IPelna* photo) override;
    std::string getRelateIndexString(brisco::IPelna* main, brisco::IPelna* photo) override;
    std::string getFixedString(brisco::IPelna* object) override;

    // The kind of the photo's record; 3 when its text is none of the kinds.
    virtual unsigned getFileType(brisco::IPelna* photo);
    // The kind told from a file name.
    virtual PICFILETYPE getFileType(std::string name);
    virtual std::string getFileTypeString(PICFILETYPE kind);
    // The first object the photo is related to (its exchange data file); null when none.
    virtual brisco::IPelna* getAcceptor(brisco::IPelna* photo);
    virtual veltro::ICommand* createImageNameUpdateCommand(unsigned objectId);
};

}  // namespace rules_corephoto_100
