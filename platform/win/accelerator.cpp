/*
 * Keeps accelerator tables in one process-wide map keyed by handle and turns matching key-down
 * messages into WM_COMMAND. A table enters the map through make, whether it comes from a caller's
 * array or a registered resource, and leaves it through DestroyAcceleratorTable. Handles are
 * looked up in the map under tablesMutex, so one that was destroyed or never made is not found
 * instead of being dereferenced.
 */
#include "platform/win/accelerator.h"

#include "platform/win/error.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

struct HACCEL__ {
  std::vector<ACCEL> entries;
};

namespace {

std::mutex tablesMutex;
// Never freed, so code that runs during static destruction can still reach it. Callers hold
// tablesMutex.
std::map<HACCEL, std::unique_ptr<HACCEL__>>& tables() {
  static auto* all = new std::map<HACCEL, std::unique_ptr<HACCEL__>>;
  return *all;
}

HACCEL make(std::vector<ACCEL> entries) {
  auto table = std::make_unique<HACCEL__>();
  table->entries = std::move(entries);
  // Taken before the move below, after which table no longer holds the pointer.
  HACCEL handle = table.get();
  std::lock_guard lock(tablesMutex);
  tables().emplace(handle, std::move(table));
  return handle;
}

// The high bit of GetKeyState means held down; the low bit is the toggle state and is masked out.
bool down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (!entries || count <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return make(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  std::lock_guard lock(tablesMutex);
  return tables().erase(table) ? TRUE : FALSE;
}

HACCEL LoadAccelerators(HINSTANCE module, UINT id) {
  auto resource = pelna::findResourceAs<pelna::AcceleratorTemplate>(
      module ? module : pelna::currentResourceModule(), RT_ACCELERATOR, id);
  if (!resource || resource->empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return make(*resource);
}

int CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count) {
  std::lock_guard lock(tablesMutex);
  auto it = tables().find(table);
  if (it == tables().end()) return 0;
  const auto& all = it->second->entries;
  if (!entries) return static_cast<int>(all.size());
  int n = std::min<int>(count, static_cast<int>(all.size()));
  std::copy(all.begin(), all.begin() + n, entries);
  return n;
}

int TranslateAccelerator(HWND window, HACCEL table, LPMSG message) {
  if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return 0;
  WORD command = 0;
  {
    // The lock ends with this block, before SendMessage: a WM_COMMAND handler may call back into
    // these functions, and the mutex is not recursive.
    std::lock_guard lock(tablesMutex);
    auto it = tables().find(table);
    if (it == tables().end()) return 0;
    for (const ACCEL& entry : it->second->entries) {
      if (!(entry.fVirt & FVIRTKEY) || entry.key != message->wParam) continue;
      // Modifiers must match exactly. An entry with FVIRTKEY | FCONTROL (0x09) is passed over
      // while Shift is also held, since its FSHIFT bit is 0 and down(VK_SHIFT) is true.
      if (((entry.fVirt & FSHIFT) != 0) != down(VK_SHIFT)) continue;
      if (((entry.fVirt & FCONTROL) != 0) != down(VK_CONTROL)) continue;
      if (((entry.fVirt & FALT) != 0) != down(VK_MENU)) continue;
      command = entry.cmd;
      break;
    }
  }
  // Command 0 doubles as "no match", so an entry whose cmd is 0 ends the search but sends nothing.
  if (!command || !IsWindow(window)) return 0;
  SendMessage(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
  return 1;
}

namespace pelna {

AcceleratorResources::AcceleratorResources(
    HMODULE module, std::vector<std::pair<UINT, AcceleratorTemplate>> tables)
    : registration_(module, RT_ACCELERATOR, entries(std::move(tables))) {}

std::vector<ResourceRegistration::Entry> AcceleratorResources::entries(
    std::vector<std::pair<UINT, AcceleratorTemplate>> tables) {
  std::vector<ResourceRegistration::Entry> result;
  for (auto& [id, table] : tables) {
    result.emplace_back(id, std::make_shared<const AcceleratorTemplate>(std::move(table)));
  }
  return result;
}

}  // namespace pelna
