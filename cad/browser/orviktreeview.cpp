/*
 * Hosts a tree control that fills the view and turns its notifications, drags and edit commands
 * into work on folders. A change of selection opens the chosen folder's path in the document,
 * which is reached through the parent frame. Files dropped on a folder or pasted into the selected
 * one go through RunFileOperation and then afterDrop, which updates the tree and the list view
 * beside it.
 */
#include "cad/browser/orviktreeview.h"

#include "cad/browser/fileoperation.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/pathfunctions.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/csplitterwnd.h"

IMPLEMENT_DYNCREATE(COrvikTreeView, CView)

COrvikTreeView::COrvikTreeView() {
  // Each handler captures its own copy of `id`, because the loop variable is gone by the time a
  // command arrives.
  for (UINT id : {gtcore::ID_CUT, gtcore::ID_COPY, gtcore::ID_PASTE, gtcore::ID_CLEAR})
    mapCommand(id, [this, id] { editCommand(id); });
}

// Null when the parent frame is not a CGtCoreFrame, so callers must test the result.
COrvikDoc* COrvikTreeView::GetDocument() const {
  auto* frame = dynamic_cast<CGtCoreFrame*>(GetParentFrame());
  return frame ? frame->GetDocument() : nullptr;
}

int COrvikTreeView::OnCreate(LPCREATESTRUCT create) {
  if (CView::OnCreate(create) == -1) return -1;
  CRect client;
  GetClientRect(&client);
  const DWORD style = WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT;
  if (!m_tree.Create(style, client, this, TREE_ID)) return -1;
  m_target.over = [this](COleDataObject* data, DWORD keys, CPoint point) { return OnDragOver(data, keys, point); };
  m_target.leave = [this] { OnDragLeave(); };
  m_target.drop = [this](COleDataObject* data, DROPEFFECT effect, CPoint point) { return OnDrop(data, effect, point); };
  // Registered last, so that the tree window exists and all three handlers are set before a drag
  // can reach them.
  m_target.Register(&m_tree);
  return 0;
}

// Walks the visible items from the top. TRUE asks for the rectangle of the label alone, so a point
// on the indent or right of the text gives null. With a label from x = 40 to 100, 99 hits and 100
// misses.
HTREEITEM COrvikTreeView::itemAt(CPoint point) const {
  for (HTREEITEM item = m_tree.GetFirstVisibleItem(); item; item = m_tree.GetNextVisibleItem(item)) {
    RECT text{};
    if (m_tree.GetItemRect(item, &text, TRUE) && ::PtInRect(&text, POINT{point.x, point.y})) return item;
  }
  return nullptr;
}

DROPEFFECT COrvikTreeView::OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) {
  HTREEITEM item = itemAt(point);
  // Done before the data is tested; a null item clears the old highlight.
  m_tree.SelectDropTarget(item);
  if (!item || !data || !data->IsDataAvailable(CF_HDROP)) return DROPEFFECT_NONE;
  return FileDropEffect(data->GetFiles(), m_tree.GetItemPath(item), keyState);
}

void COrvikTreeView::OnDragLeave() { m_tree.SelectDropTarget(nullptr); }

BOOL COrvikTreeView::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) {
  if (CWnd* main = AfxGetMainWnd()) ::SetForegroundWindow(main->GetSafeHwnd());
  HTREEITEM item = itemAt(point);
  m_tree.SelectDropTarget(nullptr);
  if (!item || !data || !data->IsDataAvailable(CF_HDROP) || !(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE))) return FALSE;
  // Move wins when both bits are set: an effect of 3 (copy 1, move 2) moves the files. A pure link
  // was refused above.
  RunFileOperation(GetSafeHwnd(), (effect & DROPEFFECT_MOVE) ? FileOperationKind::Move : FileOperationKind::Copy,
                   data->GetFiles(), m_tree.GetItemPath(item));
  // A part of the files may have gone over even when one failed.
  afterDrop();
  return TRUE;
}

void COrvikTreeView::afterDrop() {
  OnUpdate(nullptr, 0, nullptr);
  auto* frame = dynamic_cast<CGtCoreFrame*>(GetParentFrame());
  if (COrvikListView* list = frame ? frame->GetListView() : nullptr) list->OnInitialUpdate();
}

void COrvikTreeView::OnInitialUpdate() {
  if (auto* splitter = dynamic_cast<CSplitterWnd*>(GetParent())) {
    CRect client;
    if (CWnd* owner = splitter->GetParent()) owner->GetClientRect(&client);
    // A quarter of the width of the splitter's owner: 1000 pixels give the tree 250.
    splitter->SetColumnInfo(0, client.Width() / 4, 0);
  }
  m_tree.SetMask(0x20000000);
  m_tree.Initialize(nullptr);
}

void COrvikTreeView::OnUpdate(CView*, LPARAM, CObject*) {
  if (HTREEITEM root = m_tree.GetRootItem()) OnUpdateItem(root);
}

// Updates the folder itself first, so the loop walks the children left by that update. Children
// without items of their own in the tree are passed over, which confines the recursion to branches
// already filled.
int COrvikTreeView::OnUpdateItem(HTREEITEM item) {
  m_tree.UpdateTreeFolder(m_tree.GetItemPath(item), item);
  for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child))
    if (m_tree.GetChildItem(child)) OnUpdateItem(child);
  return 1;
}

void COrvikTreeView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  if (m_tree.GetSafeHwnd()) m_tree.MoveWindow(0, 0, cx, cy);
}

BOOL COrvikTreeView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && header->idFrom == TREE_ID) {
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
    switch (header->code) {
      case TVN_ITEMEXPANDING:
        m_tree.Expanding(change->itemNew.hItem);
        if (result) *result = 0;
        return TRUE;
      case TVN_SELCHANGING:
        m_tree.Selecting(change->itemNew.hItem);
        // Zero lets the selection change go ahead; a nonzero result would veto it.
        if (result) *result = 0;
        return TRUE;
      case TVN_SELCHANGED:
        if (COrvikDoc* document = GetDocument()) {
          std::string path = m_tree.GetPath();
          // "/drawings/" becomes "/drawings", while the root "/" keeps its only character.
          if (path.size() > 1 && path.back() == '/') path.pop_back();
          document->OnOpenDocument(path.empty() ? m_tree.GetItemText(change->itemNew.hItem).GetString() : path.c_str());
        }
        return TRUE;
      default: break;
    }
  }
  return CView::OnNotify(wParam, lParam, result);
}

void COrvikTreeView::editCommand(UINT id) {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (!selected) return;
  const std::string folder = m_tree.GetItemPath(selected);
  if (id == gtcore::ID_CUT || id == gtcore::ID_COPY) {
    // The root cannot be moved or copied anywhere.
    if (folder != "/") PutFilesOnClipboard({folder}, id == gtcore::ID_CUT);
    return;
  }
  if (id == gtcore::ID_PASTE) {
    std::vector<std::string> paths;
    bool cut = false;
    if (!FilesOnClipboard(paths, cut)) return;
    const bool done = RunFileOperation(GetSafeHwnd(), cut ? FileOperationKind::Move : FileOperationKind::Copy, paths,
                                       folder);
    // After a finished move the source paths no longer hold, so the clipboard is emptied. A copy,
    // or a move that failed, leaves it for another paste.
    if (done && cut) PutFilesOnClipboard({}, false);
    afterDrop();
    return;
  }
  if (id == gtcore::ID_CLEAR && folder != "/") {
    if (!RunFileOperation(GetSafeHwnd(), FileOperationKind::Delete, {folder})) return;
    // Fetched before the removal, since the handle of a removed item can no longer be asked for
    // its parent.
    HTREEITEM parent = m_tree.GetParentItem(selected);
    m_tree.RemoveItem(selected);
    if (parent) m_tree.SelectItem(parent);
  }
}
