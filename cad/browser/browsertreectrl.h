#pragma once
// The browser's folder tree: the file system from "/" down, each node's sub-folders read when it
// is first expanded. Selecting a node makes its path (a shortcut's target) the current path.

#include <map>
#include <set>
#include <string>

#include "cad/browser/shellitemidlist.h"
#include "platform/mfc/ctreectrl.h"

class CBrowserTreeCtrl : public CTreeCtrl {
 public:
  // Builds the tree and opens the current path (the process's folder when none was set).
  BOOL Initialize(const CShellItemIDList* root = nullptr);
  // The owner's TVN_ITEMEXPANDING and TVN_SELCHANGING handlers.
  void Expanding(HTREEITEM item);
  void Selecting(HTREEITEM item);
  std::string GetPath() const { return m_strPath; }
  void SetPath(const std::string& path) { m_strPath = path; }
  const CShellItemIDList& GetItemIDList() const { return m_itemIDList; }
  // Opens the tree down to the node of `ids` below `parent`, selects it and shows it.
  BOOL FindPath(HTREEITEM parent, const CShellItemIDList& ids);
  std::string GetItemPath(HTREEITEM item) const;
  // Adds the sub-folders of `folder` below `parent`; TRUE when one was added.
  BOOL CreateTreeFolder(const std::string& folder, HTREEITEM parent);
  // Brings the children of `parent` in line with the folder; TRUE when a child was added.
  BOOL UpdateTreeFolder(const std::string& folder, HTREEITEM parent);
  // Removes a node and everything below it.
  void RemoveItem(HTREEITEM item);
  UINT GetMask() const { return m_uMask; }
  void SetMask(UINT mask) { m_uMask = mask; }

 private:
  HTREEITEM insertFolder(const std::string& path, HTREEITEM parent);
  void forget(HTREEITEM item);
  void sortChildren(HTREEITEM parent);

  std::string m_strPath;
  UINT m_uMask = 0;
  CShellItemIDList m_itemIDList;
  std::map<HTREEITEM, std::string> m_paths;
  std::set<HTREEITEM> m_expanded;
};
