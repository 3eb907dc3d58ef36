#pragma once
// Delivery names of the REPORT folder in 3.00: each report and original file keeps its name in
// its record; a new name continues the number of the file in front of it.

#include <string>

#include "rules/rules_report_200/namingrule.h"

namespace brisco {
class TreeNode;
}

namespace rules_report_300 {

class NamingRule : public rules_report_200::NamingRule {
public:
    using rules_report_200::NamingRule::NamingRule;

    // The stored name; a computed one only where none is stored.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Given in `name` the new name of the file in front of the object, the object's name after it.
    bool getSpecialImageName(brisco::IPelna* object, std::string element, std::string& name) override;
    std::string updateImageFileName(brisco::IPelna* object) override;
    std::string getFixedName(brisco::IPelna* object, std::string first, std::string second) override;

    // The record element that holds the object's file name.
    virtual std::string getNameType(brisco::IPelna* object);
    virtual std::string getNameTypeData(brisco::IPelna* object);
    // The two number characters of the stored name.
    virtual std::string getIndexString(brisco::IPelna* object);
    // The number after that of the previous sibling of the same type (or of `seed`).
    virtual std::string getParentIndexString(brisco::TreeNode* node, std::string seed);
    virtual std::string getParentIndexString(brisco::IPelna* object, std::string seed);
    virtual std::string getMainFileImageName(brisco::IPelna* object, std::string seed);
    virtual std::string getOrgFileImageName(brisco::IPelna* object, std::string seed);
    // 0-9 and A-Z as 0 to 35; 9999 for anything else.
    virtual unsigned Name2Num(std::string character);

protected:
    using rules_report_200::NamingRule::getParentIndexString;
    std::string getRelateIndexString(brisco::IPelna* owner, brisco::IPelna* related) override;
};

}  // namespace rules_report_300
