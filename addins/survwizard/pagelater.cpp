/*
 * Gives three wizard pages one shared behaviour: each sends its init command when its dialog is
 * created and its activation command when shown, and the observer answers only the activation,
 * with the common step.
 */
#include "addins/survwizard/pagelater.h"

#include "addins/survwizard/survwizardids.h"
#include "framework/kernel/commandparameter.h"

using namespace SurveyOp01;

CPage_NotBuilt::CPage_NotBuilt(UINT templateId, unsigned initCommand, unsigned activeCommand)
    : CPropertyPageEx(templateId), m_initCommand(initCommand), m_activeCommand(activeCommand)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

BOOL CPage_NotBuilt::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    sendToMainWindow(m_initCommand);
    return TRUE;
}

BOOL CPage_NotBuilt::OnSetActive()
{
    // The base call's result is what the sheet gets, whatever the activation command leads to.
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(m_activeCommand);
    return result;
}

CPage_SaikubunInfoRegister::CPage_SaikubunInfoRegister() : CPage_NotBuilt(IDD_INFO_REGISTER, PAGE5_INIT, PAGE5_ACTIVE) {}

CPage_SaikubunInfoInput::CPage_SaikubunInfoInput() : CPage_NotBuilt(IDD_INFO_INPUT, PAGE6_INIT, PAGE6_ACTIVE) {}

CPage_FileRegister::CPage_FileRegister() : CPage_NotBuilt(IDD_FILE, PAGE7_INIT, PAGE7_ACTIVE) {}

namespace SurveyOp01 {

bool Page_NotBuiltObserver::update(veltro::CommandParameter* bag)
{
    // The bag is tested before its type is read; a null bag or another id gives false.
    return bag && bag->getType().commandId == m_activeCommand && activePage(bag);
}

}  // namespace SurveyOp01
