/*
 * Connects the label command to the add-in framework. The add-in creates a controller for a
 * product, the controller runs the command, and the command creates the receiver that gets its
 * memento and parameter.
 */
#include "addins/medialabel/medialabel.h"

#include "addins/frame/addincommandrun.h"
#include "addins/medialabel/medialabelids.h"
#include "addins/medialabel/medialabelreciver.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/module.h"

namespace Label {

medialabel* medialabel::getInstance()
{
    return addinframe::singleton<medialabel>();
}

medialabel::medialabel() : SimpleAddIn("medialabel", "ラベル作成", MEDIALABEL_COMMAND, PELNA_THIS_MODULE())
{
}

veltro::Controller* medialabel::createController(unsigned productId)
{
    return new medialabelController(productId);
}

// The test of the id comes first, so other commands return 0 without running anything.
int medialabelController::OnCommand(unsigned id, void*)
{
    return id == MEDIALABEL_COMMAND && action() ? 1 : 0;
}

int medialabelController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    // A missing window manager throws whatever the id.
    auto* windows = brisco::fetchManager<veltro::WindowManager>(getProductID(), veltro::WindowManager::MANAGER_ID);
    if (cmdUI->m_nID != MEDIALABEL_COMMAND)
        return 0;
    // The command is enabled only while the window manager has a main tree observer.
    cmdUI->Enable(windows->getMainTreeObserver() != nullptr);
    return 1;
}

// Reports success once the run returns, whatever its outcome.
bool medialabelController::action()
{
    addinframe::runAddInCommand(*this, MEDIALABEL_COMMAND, addinframe::RunMode::Process);
    return true;
}

veltro::Reciver* medialabelCommand::createReceiver()
{
    return new medialabelReciver(getMement(), getParameter());
}

}  // namespace Label
