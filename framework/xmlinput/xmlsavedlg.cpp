/*
 * Adds an encoding list and two check boxes to the common save dialog through a child template
 * built in memory. The constructor hooks the template in, OnInitDialog fills the controls and
 * resets the choices, and OnDestroy copies the controls into the members.
 */
#include "framework/xmlinput/xmlsavedlg.h"

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr UINT SAVE_TEMPLATE = 199;
constexpr int ENCODING_LIST = 1135;
constexpr int WITH_DTD = 1137;
constexpr int WITH_STYLE_SHEET = 1138;
constexpr unsigned SHIFT_JIS_TEXT = 61229;
constexpr unsigned UTF16_TEXT = 61230;

const pelna::DialogResources xmlsaveDialogs(PELNA_THIS_MODULE(), {
    {SAVE_TEMPLATE, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
         dialog.cx = 256;
         dialog.cy = 89;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         dialog.items = {
             {WC_STATIC, "", 1119, WS_CHILD, 0, 7, 7, 242, 8},
             {WC_STATIC, "文字コード（&C）:", 1136, WS_CHILD | WS_VISIBLE, 0, 14, 20, 44, 8},
             {WC_COMBOBOX, "", ENCODING_LIST, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 73, 18, 153, 39},
             {WC_BUTTON, "オプション", -1, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 14, 34, 212, 47},
             {WC_BUTTON, "DTDファイルを付けて保存する", WITH_DTD, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 25,
              48, 104, 10},
             {WC_BUTTON, "スタイルシート(XSL)を付けて保存する", WITH_STYLE_SHEET,
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 25, 64, 125, 10},
         };
         return dialog;
     }()},
});

}  // namespace

XMLSaveDlg::XMLSaveDlg(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags, LPCSTR filter,
                       CWnd* parent)
    : CFileDialog(openFileDialog, defaultExtension, fileName, flags | OFN_ENABLETEMPLATE, filter, parent)
{
    // Windows reads these two fields because the constructor adds OFN_ENABLETEMPLATE to the
    // caller's flags; without that flag the extra controls would not appear.
    m_ofn.hInstance = frameworkModule();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(SAVE_TEMPLATE);
}

BOOL XMLSaveDlg::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // Reset on each opening, so a dialog shown again does not keep the answers of its earlier run.
    m_encodingIndex = SHIFT_JIS;
    m_withDTD = false;
    m_withStyleSheet = false;
    if (CWnd* list = GetDlgItem(ENCODING_LIST)) {
        // The strings go in the order of the Encoding values, since OnDestroy stores the list
        // index as the encoding: index 0 is SHIFT_JIS, 1 is UTF16. A new entry needs the same
        // place in both.
        for (unsigned text : {SHIFT_JIS_TEXT, UTF16_TEXT})
            list->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(loadFrameworkString(text).c_str()));
        list->SendMessage(CB_SETCURSEL, 0, 0);
    }
    // The box starts checked while m_withDTD starts false: OK without a click gives true, Cancel
    // gives false.
    CheckDlgButton(WITH_DTD, BST_CHECKED);
    return TRUE;
}

void XMLSaveDlg::OnDestroy()
{
    // Only an accepted file takes the choices; a cancelled dialog keeps the first ones.
    if (m_nModalResult == IDOK) {
        // A window gets WM_DESTROY before its children are destroyed, so the controls can still be
        // read here.
        if (CWnd* list = GetDlgItem(ENCODING_LIST))
            m_encodingIndex = static_cast<int>(list->SendMessage(CB_GETCURSEL, 0, 0));
        m_withDTD = IsDlgButtonChecked(WITH_DTD) == BST_CHECKED;
        m_withStyleSheet = IsDlgButtonChecked(WITH_STYLE_SHEET) == BST_CHECKED;
    }
    CFileDialog::OnDestroy();
}

}  // namespace veltro
