#include "addins/officeprops/officepropsaddin.h"

#include "addins/frame/addincommandrun.h"
#include "addins/officeprops/officepropsdlg.h"
#include "addins/officeprops/officepropsids.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/module.h"

namespace officeprops {

officepropsAddIn* officepropsAddIn::getInstance()
{
    return addinframe::singleton<officepropsAddIn>();
}

officepropsAddIn::officepropsAddIn()
    : SimpleAddIn("officeprops", "Officeプロパティ編集ツール", OFFICEPROPS_COMMAND, PELNA_THIS_MODULE())
{
    setCommandFlag(true);
}

veltro::Controller* officepropsAddIn::createController(unsigned productId)
{
    return new officepropsAddinController(productId);
}

int officepropsAddinController::OnCommand(unsigned id, void*)
{
    if (id != OFFICEPROPS_COMMAND)
        return 0;
    return addinframe::runAddInCommand(*this, OFFICEPROPS_COMMAND, addinframe::RunMode::InProcess) ? 1 : 0;
}

int officepropsAddinController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != OFFICEPROPS_COMMAND)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

veltro::Reciver* officepropsAddinCommand::createReceiver()
{
    return new officepropsAddinReciver(getMement(), getParameter());
}

bool officepropsAddinReciver::action()
{
    try {
        const addinframe::ResourceScope resources(officepropsAddIn::getInstance()->getModuleHandle());
        CofficepropsDlg dialog;
        dialog.DoModal();
    } catch (...) {
        // Failures were shown in the dialog; none ends the program.
    }
    return true;
}

}  // namespace officeprops
