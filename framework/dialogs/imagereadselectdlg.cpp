#include "framework/dialogs/imagereadselectdlg.h"

#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr unsigned MSG_SET_MEDIUM = 61320;
// The edit gives at most this many bytes, as a buffer of MAX_PATH with its terminating zero.
constexpr std::size_t PATH_LIMIT = 259;

const pelna::DialogResources imagereadselectDialogs(PELNA_THIS_MODULE(), {
    {ImageReadSelectDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 209;
         dialog.cy = 91;
         dialog.caption = "Pelnaアシスト";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_STATIC, "Static", ImageReadSelectDlg::IDC_PROMPT, child | SS_LEFT, 0, 7, 7, 195, 16},
             {WC_STATIC, "ファイルパス：", -1, child | SS_LEFT, 0, 7, 31, 60, 8},
             {WC_EDIT, "", ImageReadSelectDlg::IDC_PATH, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 42,
              172, 14},
             {WC_BUTTON, "...", ImageReadSelectDlg::IDC_BROWSE, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 182, 42, 20, 14},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 98, 70, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 152, 70, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace

ImageReadSelectDlg::ImageReadSelectDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(IDC_BROWSE, [this] { OnBtnFileSelect(); });
}

ImageReadSelectDlg::~ImageReadSelectDlg() = default;

void ImageReadSelectDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROMPT, m_prompt);
    DDX_Control(exchange, IDC_PATH, m_pathEdit);
}

BOOL ImageReadSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pathEdit.SetWindowText(m_path.c_str());
    std::string prompt = loadFrameworkString(MSG_SET_MEDIUM);
    if (const std::size_t at = prompt.find("%d"); at != std::string::npos)
        prompt.replace(at, 2, std::to_string(m_mediaNum));
    m_prompt.SetWindowText(prompt.c_str());
    return TRUE;
}

void ImageReadSelectDlg::OnBtnFileSelect()
{
    CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                      m_filter.c_str(), this);
    files.m_ofn.lpstrTitle = "XMLファイルを開く";
    if (files.DoModal() != IDOK)
        return;
    m_pathEdit.SetWindowText("");
    m_pathEdit.SetWindowText(files.GetPathName());
}

void ImageReadSelectDlg::OnOK()
{
    CString text;
    m_pathEdit.GetWindowText(text);
    const std::string path(cp932::truncate(static_cast<const char*>(text), PATH_LIMIT));
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ::MessageBox(nullptr, formatString("ファイルの検索に失敗しました。\n%s", path.c_str()).c_str(), "Pelnaアシスト",
                     MB_ICONWARNING);
        return;
    }
    m_path = path;
    EndDialog(IDOK);
}

}  // namespace veltro
