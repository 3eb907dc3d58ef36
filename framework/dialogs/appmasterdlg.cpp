#include "framework/dialogs/appmasterdlg.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <memory>

#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::MASTER_UPDATE;
using frameworkids::MASTER_REMOVE;
using frameworkids::MASTER_ITEM_APPEND;
using frameworkids::MASTER_ITEM_REMOVE;
using frameworkids::DIALOG_CANCELLED;
using frameworkids::APPLICATION_MASTER;
using frameworkids::EXTENSION_MASTER;
constexpr unsigned ROLE_VIRTUAL = 0x2;
using frameworkids::ROLE_GUIDELINE;
constexpr unsigned ROLE_USER_FOLDER = 0x400;
using frameworkids::ROLE_REGISTER;
constexpr DWORD_PTR EXTENSION_ITEM = static_cast<DWORD_PTR>(-1);
constexpr std::size_t MAX_EXTENSION = 10;
constexpr std::size_t MAX_APPLICATION = 30;
const char* const NEW_ROW = "<新規作成>";
const char* const ALREADY_EXISTS = "入力した拡張子は既に存在します。";

const pelna::DialogResources appmasterDialogs(PELNA_THIS_MODULE(), {
    {AppMasterDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 420;
         dialog.cy = 240;
         dialog.caption = "アプリケーションマスタ";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_TREEVIEW, "", AppMasterDlg::IDC_TREE,
              child | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0,
              7, 7, 140, 205},
             {WC_BUTTON, "<<", AppMasterDlg::IDC_ADD, child | WS_TABSTOP, 0, 153, 80, 24, 14},
             {WC_BUTTON, ">>", AppMasterDlg::IDC_REMOVE, child | WS_TABSTOP, 0, 153, 100, 24, 14},
             {WC_LISTVIEW, "", AppMasterDlg::IDC_LIST, child | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0,
              183, 7, 230, 140},
             {WC_BUTTON, "アプリケーション設定", -1, child | BS_GROUPBOX, 0, 183, 150, 230, 62},
             {WC_STATIC, "拡張子", -1, child | SS_LEFT, 0, 190, 162, 50, 10},
             {WC_EDIT, "", AppMasterDlg::IDC_EXTENSION, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 190, 174, 50,
              13},
             {WC_STATIC, "アプリケーション名", -1, child | SS_LEFT, 0, 246, 162, 100, 10},
             {WC_EDIT, "", AppMasterDlg::IDC_APPLICATION, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 246, 174,
              160, 13},
             {WC_BUTTON, "登録", AppMasterDlg::IDC_REGISTER, child | WS_TABSTOP, 0, 300, 193, 50, 14},
             {WC_BUTTON, "削除", AppMasterDlg::IDC_DELETE, child | WS_TABSTOP, 0, 356, 193, 50, 14},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 300, 219, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP, 0, 356, 219, 50, 14},
         };
         return dialog;
     }()},
});

brisco::IMaster* commonMaster(unsigned type)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({brisco::CoreMain::getActiveProductID(), type});
}

IconImageList* icons()
{
    return brisco::fetchActiveManager<ResourceManager>(ResourceManager::MANAGER_ID)->getImageList();
}

int iconOf(const std::string& key)
{
    IconImageList* list = icons();
    return list ? static_cast<int>(list->getIconIndex(key)) : 0;
}

// A master command to the main window, which takes over the bag.
void sendMasterCommand(unsigned id, CommandParameter* bag)
{
    HWND main = mainwindow::handle();
    if (!main) {
        delete bag;
        return;
    }
    ::SendMessage(main, WM_USER, id, reinterpret_cast<LPARAM>(bag));
}

CommandParameter* masterBag(unsigned id, unsigned masterId)
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 1});
    bag->setParameter("MasterID", new unsigned(masterId), nullptr);
    return bag;
}

void sendItemCommand(unsigned id, DWORD_PTR pelnaId, const std::string& extension)
{
    CommandParameter* bag = masterBag(id, EXTENSION_MASTER);
    bag->setParameter("PelnaID", new unsigned(static_cast<unsigned>(pelnaId)), nullptr);
    bag->setParameter("ElementData", new std::string(extension), nullptr);
    sendMasterCommand(id, bag);
}

std::string textOf(CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    return static_cast<const char*>(text);
}

}  // namespace

AppMasterDlg::AppMasterDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(IDC_ADD, [this] { onAdd(); });
    mapCommand(IDC_REMOVE, [this] { onRemove(); });
    mapCommand(IDC_REGISTER, [this] { onRegister(); });
    mapCommand(IDC_DELETE, [this] { onDelete(); });
    mapControlNotify(IDC_TREE, TVN_SELCHANGED, [this] { updateMoveButtons(); });
    mapControlNotify(IDC_LIST, LVN_ITEMCHANGED, [this] {
        updateMoveButtons();
        updateEditGroup();
    });
}

AppMasterDlg::~AppMasterDlg() = default;

void AppMasterDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TREE, m_tree);
    DDX_Control(exchange, IDC_LIST, m_list);
    DDX_Control(exchange, IDC_EXTENSION, m_extension);
    DDX_Control(exchange, IDC_APPLICATION, m_application);
}

BOOL AppMasterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (IconImageList* list = icons()) {
        list->addIcon(IconImageList::createResourceIcon(1020), "REDVIRTUAL");
        m_tree.SetImageList(list->getImageList(), TVSIL_NORMAL);
    }
    fillTree();
    m_list.InsertColumn(0, "拡張子", LVCFMT_LEFT, 75);
    m_list.InsertColumn(1, "アプリケーション名", LVCFMT_LEFT, 240);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE | LVS_EX_INFOTIP |
                            LVS_EX_UNDERLINEHOT);
    fillList();
    selectRow(0);
    updateMoveButtons();
    updateEditGroup();
    return TRUE;
}

BOOL AppMasterDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

void AppMasterDlg::OnCancel()
{
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, DIALOG_CANCELLED, 0);
    CDialog::OnCancel();
}

void AppMasterDlg::fillTree()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaTypeMasterOperator types(commonMaster(brisco::MT_PELNATYPE), false);
    brisco::TreeNode* rootNode = hierarchy->getRoot();
    if (!rootNode || !rootNode->getReference() || !types.initData())
        return;
    const unsigned rootType = rootNode->getReference()->getType().pelnaID;
    unsigned rootEntry = 0;
    for (unsigned i = 1; i <= types.getCount() && !rootEntry; ++i) {
        if (types.indexOf(i).getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt() == rootType)
            rootEntry = i;
    }
    if (!rootEntry)
        return;
    const brisco::MasterData root = types.indexOf(rootEntry);
    HTREEITEM rootItem =
        m_tree.InsertItem(root.getParam(brisco::PelnaTypeMasterOperator::PRT_NAME).toString().c_str(), iconOf("ROOT"),
                          iconOf("ROOT"));
    m_tree.SetItemData(rootItem, rootType);
    for (unsigned i = rootEntry + 1; i <= types.getCount(); ++i) {
        const brisco::MasterData entry = types.indexOf(i);
        const unsigned roles = entry.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt();
        if (!(roles & (ROLE_GUIDELINE | ROLE_REGISTER)) || (roles & ROLE_USER_FOLDER))
            continue;
        const unsigned parentId = entry.getParam(brisco::PelnaTypeMasterOperator::PRT_PARENTID).toUInt();
        HTREEITEM parent = parentId == 0 ? rootItem : findType(rootItem, parentId);
        if (!parent)
            continue;
        const bool isVirtual = roles & ROLE_VIRTUAL;
        HTREEITEM item = m_tree.InsertItem(entry.getParam(brisco::PelnaTypeMasterOperator::PRT_NAME).toString().c_str(),
                                           iconOf(isVirtual ? "VIRTUAL" : "DIR"),
                                           iconOf(isVirtual ? "REDVIRTUAL" : "REDDIR"), parent);
        m_tree.SetItemData(item, entry.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt());
    }

    brisco::ExtMasterOperator extensions(commonMaster(brisco::MT_EXTENSION), false);
    if (extensions.initData()) {
        for (unsigned i = 1; i <= extensions.getCount(); ++i) {
            const brisco::MasterData entry = extensions.indexOf(i);
            HTREEITEM type = findType(rootItem, entry.getParam(brisco::ExtMasterOperator::EXT_ID).toUInt());
            if (!type)
                continue;
            std::list<brisco::MasterItem> values;
            entry.getParam(brisco::ExtMasterOperator::EXT_DATA, values);
            for (const brisco::MasterItem& value : values)
                insertExtension(type, value.toString());
        }
    }
    expandAll(rootItem);
    m_tree.SelectItem(rootItem);
}

HTREEITEM AppMasterDlg::findType(HTREEITEM from, DWORD_PTR pelnaId) const
{
    for (HTREEITEM item = from; item; item = m_tree.GetNextSiblingItem(item)) {
        if (m_tree.GetItemData(item) == pelnaId)
            return item;
        if (HTREEITEM child = m_tree.GetChildItem(item)) {
            if (HTREEITEM found = findType(child, pelnaId))
                return found;
        }
    }
    return nullptr;
}

HTREEITEM AppMasterDlg::insertExtension(HTREEITEM parent, const std::string& extension)
{
    const int icon = iconOf(extension);
    HTREEITEM item = m_tree.InsertItem(extension.c_str(), icon, icon, parent, TVI_FIRST);
    m_tree.SetItemData(item, EXTENSION_ITEM);
    return item;
}

void AppMasterDlg::expandAll(HTREEITEM item)
{
    for (; item; item = m_tree.GetNextSiblingItem(item)) {
        m_tree.Expand(item, TVE_EXPAND);
        expandAll(m_tree.GetChildItem(item));
    }
}

void AppMasterDlg::fillList()
{
    brisco::AppMasterOperator applications(commonMaster(brisco::MT_APPLICATION), false);
    if (applications.initData()) {
        for (unsigned i = 1; i <= applications.getCount(); ++i) {
            const brisco::MasterData entry = applications.indexOf(i);
            const int row = m_list.InsertItem(m_list.GetItemCount(),
                                              entry.getParam(brisco::AppMasterOperator::APP_EXT).toString().c_str());
            m_list.SetItemText(row, 1, entry.getParam(brisco::AppMasterOperator::APP_NAME).toString().c_str());
        }
    }
    m_list.InsertItem(m_list.GetItemCount(), NEW_ROW);
}

std::vector<int> AppMasterDlg::selectedRows() const
{
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

int AppMasterDlg::listState() const
{
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return 0;
    if (rows.size() > 1)
        return 3;
    return rows.front() == newRow() ? 1 : 2;
}

int AppMasterDlg::treeState() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return 0;
    const DWORD_PTR data = m_tree.GetItemData(item);
    if (data == EXTENSION_ITEM)
        return 3;
    if (data == 0)
        return 2;
    brisco::PelnaTypeMasterOperator types(commonMaster(brisco::MT_PELNATYPE), false);
    if (!types.initData())
        return 2;
    return types.getRoleType(static_cast<unsigned>(data)) & ROLE_REGISTER ? 1 : 2;
}

void AppMasterDlg::selectRow(int row)
{
    for (int each = 0; each < m_list.GetItemCount(); ++each)
        m_list.SetItemState(each, 0, LVIS_SELECTED);
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void AppMasterDlg::enable(int id, bool on)
{
    CWnd* control = GetDlgItem(id);
    if (!control)
        return;
    if (!on && ::GetFocus() == control->GetSafeHwnd()) {
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->SetFocus();
    }
    control->EnableWindow(on ? TRUE : FALSE);
}

void AppMasterDlg::updateMoveButtons()
{
    const int list = listState();
    enable(IDC_ADD, (list == 2 || list == 3) && treeState() == 1);
    enable(IDC_REMOVE, treeState() == 3);
}

void AppMasterDlg::updateEditGroup()
{
    const int list = listState();
    const bool editing = list == 1 || list == 2;
    enable(IDC_EXTENSION, editing);
    enable(IDC_APPLICATION, editing);
    enable(IDC_REGISTER, editing);
    enable(IDC_DELETE, list == 2 || list == 3);
    if (CWnd* button = GetDlgItem(IDC_REGISTER); button && editing)
        button->SetWindowText(list == 1 ? "登録" : "編集");
    m_extension.SetWindowText("");
    m_application.SetWindowText("");
    if (list == 2) {
        const int row = selectedRows().front();
        m_extension.SetWindowText(m_list.GetItemText(row, 0));
        m_application.SetWindowText(m_list.GetItemText(row, 1));
    }
}

bool AppMasterDlg::addExtension(HTREEITEM target, const std::string& extension)
{
    for (HTREEITEM child = m_tree.GetChildItem(target); child; child = m_tree.GetNextSiblingItem(child)) {
        if (cp932::equalsNoCase(static_cast<const char*>(m_tree.GetItemText(child)), extension)) {
            AfxMessageBox((extension + "拡張子はすでに登録済みです。").c_str(), MB_ICONWARNING);
            return false;
        }
    }
    insertExtension(target, extension);
    m_tree.Expand(target, TVE_EXPAND);
    sendItemCommand(MASTER_ITEM_APPEND, m_tree.GetItemData(target), extension);
    return true;
}

void AppMasterDlg::removeExtension(HTREEITEM item)
{
    HTREEITEM parent = m_tree.GetParentItem(item);
    if (!parent)
        return;
    const std::string extension = static_cast<const char*>(m_tree.GetItemText(item));
    const DWORD_PTR pelnaId = m_tree.GetItemData(parent);
    m_tree.DeleteItem(item);
    sendItemCommand(MASTER_ITEM_REMOVE, pelnaId, extension);
}

void AppMasterDlg::findExtensions(HTREEITEM from, const std::string& extension, std::vector<HTREEITEM>& found) const
{
    for (HTREEITEM item = from; item; item = m_tree.GetNextSiblingItem(item)) {
        if (m_tree.GetItemData(item) == EXTENSION_ITEM &&
            cp932::equalsNoCase(static_cast<const char*>(m_tree.GetItemText(item)), extension))
            found.push_back(item);
        findExtensions(m_tree.GetChildItem(item), extension, found);
    }
}

void AppMasterDlg::onAdd()
{
    HTREEITEM target = m_tree.GetSelectedItem();
    if (!target)
        return;
    for (int row : selectedRows()) {
        if (row != newRow())
            addExtension(target, static_cast<const char*>(m_list.GetItemText(row, 0)));
    }
}

void AppMasterDlg::onRemove()
{
    if (treeState() != 3)
        return;
    removeExtension(m_tree.GetSelectedItem());
    updateMoveButtons();
}

void AppMasterDlg::sendUpdate(int row, const char* field, const std::string& value)
{
    CommandParameter* bag = masterBag(MASTER_UPDATE, APPLICATION_MASTER);
    bag->setParameter("MasterIndex", new unsigned(static_cast<unsigned>(row + 1)), nullptr);
    bag->setParameter("ElementName", new std::string(field), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    sendMasterCommand(MASTER_UPDATE, bag);
}

void AppMasterDlg::onRegister()
{
    const int state = listState();
    if (state != 1 && state != 2)
        return;
    std::string extension = textOf(m_extension);
    if (extension.empty())
        return;
    extension = cp932::toUpper(extension);
    const std::string application = textOf(m_application);
    if (cp932::byteLength(extension) > MAX_EXTENSION) {
        AfxMessageBox(("拡張子は" + std::to_string(MAX_EXTENSION) + "文字以内で入力してください。").c_str(), MB_ICONWARNING);
        return;
    }
    if (cp932::byteLength(application) > MAX_APPLICATION) {
        AfxMessageBox(("アプリケーション名は" + std::to_string(MAX_APPLICATION) + "文字以内で入力してください。").c_str(),
                      MB_ICONWARNING);
        return;
    }
    const int current = selectedRows().front();
    for (int row = 0; row < newRow(); ++row) {
        if (row != current && static_cast<const char*>(m_list.GetItemText(row, 0)) == extension) {
            AfxMessageBox(ALREADY_EXISTS, MB_ICONWARNING);
            return;
        }
    }
    if (state == 1) {
        if (AfxMessageBox("新規に登録をしますか？", MB_ICONQUESTION | MB_OKCANCEL) == IDOK) {
            const int row = m_list.InsertItem(newRow(), extension.c_str());
            m_list.SetItemText(row, 1, application.c_str());
            m_list.EnsureVisible(row, FALSE);
            brisco::AppMasterOperator applications(commonMaster(brisco::MT_APPLICATION), true);
            if (applications.initData()) {
                brisco::MasterData entry = applications.appendData();
                entry.setParam(brisco::AppMasterOperator::APP_EXT, extension);
                entry.setParam(brisco::AppMasterOperator::APP_NAME, application);
            }
        }
        updateEditGroup();
        return;
    }
    const std::string oldExtension = static_cast<const char*>(m_list.GetItemText(current, 0));
    const std::string oldApplication = static_cast<const char*>(m_list.GetItemText(current, 1));
    if (extension == oldExtension && application == oldApplication)
        return;
    if (AfxMessageBox("内容を変更しますか？", MB_ICONQUESTION | MB_OKCANCEL) == IDOK) {
        if (extension != oldExtension) {
            m_list.SetItemText(current, 0, extension.c_str());
            sendUpdate(current, brisco::AppMasterOperator::APP_EXT, extension);
            std::vector<HTREEITEM> found;
            findExtensions(m_tree.GetRootItem(), oldExtension, found);
            for (HTREEITEM item : found) {
                HTREEITEM parent = m_tree.GetParentItem(item);
                removeExtension(item);
                if (parent)
                    addExtension(parent, extension);
            }
        }
        if (application != oldApplication) {
            m_list.SetItemText(current, 1, application.c_str());
            sendUpdate(current, brisco::AppMasterOperator::APP_NAME, application);
        }
    }
    updateEditGroup();
}

void AppMasterDlg::onDelete()
{
    const int state = listState();
    if (state != 2 && state != 3)
        return;
    if (AfxMessageBox("選択された行を削除しますか？", MB_ICONQUESTION | MB_OKCANCEL) != IDOK)
        return;
    std::vector<int> rows = selectedRows();
    rows.erase(std::remove(rows.begin(), rows.end(), newRow()), rows.end());
    if (rows.empty())
        return;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::vector<HTREEITEM> found;
        findExtensions(m_tree.GetRootItem(), static_cast<const char*>(m_list.GetItemText(*it, 0)), found);
        for (HTREEITEM item : found)
            removeExtension(item);
        m_list.DeleteItem(*it);
        CommandParameter* bag = masterBag(MASTER_REMOVE, APPLICATION_MASTER);
        bag->setParameter("MasterIndex", new unsigned(static_cast<unsigned>(*it + 1)), nullptr);
        sendMasterCommand(MASTER_REMOVE, bag);
    }
    if (selectedRows().empty()) {
        const int next = rows.back() - static_cast<int>(rows.size()) + 1;
        if (next >= 0 && next < m_list.GetItemCount())
            selectRow(next);
    }
    updateMoveButtons();
    updateEditGroup();
}

}  // namespace veltro
