/*
 * Asks for a new template's name and a source and hands both back as strings. m_templateNames, and
 * m_templateName as the proposed name, have to be filled before the dialog opens, because
 * OnInitDialog copies them into the controls. OnOK runs both name checks and closes the dialog
 * only when they pass; m_templateName and m_sourceName then hold the answer.
 */
#include "framework/dialogs/templateadddlg.h"

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr unsigned NEW_TEMPLATE = 61250;
constexpr unsigned SAME_NAME = 61331;
constexpr unsigned REFUSED_CHARACTERS = 61231;
constexpr unsigned REFUSED_NAME = 61232;

// The lambda is called on the spot, so the dialog template is built during static initialisation.
const pelna::DialogResources templateaddDialogs(PELNA_THIS_MODULE(), {
    {TemplateAddDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 200;
         dialog.cy = 92;
         dialog.caption = "テンプレートの追加";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_STATIC, "コピー元", -1, child | SS_LEFT, 0, 7, 7, 120, 10},
             {WC_COMBOBOX, "", TemplateAddDlg::IDC_SOURCE, child | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
              0, 7, 18, 186, 80},
             {WC_STATIC, "テンプレート名", -1, child | SS_LEFT, 0, 7, 38, 120, 10},
             {WC_EDIT, "", TemplateAddDlg::IDC_NAME, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 49, 186, 13},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 83, 71, 52, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP, 0, 141, 71, 52, 14},
         };
         return dialog;
     }()},
});

}  // namespace

TemplateAddDlg::TemplateAddDlg(CWnd* parent) : CDialog(IDD, parent) {}

void TemplateAddDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SOURCE, m_sourceCombo);
    DDX_Control(exchange, IDC_NAME, m_nameEdit);
}

// Names go in by position, so the combo box keeps the given order before "(新規作成)".
BOOL TemplateAddDlg::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return FALSE;
    m_sourceCombo.ResetContent();
    // InsertString ignores the sorting that CBS_SORT asks for; AddString would sort the entries.
    m_sourceCombo.InsertString(0, loadFrameworkString(NEW_TEMPLATE).c_str());
    m_sourceCombo.SetCurSel(0);
    int position = 0;
    // With the names A and B the list grows from the new entry alone to A, new and then to A, B,
    // new. The position ends at 2, the index of the new entry, which is therefore preselected.
    for (const std::string& name : m_templateNames)
        m_sourceCombo.InsertString(position++, name.c_str());
    m_sourceCombo.SetCurSel(position);
    m_nameEdit.SetWindowText(m_templateName.c_str());
    m_nameEdit.SetSel(0, 0);
    return TRUE;
}

void TemplateAddDlg::OnOK()
{
    CString name;
    m_nameEdit.GetWindowText(name);
    // The same-name check runs first, so a name that fails both gets only its message. A refusal
    // returns before anything is stored and leaves the dialog open for another try.
    if (!checkSameName(name) || !checkFileNameString(name))
        return;
    // Both answers are copied out of the controls before CDialog::OnOK ends the dialog, so they
    // can be read after its windows are gone.
    m_templateName = static_cast<const char*>(name);
    CString source;
    m_sourceCombo.GetWindowText(source);
    m_sourceName = static_cast<const char*>(source);
    CDialog::OnOK();
}

bool TemplateAddDlg::checkSameName(CString name)
{
    for (int i = 0; i < m_sourceCombo.GetCount(); ++i) {
        CString entry;
        m_sourceCombo.GetLBText(i, entry);
        if (cp932::equalsNoCase(static_cast<const char*>(entry), static_cast<const char*>(name))) {
            AfxMessageBox(loadFrameworkString(SAME_NAME).c_str(), MB_ICONWARNING);
            return false;
        }
    }
    return true;
}

bool TemplateAddDlg::checkFileNameString(CString name)
{
    const std::string refused = loadFrameworkString(REFUSED_CHARACTERS) + "_";
    // FindOneOf gives the position of the first hit, or -1 for none. "A_B" gives 1 and is refused;
    // a hit at 0 has to be refused too, hence the test for below zero.
    if (name.FindOneOf(refused.c_str()) < 0)
        return true;
    CString message;
    // The loaded text is used as a format with a single string argument, so it may hold one string
    // placeholder and no others.
    message.Format(loadFrameworkString(REFUSED_NAME).c_str(), refused.c_str());
    AfxMessageBox(message, MB_ICONWARNING);
    return false;
}

}  // namespace veltro
