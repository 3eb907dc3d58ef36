/*
 * Tests the registry of strings and other resources, which are looked up by module handle, kind
 * and number. Entries live as long as the object that registered them, so the tests hold tables in
 * local variables and rely on scope to withdraw them. A null handle means the calling thread's
 * current resource module or, where none is set, the program itself.
 */
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

HMODULE self() { return PELNA_THIS_MODULE(); }

TEST(Resources, TheTestProgramIsTheMainModule) { EXPECT_EQ(self(), GetModuleHandle(nullptr)); }

TEST(StringTable, LoadStringCopiesAndCountsBytes) {
  pelna::StringTable strings(self(), {{61230, "現在使用しているマスタより新しいマスタが存在します。"}, {7, "abc"}});
  char buffer[255];
  // The count leaves out the terminating NUL. A missing number gives 0, sets the last error and
  // empties the buffer.
  EXPECT_EQ(LoadString(self(), 7, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(pelna::loadString(self(), 61230), "現在使用しているマスタより新しいマスタが存在します。");
  EXPECT_EQ(LoadString(self(), 8, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(pelna::loadString(self(), 8), "");
}

TEST(StringTable, ACutNeverSplitsACharacter) {
  pelna::StringTable strings(self(), {{1, "ab報告書"}});
  char buffer[6];
  // "ab" + 報 (3 bytes) fits in 5 bytes; 告 would not.
  EXPECT_EQ(LoadString(self(), 1, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "ab報");
  char tiny[4];
  // Three bytes are left beside the NUL: after "ab" there is one, too little for a character of
  // three.
  EXPECT_EQ(LoadString(self(), 1, tiny, sizeof tiny), 2);
  EXPECT_STREQ(tiny, "ab");
}

TEST(StringTable, AWithdrawnTableTakesOnlyItsOwnEntries) {
  // Held by pointer so that it can be withdrawn before the table registered after it.
  auto first = std::make_unique<pelna::StringTable>(self(), std::initializer_list<std::pair<UINT, std::string_view>>{{1, "first"}, {2, "two"}});
  pelna::StringTable second(self(), {{1, "second"}});
  EXPECT_EQ(pelna::loadString(self(), 1), "second");
  first.reset();
  // Number 1 still comes from the later table, which had taken precedence; number 2 was in the
  // withdrawn table alone and is gone.
  EXPECT_EQ(pelna::loadString(self(), 1), "second");
  EXPECT_FALSE(pelna::hasString(self(), 2));
}

TEST(ResourceModule, ANullModuleUsesTheThreadsCurrentResourceModule) {
  // An invented number that serves purely as a lookup key. No library stands behind it, so it must
  // not reach a call that needs a loaded module.
  auto* other = reinterpret_cast<HMODULE>(0x1234);
  pelna::StringTable mine(self(), {{5, "main"}});
  pelna::StringTable theirs(other, {{5, "library"}});
  EXPECT_EQ(pelna::currentResourceModule(), nullptr);
  EXPECT_EQ(pelna::loadString(nullptr, 5), "main");
  {
    pelna::ResourceModuleScope scope(other);
    EXPECT_EQ(pelna::loadString(nullptr, 5), "library");
    char buffer[16];
    EXPECT_EQ(LoadString(nullptr, 5, buffer, sizeof buffer), 7);
    std::string onAnotherThread;
    // The scope is set for this thread alone, so a new thread still gets the program's text. join
    // comes before the check, so the string is complete when it is read.
    std::thread([&] { onAnotherThread = pelna::loadString(nullptr, 5); }).join();
    EXPECT_EQ(onAnotherThread, "main");
  }
  // The end of the scope brings back the earlier state, in which no module was set.
  EXPECT_EQ(pelna::loadString(nullptr, 5), "main");
}

TEST(Resources, OtherKindsAreKeptApartFromStrings) {
  struct Menu {
    int items;
  };
  pelna::ResourceRegistration menus(self(), RT_MENU, {{130, std::make_shared<Menu>(Menu{4})}});
  auto menu = pelna::findResourceAs<Menu>(self(), RT_MENU, 130);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->items, 4);
  // The kind is part of the key: 130 is a menu and must not turn up as a string.
  EXPECT_EQ(pelna::findResource(self(), RT_STRING, 130), nullptr);
  EXPECT_EQ(pelna::findResource(self(), RT_MENU, 131), nullptr);
}

// A program that set no resource module finds its own dialogs and bitmaps with a null handle,
// as a null instance handle means the program itself; another library's stay apart.
TEST(Resources, ANullModuleFindsTheProgramsOwnEntriesOfEveryKind) {
  auto* other = reinterpret_cast<HMODULE>(0x5678);
  const pelna::ResourceKind kinds[] = {RT_DIALOG, RT_BITMAP, RT_MENU, RT_ICON, RT_ACCELERATOR};
  for (pelna::ResourceKind kind : kinds) {
    SCOPED_TRACE(kind);
    // Both registrations end with the pass, so the same numbers can be used for the next kind.
    pelna::ResourceRegistration mine(self(), kind, {{139, std::make_shared<int>(1)}});
    pelna::ResourceRegistration theirs(other, kind, {{140, std::make_shared<int>(2)}});
    auto found = pelna::findResourceAs<int>(nullptr, kind, 139);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 1);
    // Entry 140 exists, but under the other handle. A null handle must not find it, while naming
    // that module does.
    EXPECT_EQ(pelna::findResource(nullptr, kind, 140), nullptr);
    EXPECT_NE(pelna::findResource(other, kind, 140), nullptr);
  }
}

}  // namespace
