#pragma once
// The add-in object of officeprops.so and its command trio (command 25122).

#include "addins/frame/addinframe.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace officeprops {

class officepropsAddIn : public addinframe::SimpleAddIn {
public:
    static officepropsAddIn* getInstance();
    officepropsAddIn();

protected:
    veltro::Controller* createController(unsigned productId) override;
};

// Always enabled; runs the command in-process.
class officepropsAddinController : public veltro::Controller {
public:
    explicit officepropsAddinController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
};

class officepropsAddinCommand : public veltro::ICommand {
public:
    explicit officepropsAddinCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

// Shows dialog 102 without parent; the tool changes no project data.
class officepropsAddinReciver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

}  // namespace officeprops
