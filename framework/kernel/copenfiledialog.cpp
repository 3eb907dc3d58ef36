/*
 * Extends the standard file dialog with three radio buttons from a template built in code. The
 * constructor attaches the template, OnInitDialog picks the default, and OnDestroy stores the
 * choice so that it can be read after the dialog has gone.
 */
#include "framework/kernel/copenfiledialog.h"

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/module.h"

namespace {

constexpr UINT IMPORT_TEMPLATE = 275;
constexpr int OVERWRITE_ALL = 1010;
constexpr int OVERWRITE_NONE = 1011;
constexpr int EMPTY_ONLY = 1012;

const pelna::DialogResources copenfiledialogDialogs(PELNA_THIS_MODULE(), {
    {IMPORT_TEMPLATE, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
         dialog.cx = 287;
         dialog.cy = 222;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         // Only the first radio button has WS_GROUP, so the three form one group and checking one
         // clears the others. The group box spans y 158 to 213; the last button ends at 197 + 9 =
         // 206.
         dialog.items = {
             {WC_STATIC, "", 1119, WS_CHILD, 0, 0, 0, 287, 222},
             {WC_BUTTON, "属性データ取込オプション", -1, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 7, 158, 143, 55},
             {WC_BUTTON, "全て上書きする", OVERWRITE_ALL, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, 16, 171, 113, 9},
             {WC_BUTTON, "上書きしない", OVERWRITE_NONE, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 16, 184, 113, 9},
             {WC_BUTTON, "空欄の項目のみ取込む", EMPTY_ONLY, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 16, 197, 113, 9},
         };
         return dialog;
     }()},
});

}  // namespace

COpenFileDialog::COpenFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                                 LPCSTR filter, CWnd* parent)
    : CFileDialog(openFileDialog, defaultExtension, fileName, flags | OFN_ENABLETEMPLATE, filter, parent)
{
    // OFN_ENABLETEMPLATE makes Windows look up the template by these two fields, so they must be
    // set before the dialog is shown.
    m_ofn.hInstance = veltro::frameworkModule();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IMPORT_TEMPLATE);
}

BOOL COpenFileDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    CheckDlgButton(OVERWRITE_ALL, BST_CHECKED);
    return TRUE;
}

void COpenFileDialog::OnDestroy()
{
    // The position in this array is the option number: EMPTY_ONLY at index 2 gives 2. The buttons
    // must be read before the base class call, while they still exist.
    const int radios[] = {OVERWRITE_ALL, OVERWRITE_NONE, EMPTY_ONLY};
    for (int i = 0; i < 3; ++i) {
        if (IsDlgButtonChecked(radios[i]) == BST_CHECKED)
            m_importOption = i;
    }
    CFileDialog::OnDestroy();
}
