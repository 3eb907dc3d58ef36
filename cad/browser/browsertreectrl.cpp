/*
 * Fills a tree control with folders on demand and keeps two tables beside it, keyed by item
 * handle: the full path of a node, and whether its sub-folders were already read. Expanding reads
 * one level through CreateTreeFolder; FindPath repeats that step down a path, and UpdateTreeFolder
 * compares a level already shown with the disk. Nodes enter through insertFolder and leave through
 * RemoveItem, which keep the path table in step with the control. Initialize empties both tables
 * along with the control before it builds anything.
 */
#include "cad/browser/browsertreectrl.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "cad/browser/pathfunctions.h"
#include "framework/kernel/waitcursor.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* ROOT = "/";


// The sub-folders of a folder, by name; links to folders among them. False when it cannot be read.
bool subFolders(const std::string& folder, std::vector<std::string>& out) {
  // The error_code forms are used so that a folder without access gives a result instead of an
  // exception; an entry whose kind cannot be told is left out.
  std::error_code failed;
  fs::directory_iterator entry(folder, failed);
  if (failed) return false;
  for (fs::directory_iterator end; !failed && entry != end; entry.increment(failed)) {
    std::error_code kind;
    if (entry->is_directory(kind)) out.push_back(entry->path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return true;
}

}  // namespace

HTREEITEM CBrowserTreeCtrl::insertFolder(const std::string& path, HTREEITEM parent) {
  TVINSERTSTRUCT insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
  const std::string text = path == ROOT ? std::string(ROOT) : GetPathLastName(path.c_str());
  insert.item.pszText = const_cast<char*>(text.c_str());
  // Claims children without reading the folder, so the expand button shows at once; Expanding
  // takes it away when there turn out to be none.
  insert.item.cChildren = 1;
  HTREEITEM item = InsertItem(&insert);
  // The node's text is just the last name, so the full path has to be kept here for GetItemPath.
  if (item) m_paths[item] = path;
  return item;
}

// Must run while the item is still in the control, since it finds the descendants through it. An
// entry left behind would speak for a later node if its handle came up again.
void CBrowserTreeCtrl::forget(HTREEITEM item) {
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) forget(child);
  m_paths.erase(item);
  m_expanded.erase(item);
}

void CBrowserTreeCtrl::RemoveItem(HTREEITEM item) {
  if (!item) return;
  forget(item);
  DeleteItem(item);
}

void CBrowserTreeCtrl::sortChildren(HTREEITEM parent) { SortChildren(parent); }

BOOL CBrowserTreeCtrl::Initialize(const CShellItemIDList* root) {
  DeleteAllItems();
  m_paths.clear();
  m_expanded.clear();
  const std::string top = root ? root->GetPath() : std::string(ROOT);
  if (!root && m_strPath.empty()) {
    char current[PATH_MAX] = {};
    if (::getcwd(current, sizeof current)) m_strPath = current;
  }
  HTREEITEM item = insertFolder(top, TVI_ROOT);
  if (!item) return FALSE;
  // The first level is read before Expand, which needs children to open. The marked node is not
  // read a second time.
  Expanding(item);
  Expand(item, TVE_EXPAND);
  if (!m_strPath.empty()) {
    m_strPath = GetPathFolder(m_strPath.c_str(), 0);
    CShellItemIDList ids;
    if (ids.SetPath(m_strPath.c_str())) {
      if (ids.IsEmpty()) {
        SelectItem(item);
      } else {
        FindPath(item, ids);
      }
    }
  }
  return TRUE;
}

// Inserts without looking at what is already below `parent`, so the caller must make sure the
// level is still empty; Expanding does so through m_expanded.
BOOL CBrowserTreeCtrl::CreateTreeFolder(const std::string& folder, HTREEITEM parent) {
  std::vector<std::string> names;
  if (!subFolders(folder, names)) return FALSE;
  for (const std::string& name : names)
    if (!insertFolder(JoinPath(folder, name), parent)) break;
  return names.empty() ? FALSE : TRUE;
}

void CBrowserTreeCtrl::Expanding(HTREEITEM item) {
  if (!item || m_expanded.count(item)) return;
  veltro::WaitCursor wait;
  const std::string path = GetItemPath(item);
  std::vector<std::string> names;
  const bool readable = subFolders(path, names);
  // An unreadable folder is marked as done too and keeps its button, so CreateTreeFolder is tried
  // just for a readable one.
  if (!readable || CreateTreeFolder(path, item)) {
    sortChildren(item);
    m_expanded.insert(item);
    return;
  }
  // No sub-folder: the expand button goes, and the node may be tried again later.
  TVITEM info{};
  info.hItem = item;
  info.mask = TVIF_CHILDREN;
  info.cChildren = 0;
  SetItem(&info);
}

// The two results can differ: m_itemIDList keeps the node's own path, while m_strPath becomes the
// target when the node is a shortcut. A null item empties both.
void CBrowserTreeCtrl::Selecting(HTREEITEM item) {
  m_itemIDList.Free();
  m_strPath.clear();
  if (!item) return;
  m_strPath = GetItemPath(item);
  m_itemIDList.SetPath(m_strPath.c_str());
  if (IsShortcutPath(m_strPath.c_str())) m_strPath = GetShortcutLinkFileName(m_strPath.c_str());
}

BOOL CBrowserTreeCtrl::FindPath(HTREEITEM parent, const CShellItemIDList& ids) {
  std::vector<std::string> items = ids.Items();
  HTREEITEM at = parent;
  // For the items "home" and "user", the first turn reads the top level, finds "home" and opens
  // it; the second reads "home" and finds "user", which is selected but stays closed. A name that
  // is not found returns FALSE with the selection untouched, though the nodes opened on the way
  // stay open.
  for (std::size_t i = 0; i < items.size(); ++i) {
    Expanding(at);
    HTREEITEM found = nullptr;
    for (HTREEITEM child = GetChildItem(at); child && !found; child = GetNextSiblingItem(child))
      if (GetPathLastName(GetItemPath(child).c_str()) == items[i]) found = child;
    if (!found) return FALSE;
    if (i + 1 < items.size()) Expand(found, TVE_EXPAND);
    at = found;
  }
  if (at == parent && !items.empty()) return FALSE;
  EnsureVisible(at);
  SelectItem(at);
  return TRUE;
}

std::string CBrowserTreeCtrl::GetItemPath(HTREEITEM item) const {
  auto found = m_paths.find(item);
  // A handle without an entry, such as TVI_ROOT, gives "/".
  return found == m_paths.end() ? std::string(ROOT) : found->second;
}

BOOL CBrowserTreeCtrl::UpdateTreeFolder(const std::string& folder, HTREEITEM parent) {
  // A node without children has nothing to compare; its folder is read when it is expanded.
  if (!GetChildItem(parent)) return FALSE;
  std::vector<std::string> names;
  if (!subFolders(folder, names)) {
    while (HTREEITEM child = GetChildItem(parent)) RemoveItem(child);
    return FALSE;
  }
  BOOL added = FALSE;
  // One walk over the shown children: a folder such as /tmp holds thousands.
  std::map<std::string, HTREEITEM> shown;
  for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child))
    shown.emplace(GetItemPath(child), child);
  std::set<HTREEITEM> present;
  // With /a and /b shown and the folders b and c on disk, b is matched, c is inserted and a goes
  // in the walk below. The result is TRUE because of c; a removal alone gives FALSE.
  for (const std::string& name : names) {
    const std::string path = JoinPath(folder, name);
    auto found = shown.find(path);
    HTREEITEM match = found == shown.end() ? nullptr : found->second;
    if (!match) {
      match = insertFolder(path, parent);
      added = TRUE;
    }
    present.insert(match);
  }
  for (HTREEITEM child = GetChildItem(parent); child;) {
    // The next sibling is fetched first, because RemoveItem may delete the item the walk stands
    // on.
    HTREEITEM next = GetNextSiblingItem(child);
    if (!present.count(child)) RemoveItem(child);
    child = next;
  }
  if (added) sortChildren(parent);
  return added;
}
