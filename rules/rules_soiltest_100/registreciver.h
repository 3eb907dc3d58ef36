#pragma once
// The registration of a data-sheet folder in the soil-test folder, with its "ORG" sub-folder:
// an existing hole's (36865), a site's (36867) and a boring's (36869, started when a boring
// exchange data file is registered). The folder gets the next name of its kind and its kind,
// name and boring in its record; the folders after it are renamed to their new places. A second
// run (redo) makes the same two folders under their first ids.

#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"
#include "rules/rules_soiltest_100/ruleschemadefstype.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_soiltest_100 {

class RegistReciver : public veltro::Reciver {
public:
    RegistReciver(veltro::MacroMement* records, veltro::CommandParameter* bag);
    ~RegistReciver() override;

    bool action() override;

protected:
    unsigned getProductID() override;
    virtual bool folderTypeDataSet(brisco::IPelna* folder) = 0;
    virtual bool folderNameDataSet(brisco::IPelna* folder);
    virtual bool boringNameDataSet(brisco::IPelna* folder);
    virtual bool changeIPelnaRole(brisco::IPelna* folder);
    virtual unsigned getPelnaID() = 0;
    virtual unsigned getParentObjID() = 0;
    virtual std::string getFolderName();
    virtual unsigned getInsertObjID();
    virtual unsigned getMementoCmdType() = 0;
    // Renames the folders of the kind from `start` on to their places among the folders of the kind.
    virtual bool updateSiblingFolderName(brisco::IPelna* start, const std::string& kindValue, unsigned kind);
    virtual bool afterAction(brisco::IPelna* next);
    // The folder made inside each data-sheet folder: "ORG" here.
    virtual std::string getSubFolderName();
    virtual unsigned getSubFolderType();

    unsigned searchTestFolderID();
    brisco::IPelna* getFolderIPelna();
    brisco::IPelna* getIPelna(unsigned id);
    // Writes the text into the element of the special item of the folder's record.
    bool setSpecialValue(brisco::IPelna* folder, unsigned item, const std::string& value);
    // The name of a new folder of the kind from the soil-test folder's naming rule; "" without one.
    std::string computedName(RuleSchemaDefsType::BORINGFOLDERTYPE kind, brisco::IPelna* boring);
    // The first data-sheet folder below the soil-test folder that the test accepts.
    unsigned searchFolder(bool (*accept)(const std::string& kindValue));
};

class BoringARegistReciver : public RegistReciver {
public:
    using RegistReciver::RegistReciver;

protected:
    bool folderTypeDataSet(brisco::IPelna* folder) override;
    bool changeIPelnaRole(brisco::IPelna* folder) override;
    unsigned getPelnaID() override;
    unsigned getParentObjID() override;
    std::string getFolderName() override;
    unsigned getInsertObjID() override;
    unsigned getMementoCmdType() override;
    bool afterAction(brisco::IPelna* next) override;
};

class SiteRegistReciver : public RegistReciver {
public:
    using RegistReciver::RegistReciver;

protected:
    bool folderTypeDataSet(brisco::IPelna* folder) override;
    bool changeIPelnaRole(brisco::IPelna* folder) override;
    unsigned getPelnaID() override;
    unsigned getParentObjID() override;
    std::string getFolderName() override;
    unsigned getMementoCmdType() override;
    bool afterAction(brisco::IPelna* next) override;
};

class BoringRegistReciver : public RegistReciver {
public:
    using RegistReciver::RegistReciver;

protected:
    bool folderTypeDataSet(brisco::IPelna* folder) override;
    bool boringNameDataSet(brisco::IPelna* folder) override;
    unsigned getPelnaID() override;
    unsigned getParentObjID() override;
    std::string getFolderName() override;
    unsigned getInsertObjID() override;
    unsigned getMementoCmdType() override;
    bool afterAction(brisco::IPelna* next) override;
    // The boring object of the bag's "Target"; null without one.
    brisco::IPelna* getAcceptor();
};

// A command whose receiver is R, made with the command's undo records and bag.
template <class R>
class FolderCommand : public veltro::ICommand {
public:
    explicit FolderCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override { return new R(getMement(), getParameter()); }
};

using BoringARegistCommand = FolderCommand<BoringARegistReciver>;
using SiteRegistCommand = FolderCommand<SiteRegistReciver>;
using BoringRegistCommand = FolderCommand<BoringRegistReciver>;

// Renames the node's object (32835); null when there is no rename command.
veltro::ICommand* createFolderRenameCmd(brisco::TreeNode* node, const std::string& name);
// The folders of the kind from `start` on take the names of their places (shared by the
// registration and removal receivers).
bool renameFoldersOfKind(brisco::IPelna* start, const std::string& kindValue, unsigned kind);

}  // namespace rules_soiltest_100
