/*
 * Fills a report list with search hits and, on a double click, asks the main window to bring up
 * the object behind the row. Window messages and the two handled mouse notifications are offered
 * to the attached visitor first; what it declines goes on to CListView or to the double-click
 * code. addResult stores the object ID as item data; OnDblclk reads it back and picks the XML
 * input view or the file list by whether the row's element column has text. setElementCol and
 * setDataCol must both have been called before a double click can navigate.
 */
#include "framework/panes/findresultwnd.h"

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/wndprocvisitor.h"
#include "framework/panes/findresultprocvisitor.h"
#include "platform/mfc/ctabctrl.h"
#include "platform/mfc/listcolumnwidth.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

IMPLEMENT_DYNCREATE(FindResultWnd, CListView)

namespace {

using frameworkids::TREE_FOCUS;
using frameworkids::FILE_LIST;
constexpr unsigned FILE_LIST_FOCUS = 32865;
using frameworkids::XML_INPUT;
constexpr unsigned XML_INPUT_FOCUS = 32798;
// Counted from 0, so this is the seventh column; OnDblclk writes its mark there.
constexpr int CHECKED_COLUMN = 6;
constexpr int ELEMENT_TEXT_MAX = 255;
constexpr DWORD LIST_STYLE = 0x1080000D;
constexpr DWORD LIST_EX_STYLE = 0xA1;

CommandParameter* newResultBag(unsigned id)
{
    return new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 1});
}

// The target is a heap copy of the ID, so the bag never points at the caller's variable.
CommandParameter* targetBag(unsigned id, unsigned objectId)
{
    CommandParameter* bag = newResultBag(id);
    bag->setTarget(new unsigned(objectId));
    return bag;
}

}  // namespace

FindResultWnd::FindResultWnd() = default;

// Defined here, where WndProcVisitor is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete the hook.
FindResultWnd::~FindResultWnd() = default;

BOOL FindResultWnd::PreCreateWindow(CREATESTRUCT& create)
{
    create.style |= LIST_STYLE;
    return CListView::PreCreateWindow(create);
}

void FindResultWnd::OnInitialUpdate()
{
    GetListCtrl().SetExtendedStyle(LIST_EX_STYLE);
    // setVisitor gives up ownership of the hook it replaces, so that one is deleted here. On the
    // first call it is null, and deleting null does nothing.
    delete setVisitor(new FindResultProcVisitor);
}

bool FindResultWnd::addResult(const std::string& name, const std::string& text, DWORD_PTR data)
{
    CListCtrl& list = GetListCtrl();
    const int row = list.InsertItem(0, name.c_str());
    list.SetItemText(row, 1, text.c_str());
    list.SetItemData(row, data);
    // A hit's name and path show whole; columns that fit keep their widths.
    pelna::mfc::widenColumnsForRow(list, row);
    return true;
}

// Repeat information is keyed by row number and must go together with the rows: setRepeatInfo does
// not overwrite, so a leftover entry for row 0 would win over a new one.
void FindResultWnd::clearResult()
{
    m_repeatInfo.clear();
    GetListCtrl().DeleteAllItems();
}

void FindResultWnd::setRepeatInfo(int row, unsigned repeatCount, const std::string& repeatParent,
                                  unsigned parentRepeatIndex)
{
    m_repeatInfo.emplace(row, RepeatInfo{repeatCount, repeatParent, parentRepeatIndex});
}

FindResultWnd::RepeatInfo FindResultWnd::getRepeatInfo(int row) const
{
    auto it = m_repeatInfo.find(row);
    return it == m_repeatInfo.end() ? RepeatInfo{} : it->second;
}

bool FindResultWnd::isData() const
{
    return GetListCtrl().GetItemCount() > 0;
}

int FindResultWnd::getSelectedTab()
{
    auto* tabs = dynamic_cast<CTabCtrl*>(GetParent());
    return tabs ? tabs->GetCurSel() : -1;
}

WndProcVisitor* FindResultWnd::setVisitor(WndProcVisitor* hook)
{
    // Released before the reset, which would otherwise delete the hook that the caller is about to
    // receive.
    WndProcVisitor* previous = m_hook.release();
    m_hook.reset(hook);
    if (hook)
        hook->attach(this);
    return previous;
}

LRESULT FindResultWnd::VisitorProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hook && m_hook->WindowProc(message, wParam, lParam) ? 1 : 0;
}

LRESULT FindResultWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (VisitorProc(message, wParam, lParam))
        return 1;
    return CListView::WindowProc(message, wParam, lParam);
}

BOOL FindResultWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (message != WM_NOTIFY || !header)
        return CListView::OnChildNotify(message, wParam, lParam, result);
    // The caller may pass no result, but the handlers write through the pointer unchecked, so they
    // get a local one instead.
    LRESULT ignored = 0;
    LRESULT* answer = result ? result : &ignored;
    if (header->code == static_cast<UINT>(NM_DBLCLK)) {
        OnDblclk(header, answer);
        return TRUE;
    }
    if (header->code == static_cast<UINT>(NM_RCLICK)) {
        OnRClick(header, answer);
        return TRUE;
    }
    return CListView::OnChildNotify(message, wParam, lParam, result);
}

void FindResultWnd::OnDblclk(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The hook set by OnInitialUpdate answers only WM_CONTEXTMENU, so with it the double click
    // carries on below; a different hook can take it over here.
    if (VisitorProc(WM_NOTIFY, static_cast<WPARAM>(header->idFrom), reinterpret_cast<LPARAM>(header)))
        return;
    // The index is -1 when the double click lands on no row.
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    if (row < 0)
        return;
    CListCtrl& list = GetListCtrl();
    // Marked before the checks below, so a row without an object (item data 0) is marked too,
    // although nothing opens for it.
    list.SetItemText(row, CHECKED_COLUMN, "確認済");
    const auto objectId = static_cast<unsigned>(list.GetItemData(row));
    if (objectId == 0 || m_elementCol == -1 || m_dataCol == -1)
        return;
    // One byte more than the length passed on, so the zero-filled buffer still ends in a null when
    // 255 characters are copied.
    char text[ELEMENT_TEXT_MAX + 1] = {};
    list.GetItemText(row, m_elementCol, text, ELEMENT_TEXT_MAX);
    if (text[0] != '\0')
        showXMLInputView(objectId, text, getRepeatInfo(row));
    else
        showFileListView(objectId);
}

void FindResultWnd::OnRClick(NMHDR* header, LRESULT* result)
{
    VisitorProc(WM_NOTIFY, static_cast<WPARAM>(header->idFrom), reinterpret_cast<LPARAM>(header));
    *result = 0;
}

bool FindResultWnd::showFileListView(unsigned objectId)
{
    // The order matters: the tree selects the object, the file list is opened, and only then is
    // the object focused in it. An exception skips the remaining requests, and the result is still
    // true.
    try {
        mainwindow::sendRequest(TREE_FOCUS, targetBag(TREE_FOCUS, objectId));
        mainwindow::sendRequest(FILE_LIST, nullptr);
        mainwindow::sendRequest(FILE_LIST_FOCUS, targetBag(FILE_LIST_FOCUS, objectId));
    } catch (...) {
    }
    return true;
}

bool FindResultWnd::showXMLInputView(unsigned objectId, const std::string& elementName, const RepeatInfo& info)
{
    // The tree is moved to the management file, while the input view is later given the record's
    // own ID; without such a file no request is sent.
    const unsigned controlFile = getControlFileObjID(objectId);
    if (controlFile == 0)
        return false;
    try {
        mainwindow::sendRequest(TREE_FOCUS, targetBag(TREE_FOCUS, controlFile));
        mainwindow::sendRequest(XML_INPUT, nullptr);
        CommandParameter* bag = targetBag(XML_INPUT_FOCUS, objectId);
        bag->setParameter("ElementName", new std::string(elementName), nullptr);
        bag->setParameter("RepeatCount", new unsigned short(static_cast<unsigned short>(info.repeatCount)), nullptr);
        bag->setParameter("ParentRepeatIndex", new unsigned(info.parentRepeatIndex), nullptr);
        bag->setParameter("RepeatParent", new std::string(info.repeatParent), nullptr);
        mainwindow::sendRequest(XML_INPUT_FOCUS, bag);
    } catch (...) {
        return false;
    }
    return true;
}

unsigned FindResultWnd::getControlFileObjID(unsigned objectId)
{
    try {
        brisco::HierarchyManager* hierarchy =
            brisco::CoreMain::getHierarchyManager(brisco::CoreMain::getActiveProductID());
        if (!hierarchy)
            return 0;
        brisco::ControlFilter filter(objectId);
        brisco::NodeIterator nodes(hierarchy->getRoot(), true, &filter);
        // Only the first node that passes the filter counts; a missing node or reference ends in
        // 0, as does an exception.
        brisco::TreeNode* found = nodes.getNext();
        brisco::IPelna* object = found ? found->getReference() : nullptr;
        return object ? object->getID() : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace veltro
