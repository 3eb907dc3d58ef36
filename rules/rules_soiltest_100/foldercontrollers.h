#pragma once
// The controllers of the data-sheet folder commands: each turns its command id into the module's
// command and, while the tree's context menu is shown, prunes the menu for the selected object.
// Register commands get an empty bag; the removal of an existing-hole or site folder names the
// selected object as its target, the removal of a boring's folder has its target from its caller.

#include <string>

#include "framework/kernel/controller.h"
#include "rules/rules_soiltest_100/menucomponent.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class ICommand;
}

namespace rules_soiltest_100 {

// What the register and remove controllers share.
class FolderController : public veltro::Controller {
public:
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual veltro::ICommand* createCommand(veltro::CommandUtils* utils);
    // Line 2 of the command's text in the module's string table; empty when there is none.
    virtual void CommandName(veltro::ICommand* command);

protected:
    FolderController(unsigned productId, unsigned commandId);

    // Runs the command through the command utilities, on the undo stack; true also when there are
    // no command utilities. With `selectedIsTarget` the selected object is the command's target.
    bool action(bool selectedIsTarget = false);
    bool onUpdate(CCmdUI* cmdUI);
    // Prunes the context menu for the selected object.
    virtual bool adjustTreeMenu(brisco::IPelna* object, HMENU menu);
    unsigned commandId() const { return m_commandId; }

    MenuComponent m_menu;

private:
    unsigned m_commandId;
};

class RegistController : public FolderController {
protected:
    using FolderController::FolderController;
};

class RemoveController : public FolderController {
protected:
    using FolderController::FolderController;
};

class BoringARegistController : public RegistController {
public:
    explicit BoringARegistController(unsigned productId);
};

class SiteRegistController : public RegistController {
public:
    explicit SiteRegistController(unsigned productId);
};

class BoringRegistController : public RegistController {
public:
    explicit BoringRegistController(unsigned productId);
};

class BoringARemoveController : public RemoveController {
public:
    explicit BoringARemoveController(unsigned productId);
    int OnCommand(unsigned id, void* extra) override;
};

class SiteRemoveController : public RemoveController {
public:
    explicit SiteRemoveController(unsigned productId);
    int OnCommand(unsigned id, void* extra) override;
};

class BoringRemoveController : public RemoveController {
public:
    explicit BoringRemoveController(unsigned productId);
};

}  // namespace rules_soiltest_100
