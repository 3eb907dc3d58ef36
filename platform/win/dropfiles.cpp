/*
 * Holds the files of a drop behind a handle from makeDrop until DragFinish. The set of live
 * handles, guarded by dropsMutex, decides whether a handle may be dereferenced, so queries check
 * it first.
 */
#include "platform/win/dropfiles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

struct HDROP__ {
  std::vector<std::string> paths;
  POINT point;
  bool inClient;
};

namespace {

std::mutex dropsMutex;
// The drops not yet finished; a handle not in here is refused.
std::set<HDROP>& liveDrops() {
  static auto* drops = new std::set<HDROP>;
  return *drops;
}

}  // namespace

void DragAcceptFiles(HWND window, BOOL accept) {
  LONG style = GetWindowLong(window, GWL_EXSTYLE);
  SetWindowLong(window, GWL_EXSTYLE, accept ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES);
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  std::lock_guard lock(dropsMutex);
  if (!liveDrops().count(drop)) return 0;
  if (index == 0xFFFFFFFF) return static_cast<UINT>(drop->paths.size());
  if (index >= drop->paths.size()) return 0;
  const std::string& path = drop->paths[index];
  if (!buffer) return static_cast<UINT>(path.size());
  if (size == 0) return 0;
  // One byte is kept for the terminator: size 5 and an 8-byte path copy 4 bytes and return 4.
  size_t copied = std::min<size_t>(path.size(), size - 1);
  std::memcpy(buffer, path.data(), copied);
  buffer[copied] = '\0';
  return static_cast<UINT>(copied);
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point) {
  std::lock_guard lock(dropsMutex);
  if (!point || !liveDrops().count(drop)) return FALSE;
  *point = drop->point;
  return drop->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop) {
  std::lock_guard lock(dropsMutex);
  // Only a handle still in the set is deleted, so finishing twice, by receiver and then sender,
  // frees it once.
  if (liveDrops().erase(drop)) delete drop;
}

namespace pelna {

HDROP makeDrop(std::vector<std::string> paths, POINT point, bool inClient) {
  auto drop = std::make_unique<HDROP__>(HDROP__{std::move(paths), point, inClient});
  std::lock_guard lock(dropsMutex);
  liveDrops().insert(drop.get());
  // Ownership passes to the set only after the insert; if that throws, the unique_ptr still frees
  // the drop.
  return drop.release();
}

}  // namespace pelna
