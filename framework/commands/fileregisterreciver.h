#pragma once
#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// Registers the file of "Path" into the folder of "Target": extension, place,
// duplicate and count checks, the object before the folder's first sub-folder,
// its undo record, automatic values and template, and the hooks of the
// guideline's file register.
class FileRegisterReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool isCreateFile(unsigned roles);
    virtual bool appendFile(const std::string& path);
    virtual brisco::TreeNode* getInsertNode(brisco::TreeNode* folder);
    virtual bool checkExt(const std::string& path);
    virtual bool checkRegistFilePath(brisco::IPelna* folder, std::string path);
    virtual bool beforeAction_ruleVisitor();
    virtual bool base_ruleVisitor(unsigned kind);
    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor();

private:
    brisco::IPelna* targetFolder();
};

using FileRegisterCommand = ReceiverCommand<FileRegisterReciver, true>;

}  // namespace veltro
