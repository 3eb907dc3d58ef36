/*
 * Shows a tree of folder types, the templates of the selected type and a grid of one template's
 * entries, and reports what the user does to the main window. Actions leave through notify, with a
 * heap-allocated command bag where they need more than a number. m_template, set when a row's tick
 * changes, is the template in which a grid edit looks up its entry. m_treeChanging and
 * m_uncheckingOthers keep list notifications caused by code apart from the user's. Tree items
 * carry a type id and grid rows an object id, and the handlers start from these ids.
 */
#include "framework/dialogs/templatedlg.h"

#include <algorithm>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/masters/templatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/controlplace.h"
#include "framework/dialogs/templatedlgsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/mfc/folderbrowser.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::MASTER_UPDATE;
using frameworkids::MASTER_APPEND;
using frameworkids::MASTER_FILE_REMOVE;
using frameworkids::INPUT_RULE;
using frameworkids::TEMPLATE_MASTER;
using frameworkids::ROLE_FILES;
using frameworkids::ROLE_GUIDELINE;
using frameworkids::ROLE_REGISTER;
constexpr unsigned LIST_COLUMN = 61248;
constexpr unsigned BROWSE_PROMPT = 61246;
constexpr unsigned TEMPLATE_BROWSE_CAPTION = 61247;
constexpr unsigned READ_ONLY_FOLDER = 61253;
using frameworkids::VALUE_COL;

// Positions and sizes in this template are dialog units, which scale with the font, while OnSize
// and OnGetMinMaxInfo work in pixels. The order of the items is also the tab order.
const pelna::DialogResources templateDialogs(PELNA_THIS_MODULE(), {
    {TemplateDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 420;
         dialog.cy = 290;
         dialog.caption = "テンプレート設定";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_TREEVIEW, "", TemplateDlg::IDC_TREE,
              child | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0,
              7, 7, 97, 250},
             {WC_STATIC, "[保存先]", -1, child | SS_LEFT, 0, 112, 7, 100, 10},
             {WC_EDIT, "", TemplateDlg::IDC_FOLDER, child | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 0, 112, 18, 250,
              12},
             {WC_BUTTON, "参照...", TemplateDlg::IDC_BROWSE, child | WS_TABSTOP, 0, 376, 17, 38, 14},
             {WC_STATIC, "[テンプレートリスト]", -1, child | SS_LEFT, 0, 112, 36, 100, 10},
             {WC_LISTVIEW, "", TemplateDlg::IDC_LIST,
              child | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0, 112, 47, 250, 75},
             {WC_BUTTON, "追加", TemplateDlg::IDC_ADD, child | WS_TABSTOP, 0, 376, 47, 38, 14},
             {WC_BUTTON, "削除", TemplateDlg::IDC_DELETE, child | WS_TABSTOP, 0, 376, 65, 38, 14},
             {WC_STATIC, "[テンプレートデータ]", -1, child | SS_LEFT, 0, 112, 127, 100, 10},
             {WC_GRID, "", TemplateDlg::IDC_GRID, child | WS_BORDER | WS_TABSTOP, 0, 112, 138, 302, 119},
             {WC_BUTTON, "OK", TemplateDlg::IDC_OK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 316, 266, 46, 14},
             {WC_BUTTON, "キャンセル", TemplateDlg::IDC_CANCEL, child | WS_TABSTOP, 0, 368, 266, 46, 14},
         };
         return dialog;
     }()},
});

// The folder types come from the active product's master, whereas templatesOf takes the product
// from its caller, which passes m_productID here.
IMaster* activeTypeMaster()
{
    return fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID)
        ->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE});
}

TemplateMasterManager* templatesOf(unsigned productId)
{
    return fetchManager<TemplateMasterManager>(productId, TemplateMasterManager::MANAGER_ID);
}

// A notification or master command to the main window, which takes over the bag.
LRESULT notify(unsigned id, LPARAM value)
{
    HWND main = mainwindow::handle();
    if (!main) {
        // With no main window nobody takes over the bag, so it is deleted here. The value can also
        // be 0 or a plain type id, as for DIALOG_INIT and TREE_SELECTED, so isParameter has to
        // tell whether it is a bag at all before the delete.
        if (CommandParameter::isParameter(reinterpret_cast<void*>(value)))
            delete reinterpret_cast<CommandParameter*>(value);
        return 0;
    }
    // SendMessage returns only when the main window has handled the message, so a flag that a
    // caller holds up around notify covers the whole handling. The bag must not be touched after
    // this call.
    return ::SendMessage(main, WM_USER, id, value);
}

// The object id a grid row holds; 0 when it holds none.
unsigned objectOfRow(const CGrid& grid, long row)
{
    const GridValue data = grid.GetRowData(row);
    // The row data is a variant; a row whose data is not a long counts as a row without an object.
    const auto* id = std::get_if<long>(&data);
    return id ? static_cast<unsigned>(*id) : 0;
}

LPARAM asParam(CommandParameter* bag)
{
    return reinterpret_cast<LPARAM>(bag);
}

void setText(CommandParameter* bag, const char* key, const std::string& value)
{
    // The bag gets its own heap copy, so the caller's string may be a temporary.
    bag->setParameter(key, new std::string(value), nullptr);
}

}  // namespace

TemplateDlg::TemplateDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(IDC_OK, [this] { OnOK(); });
    mapCommand(IDC_CANCEL, [this] { OnCancel(); });
    mapCommand(IDC_BROWSE, [this] { onBrowse(); });
    mapCommand(IDC_ADD, [this] { onAdd(); });
    mapCommand(IDC_DELETE, [this] { onDelete(); });
    mapControlNotify(IDC_FOLDER, EN_CHANGE, [this] { onChangeFolder(); });
    mapControlNotify(IDC_TREE, TVN_SELCHANGED, [this] { onSelchangedTree(); });
    mapControlNotify(IDC_LIST, LVN_ITEMCHANGED, [this](NMHDR* header, LRESULT* result) {
        onItemchangedList(header);
        *result = 0;
    });
    // The delete button is enabled with the first inserted row and disabled again when the last
    // one goes.
    mapControlNotify(IDC_LIST, LVN_INSERTITEM, [this] { m_deleteButton.EnableWindow(TRUE); });
    // This notification arrives while the row is still counted, so a count of 1 means that the
    // last row is going. With two rows the count is 2 here and the button stays enabled.
    mapControlNotify(IDC_LIST, LVN_DELETEITEM, [this] {
        if (m_templateList.GetItemCount() == 1)
            m_deleteButton.EnableWindow(FALSE);
    });
}

TemplateDlg::~TemplateDlg() = default;

// The control members have no window until this has run, which is what OnSize tests for.
void TemplateDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_OK, m_okButton);
    DDX_Control(exchange, IDC_CANCEL, m_cancelButton);
    DDX_Control(exchange, IDC_BROWSE, m_browseButton);
    DDX_Control(exchange, IDC_DELETE, m_deleteButton);
    DDX_Control(exchange, IDC_ADD, m_addButton);
    DDX_Control(exchange, IDC_LIST, m_templateList);
    DDX_Control(exchange, IDC_TREE, m_folderTree);
    DDX_Control(exchange, IDC_FOLDER, m_folderEdit);
    DDX_Control(exchange, IDC_GRID, m_grid);
}

BOOL TemplateDlg::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return FALSE;
    auto* resources = fetchActiveManager<ResourceManager>(ResourceManager::MANAGER_ID);
    // REDVIRTUAL has to be in the image list before initFolderTree runs, which looks up its index
    // as the selected icon of virtual folders.
    if (IconImageList* icons = resources->getImageList())
        icons->addIcon(IconImageList::createResourceIcon(1020), "REDVIRTUAL");
    GridEvents& events = m_grid.Events();
    events.selChange = [this] { onGridSelChange(); };
    events.afterSelChange = [this](long oldRow, long oldCol, long newRow, long newCol) {
        onGridAfterSelChange(oldRow, oldCol, newRow, newCol);
    };
    events.afterEdit = [this](long row, long col) { onGridAfterEdit(row, col); };
    events.click = [this] { onGridClick(); };
    events.dblClick = [this] { onGridDblClick(); };
    // The steps run from left to right, and the first failure skips the remaining ones as well as
    // DIALOG_INIT.
    if (!initFolderTree() || !initGrid() || !initTemplateList())
        return FALSE;
    setGridTitle();
    // This goes out last, so the main window finds the tree, the grid columns and the list column
    // set up when it handles the message.
    notify(templatedlg::DIALOG_INIT, 0);
    return TRUE;
}

void TemplateDlg::OnOK()
{
    // OK sends no message of its own, unlike OnCancel, because grid edits have been sent as they
    // were made.
    CDialog::OnOK();
}

void TemplateDlg::OnCancel()
{
    // The message is sent before the base class ends the dialog, so the dialog is still open while
    // the main window handles it.
    notify(templatedlg::DIALOG_CANCEL, asParam(new CommandParameter({m_productID, templatedlg::DIALOG_CANCEL, 1})));
    CDialog::OnCancel();
}

BOOL TemplateDlg::PreTranslateMessage(MSG* message)
{
    // Enter moves the grid down one row wherever the focus is. Returning TRUE consumes the key, so
    // it does not press the default OK button and close the dialog.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        try {
            const long row = m_grid.GetRow();
            // Row numbers run from 0, the heading, to GetRows() - 1. With 5 rows, Enter on row 3
            // moves to row 4, and on row 4 the test 5 < 5 fails and the cursor stays.
            if (row + 1 < m_grid.GetRows())
                m_grid.SetRow(row + 1);
        } catch (const GridError&) {
            // A grid error puts the cursor on the first row below the heading.
            m_grid.SetRow(1);
        }
        return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

void TemplateDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the controls. Nothing is moved until
    // all nine have a window, since the layout reads their current places.
    CWnd* controls[] = {&m_templateList, &m_addButton, &m_deleteButton, &m_browseButton, &m_folderTree,
                        &m_grid,         &m_okButton,  &m_cancelButton, &m_folderEdit};
    for (CWnd* control : controls) {
        if (!control->GetSafeHwnd())
            return;
    }
    auto placeOf = [this](CWnd& control) { return placeInClient(*this, control); };
    auto move = [](CWnd& control, int x, int y, int width, int height) {
        control.MoveWindow(x, y, width, height, TRUE);
    };
    int buttonsLeft = cx;
    for (CButton* button : {&m_addButton, &m_deleteButton, &m_browseButton}) {
        CRect rect = placeOf(*button);
        move(*button, cx - rect.Width() - 16, rect.top, rect.Width(), rect.Height());
        // The smallest left edge wins, so the widest button sets the limit. With cx = 640 and a
        // widest button of 57 pixels it is 640 - 57 - 16 = 567, and the right edge below becomes
        // min(564, 561) = 561.
        buttonsLeft = std::min(buttonsLeft, cx - rect.Width() - 16);
    }
    // The list and the folder box end before the buttons, which are wider here than 60 pixels.
    const int rightEdge = std::min(cx - 76, buttonsLeft - 6);
    CRect list = placeOf(m_templateList);
    move(m_templateList, list.left, list.top, rightEdge - list.left, 113);
    // The column follows the list's width; its items keep their texts.
    m_templateList.SetColumnWidth(0, rightEdge - list.left - 4);
    CRect tree = placeOf(m_folderTree);
    // The tree and the grid keep their upper left corner and end 46 pixels above the bottom, which
    // leaves a strip for OK and Cancel. Only the grid also grows in width.
    move(m_folderTree, tree.left, tree.top, 146, cy - tree.top - 46);
    CRect grid = placeOf(m_grid);
    move(m_grid, grid.left, grid.top, cx - grid.left - 16, cy - grid.top - 46);
    CRect ok = placeOf(m_okButton);
    move(m_okButton, cx - 200, cy - ok.Height() - 15, ok.Width(), ok.Height());
    CRect cancel = placeOf(m_cancelButton);
    move(m_cancelButton, cx - cancel.Width() - 16, cy - cancel.Height() - 15, cancel.Width(), cancel.Height());
    CRect folder = placeOf(m_folderEdit);
    move(m_folderEdit, folder.left, folder.top, rightEdge - folder.left, 18);
}

void TemplateDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // OnSize subtracts fixed margins from the client size, so a much smaller window would give the
    // list, tree and grid widths or heights near or below zero. These limits apply to the whole
    // window, frame included.
    info->ptMinTrackSize.x = 621;
    info->ptMinTrackSize.y = 435;
}

// Builds the tree from the type master in a single pass. The root item is the type of the project
// tree's root object, and further items are the guideline and register types listed after it.
// Returns false when the icons, the type master, the root object or its type is missing, which
// makes OnInitDialog fail.
bool TemplateDlg::initFolderTree()
{
    fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    IconImageList* icons = fetchActiveManager<ResourceManager>(ResourceManager::MANAGER_ID)->getImageList();
    if (!icons || !icons->getImageList())
        return false;
    m_folderTree.SetImageList(icons->getImageList(), TVSIL_NORMAL);
    PelnaTypeMasterOperator types(activeTypeMaster(), false);
    if (!types.initData())
        return false;
    TreeNode* rootNode = hierarchy->getRoot();
    if (!rootNode || !rootNode->getReference())
        return false;
    const MasterData root = types.getPelnaType(rootNode->getReference()->getType().pelnaID);
    if (root.isNull())
        return false;
    const int rootIcon = static_cast<int>(icons->getIconIndex("ROOT"));
    HTREEITEM rootItem = m_folderTree.InsertItem(root.getParam(PelnaTypeMasterOperator::PRT_NAME).toString().c_str(),
                                                 rootIcon, rootIcon);
    if (!rootItem)
        return false;
    m_folderTree.SetItemData(rootItem, root.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt());
    // Indexes in the master start at 1, so the last one equals the count. With the root type at
    // index 3 and a count of 10, entries 4 to 10 are looked at and those before the root are
    // passed over.
    for (unsigned i = types.getIndexByData(root) + 1; i <= types.getCount(); ++i) {
        const MasterData entry = types.indexOf(i);
        const unsigned roles = entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt();
        if (!(roles & (ROLE_GUIDELINE | ROLE_REGISTER)))
            continue;
        const unsigned parentId = entry.getParam(PelnaTypeMasterOperator::PRT_PARENTID).toUInt();
        // Parent id 0 puts the entry directly below the root item. Another id must belong to an
        // item already inserted, so a parent has to come before its children in the master.
        HTREEITEM parent = parentId == 0 ? rootItem : findTreeItem(parentId);
        // An entry whose parent has no item is left out. This also drops the children of a type
        // that the role test above has filtered out.
        if (!parent)
            continue;
        const bool isVirtual = roles & ROLE_VIRTUALFILE;
        // The two icons are for the normal and the selected state, so a selected folder is marked
        // by its icon.
        HTREEITEM item = m_folderTree.InsertItem(
            entry.getParam(PelnaTypeMasterOperator::PRT_NAME).toString().c_str(),
            static_cast<int>(icons->getIconIndex(isVirtual ? "VIRTUAL" : "DIR")),
            static_cast<int>(icons->getIconIndex(isVirtual ? "REDVIRTUAL" : "REDDIR")), parent);
        // selectedFolder and findTreeItem read this id back; the item's text is only for display.
        m_folderTree.SetItemData(item, entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt());
    }
    // Expanding comes after the inserts because an item without children cannot be expanded. The
    // root and its direct children are opened; deeper levels stay closed.
    m_folderTree.Expand(rootItem, TVE_EXPAND);
    for (HTREEITEM child = m_folderTree.GetChildItem(rootItem); child; child = m_folderTree.GetNextSiblingItem(child))
        m_folderTree.Expand(child, TVE_EXPAND);
    return true;
}

// Searches depth first: each child is compared, then everything below it, before its next sibling.
// The item passed as parent is not compared itself, so a search from the root never returns the
// root.
HTREEITEM TemplateDlg::findTreeItem(HTREEITEM parent, unsigned pelnaId) const
{
    for (HTREEITEM item = m_folderTree.GetChildItem(parent); item; item = m_folderTree.GetNextSiblingItem(item)) {
        if (m_folderTree.GetItemData(item) == pelnaId)
            return item;
        if (HTREEITEM found = findTreeItem(item, pelnaId))
            return found;
    }
    return nullptr;
}

HTREEITEM TemplateDlg::findTreeItem(unsigned pelnaId)
{
    // Id 0 stands for no type, as in selectedFolder, and matches nothing.
    if (!pelnaId)
        return nullptr;
    HTREEITEM root = m_folderTree.GetRootItem();
    return root ? findTreeItem(root, pelnaId) : nullptr;
}

// Also called by onDelete when the last template goes, so it has to work on a filled grid as well
// as on a new one.
bool TemplateDlg::initGrid()
{
    m_grid.SetCols(4);
    // One row in total leaves just the heading, so this drops the data rows of a grid in use.
    m_grid.SetRows(1);
    m_grid.SetFixedRows(1);
    setGridTitle();
    const long widths[] = {1000, 1200, 1000, 800};
    for (long col = 0; col < 4; ++col)
        m_grid.SetColWidth(col, widths[col]);
    m_grid.SetCell(gridCellBackColor, 0, 0, 0, 3, static_cast<long>(0xFFC090));
    m_grid.SetCell(gridCellFontBold, 0, 0, 0, 3, 1L);
    m_grid.SetAllowUserResizing(3);
    m_grid.SetAllowBigSelection(false);
    m_grid.SetExtendLastCol(true);
    m_grid.SetGridLinesFixed(13);
    m_grid.SetColAlignment(-1, 1);
    return true;
}

void TemplateDlg::setGridTitle()
{
    const unsigned titles[] = {61223, 61224, 61225, 61226};
    // The heading texts are written to row 0; the second bound keeps the loop inside a grid that
    // has fewer than four columns.
    for (long col = 0; col < 4 && col < m_grid.GetCols(); ++col)
        m_grid.SetTextMatrix(0, col, loadFrameworkString(titles[col]));
}

bool TemplateDlg::initTemplateList()
{
    m_templateList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                                    LVS_EX_TWOCLICKACTIVATE | LVS_EX_INFOTIP | LVS_EX_UNDERLINEHOT);
    // Column 0 holds the template's name, and the other methods read it back from there to look
    // the template up, so its text must stay exactly that name.
    m_templateList.InsertColumn(0, loadFrameworkString(LIST_COLUMN).c_str(), LVCFMT_LEFT, 360);
    return true;
}

bool TemplateDlg::isFileRole(unsigned roleBits)
{
    return (roleBits & ROLE_FILES) && !(roleBits & ROLE_SCHEMA);
}

// Uses the same role test as isFileRole: a file role is needed and the schema role rules the type
// out. A change to one test has to be made in both.
unsigned TemplateDlg::getFileTypeID(unsigned folderPelnaId)
{
    return fileTypeBelow(CoreMain::getActiveProductID(), folderPelnaId,
                         [](unsigned roles) { return (roles & ROLE_FILES) && !(roles & ROLE_SCHEMA); });
}

// Together with a name from the list, this id is the key for getMasterByName. Callers pass the
// selected folder, so the tree selection has to match the list shown.
unsigned TemplateDlg::getXmlPelnaID(unsigned folderPelnaId)
{
    return templateRecordType(CoreMain::getActiveProductID(), folderPelnaId);
}

// Returns the first ticked row or -1. At most one row is meant to be ticked, since
// onItemchangedList unticks the others.
int TemplateDlg::getCheckedIndex() const
{
    for (int i = 0; i < m_templateList.GetItemCount(); ++i) {
        if (m_templateList.GetCheck(i))
            return i;
    }
    return -1;
}

// Returns 0 both for an empty name and for one that is not listed, so the result is a row to fall
// back on and no proof that the name was found. The comparison is case-sensitive.
int TemplateDlg::findListItem(const std::string& name) const
{
    if (name.empty())
        return 0;
    for (int i = 0; i < m_templateList.GetItemCount(); ++i) {
        if (name == static_cast<const char*>(m_templateList.GetItemText(i, 0)))
            return i;
    }
    return 0;
}

// 0 means that no item is selected; the root item gives its own type id.
unsigned TemplateDlg::selectedFolder() const
{
    HTREEITEM item = m_folderTree.GetSelectedItem();
    return item ? static_cast<unsigned>(m_folderTree.GetItemData(item)) : 0;
}

void TemplateDlg::onSelchangedTree()
{
    // While this flag is up onItemchangedList returns at once, so emptying the list and handling
    // TREE_SELECTED are not taken for ticks or selections by the user.
    m_treeChanging = true;
    HTREEITEM item = m_folderTree.GetSelectedItem();
    if (item && item != m_folderTree.GetRootItem()) {
        // The old folder's rows go before the message is sent, so the main window handles it with
        // an empty list.
        m_templateList.DeleteAllItems();
        setGridTitle();
        notify(templatedlg::TREE_SELECTED, static_cast<LPARAM>(m_folderTree.GetItemData(item)));
        return;
    }
    // Templates belong to a folder below the root, so with the root or nothing selected neither
    // button applies and no message is sent.
    m_addButton.EnableWindow(FALSE);
    m_deleteButton.EnableWindow(FALSE);
}

void TemplateDlg::onItemchangedList(NMHDR* header)
{
    auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // An item index of -1 means that the change applies to the whole list and not to one row.
    if (m_treeChanging || change->iItem == -1)
        return;
    // The tick is kept in the state image bits: 0x1000 is unticked and 0x2000 ticked. A tick gives
    // 0x1000 ^ 0x2000 = 0x3000, which is not zero, while a mere selection change leaves these bits
    // equal.
    const bool checkChanged = ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) != 0;
    if (checkChanged && !m_uncheckingOthers) {
        const int item = change->iItem;
        const bool checked = m_templateList.GetCheck(item);
        const std::string name = static_cast<const char*>(m_templateList.GetItemText(item, 0));
        // The lookup runs for an untick too, so m_template then names the template just unticked.
        m_template = templatesOf(m_productID)->getMasterByName(getXmlPelnaID(selectedFolder()), name);
        if (checked) {
            for (int other = 0; other < m_templateList.GetItemCount(); ++other) {
                if (other != item && m_templateList.GetCheck(other)) {
                    // SetCheck sends LVN_ITEMCHANGED before it returns, so this method is entered
                    // again. The flag keeps that inner call out of the tick branch; as the inner
                    // call clears the flag at its end, it is raised anew before each untick.
                    m_uncheckingOthers = true;
                    m_templateList.SetCheck(other, FALSE);
                }
            }
        }
        auto* bag = new CommandParameter({m_productID, templatedlg::TEMPLATE_CHECKED, 0});
        setText(bag, "TemplateSelected", name);
        notify(templatedlg::TEMPLATE_CHECKED, asParam(bag));
    } else {
        const int selected = m_templateList.GetNextItem(-1, LVNI_SELECTED);
        if (selected >= 0) {
            // This has to come before TEMPLATE_SELECTED is sent, while the grid and its editor
            // still hold the previous template's row.
            storeEditorText();
            auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
            // The new object has the folder's file type and the XML data role, and its id becomes
            // the target of the bag. If none could be created the message still goes out, without
            // a target.
            IPelna* temporary = objects->create({m_productID, getFileTypeID(selectedFolder()), ROLE_XMLDATA}, 0);
            auto* bag = new CommandParameter({m_productID, templatedlg::TEMPLATE_SELECTED, 0});
            if (temporary)
                bag->setTarget(new unsigned(temporary->getID()));
            setText(bag, "TemplateSelected", static_cast<const char*>(m_templateList.GetItemText(selected, 0)));
            notify(templatedlg::TEMPLATE_SELECTED, asParam(bag));
        }
    }
    m_uncheckingOthers = false;
}

// A value still in the cell editor when another template is selected was typed
// for the template shown: it goes there, not into the newly selected one.
void TemplateDlg::storeEditorText()
{
    // Without an open cell editor there is no pending value, and without a template there is
    // nowhere to put it.
    if (!m_grid.GetEditWindow() || !m_template)
        return;
    // Row 0 is the heading, so rows below 1 carry no element.
    const long row = m_grid.GetRow();
    if (row < 1)
        return;
    TemplateMasterOperator entries(m_template, false);
    if (!entries.initData())
        return;
    const std::string element = getCellText(row, 0);
    const std::string value = m_grid.GetEditText();
    // The element name in column 0 finds the entry. Index 0 means that the template has no entry
    // for it yet, so an empty one is appended first and receives the value through the update
    // below.
    unsigned index = entries.getIndexByItemName(element);
    if (!index) {
        const MasterData added = appendTemplateItem(element);
        if (added.isNull() || !entries.initData())
            return;
        index = entries.getIndexByData(added);
    }
    // The update names its entry by master, index and field: TMP_DATA of entry MasterIndex gets
    // the new text, while the entry's name stays as it is.
    auto* bag = new CommandParameter({m_productID, MASTER_UPDATE, 0});
    bag->setParameter("MasterID", new unsigned(TEMPLATE_MASTER), nullptr);
    bag->setParameter("MasterIndex", new unsigned(index), nullptr);
    setText(bag, "ElementName", TemplateMasterOperator::TMP_DATA);
    setText(bag, "ElementData", value);
    bag->setParameter("IMaster", m_template, nullptr);
    notify(MASTER_UPDATE, asParam(bag));
}

void TemplateDlg::onAdd()
{
    // The flag stays up for the whole handling of ADD_PRESSED, because notify waits for it. Rows
    // inserted or ticked meanwhile do not count as the user's choice.
    m_treeChanging = true;
    notify(templatedlg::ADD_PRESSED, 0);
    m_treeChanging = false;
}

void TemplateDlg::onDelete()
{
    const int selected = m_templateList.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0)
        return;
    // The name is read before the row is deleted, since it is needed afterwards to find the
    // template.
    const std::string name = static_cast<const char*>(m_templateList.GetItemText(selected, 0));
    if (!m_templateList.DeleteItem(selected))
        return;
    if (m_templateList.GetItemCount() == 0)
        initGrid();
    IMaster* master = templatesOf(m_productID)->getMasterByName(getXmlPelnaID(selectedFolder()), name);
    // m_template is cleared before the removal message goes out, so that a later edit cannot use
    // the removed template.
    if (master == m_template)
        m_template = nullptr;
    auto* bag = new CommandParameter({m_productID, MASTER_FILE_REMOVE, 1});
    bag->setParameter("IMaster", master, nullptr);
    bag->setParameter("MasterID", new unsigned(TEMPLATE_MASTER), nullptr);
    notify(MASTER_FILE_REMOVE, asParam(bag));
}

int TemplateDlg::browseCallback(HWND window, UINT message, LPARAM, LPARAM data)
{
    // BFFM_INITIALIZED comes when the folder window is ready, the earliest point at which its
    // caption and selection can be set. TRUE says that the data is a path string and not an item
    // list; it is the pointer onBrowse put into lParam.
    if (message == BFFM_INITIALIZED) {
        ::SetWindowText(window, loadFrameworkString(TEMPLATE_BROWSE_CAPTION).c_str());
        ::SendMessage(window, BFFM_SETSELECTION, TRUE, data);
    }
    return 0;
}

void TemplateDlg::onBrowse()
{
    CString current;
    m_folderEdit.GetWindowText(current);
    // The start path and the prompt are held in local strings because the browse window uses their
    // characters until SHBrowseForFolder returns.
    const std::string start = static_cast<const char*>(current);
    const std::string prompt = loadFrameworkString(BROWSE_PROMPT);
    BROWSEINFO info{};
    info.hwndOwner = GetSafeHwnd();
    info.lpszTitle = prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &TemplateDlg::browseCallback;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    LPITEMIDLIST folder = SHBrowseForFolder(&info);
    if (!folder)
        return;
    char path[MAX_PATH] = {};
    const bool chosen = SHGetPathFromIDList(folder, path);
    // The shell allocated the item list and the caller has to free it. This comes before the
    // checks below so that every way out has freed it.
    CoTaskMemFree(folder);
    // Choosing the current folder again, in whatever case, counts as no change and sends nothing.
    if (!chosen || !*path || cp932::equalsNoCase(path, start))
        return;
    // Setting the text raises EN_CHANGE, so onChangeFolder gives its read-only warning before
    // FOLDER_CHANGED is sent. The warning does not stop the change.
    m_folderEdit.SetWindowText(path);
    auto* bag = new CommandParameter({m_productID, templatedlg::FOLDER_CHANGED, 0});
    setText(bag, "Path", path);
    notify(templatedlg::FOLDER_CHANGED, asParam(bag));
}

void TemplateDlg::onChangeFolder()
{
    CString text;
    m_folderEdit.GetWindowText(text);
    const DWORD attributes = ::GetFileAttributes(text);
    // INVALID_FILE_ATTRIBUTES has all bits set and would pass the read-only test, so a path that
    // does not exist has to be ruled out first.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        AfxMessageBox(loadFrameworkString(READ_ONLY_FOLDER).c_str(), MB_ICONWARNING);
}

void TemplateDlg::onGridSelChange()
{
    // Both ends of the selection must lie in the value column. A block reaching into another
    // column turns editing off, while several rows within the column leave it on.
    m_grid.SetEditable(m_grid.GetCol() == VALUE_COL && m_grid.GetColSel() == VALUE_COL ? 1 : 0);
}

void TemplateDlg::onGridAfterSelChange(long, long oldCol, long newRow, long newCol)
{
    // Only a move within the value column loads the new row's rule here. Coming from another
    // column is left to onGridClick.
    if (oldCol != VALUE_COL || newCol != VALUE_COL || newRow < 1)
        return;
    if (const unsigned id = objectOfRow(m_grid, newRow))
        setInputRule(id, newRow);
}

void TemplateDlg::onGridClick()
{
    // Values can be edited only in the value column and while a template is ticked. The choice
    // list is cleared as well, so that one from an earlier row does not stay behind.
    if (m_grid.GetCol() != VALUE_COL || getCheckedIndex() == -1) {
        m_grid.SetComboList("");
        m_grid.SetEditable(0);
        return;
    }
    const long row = m_grid.GetRow();
    if (row < 1)
        return;
    if (const unsigned id = objectOfRow(m_grid, row))
        setInputRule(id, row);
}

void TemplateDlg::onGridDblClick()
{
    // Mouse row 0 is the heading, which must not open an editor.
    if (m_grid.GetMouseRow() != 0 && m_grid.GetMouseCol() == VALUE_COL && getCheckedIndex() != -1)
        m_grid.EditCell();
}

// Takes an edited value from the grid to the template: finds or appends the entry for the row's
// element, sends the value with MASTER_UPDATE and then reports the edit with DATA_EDITED.
void TemplateDlg::onGridAfterEdit(long row, long col)
{
    const std::string element = getCellText(row, 0);
    std::string value;
    // With a choice list the value to store is the data of the chosen item and not its display
    // text, so the cell is set to that data.
    if (!m_grid.GetComboList().empty()) {
        value = m_grid.GetComboData(m_grid.GetComboIndex());
        setCellText(row, col, value);
    } else {
        value = getCellText(row, col);
    }
    // No template is current: the value has no template to go to.
    if (!m_template)
        return;
    TemplateMasterOperator entries(m_template, false);
    if (!entries.initData())
        return;
    unsigned index = 0;
    // An element without an entry gets one first, as an update needs an index; the new entry's
    // index is found by its data.
    if (entries.getMasterDataByItemName(element).isNull()) {
        const MasterData added = appendTemplateItem(element);
        // The operator read the entries before the append.
        if (added.isNull() || !entries.initData())
            return;
        index = entries.getIndexByData(added);
    } else {
        index = entries.getIndexByItemName(element);
    }
    updateTemplateItem(index, value);
    sendUpdateData(element, value);
}

// Creates an entry with the given name and empty data, announces it with MASTER_APPEND and returns
// it so that the caller can look up its index. A null result means that there is no template or
// that its data could not be read.
MasterData TemplateDlg::appendTemplateItem(const std::string& itemName)
{
    if (!m_template)
        return MasterData();
    MasterData entry;
    {
        // The operator lives only in this block and is gone before the message is sent; the entry
        // is declared outside because the bag and the caller still need it.
        TemplateMasterOperator entries(m_template, true);
        if (!entries.initData())
            return MasterData();
        entry = entries.appendData();
        entry.setParam(TemplateMasterOperator::TMP_NAME, itemName);
        entry.setParam(TemplateMasterOperator::TMP_DATA, std::string());
    }
    auto* bag = new CommandParameter({m_productID, MASTER_APPEND, 1});
    bag->setParameter("MasterID", new unsigned(TEMPLATE_MASTER), nullptr);
    // The bag gets a copy of its own, so the returned entry does not depend on what happens to the
    // bag.
    bag->setParameter("MasterData", new MasterData(entry), nullptr);
    bag->setParameter("IMaster", m_template, nullptr);
    notify(MASTER_APPEND, asParam(bag));
    return entry;
}

// The value goes to the template of the selected list item, which is the one
// shown in the grid.
void TemplateDlg::updateTemplateItem(unsigned index, const std::string& value)
{
    // Indexes start at 1, so 0 means that no entry was found.
    if (index == 0)
        return;
    const int selected = m_templateList.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0)
        return;
    const std::string name = static_cast<const char*>(m_templateList.GetItemText(selected, 0));
    IMaster* master = templatesOf(m_productID)->getMasterByName(getXmlPelnaID(selectedFolder()), name);
    auto* bag = new CommandParameter({m_productID, MASTER_UPDATE, 0});
    setText(bag, "ElementName", TemplateMasterOperator::TMP_DATA);
    setText(bag, "ElementData", value);
    bag->setParameter("MasterIndex", new unsigned(index), nullptr);
    bag->setParameter("MasterID", new unsigned(TEMPLATE_MASTER), nullptr);
    bag->setParameter("IMaster", master, nullptr);
    notify(MASTER_UPDATE, asParam(bag));
}

void TemplateDlg::sendUpdateData(std::string elementName, std::string elementData)
{
    auto* bag = new CommandParameter({m_productID, templatedlg::DATA_EDITED, 0});
    // The target is the object of row 1, the first below the heading, whichever row was edited. A
    // grid with only the heading sends no target.
    if (m_grid.GetRows() > 1)
        bag->setTarget(new unsigned(objectOfRow(m_grid, 1)));
    setText(bag, "ElementName", elementName);
    setText(bag, "ElementData", elementData);
    notify(templatedlg::DATA_EDITED, asParam(bag));
}

// Asks the main window for the rule of the row's element and sets the cell up for it: free text, a
// choice list or no editing. A zero answer turns editing off.
void TemplateDlg::setInputRule(unsigned objectId, long row)
{
    // This bag lives on the stack and goes out by a direct SendMessage, not through notify, which
    // would give it away. The answer is read from the same bag afterwards.
    CommandParameter bag({CoreMain::getActiveProductID(), INPUT_RULE, 0});
    bag.setTarget(new unsigned(objectId));
    setText(&bag, "ElementName", getCellText(row, 0));
    if (!::SendMessage(mainwindow::handle(), WM_USER, INPUT_RULE, reinterpret_cast<LPARAM>(&bag))) {
        m_grid.SetEditable(0);
        return;
    }
    const int* form = getFirstParameter<int>(&bag, "InputRuleForm");
    // The previous row's choice list is removed before the form is looked at, so forms 0 and 2 end
    // up without a list.
    m_grid.SetComboList("");
    if (!form)
        return;
    switch (*form) {
    case 0: m_grid.SetEditable(1); break;
    case 2: m_grid.SetEditable(0); break;
    case 1:
    case 3: {
        // The two lists run in parallel, values and their display texts. If either is missing,
        // they are empty or their lengths differ, the method returns with the choice list cleared
        // and the editable state unchanged.
        std::list<void*>* values = bag.getParameter("InputRule");
        std::list<void*>* texts = bag.getParameter("InputRuleDisp");
        if (!values || !texts || values->empty() || values->size() != texts->size())
            return;
        std::string list;
        auto text = texts->begin();
        for (void* value : *values) {
            // Each choice becomes "#value;text|". The values 1 and 2 with the texts Yes and No
            // give "#1;Yes|#2;No|"; onGridAfterEdit later takes the value part through
            // GetComboData.
            list += formatString("#%s;%s|", static_cast<std::string*>(value)->c_str(),
                                 static_cast<std::string*>(*text)->c_str());
            ++text;
        }
        m_grid.SetEditable(1);
        m_grid.SetComboList(list);
        break;
    }
    default: break;
    }
}

std::string TemplateDlg::getCellText(long row, long col)
{
    // -1 stands for no row or no column and gives an empty text without asking the grid.
    if (row == -1 || col == -1)
        return {};
    const GridValue text = m_grid.GetCell(gridCellText, row, col);
    // A cell whose content is not a string also reads as empty.
    const auto* found = std::get_if<std::string>(&text);
    return found ? *found : std::string();
}

void TemplateDlg::setCellText(long row, long col, const std::string& text)
{
    m_grid.SetCell(gridCellText, row, col, row, col, text);
}

}  // namespace veltro
