#pragma once
#include <string>

#include "platform/mfc/ctreectrl.h"

namespace brisco { class TreeNode; }

namespace veltro {
class ICommand;
class MacroCommand;
}  // namespace veltro

namespace tarnel {

// Commands that the rule modules run inside the command already running: the
// undo records of what they run go to the command that owns the caller's
// parameter (else to the outermost running command), so one undo takes back
// the outer command and these together. A parameter is passed untyped, as a
// veltro::CommandParameter*.
class DesignCommandFunction {
public:
    static bool inProcess_updateXmlData(void* parameter);
    static bool isDataCheckElement();
    static bool inProcess_relateFile(void* parameter);
    static bool inProcess_unrelateFile(void* parameter);
    static bool inProcess_registFolder(void* parameter);
    static bool inProcess_removeFile(void* parameter);
    static bool inProcess_removeUserFolder(void* parameter);
    // Renames every tree item that shows the object of the target to "Rename".
    static bool inProcess_renameUpdate(void* parameter);

    static veltro::ICommand* createRenameCommand(unsigned id, HTREEITEM item, std::string newName);
    static veltro::ICommand* createRelateCommand(unsigned sender, unsigned receiver);
    static veltro::ICommand* createUnrelateCommand(unsigned sender, unsigned receiver);
    static veltro::ICommand* createImageNameUpdateCommand(unsigned id);
    static veltro::ICommand* createRemoveCommand(brisco::TreeNode* node, veltro::MacroCommand* group);
    static void appendRemoveCommand(brisco::TreeNode* node, veltro::MacroCommand* group);

private:
    static bool pairUpdate(void* parameter, unsigned groupId, bool relate);
};

}  // namespace tarnel
