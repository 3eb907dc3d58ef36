#include "addins/survwizard/pageinforegister.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masteritem.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cstring.h"

using namespace SurveyOp01;

namespace {

constexpr int MOST_RECORDS = 35;

// The heading's format with the sub-class name in place of its one "%s" (the master's text is
// never handed to printf).
std::string headingWith(const std::string& format, const std::string& name)
{
    const std::size_t mark = format.find("%s");
    return mark == std::string::npos ? format : format.substr(0, mark) + name + format.substr(mark + 2);
}

}  // namespace

CPage_SaikubunInfoRegister::CPage_SaikubunInfoRegister() : CPropertyPageEx(IDD_INFO_REGISTER)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

void CPage_SaikubunInfoRegister::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_INFO_TEXT, m_text);
    DDX_Control(exchange, IDC_EXAMPLE, m_example);
    DDX_Control(exchange, IDC_INFO_COUNT, m_count);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
}

BOOL CPage_SaikubunInfoRegister::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    m_example.setFaceName("ＭＳ ゴシック");
    sendToMainWindow(PAGE5_INIT);
    return TRUE;
}

BOOL CPage_SaikubunInfoRegister::OnSetActive()
{
    setSheetButton(GetSheet(), ID_WIZNEXT, true);
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(PAGE5_ACTIVE);
    m_focusNext = true;
    return result;
}

BOOL CPage_SaikubunInfoRegister::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDC_INFO_SEVERAL || LOWORD(wParam) == IDC_INFO_ONE)) {
        const bool several = LOWORD(wParam) == IDC_INFO_SEVERAL;
        CheckDlgButton(IDC_INFO_SEVERAL, several ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_INFO_ONE, several ? BST_UNCHECKED : BST_CHECKED);
        m_count.EnableWindow(several);
        if (several)
            m_count.SetFocus();
        return TRUE;
    }
    return CPropertyPageEx::OnCommand(wParam, lParam);
}

BOOL CPage_SaikubunInfoRegister::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    return CPropertyPageEx::PreTranslateMessage(message);
}

HBRUSH CPage_SaikubunInfoRegister::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    const HBRUSH brush = CPropertyPageEx::OnCtlColor(dc, window, kind);
    const int id = window ? window->GetDlgCtrlID() : 0;
    if (id == IDC_INFO_TEXT)
        m_text.ctlColor();
    if (m_focusNext && (id == IDC_INFO_SEVERAL || id == IDC_INFO_ONE)) {
        m_focusNext = false;
        if (CWnd* next = GetSheet() ? GetSheet()->GetDlgItem(ID_WIZNEXT) : nullptr)
            next->SetFocus();
    }
    return brush;
}

int CPage_SaikubunInfoRegister::getInfoCount()
{
    if (IsDlgButtonChecked(IDC_INFO_SEVERAL) != BST_CHECKED)
        return 1;
    if (m_count.GetCurSel() < 0)
        return 0;
    CString text;
    m_count.GetLBText(m_count.GetCurSel(), text);
    return std::atoi(static_cast<const char*>(text));
}

namespace SurveyOp01 {

CPage_SaikubunInfoRegister* Page_SaikubunInfoRegisterObserver::dialog()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    return sheet ? &sheet->m_page5 : nullptr;
}

bool Page_SaikubunInfoRegisterObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case PAGE5_INIT:
        return initPage5(bag);
    case PAGE5_ACTIVE:
        return activePage5(bag);
    case VIRTUAL_REGISTER:
        return onVirtualFileRegister(bag);
    case SHEET_NEXT:
        return afterNext(bag);
    default:
        return false;
    }
}

bool Page_SaikubunInfoRegisterObserver::initPage5(veltro::CommandParameter*)
{
    CPage_SaikubunInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    const bool texts = forEachControlText(model()->GetSpecTag(), [page](int control, const std::string& text) {
        if (control >= IDC_INFO_TEXT && control <= IDC_INFO_ONE)
            page->SetDlgItemText(control, withLineBreaks(text).c_str());
    });
    if (!texts)
        return false;
    using Op = brisco::CommonMasterOperator;
    std::vector<brisco::MasterData> examples;
    commonMasterEntries(WIZARD_MASTER, model()->GetSpecTag(), "記入例", examples);
    std::string lines;
    for (const brisco::MasterData& entry : examples) {
        if (paramOf(entry, Op::PRT_DATA) != "等級")
            continue;
        std::list<brisco::MasterItem> shown;
        entry.getParam(Op::PRT_DISP, shown);
        for (const brisco::MasterItem& line : shown)
            lines += line.toString() + "\r\n";
    }
    if (!lines.empty())
        page->SetDlgItemText(IDC_EXAMPLE, lines.c_str());
    return true;
}

bool Page_SaikubunInfoRegisterObserver::activePage5(veltro::CommandParameter* bag)
{
    CPage_SaikubunInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    const bool texts = forEachControlText(model()->GetSpecTag(), [this, page](int control, const std::string& text) {
        if (control == IDC_INFO_GROUP)
            page->SetDlgItemText(IDC_INFO_GROUP, headingWith(text, model()->getCurrentSaiKubunName()).c_str());
    });
    if (!texts)
        return false;
    const int kind = model()->getInfoListMax() >= 2 ? 1 : 2;
    setRadioButton(kind, model()->getInfoListFixedMax());
    return activePage(bag);
}

bool Page_SaikubunInfoRegisterObserver::setRadioButton(int kind, int fixedCount)
{
    CPage_SaikubunInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    page->CheckDlgButton(IDC_INFO_SEVERAL, kind == 1 ? BST_CHECKED : BST_UNCHECKED);
    page->CheckDlgButton(IDC_INFO_ONE, kind == 2 ? BST_CHECKED : BST_UNCHECKED);
    CComboBox* count = &page->count();
    count->EnableWindow(kind == 1);
    const int start = fixedCount < 2 ? 2 : fixedCount;
    if (CWnd* one = page->GetDlgItem(IDC_INFO_ONE))
        one->EnableWindow(fixedCount < 2);
    count->ResetContent();
    // A sub-class that already holds more records than the usual most is offered its own count,
    // so that Next never removes records the user did not ask to remove.
    const int last = std::max(MOST_RECORDS, model()->getInfoListMax());
    for (int number = start; number <= last; ++number)
        count->AddString(std::to_string(number).c_str());
    const int wanted = model()->getInfoListMax() - start;
    count->SetCurSel(wanted < 0 ? 0 : wanted);
    return true;
}

bool Page_SaikubunInfoRegisterObserver::afterNext(veltro::CommandParameter*)
{
    CPage_SaikubunInfoRegister* page = dialog();
    if (!model() || !page)
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    std::vector<brisco::IPelna*> list;
    const int count = model()->getInfoList(list);
    const int wanted = page->getInfoCount();
    if (count > wanted) {
        for (int i = count - 1; i >= wanted; --i) {
            deleteFile(list[static_cast<std::size_t>(i)]);
            model()->removeInfoListVirtualFile();
        }
        model()->resettingStack();
    } else if (count < wanted) {
        for (int i = count; i < wanted; ++i)
            createVirtualFile(model()->getRegulationFolderPelna());
        model()->resettingStack();
    }
    model()->backupPushInfo();
    return true;
}

bool Page_SaikubunInfoRegisterObserver::onVirtualFileRegister(veltro::CommandParameter* bag)
{
    if (!model() || !getTargetWindow())
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    brisco::IPelna* record = objectWithId(bagObjectId(bag));
    if (!record)
        return true;
    std::vector<brisco::MasterData> subClasses;
    const std::string subClass = model()->getXMLSpecialElement(record, SPECIAL_SUBDIVISION);
    if (model()->getSaiKubunMasterList(subClasses) > 1 && !subClass.empty())
        updateXmlData(record, subClass, model()->getCurrentSaiKubunNameNumber());
    const std::string area = model()->getXMLSpecialElement(record, SPECIAL_AREA_REFERENCE);
    if (!area.empty())
        updateXmlData(record, area, model()->getXMLSpecialData(model()->getKuikiTargetPelna(), SPECIAL_AREA_NUMBER));
    return true;
}

}  // namespace SurveyOp01
