#pragma once
// Global memory blocks: the movable blocks that hand data over with the clipboard and with
// dropped-file messages. A block is locked to reach its bytes.

#include "platform/win/types.h"

#include <cstddef>

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

// A block of `bytes` bytes (zero-filled with GMEM_ZEROINIT); null when none can be made.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's bytes; null for a handle that is no block.
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
// Null once freed; the handle itself when it is no block.
HGLOBAL GlobalFree(HGLOBAL block);
