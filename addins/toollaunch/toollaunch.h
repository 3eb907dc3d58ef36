#pragma once
// The add-in object of toollaunch.so: the popup "外部アプリケーション(&A)" in the Tools menu with its
// settings item (25111) and up to sixteen tool items (25095-25110), two controllers and the
// commands that open the settings and start a tool.

#include "addins/frame/addinframe.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {
class CommandUtils;
}

namespace Extern {

class toollaunch : public addinframe::SimpleAddIn {
public:
    static toollaunch* getInstance();
    toollaunch();
    // Registers the ids 25076, 25111 and 25095-25110, both controllers and MENU 25076.
    bool load(unsigned productId) override;

protected:
    veltro::Controller* createController(unsigned productId) override;
    void setExtensionCommand(unsigned id, veltro::CommandUtils* utils);
};

// Runs 25095-25111 and updates the settings item (which rebuilds the tool items).
class toollaunchController : public veltro::Controller {
public:
    explicit toollaunchController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    unsigned lastCommand() const { return m_lastCommand; }

protected:
    bool action(unsigned id);
    int onUpdatetoollaunch(CCmdUI* cmdUI);

private:
    unsigned m_lastCommand = 0;
};

// Greys a tool item whose program is not named; runs nothing.
class ExternMenuController : public veltro::Controller {
public:
    explicit ExternMenuController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    int onUpdateMenutoollaunch(CCmdUI* cmdUI);
};

class toollaunchCommand : public veltro::ICommand {
public:
    explicit toollaunchCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

// Opens the settings dialog on the tool list; OK writes the file and rebuilds the tool items.
class toollaunchReciver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

class ExternCmdCommand : public veltro::ICommand {
public:
    explicit ExternCmdCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

// Starts tool (command id - 25094) with its parameters as an argument vector (no shell).
class ExternCmdReciver : public veltro::Reciver {
public:
    ExternCmdReciver(veltro::MacroMement* records, veltro::CommandParameter* bag, unsigned commandId)
        : Reciver(records, bag), m_commandId(commandId)
    {
    }
    bool action() override;

private:
    unsigned m_commandId;
};

}  // namespace Extern
