/*
 * Runs two wizard pages that each show a check list. The page class turns window events into
 * commands for the main window, and the observer answers the init and activation commands by
 * reading the model and writing the list. Activation sets the check marks from the model's flags,
 * so the rows have to be in the list by then. A click sends the item's index on as a command, and
 * the Next button follows the marks in the list.
 */
#include "addins/survwizard/pagekubun.h"

#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/controlstyles.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"

using namespace SurveyOp01;

CPage_SelectionPage::CPage_SelectionPage(UINT templateId, unsigned initCommand, unsigned activeCommand,
                                         unsigned checkOn, unsigned checkOff)
    : CPropertyPageEx(templateId), m_initCommand(initCommand), m_activeCommand(activeCommand),
      m_checkOn(checkOn), m_checkOff(checkOff)
{
    // Gives the sheet an active Help button on this page; the flag has to be in m_psp before the
    // page is created from it.
    m_psp.dwFlags |= PSP_HASHELP;
}

void CPage_SelectionPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_LIST, m_list);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
}

BOOL CPage_SelectionPage::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    // Rows become half as high again, in whole pixels: 15 gives 15 * 3 / 2 = 22.
    m_list.SetItemHeight(0, static_cast<UINT>(m_list.GetItemHeight(0) * 3 / 2));
    m_list.SetCheckStyle(BS_AUTOCHECKBOX);
    // Comes after the base call, whose data exchange attaches m_list to its control; the observer
    // needs that control to fill it.
    sendToMainWindow(m_initCommand);
    m_focusNext = true;
    return TRUE;
}

BOOL CPage_SelectionPage::OnSetActive()
{
    setSheetButton(GetSheet(), ID_WIZNEXT, true);
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(m_activeCommand);
    m_focusNext = true;
    // Placed after the activation command, because that command makes the observer set the marks
    // counted here.
    updateNextButton();
    return result;
}

BOOL CPage_SelectionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_LIST && HIWORD(wParam) == CLBN_CHKCHANGE && !m_filling) {
        const int index = m_list.GetCurSel();
        // Without a current item no command goes out, but the Next button is still worked out
        // again below.
        if (index != -1) {
            veltro::CommandParameter bag({0, m_checkOn, 0});
            bag.setParameter("GeneralInt", new int(index), nullptr);
            sendToMainWindow(m_list.GetCheck(index) == 1 ? m_checkOn : m_checkOff, &bag);
        }
        updateNextButton();
    } else if (LOWORD(wParam) == IDC_LIST && HIWORD(wParam) == LBN_SETFOCUS && m_focusNext) {
        // The flag is set at init and at each activation and spent here, so only the first focus
        // on the list is handed to Next; a later click or Tab into the list keeps the focus there.
        m_focusNext = false;
        if (CWnd* next = GetSheet() ? GetSheet()->GetDlgItem(ID_WIZNEXT) : nullptr)
            next->SetFocus();
    }
    return CPropertyPageEx::OnCommand(wParam, lParam);
}

HBRUSH CPage_SelectionPage::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    const HBRUSH brush = CPropertyPageEx::OnCtlColor(dc, window, kind);
    // The list asks for its colours when it repaints, so Next also follows marks that were set by
    // code and brought no notification.
    if (window && window->m_hWnd == m_list.m_hWnd)
        updateNextButton();
    return brush;
}

void CPage_SelectionPage::updateNextButton()
{
    // Any non-zero state counts, greyed rows included; an empty list leaves Next disabled.
    bool any = false;
    for (int i = 0; i < m_list.GetCount() && !any; ++i)
        any = m_list.GetCheck(i) != 0;
    setSheetButton(GetSheet(), ID_WIZNEXT, any);
}

CPage_KubunSelection::CPage_KubunSelection()
    : CPage_SelectionPage(IDD_KUBUN, PAGE3_INIT, PAGE3_ACTIVE, PAGE3_CHECK_ON, PAGE3_CHECK_OFF)
{
}

CPage_SaikubunSelection::CPage_SaikubunSelection()
    : CPage_SelectionPage(IDD_SAIKUBUN, PAGE4_INIT, PAGE4_ACTIVE, PAGE4_CHECK_ON, PAGE4_CHECK_OFF)
{
}

namespace SurveyOp01 {

namespace {

using rules_survey_100::SurveyClassMasterOperator;

// Appends in the order of the entries. Flags are matched to rows by index and clicks are sent as
// an index, so this order must stay that of the model's lists.
void fillNames(CCheckListBox& list, const std::vector<brisco::MasterData>& entries)
{
    for (const brisco::MasterData& entry : entries)
        list.AddString(paramOf(entry, SurveyClassMasterOperator::SVY_CLASSNAME).c_str());
}

}  // namespace

Page_SelectionObserver::Page_SelectionObserver(unsigned type) : m_type(type) {}

// Null when the target window is not the option sheet, so callers test the result first. Any type
// but KUBUN_PAGE leads to m_page4.
CPage_SelectionPage* Page_SelectionObserver::dialog()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!sheet)
        return nullptr;
    return m_type == KUBUN_PAGE ? static_cast<CPage_SelectionPage*>(&sheet->m_page3)
                                : static_cast<CPage_SelectionPage*>(&sheet->m_page4);
}

// Each observer answers only its own page's ids: PAGE4_INIT reaching the KUBUN_PAGE observer
// returns false, as does a null bag.
bool Page_SelectionObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    const bool three = m_type == KUBUN_PAGE;
    if (id == (three ? PAGE3_ACTIVE : PAGE4_ACTIVE))
        return activePageOfList(bag);
    if (id == (three ? PAGE3_CHECK_ON : PAGE4_CHECK_ON))
        return checkOn(bag);
    if (id == (three ? PAGE3_CHECK_OFF : PAGE4_CHECK_OFF))
        return checkOff(bag);
    if (id == (three ? PAGE3_INIT : PAGE4_INIT))
        return initPage(bag);
    return false;
}

bool Page_SelectionObserver::checkOn(veltro::CommandParameter*)
{
    return model() && getTargetWindow();
}

bool Page_SelectionObserver::checkOff(veltro::CommandParameter*)
{
    return model() && getTargetWindow();
}

// Needs a dialog, which both callers check. Flags {2, 0, 1} leave row 0 checked and disabled, row
// 1 clear and row 2 checked, both enabled; a fourth row would keep its state, and flags beyond the
// last row are ignored.
void Page_SelectionObserver::showFlags(const std::vector<int>& flags)
{
    CCheckListBox& list = dialog()->list();
    dialog()->setFilling(true);
    for (std::size_t i = 0; i < flags.size() && static_cast<int>(i) < list.GetCount(); ++i) {
        const int index = static_cast<int>(i);
        const bool fixed = flags[i] == 2;
        // True only when the row's enabled state is the opposite of the wanted one, so Enable is
        // called just for a change.
        if (list.IsEnabled(index) == (fixed ? TRUE : FALSE))
            list.Enable(index, !fixed);
        list.SetCheck(index, flags[i] != 0 ? 1 : 0);
    }
    dialog()->setFilling(false);
}

Page_KubunSelectionObserver::Page_KubunSelectionObserver() : Page_SelectionObserver(KUBUN_PAGE) {}

// Appends without clearing, so it has to run once for each created list; a second run would double
// the rows.
bool Page_KubunSelectionObserver::initPage3(veltro::CommandParameter*)
{
    if (!model() || !dialog())
        return false;
    std::vector<brisco::MasterData> classes;
    model()->getKubunMasterList(classes);
    fillNames(dialog()->list(), classes);
    return true;
}

bool Page_KubunSelectionObserver::activePage3(veltro::CommandParameter* bag)
{
    if (!model() || !dialog())
        return false;
    std::vector<int> flags;
    model()->getKubunFlagList(flags);
    showFlags(flags);
    return activePage(bag);
}

Page_SaikubunSelectionObserver::Page_SaikubunSelectionObserver() : Page_SelectionObserver(SAIKUBUN_PAGE) {}

// Adds no rows, since the sub-classes depend on the current class and are listed anew at each
// activation.
bool Page_SaikubunSelectionObserver::initPage4(veltro::CommandParameter*)
{
    return model() && dialog();
}

bool Page_SaikubunSelectionObserver::activePage4(veltro::CommandParameter* bag)
{
    if (!model() || !dialog())
        return false;
    CCheckListBox& list = dialog()->list();
    list.ResetContent();
    std::vector<brisco::MasterData> subClasses;
    model()->getSaiKubunMasterList(subClasses);
    fillNames(list, subClasses);
    // Read after the rows are added, because showFlags stops at the list's count and would mark
    // nothing in an empty list.
    std::vector<int> flags;
    model()->getSaiKubunFlagList(flags);
    showFlags(flags);
    return activePage(bag);
}

}  // namespace SurveyOp01
