/*
 * Passes a change of folder on to the list and tree views, and holds back the closing of a frame
 * whose workers still run. The views register themselves in m_views and are told apart by their
 * dynamic type.
 */
#include "cad/browser/orvikdoc.h"

#include <strings.h>

#include <algorithm>

#include "cad/browser/gtcoreframe.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/orviktreeview.h"
#include "cad/browser/postlater.h"
#include "cad/browser/shellitemidlist.h"

BOOL COrvikDoc::OnOpenDocument(const char* path) {
  const std::string folder = path ? path : "";
  if (folder == m_strPathName) return FALSE;
  // Set before the views are told: the list reads its folder from here, and a nested call for the
  // same folder returns at once.
  m_strPathName = folder;
  if (m_strTitle.empty()) m_strTitle = folder;
  const bool fileSystem = !folder.empty() && folder.front() == '/';
  for (CView* view : m_views) {
    if (auto* list = dynamic_cast<COrvikListView*>(view)) {
      if (fileSystem) {
        list->OnInitialUpdate();
      } else {
        // A name that does not begin with "/" is no folder to read, so the list is just emptied.
        list->DeleteAllItems(COrvikListView::ITEMS);
        list->Invalidate();
      }
    } else if (auto* tree = dynamic_cast<COrvikTreeView*>(view)) {
      CShellItemIDList ids;
      CBrowserTreeCtrl& control = tree->GetTreeCtrl();
      if (ids.SetPath(folder.c_str()) && !ids.IsEmpty() && control.GetSafeHwnd() && control.GetRootItem()) {
        // The tree's own selection is what brought most folders here: it need not move.
        if (control.GetItemPath(control.GetSelectedItem()) != ids.GetPath())
          control.FindPath(control.GetRootItem(), ids);
      }
    }
  }
  return TRUE;
}

BOOL COrvikDoc::CanCloseFrame(CFrameWnd* frame) {
  auto* browser = dynamic_cast<CGtCoreFrame*>(frame);
  COrvikListView* list = browser ? browser->GetListView() : nullptr;
  const bool thumbnails = list && list->IsWorkerRunning();
  const bool check = browser && browser->m_pCheckThread;
  if (thumbnails || check) {
    frame->ShowWindow(SW_HIDE);
    if (thumbnails) list->StopWorker();
    if (check) browser->StopCheck();
    // The repeated WM_CLOSE comes back through this check and passes once neither worker runs.
    PostMessageLater(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
    return FALSE;
  }
  return TRUE;
}

void COrvikDoc::RemoveView(CView* view) { m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end()); }

void COrvikDoc::UpdateAllViews(CView* sender) {
  for (CView* view : m_views)
    if (view != sender) view->OnUpdate(sender, 0, nullptr);
}
