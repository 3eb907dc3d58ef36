#pragma once
// Command 36876 "サブフォルダの削除": after a confirmation removes the selected drawing sub-folder
// with its drawings and its element of the DRAWING.XML record, the remaining elements closing
// the gap, as one undoable macro.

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

class SubfolderRemoveController : public veltro::Controller, public MenuComponent {
public:
    explicit SubfolderRemoveController(unsigned productId);
    ~SubfolderRemoveController() override;

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual veltro::ICommand* createCommand(veltro::CommandUtils* utils);
    virtual void CommandName(veltro::ICommand* command);

    bool onUpdate(CCmdUI* cmdUI);
    // True when the removal was run.
    bool action();

    bool removeChildNodeFile(veltro::MacroCommand* macro, brisco::IPelna* subFolder);
    bool removeParentNode(veltro::MacroCommand* macro, brisco::IPelna* record, std::string parentElement);
    bool updateNode(veltro::MacroCommand* macro, brisco::IPelna* record, std::string parentElement,
                    std::string removedName);
    bool removeSubFolder(veltro::MacroCommand* macro, brisco::IPelna* subFolder);
    bool updateChildNode(veltro::MacroCommand* macro, brisco::IPelna* target, std::string elementName,
                         std::string elementData, std::string repeatParent, int parentRepeatIndex);
};

}  // namespace rules_drawing_300
