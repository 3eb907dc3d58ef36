#pragma once
// The browser's document: its path name is the folder shown. Opening a folder lists it in the
// file list and shows it in the folder tree.

#include <string>
#include <vector>

#include "platform/win/types.h"

class CFrameWnd;
class CView;

class COrvikDoc {
 public:
  virtual ~COrvikDoc() = default;
  BOOL OnNewDocument() { return TRUE; }
  // 0 when `path` is the folder shown already.
  BOOL OnOpenDocument(const char* path);
  // Refuses while a worker of the frame runs: the frame hides, the worker is told to stop and
  // the close is asked again.
  BOOL CanCloseFrame(CFrameWnd* frame);
  const std::string& GetPathName() const { return m_strPathName; }
  const std::string& GetTitle() const { return m_strTitle; }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view) { m_views.push_back(view); }
  void RemoveView(CView* view);
  const std::vector<CView*>& views() const { return m_views; }
  // OnUpdate of every view but `sender`.
  void UpdateAllViews(CView* sender);

 private:
  std::string m_strPathName;
  std::string m_strTitle;
  BOOL m_bModified = FALSE;
  std::vector<CView*> m_views;
};
