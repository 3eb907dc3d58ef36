#include "framework/dialogs/linkrefmacrodlg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace veltro {

namespace fs = std::filesystem;

namespace {

const char* const FROM_PROMPT = "ファイルの元の位置を指定してください。";
const char* const TO_PROMPT = "変換後の位置（現在のファイルの位置）を指定してください。";

const pelna::DialogResources linkrefmacroDialogs(PELNA_THIS_MODULE(), {
    {LinkRefMacroDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 300;
         dialog.cy = 170;
         dialog.caption = "リンク先の一括変換";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_STATIC, "ファイルの保管位置を変更した場合にフォルダ単位でリンク先を変更します。", -1, child | SS_LEFT, 0,
              7, 7, 286, 10},
             {WC_STATIC, "[元の位置]", -1, child | SS_LEFT, 0, 7, 24, 60, 10},
             {WC_EDIT, "", LinkRefMacroDlg::FROM_EDIT, child | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 0, 7, 36, 230,
              13},
             {WC_BUTTON, "参照", LinkRefMacroDlg::FROM_BROWSE, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 243, 36, 50, 14},
             {WC_STATIC, "[変換後の位置]", -1, child | SS_LEFT, 0, 7, 56, 80, 10},
             {WC_EDIT, "", LinkRefMacroDlg::TO_EDIT, child | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 0, 7, 68, 230, 13},
             {WC_BUTTON, "参照", LinkRefMacroDlg::TO_BROWSE, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 243, 68, 50, 14},
             {WC_BUTTON, "[元の位置]で指定したパスのみに適用する。", LinkRefMacroDlg::THIS_FOLDER,
              child | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, 7, 88, 286, 10},
             {WC_BUTTON, "[元の位置]で指定したパスとそのサブフォルダにも適用する。", LinkRefMacroDlg::SUB_FOLDERS,
              child | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, 7, 101, 286, 10},
             {WC_STATIC, "例） [元の位置]\\AAAは[変換後の位置]\\AAAに変換します。", -1, child | SS_LEFT, 0, 19, 113, 274,
              10},
             {WC_BUTTON, "変換結果をログ出力する。", LinkRefMacroDlg::WRITE_LOG, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 7,
              128, 286, 10},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 189, 149, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 243, 149, 50, 14},
         };
         return dialog;
     }()},
    {LinkRefSelectDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 200;
         dialog.cy = 220;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_STATIC, "", LinkRefSelectDlg::PROMPT, child | SS_LEFT, 0, 7, 7, 186, 20},
             {WC_TREEVIEW, "", LinkRefSelectDlg::FOLDER_TREE,
              child | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0, 7,
              30, 186, 162},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 89, 199, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 143, 199, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace

LinkRefMacroDlg::LinkRefMacroDlg(std::list<std::string>* folders, CWnd* parent)
    : CDialog(IDD, parent), m_folders(folders)
{
}

LinkRefMacroDlg::~LinkRefMacroDlg() = default;

BOOL LinkRefMacroDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(THIS_FOLDER, BST_CHECKED);
    CheckDlgButton(SUB_FOLDERS, BST_UNCHECKED);
    CheckDlgButton(WRITE_LOG, BST_UNCHECKED);
    return TRUE;
}

BOOL LinkRefMacroDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case THIS_FOLDER: OnRadioThisFolder(); return TRUE;
        case SUB_FOLDERS: OnRadioSubFolders(); return TRUE;
        case FROM_BROWSE: OnBrowseFrom(); return TRUE;
        case TO_BROWSE: OnBrowseTo(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void LinkRefMacroDlg::OnRadioThisFolder()
{
    CheckDlgButton(THIS_FOLDER, BST_CHECKED);
    CheckDlgButton(SUB_FOLDERS, BST_UNCHECKED);
}

void LinkRefMacroDlg::OnRadioSubFolders()
{
    CheckDlgButton(SUB_FOLDERS, BST_CHECKED);
    CheckDlgButton(THIS_FOLDER, BST_UNCHECKED);
}

void LinkRefMacroDlg::OnBrowseFrom()
{
    LinkRefSelectDlg choice(this, 0, "元の位置の指定", FROM_PROMPT, m_folders);
    if (choice.DoModal() != IDOK)
        return;
    m_from = choice.getSelectPath();
    SetDlgItemText(FROM_EDIT, m_from.GetString());
}

void LinkRefMacroDlg::OnBrowseTo()
{
    LinkRefSelectDlg choice(this, 1, "変換後の位置の指定", TO_PROMPT, nullptr);
    if (choice.DoModal() != IDOK)
        return;
    m_to = choice.getSelectPath();
    SetDlgItemText(TO_EDIT, m_to.GetString());
}

void LinkRefMacroDlg::OnOK()
{
    if (m_from.IsEmpty()) {
        frameworkMessageBox(FROM_PROMPT, MB_OK | MB_ICONWARNING);
        return;
    }
    if (m_to.IsEmpty()) {
        frameworkMessageBox(TO_PROMPT, MB_OK | MB_ICONWARNING);
        return;
    }
    m_subFolders = IsDlgButtonChecked(SUB_FOLDERS) == BST_CHECKED;
    m_writeLog = IsDlgButtonChecked(WRITE_LOG) == BST_CHECKED;
    SetDlgItemText(FROM_EDIT, m_from.GetString());
    SetDlgItemText(TO_EDIT, m_to.GetString());
    EndDialog(IDOK);
}

LinkRefSelectDlg::LinkRefSelectDlg(CWnd* parent, int mode, CString title, CString prompt,
                                   std::list<std::string>* folders)
    : CDialog(IDD, parent), m_prompt(std::move(prompt)), m_title(std::move(title)), m_mode(mode), m_folders(folders)
{
}

LinkRefSelectDlg::~LinkRefSelectDlg() = default;

void LinkRefSelectDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, FOLDER_TREE, m_tree);
}

BOOL LinkRefSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_title.GetString());
    SetDlgItemText(PROMPT, m_prompt.GetString());
    initFolderTree();
    return TRUE;
}

// The file system has one root here; there are no drives and no network.
void LinkRefSelectDlg::initFolderTree()
{
    insertTreeItem(TVI_ROOT, "/");
}

HTREEITEM LinkRefSelectDlg::insertTreeItem(HTREEITEM parent, const std::string& text)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
    std::string label = text;
    insert.item.pszText = label.data();
    insert.item.cChildren = 1;
    return m_tree.InsertItem(&insert);
}

std::string LinkRefSelectDlg::getItemPath(HTREEITEM item)
{
    std::list<std::string> parts;
    for (; item; item = m_tree.GetParentItem(item))
        parts.push_front(m_tree.GetItemText(item).GetString());
    fs::path path;
    for (const std::string& part : parts)
        path /= part;
    return path.string();
}

bool LinkRefSelectDlg::isAllowedFolder(const std::string& path)
{
    if (m_mode == 1 || path == "/" || !m_folders)
        return true;
    return std::find(m_folders->begin(), m_folders->end(), path) != m_folders->end();
}

bool LinkRefSelectDlg::fillChildren(const std::string& path, HTREEITEM item)
{
    bool added = false;
    std::error_code error;
    std::list<std::string> names;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code kind;
        if (entry->is_directory(kind) && !entry->is_symlink(kind) && isAllowedFolder(entry->path().string()))
            names.push_back(entry->path().filename().string());
    }
    names.sort();
    for (const std::string& name : names) {
        insertTreeItem(item, name);
        added = true;
    }
    if (!added) {
        TVITEM none{};
        none.mask = TVIF_CHILDREN;
        none.hItem = item;
        none.cChildren = 0;
        m_tree.SetItem(&none);
    }
    return added;
}

BOOL LinkRefSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == FOLDER_TREE && header->code == TVN_ITEMEXPANDING) {
        const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (change->action == TVE_EXPAND)
            OnItemexpandingTree(change->itemNew.hItem);
        if (result)
            *result = 0;
        return TRUE;
    }
    // A chosen folder shows its sub-folders too, as an expanded one does.
    if (header && header->idFrom == FOLDER_TREE && header->code == TVN_SELCHANGED) {
        const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (change->itemNew.hItem && !m_tree.GetChildItem(change->itemNew.hItem))
            fillChildren(getItemPath(change->itemNew.hItem), change->itemNew.hItem);
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void LinkRefSelectDlg::OnItemexpandingTree(HTREEITEM item)
{
    if (!item || m_tree.GetChildItem(item))
        return;
    fillChildren(getItemPath(item), item);
    m_tree.SelectItem(item);
}

void LinkRefSelectDlg::OnOK()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) {
        frameworkMessageBox("フォルダを選択して下さい。", MB_OK | MB_ICONWARNING);
        return;
    }
    m_result = getItemPath(item);
    EndDialog(IDOK);
}

}  // namespace veltro
