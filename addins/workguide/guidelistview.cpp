/*
 * Shows the steps of the selected guide files as an indented list and runs a step's help page or
 * command from buttons laid over its row. The first update loads the files and inserts all steps,
 * with a record under each step id for the data, the two buttons and the current row. Folding
 * deletes list rows but keeps their records, so unfolding reuses the buttons. Buttons find their
 * cell through the record's row number, so after a change of rows the numbers must be right before
 * the buttons are placed.
 */
#include "addins/workguide/guidelistview.h"

#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "addins/frame/addinframe.h"
#include "addins/workguide/workguide.h"
#include "addins/workguide/workguideids.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpfiles.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cheaderctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/htmlhelp.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"

namespace workguide {

IMPLEMENT_DYNCREATE(CGuideListView, CListView)

namespace {

// In a report list the height of the small images also sets the least row height, which gives the
// buttons their room: they take the height of the cell less 4.
constexpr int LEVEL_IMAGE_WIDTH = 16;
constexpr int LEVEL_IMAGE_HEIGHT = 24;
constexpr int LEVEL_IMAGES = 4;

// The level images: a marker that gets smaller and lighter with the depth, on black (the mask).
void addLevelImages(CImageList& images)
{
    static const std::uint32_t colours[LEVEL_IMAGES] = {0xFF2F5FA8, 0xFF3F8F4F, 0xFFB07020, 0xFF808080};
    for (int level = 0; level < LEVEL_IMAGES; ++level) {
        std::vector<std::uint32_t> pixels(LEVEL_IMAGE_WIDTH * LEVEL_IMAGE_HEIGHT, 0xFF000000);
        // Half the side of the square, centred on x 8, y 12. Level 0 fills x 2 to 13 and y 6 to
        // 17, 12 pixels each way; level 3 has half 3 and is 6 pixels wide.
        const int half = 6 - level;
        for (int y = 12 - half; y < 12 + half; ++y)
            for (int x = 8 - half; x < 8 + half; ++x)
                pixels[static_cast<size_t>(y * LEVEL_IMAGE_WIDTH + x)] = colours[level];
        CBitmap bitmap;
        bitmap.CreateBitmap(LEVEL_IMAGE_WIDTH, LEVEL_IMAGE_HEIGHT, 1, 32, pixels.data());
        images.Add(&bitmap, RGB(0, 0, 0));
    }
}

// Gives a raw pointer that the caller must pass on or keep: the focus methods send it at once,
// while prepareRowFocus holds it in m_pending.
veltro::CommandParameter* newBag(unsigned commandId)
{
    return new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
}

HWND mainWindow()
{
    return ::GetSafeHwnd(AfxGetMainWnd());
}

// Synchronously, as every step of a click must be done before the next.
void sendToMain(unsigned commandId, veltro::CommandParameter* bag)
{
    veltro::mainwindow::sendRequest(commandId, bag);
}

// A button's notification reaches its parent as WM_COMMAND with the code in the high word, and MFC
// reflects it to the button's OnChildNotify.
bool clicked(UINT message, WPARAM wParam)
{
    return message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
}

}  // namespace

// Makes no window yet. Until create() runs, updatePosition() finds no handle and does nothing.
GuideBtn::GuideBtn(CGuideListView& view, int id, const char* caption, int column)
    : m_view(view), m_caption(caption), m_id(id), m_column(column)
{
}

void GuideBtn::create(CWnd* list)
{
    m_list = list;
    // Starts with no size and without WS_VISIBLE; updatePosition() gives it its place and shows
    // it. The buttons can share one control id because a click is handled in the button object it
    // is reflected to.
    Create(m_caption, WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 0, 0), list, GUIDE_BUTTON_ID);
    updatePosition();
}

GuideRow& GuideBtn::getGuideRow() const
{
    return m_view.lookupItem(m_id);
}

int GuideBtn::getRowIndex() const
{
    return getGuideRow().row;
}

void GuideBtn::updatePosition()
{
    if (!GetSafeHwnd())
        return;
    const int row = getRowIndex();
    // The step is folded away, or its row has not been inserted yet.
    if (row == -1) {
        ShowWindow(SW_HIDE);
        return;
    }
    CRect cell;
    CRect client;
    m_view.GetListCtrl().GetSubItemRect(row, m_column, LVIR_BOUNDS, cell);
    m_list->GetClientRect(&client);
    // The client area here starts below the header: a row whose top is at 0 is wholly in view.
    if (cell.top >= 0 && cell.bottom <= client.bottom) {
        // Leaves 15 pixels free at each side and 2 above and below. A cell at left 300, top 24,
        // 110 wide and 24 high gives a button at 315, 26 of 80 by 20.
        SetWindowPos(nullptr, cell.left + 15, cell.top + 2, cell.Width() - 30, cell.Height() - 4,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(SW_SHOW);
    } else {
        ShowWindow(SW_HIDE);
    }
}

// A step without a help page shows no button, even when its row is in view; the others are placed
// by the base class.
void HelpBtn::updatePosition()
{
    if (GetSafeHwnd() && getGuideRow().data.GuidePage.empty()) {
        ShowWindow(SW_HIDE);
        return;
    }
    GuideBtn::updatePosition();
}

std::string HelpBtn::getHelpFile()
{
    return veltro::helpFilePath(brisco::CoreMain::getActiveProductID(), "help.chm");
}

void HelpBtn::OnClicked()
{
    const std::string file = getHelpFile();
    // The page is appended as it stands, so the "::" that HTML Help expects between file and page,
    // as in help.chm::/a.htm, has to come with GuidePage.
    const std::string path = file + getGuideRow().data.GuidePage;
    HWND help = HtmlHelp(nullptr, path.c_str(), HH_DISPLAY_TOPIC, 0);
    // The frame, if there is one, is given the handle even when it is null.
    if (GuideFrame* frame = workguide::getGuideFrame())
        frame->setHelpWindow(help);
    if (!help)
        ::MessageBox(mainWindow(), veltro::helpNotShownText(file, path).c_str(), "作業ガイド", MB_OK | MB_ICONWARNING);
}

// TRUE tells MFC that the click is dealt with; other messages go on to the base class.
BOOL HelpBtn::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!clicked(message, wParam))
        return GuideBtn::OnChildNotify(message, wParam, lParam, result);
    OnClicked();
    return TRUE;
}

// A CommandID of 0, the default when the file gives none, means that the step has nothing to run
// and shows no button.
void CommandBtn::updatePosition()
{
    if (GetSafeHwnd() && getGuideRow().data.CommandID == 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    GuideBtn::updatePosition();
}

BOOL CommandBtn::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!clicked(message, wParam))
        return GuideBtn::OnChildNotify(message, wParam, lParam, result);
    OnClicked();
    return TRUE;
}

void CommandBtn::OnClicked()
{
    CWnd* main = AfxGetMainWnd();
    if (!main)
        return;
    // A modal dialog of the main window runs: it is brought forward and nothing else happens.
    if (!main->IsWindowEnabled()) {
        ::SetActiveWindow(main->GetSafeHwnd());
        return;
    }
    // Clears what an earlier click left, so that focusDataElement cannot use an object found for
    // that click.
    m_objectId = 0;
    m_commandId = getGuideRow().data.CommandID;
    m_pending.reset();
    // The record may go when a command rebuilds the guide window: work on a copy.
    const std::list<GuideParam> params = getGuideRow().data.Params;
    // The order matters: type 1 finds the object that type 2 then needs, and type 3 prepares the
    // bag for the command sent at the end. With type 2 first, m_objectId is still 0 and the click
    // stops there.
    for (const GuideParam& param : params) {
        bool go = true;
        switch (param.ParamType) {
        case 1: go = focusTreeObject(param); break;
        case 2: go = focusDataElement(param); break;
        case 3: go = prepareRowFocus(param); break;
        default: break;
        }
        if (!go) {
            // The step's own command is not sent, but requests sent for earlier parameters have
            // already been carried out.
            m_pending.reset();
            return;
        }
    }
    ::SetActiveWindow(main->GetSafeHwnd());
    // The bag is the one from a type 3 parameter, or null when the step has none.
    sendToMain(static_cast<unsigned>(m_commandId), m_pending.release());
}

// ParamValue holds the object type as a number. Zero or text without a number stops the click
// silently; a type without an object stops it with a message.
bool CommandBtn::focusTreeObject(const GuideParam& param)
{
    const int type = std::atoi(param.ParamValue.c_str());
    if (type == 0)
        return false;
    const unsigned id = findObjectId(type);
    if (id == 0) {
        ::MessageBox(mainWindow(), "操作対象のファイルまたはフォルダが存在しないためコマンドを実行できません。", "",
                   MB_OK);
        return false;
    }
    m_objectId = id;
    veltro::CommandParameter* bag = newBag(TREE_FOCUS);
    // The request carries the type and not the id just found; the id stays in m_objectId for a
    // data element parameter that follows.
    bag->setParameter("PelnaID", new unsigned(static_cast<unsigned>(type)), nullptr);
    sendToMain(TREE_FOCUS, bag);
    return true;
}

bool CommandBtn::focusDataElement(const GuideParam& param)
{
    // Goes out before the check, so this command has run even when the message below appears.
    sendToMain(XML_INPUT, nullptr);
    if (m_objectId == 0) {
        ::MessageBox(mainWindow(), "操作対象のデータが存在しないためコマンドを実行できません。", "", MB_OK);
        return false;
    }
    veltro::CommandParameter* bag = newBag(DATA_FOCUS);
    bag->setTarget(new unsigned(m_objectId));
    bag->setParameter("ElementName", new std::string(param.ParamValue), nullptr);
    bag->setParameter("RepeatCount", new unsigned short(0), nullptr);
    bag->setParameter("ParentRepeatIndex", new unsigned(0), nullptr);
    bag->setParameter("RepeatParent", new std::string(), veltro::CommandParameter::defaultDeleteFunc);
    sendToMain(DATA_FOCUS, bag);
    return true;
}

// Sends no focus request of its own: the bag waits in m_pending until OnClicked sends the step's
// command. A later type 3 parameter replaces it. An object that is not found does not stop the
// click; the target is then 0.
bool CommandBtn::prepareRowFocus(const GuideParam& param)
{
    const unsigned id = findObjectId(std::atoi(param.ParamValue.c_str()));
    sendToMain(FILE_LIST, nullptr);
    m_pending.reset(newBag(ROW_FOCUS));
    m_pending->setTarget(new unsigned(id));
    return true;
}

unsigned CommandBtn::findObjectId(int objectType)
{
    try {
        brisco::HierarchyManager* hierarchy =
            brisco::CoreMain::getHierarchyManager(brisco::CoreMain::getActiveProductID());
        // Types of 0 or less are refused here, before the cast to unsigned could turn a negative
        // one into a large id.
        if (!hierarchy || objectType <= 0)
            return 0;
        brisco::PelnaIDFilter filter(static_cast<unsigned>(objectType), true);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            brisco::IPelna* object = node->getReference();
            // A node that refers to the object without being its main node is passed over, and the
            // walk goes on.
            if (object && object->getTreeMainRef() == node)
                return object->getID();
        }
    } catch (...) {
    }
    // Reached when no node matches and also after an exception, so callers cannot tell the two
    // apart.
    return 0;
}

CGuideListView::CGuideListView() = default;

CGuideListView::~CGuideListView() = default;

GuideRow& CGuideListView::lookupItem(int id)
{
    // Indexing adds a null pointer for a new id, which is filled right below. Each record has its
    // own allocation, so a reference handed out stays good while more ids are added.
    std::unique_ptr<GuideRow>& entry = m_rows[id];
    if (!entry)
        entry = std::make_unique<GuideRow>();
    return *entry;
}

BOOL CGuideListView::PreCreateWindow(CREATESTRUCT& create)
{
    // Report mode gives the columns that the buttons lie over, and single selection lets OnKeyDown
    // work from one selected row.
    create.style |= WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
    return CListView::PreCreateWindow(create);
}

// The list control paints its own rows, so there is nothing to draw here.
void CGuideListView::OnDraw(CDC*) {}

void CGuideListView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    {
        const addinframe::ResourceScope resources(workguide::getInstance()->getModuleHandle());
        m_images.Create(LEVEL_IMAGE_WIDTH, LEVEL_IMAGE_HEIGHT, ILC_COLOR | ILC_MASK, 0, 1);
        addLevelImages(m_images);
        list.SetImageList(&m_images, LVSIL_SMALL);
    }
    // The column numbers are fixed elsewhere too: HelpBtn uses 1, CommandBtn uses 2, and OnNotify
    // lets only 0 be resized.
    list.InsertColumn(0, "作業リスト", LVCFMT_LEFT, 300);
    list.InsertColumn(1, "ヘルプ", LVCFMT_LEFT, 110);
    list.InsertColumn(2, "コマンド", LVCFMT_LEFT, 110);
    loadGuideFiles();
    fillGuideList();
}

std::string CGuideListView::getGuideFolder()
{
    return guideFolder();
}

void CGuideListView::loadGuideFiles()
{
    const std::string folder = getGuideFolder();
    GuideListOperator guideList;
    // After the message the method goes on with a list of no entries, so no file is loaded and the
    // window stays empty.
    if (!guideList.loadGuideList((folder + "GuideList.xml").c_str()))
        ::MessageBox(mainWindow(), "マスタのロードに失敗しました。", "", MB_OK);
    std::list<GuideFileEntry> entries;
    guideList.selectGuideFiles(entries);
    for (const GuideFileEntry& entry : entries) {
        // A guide file's name stays inside the guide folder.
        const std::string path = pelna::path::inside(folder, entry.GuideFile);
        auto file = std::make_unique<GuideFileOperator>();
        // The entry's PelnaID is the base of the step ids, so the common guide's steps count from
        // 9999. Records are kept by step id for all files together, so the id ranges of the files
        // must not overlap. A file that does not load is left out without a message; fileIndex is
        // therefore a place in m_files, not in the entries.
        if (!path.empty() && file->loadGuideFile(path.c_str(), entry.PelnaID))
            m_files.push_back(std::move(file));
    }
}

void CGuideListView::fillGuideList()
{
    int row = 0;
    // The row number runs on from file to file, which puts the files below one another in one
    // list.
    for (size_t i = 0; i < m_files.size(); ++i)
        insertGuides(static_cast<int>(i), m_files[i]->getFirstGuide(), 0, row);
}

// Inserts the node, the siblings after it and all their sub-steps, starting at row. On return row
// is the place after the last one inserted, where the caller can go on.
void CGuideListView::insertGuides(int fileIndex, XcsXmlNode node, int level, int& row)
{
    GuideFileOperator& file = *m_files[static_cast<size_t>(fileIndex)];
    // Each step, then its sub-steps, then its following steps; kept on a list of our own, so
    // that a file nested however deep cannot exhaust the stack.
    std::vector<std::pair<XcsXmlNode, int>> after;
    while (!node.isNull()) {
        GuideData data;
        file.readGuideData(node, data);
        // A record with buttons was built earlier, as when a fold is opened again, and is used as
        // it is. The count comes first so that the test itself adds no record.
        const bool known = m_rows.count(data.ID) != 0 && lookupItem(data.ID).help != nullptr;
        GuideRow& entry = lookupItem(data.ID);
        if (!known)
            createRow(fileIndex, data, entry);
        row = insertRow(data.ID, entry, level, row) + 1;
        const XcsXmlNode child = file.getFirstChildGuide(node);
        const XcsXmlNode next = file.getNextGuide(node);
        if (!child.isNull()) {
            // For A with sub-steps A1 and A2, followed by B: A puts (B, 0) aside, A1 and A2 go in
            // at level 1, then B is taken back at level 0. The step put aside may be null when A
            // is the last of its run.
            after.emplace_back(next, level);
            node = child;
            ++level;
            continue;
        }
        node = next;
        // A loop, not a single step back, because several levels can end at the same place and
        // each may have put a null node aside.
        while (node.isNull() && !after.empty()) {
            std::tie(node, level) = after.back();
            after.pop_back();
        }
    }
}

void CGuideListView::createRow(int fileIndex, const GuideData& data, GuideRow& entry)
{
    entry.data = data;
    // Must be set before the buttons are created: create() already asks for a position, and -1
    // keeps the button hidden until insertRow has a real row.
    entry.row = -1;
    entry.fileIndex = fileIndex;
    entry.help = std::make_unique<HelpBtn>(*this, data.ID);
    entry.command = std::make_unique<CommandBtn>(*this, data.ID);
    // The view's own window is the list control, so it is the buttons' parent, and cell rectangles
    // and button positions share the same coordinates.
    entry.help->create(this);
    entry.command->create(this);
}

int CGuideListView::insertRow(int id, GuideRow& entry, int level, int row)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<LPSTR>(entry.data.GuideName.c_str());
    item.iImage = level;
    item.iIndent = level;
    // The way back from a row to its record: toggleRow reads the id from here.
    item.lParam = id;
    // Stored before the buttons are placed, as they look up their cell by it. Rows further down
    // move by one and keep old numbers in their records until toggleRow counts them afresh.
    entry.row = GetListCtrl().InsertItem(&item);
    entry.help->updatePosition();
    entry.command->updatePosition();
    return entry.row;
}

// The indent is the step's level, and it is all the list knows of the tree: whether a row is
// unfolded and which row is its parent are both worked out from it. An unreadable row counts as
// level 0.
int CGuideListView::indentOf(int row)
{
    LVITEM item{};
    item.mask = LVIF_INDENT;
    item.iItem = row;
    return GetListCtrl().GetItem(&item) ? item.iIndent : 0;
}

void CGuideListView::toggleRow(int row)
{
    CListCtrl& list = GetListCtrl();
    const int indent = indentOf(row);
    const auto id = static_cast<int>(list.GetItemData(row));
    GuideRow& entry = lookupItem(id);
    // An id without a built record gets an empty one from lookupItem, whose fileIndex of -1 ends
    // the call here.
    if (entry.fileIndex < 0 || entry.fileIndex >= static_cast<int>(m_files.size()))
        return;
    if (row + 1 < list.GetItemCount() && indentOf(row + 1) > indent) {
        // Deleting pulls the rows below up, so the next one to go is again at row + 1. With
        // indents 0, 1, 2, 1, 0 and row 0 folded, three rows go and 0, 0 remain. Setting row to -1
        // makes repositionButtons hide their buttons.
        while (row + 1 < list.GetItemCount() && indentOf(row + 1) > indent) {
            lookupItem(static_cast<int>(list.GetItemData(row + 1))).row = -1;
            list.DeleteItem(row + 1);
        }
    } else {
        GuideFileOperator& file = *m_files[static_cast<size_t>(entry.fileIndex)];
        const XcsXmlNode node = file.getGuide(id);
        if (file.hasChildGuide(node)) {
            int next = row + 1;
            // Opens the whole subtree, deeper levels included, whatever was folded inside it
            // before. The walk ends with the last sub-step and does not run on into the steps
            // after this one.
            insertGuides(entry.fileIndex, file.getFirstChildGuide(node), indent + 1, next);
        }
    }
    // Rows below the change have moved, so all are numbered again; the buttons placed next depend
    // on it.
    for (int i = 0; i < list.GetItemCount(); ++i)
        lookupItem(static_cast<int>(list.GetItemData(i))).row = i;
    repositionButtons();
}

// Goes through the records, not the rows, so that buttons of folded steps are hidden too. The
// buttons look up ids that are already in the map, so it does not grow during the loop.
void CGuideListView::repositionButtons()
{
    for (auto& [id, entry] : m_rows) {
        if (entry->help)
            entry->help->updatePosition();
        if (entry->command)
            entry->command->updatePosition();
    }
    Invalidate(TRUE);
}

void CGuideListView::select(int row)
{
    // Item -1 stands for all items, so the old selection is cleared before the new row is selected
    // and focused.
    GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED);
    GetListCtrl().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CGuideListView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListCtrl& list = GetListCtrl();
    const int selected = list.GetNextItem(-1, LVNI_SELECTED);
    if ((key != VK_LEFT && key != VK_RIGHT) || selected < 0) {
        CListView::OnKeyDown(key, repeat, flags);
        return;
    }
    const int indent = indentOf(selected);
    // The last row is compared with itself and so counts as not unfolded.
    const int nextIndent = selected + 1 < list.GetItemCount() ? indentOf(selected + 1) : indent;
    const bool unfolded = nextIndent > indent;
    if (key == VK_LEFT) {
        if (unfolded) {
            toggleRow(selected);
            return;
        }
        // The nearest row above with a smaller indent is the parent. With indents 0, 1, 2, 2 and
        // the last row selected, row 1 is chosen; a row at level 0 finds none and the selection
        // stays.
        for (int row = selected - 1; row >= 0; --row) {
            if (indentOf(row) < indent) {
                select(row);
                return;
            }
        }
        return;
    }
    // On a step without sub-steps toggleRow changes no rows. On an unfolded one the next row is
    // its first sub-step, so the selection moves there.
    if (!unfolded)
        toggleRow(selected);
    else
        select(selected + 1);
}

void CGuideListView::OnSize(UINT type, int cx, int cy)
{
    // The base class comes first, here and in the scroll handlers below, so that the cells are at
    // their new places when the buttons ask for them. A size message before the list is filled
    // finds no records to place.
    CListView::OnSize(type, cx, cy);
    repositionButtons();
}

void CGuideListView::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    CListView::OnVScroll(code, position, bar);
    repositionButtons();
}

void CGuideListView::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    CListView::OnHScroll(code, position, bar);
    repositionButtons();
}

BOOL CGuideListView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const BOOL handled = CListView::OnMouseWheel(flags, delta, point);
    repositionButtons();
    return handled;
}

BOOL CGuideListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHEADER*>(lParam);
    if (header && header->hdr.hwndFrom == nullptr) {
        // Only the first column is resized; the buttons follow it.
        if (header->hdr.code == HDN_BEGINTRACK) {
            // A result of TRUE refuses the drag, which is the answer for the two button columns;
            // column 0 may be dragged.
            if (result)
                *result = header->iItem == 1 || header->iItem == 2 ? TRUE : FALSE;
            return TRUE;
        }
        if (header->hdr.code == HDN_ITEMCHANGED) {
            // A new width of the first column shifts the cells of the other two, so the buttons
            // have to move with them.
            if (header->iItem == 0)
                repositionButtons();
            return TRUE;
        }
    }
    return CListView::OnNotify(wParam, lParam, result);
}

BOOL CGuideListView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == NM_DBLCLK) {
            // The item is -1 when the double click hit no row; it is then taken as handled without
            // folding anything.
            const int row = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
            if (row != -1)
                toggleRow(row);
            return TRUE;
        }
    }
    return CListView::OnChildNotify(message, wParam, lParam, result);
}

}  // namespace workguide
