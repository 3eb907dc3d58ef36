#pragma once
// The add-in object of pdfmaker.so and its command trio (command 25116).

#include "addins/frame/addinframe.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace pdfmaker {

class pdfmakerAddIn : public addinframe::SimpleAddIn {
public:
    static pdfmakerAddIn* getInstance();
    pdfmakerAddIn();

protected:
    veltro::Controller* createController(unsigned productId) override;
};

// Always enabled; runs the command in-process.
class pdfmakerAddInController : public veltro::Controller {
public:
    explicit pdfmakerAddInController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
};

class pdfmakerAddInCommand : public veltro::ICommand {
public:
    explicit pdfmakerAddInCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

// Shows dialog 102; the tool changes no project data.
class pdfmakerAddInReciver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

}  // namespace pdfmaker
