/*
 * Drives the moveable global-memory calls through a block's life: allocate, lock to get an
 * address, write, unlock, free. The lock count decides what GlobalUnlock returns, and a freed
 * handle has to fail in each later call.
 */
#include "platform/win/globalmemory.h"

#include "platform/win/error.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GlobalMemory, ABlockIsZeroFilledLockedToBeWrittenAndFreedOnce) {
  // The drop block of a dropped file: 1062 zero-filled bytes.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 1062);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 1062u);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  for (size_t i = 0; i < 1062; ++i) ASSERT_EQ(bytes[i], 0) << i;
  std::memcpy(bytes, "報告書", sizeof("報告書"));
  // FALSE means the lock count has reached zero, not that the call failed; the contents must
  // survive for the next lock to read.
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "報告書");
  // Two locks, two unlocks: the first leaves it locked.
  GlobalLock(block);
  EXPECT_TRUE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GlobalFree(block), nullptr);
  // Gone: every call refuses the handle.
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalSize(block), 0u);
}

TEST(GlobalMemory, AnEmptyBlockStillHasAnAddress) {
  // Zero bytes is still a valid request: handle and address are both non-null.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(GlobalLock(block), nullptr);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

}  // namespace
