#include "rules/rules_drawing_300/dlg_filemove.h"

#include <cstring>
#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/resourcemanager.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using brisco::IPelna;

namespace {

constexpr int IDC_FOLDER = 1003;
constexpr int IDC_TREE = 1004;
constexpr int IDC_MOVE = 1005;
constexpr int IDC_SELECT_ALL = 1007;
constexpr int IDC_LIST = 1011;

IconImageList* icons()
{
    try {
        return brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID)->getImageList();
    } catch (...) {
        return nullptr;
    }
}

int iconOf(const std::string& key)
{
    IconImageList* list = icons();
    return list ? static_cast<int>(list->getIconIndex(key)) : 0;
}

std::string extensionOf(IPelna* file)
{
    try {
        if (file->hasRole(brisco::ROLE_REALFILE))
            return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getExt();
    } catch (...) {
    }
    return {};
}

}  // namespace

CDlg_FileMove::CDlg_FileMove(CWnd* parent) : CDialog(IDD, parent)
{
    mapControlNotify(IDC_MOVE, BN_CLICKED, [this] { OnButtonMove(); });
    mapControlNotify(IDC_SELECT_ALL, BN_CLICKED, [this] { OnCheckSelectAll(); });
    mapControlNotify(IDC_FOLDER, CBN_SELCHANGE, [this] { OnSelchangeFolder(); });
    mapControlNotify(IDC_TREE, TVN_SELCHANGED, [this] { OnSelchangedTree(); });
}

CDlg_FileMove::~CDlg_FileMove() = default;

void CDlg_FileMove::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_LIST, m_list);
    DDX_Control(exchange, IDC_TREE, m_tree);
    DDX_Control(exchange, IDC_FOLDER, m_folders);
    DDX_Control(exchange, IDC_SELECT_ALL, m_selectAll);
    DDX_Control(exchange, IDC_MOVE, m_move);
}

BOOL CDlg_FileMove::OnInitDialog()
{
    CDialog::OnInitDialog();
    try {
        m_drawing = firstInTree(DRAWING_FOLDER);
        if (!m_drawing)
            return FALSE;
        CRect area;
        m_list.GetClientRect(&area);
        m_list.InsertColumn(0, "filename", LVCFMT_LEFT, area.Width() - 4);
        if (IconImageList* list = icons())
            m_tree.SetImageList(list->getImageList(), TVSIL_NORMAL);
        buildTree();
        if (HTREEITEM root = m_tree.GetRootItem()) {
            expandAll(root);
            m_tree.SelectItem(root);
        }
        fillFolderCombo();
        fillFileList();
        updateMoveButton();
    } catch (...) {
    }
    return TRUE;
}

HTREEITEM CDlg_FileMove::insertFolder(IPelna* folder, HTREEITEM parent)
{
    HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, folder->getName().c_str(),
                                       iconOf("DIR"), iconOf("REDDIR"), 0, 0, static_cast<LPARAM>(folder->getID()),
                                       parent, TVI_LAST);
    if (item)
        m_folderItems[folder->getID()] = item;
    return item;
}

HTREEITEM CDlg_FileMove::insertFile(IPelna* file, HTREEITEM parent)
{
    const int icon = iconOf(extensionOf(file));
    HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, file->getName().c_str(),
                                       icon, icon, 0, 0, static_cast<LPARAM>(file->getID()), parent, TVI_LAST);
    if (item)
        m_fileItems[file->getID()] = item;
    return item;
}

void CDlg_FileMove::buildTree()
{
    HTREEITEM root = insertFolder(m_drawing, TVI_ROOT);
    if (!root)
        return;
    addChildren(m_drawing->getTreeMainRef(), root);
}

void CDlg_FileMove::addChildren(brisco::TreeNode* node, HTREEITEM parent)
{
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        const unsigned type = typeOf(object);
        HTREEITEM item = nullptr;
        if (type == DRAWING_SUBFOLDER) {
            if (!m_firstSubFolder)
                m_firstSubFolder = object;
            item = insertFolder(object, parent);
        } else if (type == DRAWING_FILE) {
            item = insertFile(object, parent);
        }
        if (item)
            addChildren(child, item);
    }
}

void CDlg_FileMove::expandAll(HTREEITEM item)
{
    for (; item; item = m_tree.GetNextSiblingItem(item)) {
        m_tree.Expand(item, TVE_EXPAND);
        expandAll(m_tree.GetChildItem(item));
    }
}

bool CDlg_FileMove::isFolderItem(HTREEITEM item) const
{
    if (!item)
        return false;
    auto found = m_folderItems.find(static_cast<unsigned>(m_tree.GetItemData(item)));
    return found != m_folderItems.end() && found->second == item;
}

void CDlg_FileMove::fillFolderCombo()
{
    for (IPelna* folder : subtreeOfTypes(m_drawing, {DRAWING_FOLDER, DRAWING_SUBFOLDER})) {
        const int index = m_folders.AddString(folder->getName().c_str());
        m_folders.SetItemData(index, folder->getID());
    }
    m_folders.SetCurSel(0);
    fillFileList();
}

void CDlg_FileMove::fillFileList()
{
    const int selected = m_folders.GetCurSel();
    if (selected < 0)
        return;
    auto found = m_folderItems.find(static_cast<unsigned>(m_folders.GetItemData(selected)));
    if (found == m_folderItems.end())
        return;
    m_list.DeleteAllItems();
    int row = 0;
    for (HTREEITEM child = m_tree.GetChildItem(found->second); child && !isFolderItem(child);
         child = m_tree.GetNextSiblingItem(child)) {
        const int index = m_list.InsertItem(row++, m_tree.GetItemText(child));
        m_list.SetItemData(index, m_tree.GetItemData(child));
    }
}

void CDlg_FileMove::updateMoveButton()
{
    HTREEITEM target = m_tree.GetSelectedItem();
    const int selected = m_folders.GetCurSel();
    const bool enable = m_list.GetItemCount() > 0 && isFolderItem(target) && selected >= 0 &&
                        m_folders.GetItemData(selected) != m_tree.GetItemData(target);
    if (enable != m_moveEnabled) {
        m_move.EnableWindow(enable ? TRUE : FALSE);
        m_moveEnabled = enable;
    }
}

void CDlg_FileMove::OnButtonMove()
{
    if (m_list.GetSelectedCount() == 0)
        return;
    HTREEITEM target = m_tree.GetSelectedItem();
    if (!target)
        return;
    HTREEITEM firstFolder = nullptr;
    for (HTREEITEM child = m_tree.GetChildItem(target); child && !firstFolder; child = m_tree.GetNextSiblingItem(child)) {
        if (isFolderItem(child))
            firstFolder = child;
    }
    HTREEITEM after = TVI_LAST;
    if (firstFolder) {
        HTREEITEM previous = m_tree.GetPrevSiblingItem(firstFolder);
        after = previous ? previous : TVI_FIRST;
    }
    struct Copy {
        std::string text;
        int image;
        int selectedImage;
        LPARAM data;
    };
    std::vector<Copy> copies;
    POSITION position = m_list.GetFirstSelectedItemPosition();
    while (position) {
        const int row = m_list.GetNextSelectedItem(position);
        auto found = m_fileItems.find(static_cast<unsigned>(m_list.GetItemData(row)));
        if (found == m_fileItems.end())
            continue;
        char buffer[520] = {};
        TVITEM item{};
        item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        item.hItem = found->second;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        m_tree.GetItem(&item);
        copies.push_back({buffer, item.iImage, item.iSelectedImage, item.lParam});
        m_tree.DeleteItem(found->second);
        m_fileItems.erase(found);
    }
    for (const Copy& copy : copies) {
        HTREEITEM made = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, copy.text.c_str(),
                                           copy.image, copy.selectedImage, 0, 0, copy.data, target, after);
        if (!made)
            continue;
        m_fileItems[static_cast<unsigned>(copy.data)] = made;
        after = made;
    }
    m_tree.Expand(target, TVE_EXPAND);
    OnSelchangeFolder();
}

void CDlg_FileMove::OnCheckSelectAll()
{
    const int count = m_list.GetItemCount();
    if (count == 0)
        return;
    const bool all = m_selectAll.GetCheck() == BST_CHECKED;
    for (int row = 0; row < count; ++row)
        m_list.SetItemState(row, all ? LVIS_SELECTED : 0, static_cast<UINT>(-1));
}

void CDlg_FileMove::OnSelchangeFolder()
{
    fillFileList();
    updateMoveButton();
    m_selectAll.SetCheck(BST_UNCHECKED);
}

void CDlg_FileMove::OnSelchangedTree()
{
    updateMoveButton();
}

void CDlg_FileMove::collectFiles(HTREEITEM parent, std::vector<unsigned>& ids)
{
    for (HTREEITEM child = m_tree.GetChildItem(parent); child; child = m_tree.GetNextSiblingItem(child)) {
        if (isFolderItem(child))
            collectFiles(child, ids);
        else
            ids.push_back(static_cast<unsigned>(m_tree.GetItemData(child)));
    }
}

std::vector<unsigned> CDlg_FileMove::collectTreeFiles()
{
    std::vector<unsigned> ids;
    if (HTREEITEM root = m_tree.GetRootItem())
        collectFiles(root, ids);
    return ids;
}

std::vector<unsigned> CDlg_FileMove::collectModelFiles()
{
    std::vector<unsigned> ids;
    for (IPelna* file : subtreeOfTypes(m_drawing, {DRAWING_FILE}))
        ids.push_back(file->getID());
    return ids;
}

void CDlg_FileMove::OnOK()
{
    try {
        auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
        const std::vector<unsigned> shown = collectTreeFiles();
        const std::vector<unsigned> model = collectModelFiles();
        if (shown.size() != model.size())
            return;
        std::size_t first = shown.size();
        for (std::size_t i = 0; i < shown.size() && first == shown.size(); ++i) {
            IPelna* file = objects->getIPelna(shown[i]);
            HTREEITEM item = m_fileItems.count(shown[i]) ? m_fileItems[shown[i]] : nullptr;
            HTREEITEM folderItem = item ? m_tree.GetParentItem(item) : nullptr;
            IPelna* parent = parentObject(file);
            if (shown[i] != model[i] || !parent || !folderItem || parent->getID() != m_tree.GetItemData(folderItem))
                first = i;
        }
        for (std::size_t i = first; i < shown.size() && m_macro; ++i) {
            HTREEITEM folderItem = m_tree.GetParentItem(m_fileItems[shown[i]]);
            const unsigned folderId = static_cast<unsigned>(m_tree.GetItemData(folderItem));
            veltro::CommandParameter* bag = newBag(CMD_FILE_MOVE_ONE, nullptr);
            bag->setTarget(new unsigned(shown[i]));
            putUnsigned(bag, "ParentObjectID", folderId);
            if (folderId == m_drawing->getID() && m_firstSubFolder)
                putUnsigned(bag, "ObjectID", m_firstSubFolder->getID());
            appendToMacro(m_macro, CMD_FILE_MOVE_ONE, bag);
        }
    } catch (...) {
    }
    CDialog::OnOK();
}

}  // namespace rules_drawing_300
