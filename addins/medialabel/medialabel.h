#pragma once
// The add-in object of medialabel.so and its command trio (command 25080 "ラベル作成").

#include "addins/frame/addinframe.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"

namespace Label {

class medialabel : public addinframe::SimpleAddIn {
public:
    static medialabel* getInstance();
    medialabel();

protected:
    veltro::Controller* createController(unsigned productId) override;
};

// Enabled while a project window is open; runs the command through the command utilities.
class medialabelController : public veltro::Controller {
public:
    explicit medialabelController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    bool action();
};

class medialabelCommand : public veltro::ICommand {
public:
    explicit medialabelCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

}  // namespace Label
