#pragma once
// Moving and removing boring exchange data files in guideline 1.30: each BED file has a data-sheet
// folder in the soil-test folder named after the file's position, so the folders follow. Removing
// a file removes its folder (undone with the file), renames the folders of the files after it and
// renews the delivery names of the files left, as 1.00 does;
// moving a file moves its folder along, renames every folder and renews the delivery names of the
// files. Both write each folder's name and its file's delivery name into the folder's record.
// Everything runs as nested commands.

#include <string>

#include "core/rules/ifilemover.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_boring_100/fileremover.h"

namespace brisco {
class TreeNode;
}

namespace veltro {
class ICommand;
}

namespace rules_boring_130 {

// What the remover and the mover share.
class BoringFolderFollower {
protected:
    virtual ~BoringFolderFollower() = default;

    // The data-sheet folder related to the BED file; null when none.
    brisco::IPelna* folderOf(brisco::IPelna* bedFile);
    // The name of the BED file's folder from the soil-test naming rule; "" when that rule is not
    // the soil-test module's of the guideline's generation (false in `ok`).
    virtual std::string folderNameOf(brisco::IPelna* bedFile, bool& ok);
    bool renameFolder(brisco::TreeNode* node, const std::string& name);
    // Writes the folder's name and the file's delivery name into the folder's record.
    bool updateFolderRecord(brisco::IPelna* bedFile);

    veltro::ICommand* createFolderRenameCmd(brisco::TreeNode* node, std::string name);
    veltro::ICommand* createXmlUpdateCmd(brisco::IPelna* object, std::string elementName, std::string elementData);
    std::string getXmlSchemaName_FolderName(brisco::IPelna* folder);
    std::string getXmlSchemaName_BingName(brisco::IPelna* folder);

    // Runs a rename or XML update nested in the command executing now, which takes its undo
    // records; false when it fails.
    bool runNested(veltro::ICommand* command);
};

class FileRemover : public rules_boring_100::FileRemover, protected BoringFolderFollower {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* next, unsigned typeId, veltro::CommandParameter* parameter) override;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned typeId, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    virtual bool executeRemoveRelatedFolder(brisco::IPelna* object, veltro::CommandParameter* parameter);
    virtual bool executeFolderNameUpdateCmd(brisco::IPelna* object);
    virtual bool executeXmlUpdateCmd(brisco::IPelna* object);
    virtual bool executeChangeRelative(brisco::IPelna* object, std::string name);
    virtual brisco::IPelna* getSender(brisco::IPelna* object);

private:
    // The records of the core photos related to the BED file as they stand, given back by the
    // removal's undo after the relations, whose return copies the boring's name into them. False
    // when an update fails (what it did taken back).
    bool keepPhotoRecords(brisco::IPelna* bedFile);
};

class FileMover : public rules_boring_100::FileMover, protected BoringFolderFollower {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* reference) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* reference) override;

protected:
    virtual brisco::IPelna* getSender(brisco::IPelna* object);
    virtual bool executeFileMoveCmd(brisco::IPelna* moved, brisco::IPelna* reference);
    virtual bool executeFolderNameUpdateCmd(brisco::IPelna* object);
    virtual bool executeXmlUpdateCmd(brisco::IPelna* object);
};

}  // namespace rules_boring_130
