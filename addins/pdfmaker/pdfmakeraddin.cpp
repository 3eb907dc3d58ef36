/*
 * Puts the PDF tool behind one menu command. The add-in object makes a controller per call, the
 * controller runs PDFMAKER_COMMAND in-process and answers 0 to other ids, and the receiver made by
 * the command opens the dialog modally.
 */
#include "addins/pdfmaker/pdfmakeraddin.h"

#include "addins/frame/addincommandrun.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "addins/pdfmaker/pdftooldlg.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/module.h"

namespace pdfmaker {

pdfmakerAddIn* pdfmakerAddIn::getInstance()
{
    return addinframe::singleton<pdfmakerAddIn>();
}

pdfmakerAddIn::pdfmakerAddIn() : SimpleAddIn("pdfmaker", "PDF変換・連結ツール", PDFMAKER_COMMAND, PELNA_THIS_MODULE()) {}

veltro::Controller* pdfmakerAddIn::createController(unsigned productId)
{
    return new pdfmakerAddInController(productId);
}

int pdfmakerAddInController::OnCommand(unsigned id, void*)
{
    if (id != PDFMAKER_COMMAND)
        return 0;
    return addinframe::runAddInCommand(*this, PDFMAKER_COMMAND, addinframe::RunMode::InProcess) ? 1 : 0;
}

int pdfmakerAddInController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != PDFMAKER_COMMAND)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

veltro::Reciver* pdfmakerAddInCommand::createReceiver()
{
    return new pdfmakerAddInReciver(getMement(), getParameter());
}

bool pdfmakerAddInReciver::action()
{
    try {
        // Declared before the dialog, so destroyed after it: the dialog loads its strings, icon
        // and accelerators through the current resource handle for as long as it runs.
        const addinframe::ResourceScope resources(pdfmakerAddIn::getInstance()->getModuleHandle());
        CPDFtoolDlg dialog;
        dialog.DoModal();
    } catch (...) {
        // The tool's failures were shown in its dialog; none ends the program.
    }
    return true;
}

}  // namespace pdfmaker
