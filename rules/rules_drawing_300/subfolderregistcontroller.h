#pragma once
// Command 36875 "サブフォルダの追加": dialog 101 adds a drawing sub-folder, or changes the name
// and summary of one, as one undoable macro over the tree, the DRAWING.XML record and the
// drawings the sub-folder holds.

#include <string>

#include "framework/kernel/controller.h"
#include "rules/rules_drawing_300/menucomponent.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class ICommand;
class MacroCommand;
}  // namespace veltro

namespace rules_drawing_300 {

class SubfolderRegistController : public veltro::Controller, public MenuComponent {
public:
    explicit SubfolderRegistController(unsigned productId);
    ~SubfolderRegistController() override;

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual veltro::ICommand* createCommand(veltro::CommandUtils* utils);
    virtual void CommandName(veltro::ICommand* command);
    virtual bool registerSubFolderCommand(veltro::MacroCommand* macro, std::string name);
    virtual bool registerRepeatParentNode(veltro::MacroCommand* macro, brisco::IPelna* record, std::string parentElement);
    virtual bool updateChildNode(veltro::MacroCommand* macro, brisco::IPelna* target, std::string elementName,
                                 std::string elementData, std::string repeatParent, int parentRepeatIndex);
    virtual bool actionModifySubFolder(brisco::IPelna* record, unsigned repeatIndex, const std::string& oldName,
                                       const std::string& oldSummary, const std::string& newName,
                                       const std::string& newSummary);
    virtual bool actionAddSubFolder(brisco::IPelna* record, const std::string& name, const std::string& summary);

    bool onUpdate(CCmdUI* cmdUI);
    // `extra` is null from the menu, or the bag of a sub-folder element edit.
    bool action(void* extra);

    // The sub-folder of that name among the DRAWING folder's children; null when none.
    brisco::IPelna* getSubFolder(brisco::IPelna* record, const std::string& name);
    bool updateFiles(veltro::MacroCommand* macro, brisco::IPelna* record, const std::string& oldName,
                     const std::string& newName);
    bool renameFolder(veltro::MacroCommand* macro, brisco::IPelna* record, const std::string& oldName,
                      const std::string& newName);

private:
    // Runs a macro that holds commands as the outermost command, else deletes it.
    static void runOrDelete(veltro::MacroCommand* macro);
};

}  // namespace rules_drawing_300
