#include "addins/survwizard/pageinfoinput.h"

#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/message.h"

using namespace SurveyOp01;

CPage_SaikubunInfoInput::CPage_SaikubunInfoInput() : CGridPage(IDD_INFO_INPUT) {}

BOOL CPage_SaikubunInfoInput::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    initGridFormat();
    bindGridEvents();
    sendToMainWindow(PAGE6_INIT);
    setFocusNext(true);
    return TRUE;
}

BOOL CPage_SaikubunInfoInput::OnSetActive()
{
    setSheetButton(GetSheet(), ID_WIZNEXT, true);
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(PAGE6_ACTIVE);
    setFocusNext(true);
    return result;
}

std::string CPage_SaikubunInfoInput::getXMLSpecialElement(brisco::IPelna* record, int kind)
{
    return specialElementOf(record, static_cast<unsigned>(kind));
}

std::string CPage_SaikubunInfoInput::getXMLSpecialData(brisco::IPelna* record, int kind)
{
    return specialDataOf(record, static_cast<unsigned>(kind));
}

bool CPage_SaikubunInfoInput::isLockedRow(unsigned objectId, long row)
{
    brisco::IPelna* record = objectWithId(objectId);
    const std::string element = m_grid.GetTextMatrix(row, 0);
    return element == getXMLSpecialElement(record, SPECIAL_RESULT_FOLDER) ||
           element == getXMLSpecialElement(record, SPECIAL_AREA_REFERENCE);
}

void CPage_SaikubunInfoInput::onSelChange()
{
    showExample();
    const unsigned id = rowObject(m_grid.GetRow());
    if (id == 0)
        return;
    brisco::IPelna* record = objectWithId(id);
    const std::string element = m_grid.GetTextMatrix(m_grid.GetRow(), 0);
    const bool identifying = element == getXMLSpecialElement(record, SPECIAL_RESULT_FOLDER) ||
                             element == getXMLSpecialElement(record, SPECIAL_AREA_REFERENCE) ||
                             element == getXMLSpecialElement(record, SPECIAL_SUBDIVISION);
    m_grid.SetEditable(m_grid.GetCol() == 1 && m_grid.GetColSel() == 1 && !identifying ? 1 : 0);
    setInputMode();
}

bool CPage_SaikubunInfoInput::updateElementData(long, long, const std::string& element, const std::string& data,
                                                bool check)
{
    const unsigned id = rowObject(m_grid.GetRow());
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), XML_UPDATE, 1});
    bag->setTarget(new unsigned(id));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    if (check && !isDataChanged(id, element, data)) {
        brisco::fetchActiveManager<veltro::ChangeManager>(veltro::ChangeManager::MANAGER_ID)->change(bag);
        delete bag;
        return false;
    }
    veltro::processCommandWithParameter(XML_UPDATE, bag);
    return true;
}

HBRUSH CPage_SaikubunInfoInput::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    const HBRUSH brush = CPropertyPageEx::OnCtlColor(dc, window, kind);
    if (!window || window->GetDlgCtrlID() != IDC_COUNTER)
        return brush;
    if (restoreRow()) {
        setRestoreRow(false);
        m_grid.SetFocus();
    } else if (focusNext()) {
        setFocusNext(false);
        if (CWnd* next = GetSheet() ? GetSheet()->GetDlgItem(ID_WIZNEXT) : nullptr)
            next->SetFocus();
    }
    if (window->GetStyle() & WS_TABSTOP)
        window->ModifyStyle(WS_TABSTOP, 0);
    return brush;
}

BOOL CPage_SaikubunInfoInput::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        bool editing = false;
        const bool inGrid = focusInGrid(editing);
        CWnd* sheet = GetSheet();
        if (message->wParam == VK_TAB && inGrid && !editing && sheet) {
            const bool back = (GetKeyState(VK_SHIFT) & 0x8000) == 0;
            if (CWnd* target = sheet->GetDlgItem(back ? ID_WIZBACK : IDCANCEL))
                target->SetFocus();
            return TRUE;
        }
        if (message->wParam == VK_RETURN) {
            if (m_grid.GetRow() + 1 < m_grid.GetRows())
                m_grid.SetRow(m_grid.GetRow() + 1);
            return TRUE;
        }
    }
    return CGridPage::PreTranslateMessage(message);
}

namespace SurveyOp01 {

CPage_SaikubunInfoInput* Page_SaikubunInfoInputObserver::dialog()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    return sheet ? &sheet->m_page6 : nullptr;
}

void Page_SaikubunInfoInputObserver::SetActiveFlag()
{
    if (CPage_SaikubunInfoInput* page = dialog())
        page->setRestoreRow(true);
}

bool Page_SaikubunInfoInputObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case XML_UPDATE:
    case IMAGE_NAME_UPDATE:
        return onUpdateXmlData(bag);
    case SHEET_NEXT:
        return afterNext(bag);
    case PAGE6_ACTIVE: {
        const bool answer = active() && activePage6(bag);
        setActiveValue(true);
        return answer;
    }
    case PAGE6_INIT:
        setActiveValue(true);
        return initPage6(bag);
    default:
        return false;
    }
}

bool Page_SaikubunInfoInputObserver::initPage6(veltro::CommandParameter* bag)
{
    CPage_SaikubunInfoInput* page = dialog();
    if (!model() || !page)
        return false;
    const bool texts = forEachControlText(model()->GetSpecTag(), [page](int control, const std::string& text) {
        if (control == IDC_INFO_LABEL)
            page->SetDlgItemText(IDC_INFO_LABEL, text.c_str());
    });
    if (!texts)
        return false;
    initInfoFormat(bag);
    return true;
}

bool Page_SaikubunInfoInputObserver::activePage6(veltro::CommandParameter* bag)
{
    if (!model() || !dialog())
        return false;
    setFile(bag);
    return activePage(bag);
}

bool Page_SaikubunInfoInputObserver::afterNext(veltro::CommandParameter*)
{
    if (!model())
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    return jumpToElement(dialog());
}

}  // namespace SurveyOp01
