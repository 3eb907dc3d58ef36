#include "addins/survwizard/pagekiso.h"

#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cstring.h"
#include "platform/win/message.h"

using namespace SurveyOp01;

namespace {

const char* const JYOGEN = "助言番号";
const char* const SPEC_NAME = "製品仕様書名または作業規程名";
const char* const NO_JYOGEN = "99999999";

std::string textOf(const CWnd& control)
{
    CString text;
    control.GetWindowText(text);
    return static_cast<const char*>(text);
}

std::string firstText(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    return values && !values->empty() ? *static_cast<std::string*>(values->front()) : std::string();
}

int firstNumber(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    return values && !values->empty() ? *static_cast<int*>(values->front()) : 0;
}

}  // namespace

CPage_KisoInfoRegister::CPage_KisoInfoRegister() : CPropertyPageEx(IDD_KISO)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

void CPage_KisoInfoRegister::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_JYOGEN_GIVEN, m_given);
    DDX_Control(exchange, IDC_JYOGEN_NONE, m_none);
    DDX_Control(exchange, IDC_SPEC_NAME, m_specName);
    DDX_Control(exchange, IDC_JYOGEN, m_jyogen);
    DDX_Control(exchange, IDC_JYOGEN_EXAMPLE, m_jyogenExample);
    DDX_Control(exchange, IDC_SPEC_EXAMPLE, m_specExample);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
}

BOOL CPage_KisoInfoRegister::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    sendToMainWindow(PAGE1_INIT, nullptr);
    return TRUE;
}

BOOL CPage_KisoInfoRegister::OnSetActive()
{
    if (CPropertySheetEx* sheet = GetSheet())
        setSheetButton(sheet, ID_WIZNEXT, true);
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(PAGE1_ACTIVE, nullptr);
    m_focusNext = true;
    return result;
}

void CPage_KisoInfoRegister::focusNextOnce()
{
    if (!m_focusNext)
        return;
    m_focusNext = false;
    if (CWnd* next = GetSheet() ? GetSheet()->GetDlgItem(ID_WIZNEXT) : nullptr)
        next->SetFocus();
}

void CPage_KisoInfoRegister::sendValue(unsigned command, const std::string& value, int check)
{
    veltro::CommandParameter bag({0, command, 0});
    bag.setParameter("ElementData", new std::string(value), nullptr);
    if (command == PAGE1_JYOGEN)
        bag.setParameter("GeneralInt", new int(check), nullptr);
    sendToMainWindow(command, &bag);
}

void CPage_KisoInfoRegister::choose(int radio)
{
    const bool given = radio == IDC_JYOGEN_GIVEN;
    m_given.SetCheck(given ? BST_CHECKED : BST_UNCHECKED);
    m_none.SetCheck(given ? BST_UNCHECKED : BST_CHECKED);
    m_jyogen.EnableWindow(given);
    updateNextButton();
}

void CPage_KisoInfoRegister::focusGained(int control)
{
    // A radio button that takes the focus is the choice (the value is written for it), whether
    // a click or the keyboard brought the focus; the click's own notice may come later or not.
    if (control == IDC_JYOGEN_GIVEN || control == IDC_JYOGEN_NONE)
        choose(control);
    if (control == IDC_JYOGEN_GIVEN) {
        const std::string number = textOf(m_jyogen);
        if (!number.empty())
            sendValue(PAGE1_JYOGEN, number, 0);
    } else if (control == IDC_JYOGEN_NONE) {
        sendValue(PAGE1_JYOGEN, NO_JYOGEN, 0);
    } else if (control == IDC_JYOGEN || control == IDC_SPEC_NAME) {
        // The input method follows the element's input type.
        auto* bag = new veltro::CommandParameter({0, INPUT_MODE, 0});
        bag->setParameter("ElementName", new std::string(control == IDC_JYOGEN ? JYOGEN : SPEC_NAME), nullptr);
        bag->setParameter("WndHandle", new HWND(m_hWnd), nullptr);
        bag->setTarget(new unsigned(m_targetId));
        sendToMainWindow(INPUT_MODE, bag);
    }
}

void CPage_KisoInfoRegister::valueLeft(int control)
{
    if (control == IDC_JYOGEN)
        sendValue(PAGE1_JYOGEN, textOf(m_jyogen), 1);
    else if (control == IDC_SPEC_NAME)
        sendValue(PAGE1_NAME, textOf(m_specName), 0);
    else
        return;
    // The click on a sheet button that took the focus from the edit reaches the button after
    // the write here (the focus change comes first), so it is not sent again.
    if (::GetFocus() == m_none.m_hWnd && !m_none.GetCheck())
        m_none.SetCheck(BST_CHECKED);
}

BOOL CPage_KisoInfoRegister::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == MSG_FOCUS_GAINED) {
        focusGained(static_cast<int>(wParam));
        return TRUE;
    }
    if (message == MSG_VALUE_LEFT) {
        valueLeft(static_cast<int>(wParam));
        return TRUE;
    }
    return CPropertyPageEx::OnWndMsg(message, wParam, lParam, result);
}

BOOL CPage_KisoInfoRegister::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDC_JYOGEN_GIVEN || LOWORD(wParam) == IDC_JYOGEN_NONE) {
            choose(LOWORD(wParam));
            if (LOWORD(wParam) == IDC_JYOGEN_GIVEN)
                m_jyogen.SetFocus();
            return TRUE;
        }
    }
    if (HIWORD(wParam) == EN_CHANGE)
        updateNextButton();
    return CPropertyPageEx::OnCommand(wParam, lParam);
}

void CPage_KisoInfoRegister::setKept(bool jyogen, bool specName)
{
    m_jyogenKept = jyogen;
    m_specKept = specName;
    if (!jyogen) {
        m_given.EnableWindow(FALSE);
        m_none.EnableWindow(FALSE);
        m_jyogen.EnableWindow(FALSE);
    }
    m_specName.EnableWindow(specName);
    std::string missing;
    if (!jyogen)
        missing = std::string("「") + JYOGEN + "」";
    if (!specName)
        missing += std::string(missing.empty() ? "" : "と") + "「" + SPEC_NAME + "」";
    const std::string note = missing.empty() ? std::string()
                                             : "この要領の測量管理ファイルには" + missing +
                                                   "の要素がありません。入力しても保存されないため、入力せずに次へ進めます。";
    SetDlgItemText(IDC_KISO_NOTE, note.c_str());
    if (CWnd* shown = GetDlgItem(IDC_KISO_NOTE))
        shown->ShowWindow(note.empty() ? SW_HIDE : SW_SHOW);
    updateNextButton();
}

void CPage_KisoInfoRegister::updateNextButton()
{
    const bool named = !m_specKept || !textOf(m_specName).empty();
    const bool numbered = !m_jyogenKept || m_none.GetCheck() == BST_CHECKED ||
                          (m_given.GetCheck() == BST_CHECKED && !textOf(m_jyogen).empty());
    setSheetButton(GetSheet(), ID_WIZNEXT, named && numbered);
}

HBRUSH CPage_KisoInfoRegister::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    const HBRUSH brush = CPropertyPageEx::OnCtlColor(dc, window, kind);
    const int id = window ? window->GetDlgCtrlID() : 0;
    if (id == IDC_JYOGEN_GIVEN || id == IDC_JYOGEN_NONE)
        focusNextOnce();
    if (id == IDC_JYOGEN || id == IDC_SPEC_NAME || id == IDC_JYOGEN_GIVEN || id == IDC_JYOGEN_NONE)
        updateNextButton();
    return brush;
}

BOOL CPage_KisoInfoRegister::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        CPropertySheetEx* sheet = GetSheet();
        if (sheet)
            sheet->SetFocus();
        CWnd* next = sheet ? sheet->GetDlgItem(ID_WIZNEXT) : nullptr;
        if (!next || !next->IsWindowEnabled())
            return TRUE;
    }
    return CPropertyPageEx::PreTranslateMessage(message);
}

namespace SurveyOp01 {

CPage_KisoInfoRegister* Page_KisoInfoRegisterObserver::dialog()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    return sheet ? &sheet->m_page1 : nullptr;
}

bool Page_KisoInfoRegisterObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case PAGE1_ACTIVE:
        return activePage1(bag);
    case PAGE1_JYOGEN:
        return jyogenUpdate(bag);
    case PAGE1_NAME:
        return nameUpdate(bag);
    case PAGE1_INIT:
        return initPage1(bag);
    default:
        return false;
    }
}

bool Page_KisoInfoRegisterObserver::initPage1(veltro::CommandParameter*)
{
    CPage_KisoInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    brisco::IPelna* record = model()->getActiveFile();
    page->setTargetID(record ? record->getID() : 0);
    using Op = brisco::CommonMasterOperator;
    std::vector<brisco::MasterData> examples;
    std::vector<brisco::MasterData> labels;
    if (!commonMasterEntries(WIZARD_MASTER, model()->GetSpecTag(), "記入例", examples) ||
        !commonMasterEntries(WIZARD_MASTER, model()->GetSpecTag(), "文字列", labels)) {
        return false;
    }
    for (const brisco::MasterData& entry : labels) {
        const int control = numberOf(entry, Op::PRT_DATA);
        if (control >= IDC_JYOGEN_GROUP && control <= IDC_JYOGEN_NONE)
            page->SetDlgItemText(control, paramOf(entry, Op::PRT_DISP).c_str());
    }
    for (const brisco::MasterData& entry : examples) {
        const std::string data = paramOf(entry, Op::PRT_DATA);
        CWnd* edit = data == JYOGEN ? static_cast<CWnd*>(&page->m_jyogenExample)
                     : data == SPEC_NAME ? static_cast<CWnd*>(&page->m_specExample)
                                         : nullptr;
        if (!edit)
            continue;
        std::list<brisco::MasterItem> lines;
        entry.getParam(Op::PRT_DISP, lines);
        std::string text;
        for (const brisco::MasterItem& line : lines)
            text += line.toString() + "\r\n";
        if (!lines.empty())
            edit->SetWindowText(text.c_str());
    }
    return true;
}

bool Page_KisoInfoRegisterObserver::activePage1(veltro::CommandParameter* bag)
{
    CPage_KisoInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    brisco::IPelna* record = model()->getActiveFile();
    const std::string number = model()->getXmlElementData(record, JYOGEN);
    if (number == NO_JYOGEN) {
        setRadioButton(2);
        page->m_jyogen.SetWindowText("");
    } else {
        setRadioButton(1);
        page->m_jyogen.SetWindowText(number.c_str());
    }
    page->m_specName.SetWindowText(model()->getXmlElementData(record, SPEC_NAME).c_str());
    bool found = false;
    const bool jyogenKept = !schemaElementOf(record, JYOGEN, found).isNull();
    const bool specKept = !schemaElementOf(record, SPEC_NAME, found).isNull();
    page->setKept(jyogenKept, specKept);
    return activePage(bag);
}

bool Page_KisoInfoRegisterObserver::setRadioButton(int which)
{
    CPage_KisoInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    page->m_given.SetCheck(which == 1 ? BST_CHECKED : BST_UNCHECKED);
    page->m_none.SetCheck(which == 2 ? BST_CHECKED : BST_UNCHECKED);
    page->m_jyogen.EnableWindow(which == 1);
    return true;
}

bool Page_KisoInfoRegisterObserver::jyogenUpdate(veltro::CommandParameter* bag)
{
    brisco::IPelna* record = model() ? model()->getActiveFile() : nullptr;
    if (!record)
        return false;
    const std::string value = firstText(bag, "ElementData");
    if (firstNumber(bag, "GeneralInt") == 1)
        updateXmlData(record, JYOGEN, value);
    else
        page().updateXmlData(record, JYOGEN, value);
    return true;
}

bool Page_KisoInfoRegisterObserver::nameUpdate(veltro::CommandParameter* bag)
{
    brisco::IPelna* record = model() ? model()->getActiveFile() : nullptr;
    if (!record)
        return false;
    updateXmlData(record, SPEC_NAME, firstText(bag, "ElementData"));
    return true;
}

}  // namespace SurveyOp01
