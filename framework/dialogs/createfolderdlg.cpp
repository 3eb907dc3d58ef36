#include "framework/dialogs/createfolderdlg.h"

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr int NAME_EDIT = 1120;

const pelna::DialogResources createfolderDialogs(PELNA_THIS_MODULE(), {
    {CreateFolderDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 186;
         dialog.cy = 62;
         dialog.caption = "フォルダ新規作成";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_STATIC, "新規作成フォルダ名", -1, child | SS_LEFT, 0, 7, 7, 172, 10},
             {WC_EDIT, "", NAME_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 19, 172, 13},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 75, 41, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 129, 41, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace

CreateFolderDlg::CreateFolderDlg(CWnd* parent) : CDialog(IDD, parent) {}

CreateFolderDlg::~CreateFolderDlg() = default;

void CreateFolderDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, NAME_EDIT, m_nameEdit);
}

BOOL CreateFolderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_folderName = "";
    return TRUE;
}

void CreateFolderDlg::OnOK()
{
    m_nameEdit.GetWindowText(m_folderName);
    EndDialog(IDOK);
}

}  // namespace veltro
