#include "platform/win/globalmemory.h"

#include "platform/win/error.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct HGLOBAL__ {
  std::vector<char> bytes;
  int locks = 0;
};

namespace {

std::mutex blocksMutex;
std::map<HGLOBAL, std::unique_ptr<HGLOBAL__>>& blocks() {
  static auto* map = new std::map<HGLOBAL, std::unique_ptr<HGLOBAL__>>;
  return *map;
}

HGLOBAL__* find(HGLOBAL block) {
  auto it = blocks().find(block);
  return it == blocks().end() ? nullptr : it->second.get();
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
  // Blocks are always zero-filled here, which GMEM_ZEROINIT asks for and nothing else minds.
  auto block = std::make_unique<HGLOBAL__>();
  try {
    block->bytes.assign(bytes, '\0');
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::lock_guard lock(blocksMutex);
  HGLOBAL handle = block.get();
  blocks()[handle] = std::move(block);
  return handle;
}

LPVOID GlobalLock(HGLOBAL block) {
  std::lock_guard lock(blocksMutex);
  HGLOBAL__* b = find(block);
  if (!b) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  ++b->locks;
  // A block of no bytes still answers an address, as Windows does.
  return b->bytes.empty() ? static_cast<LPVOID>(b) : b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
  std::lock_guard lock(blocksMutex);
  HGLOBAL__* b = find(block);
  if (!b || b->locks == 0) return FALSE;
  return --b->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL block) {
  std::lock_guard lock(blocksMutex);
  HGLOBAL__* b = find(block);
  return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  std::lock_guard lock(blocksMutex);
  if (!blocks().erase(block)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return block;
  }
  return nullptr;
}
