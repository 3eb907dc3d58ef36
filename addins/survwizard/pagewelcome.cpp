/*
 * Shows two wizard pages of three static texts whose wording comes from a master. Creating the
 * dialog sends the init command, on which the observer writes the texts into the page's controls.
 * Each activation sets the first text's font and the wizard buttons, then sends the activation
 * command for the common step. Both pages run the same code and differ in what their constructors
 * pass.
 */
#include "addins/survwizard/pagewelcome.h"

#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/afxwin.h"

using namespace SurveyOp01;

CPage_TextPage::CPage_TextPage(UINT templateId, int firstText, unsigned initCommand, unsigned activeCommand,
                               DWORD buttons)
    : CPropertyPageEx(templateId), m_firstText(firstText), m_initCommand(initCommand),
      m_activeCommand(activeCommand), m_buttons(buttons)
{
    // PSP_HIDEHEADER lets the page take the sheet's whole area, without the header band of the
    // inner pages.
    m_psp.dwFlags |= PSP_HIDEHEADER | PSP_HASHELP;
}

void CPage_TextPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    // Relies on the template numbering the three texts in a row, from m_firstText to m_firstText +
    // 2.
    for (int i = 0; i < 3; ++i)
        DDX_Control(exchange, m_firstText + i, m_texts[i]);
}

BOOL CPage_TextPage::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, m_initCommand, 0);
    return TRUE;
}

BOOL CPage_TextPage::OnSetActive()
{
    m_texts[0].setFontSize(14);
    m_texts[0].setFontWeight(700);
    // Posted, not sent, so the buttons are set after this activation has returned and the sheet's
    // own handling of it cannot override them.
    if (CPropertySheetEx* sheet = GetSheet())
        sheet->PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(m_buttons));
    const BOOL result = CPropertyPageEx::OnSetActive();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, m_activeCommand, 0);
    return result;
}

HBRUSH CPage_TextPage::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    // Compared by handle, because MFC may pass a temporary CWnd that is not the member object
    // itself.
    for (CFontStatic& text : m_texts) {
        if (window && text.m_hWnd == window->m_hWnd)
            text.ctlColor();
    }
    return CPropertyPageEx::OnCtlColor(dc, window, kind);
}

CPage_Welcome::CPage_Welcome() : CPage_TextPage(IDD_WELCOME, IDC_TEXT_1, WELCOME_INIT, WELCOME_ACTIVE, PSWIZB_NEXT) {}

CPage_Finish::CPage_Finish()
    : CPage_TextPage(IDD_FINISH, IDC_FINISH_TEXT_1, FINISH_INIT, FINISH_ACTIVE,
                     PSWIZB_BACK | PSWIZB_NEXT | PSWIZB_FINISH)
{
}

namespace SurveyOp01 {

Page_TextObserver::Page_TextObserver(unsigned type, int firstText, unsigned initCommand, unsigned activeCommand)
    : m_type(type), m_firstText(firstText), m_initCommand(initCommand), m_activeCommand(activeCommand)
{
}

bool Page_TextObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    if (id == m_initCommand)
        return initTexts(bag);
    if (id == m_activeCommand)
        return activePage(bag);
    return false;
}

bool Page_TextObserver::initTexts(veltro::CommandParameter*)
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!model() || !sheet)
        return false;
    std::vector<brisco::MasterData> entries;
    // Without entries for the guideline the controls keep the texts of the template and the
    // command reports false.
    if (!commonMasterEntries(WIZARD_MASTER, "文字列", model()->GetSpecTag(), entries))
        return false;
    CPage_TextPage& shown = m_type == WELCOME_PAGE ? static_cast<CPage_TextPage&>(sheet->m_page0)
                                                    : static_cast<CPage_TextPage&>(sheet->m_page8);
    using Op = brisco::CommonMasterOperator;
    // PRT_DATA holds the id of the control that takes the text. With m_firstText at 100, ids 100
    // to 102 reach texts 0 to 2 and 103 is skipped; of two entries with the same id the later one
    // stays.
    for (const brisco::MasterData& entry : entries) {
        const int control = numberOf(entry, Op::PRT_DATA);
        if (control >= m_firstText && control < m_firstText + 3 && shown.text(control - m_firstText).m_hWnd)
            shown.text(control - m_firstText).SetWindowText(paramOf(entry, Op::PRT_DISP).c_str());
    }
    return true;
}

Page_WelcomeObserver::Page_WelcomeObserver() : Page_TextObserver(WELCOME_PAGE, IDC_TEXT_1, WELCOME_INIT, WELCOME_ACTIVE)
{
}

Page_FinishObserver::Page_FinishObserver()
    : Page_TextObserver(FINISH_PAGE, IDC_FINISH_TEXT_1, FINISH_INIT, FINISH_ACTIVE)
{
}

}  // namespace SurveyOp01
