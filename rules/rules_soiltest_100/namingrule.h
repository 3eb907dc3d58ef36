#pragma once
// Delivery names of the soil-test folder (guideline 1.00): STLIST and data sheets "TS" with their
// sample and serial numbers, files of ORG after their data sheet; and the names of the data-sheet
// folders: BRG and the boring's number, BRG and a number with "A" for an existing hole, SIT and a
// number for a site, each numbered among the folders of its kind.

#include <string>

#include "core/rules/inamingrule.h"
#include "rules/rules_soiltest_100/ruleschemadefstype.h"

namespace brisco {
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace veltro {
class ICommand;
}

namespace rules_soiltest_100 {

class NamingRule : public brisco::INamingRule {
public:
    using BORINGFOLDERTYPE = RuleSchemaDefsType::BORINGFOLDERTYPE;

    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
    // Renames the delivery names of the data-sheet files of the object's folder kind.
    bool action(brisco::IPelna* object) override;

    // The name of a new data-sheet folder of the kind (a boring's: after the boring object).
    virtual std::string getFolderName(BORINGFOLDERTYPE kind, brisco::IPelna* boring);
    // The name the folder should carry at its place among the folders of its kind.
    std::string updateFolderName(BORINGFOLDERTYPE kind, brisco::IPelna* folder);
    // The name of the last folder of the kind.
    std::string updateFolderName(BORINGFOLDERTYPE kind);

    // The folder's kind from its record; 0 when it holds none.
    virtual BORINGFOLDERTYPE getFolderType(brisco::IPelna* folder);
    // The kind told from a folder name; 0 for a name of no kind.
    virtual BORINGFOLDERTYPE getFolderType(std::string name);

protected:
    std::string getParentIndexString(brisco::IPelna* object) override;
    std::string getFixedString(brisco::IPelna* object) override;

    virtual std::string getFixedString(BORINGFOLDERTYPE kind);
    virtual std::string getFixedString(unsigned typeId);
    virtual std::string getSampleString(brisco::IPelna* file);
    virtual std::string getSerialString(brisco::IPelna* file);
    // The first entry of the folder that holds the object; null on any failure.
    virtual brisco::TreeNode* searchFirstFile(brisco::IPelna* object);
    virtual std::string getParentIndexString(BORINGFOLDERTYPE kind, brisco::IPelna* folder, bool existing);
    virtual std::string getParentIndexString(BORINGFOLDERTYPE kind, bool existing);
    virtual veltro::ICommand* createImageNameUpdateCommand(unsigned objectId);

    // The element name the record's schema gives the special item; "" when none.
    std::string getSchemaName(brisco::PelnaXmlData* data, unsigned item);

private:
    std::string kindDigit(BORINGFOLDERTYPE kind);
    // Counts the data-sheet folders of the kind in tree order, up to `last` when it is not null.
    unsigned countFolders(BORINGFOLDERTYPE kind, brisco::IPelna* last);
};

}  // namespace rules_soiltest_100
