/*
 * Exercises menus as lists of items that can nest: loading from a module's resource, editing,
 * sharing popups and tracking. An item is addressed either by its position in one menu or by its
 * command id, and the flag passed with the number decides which. Destroying a menu takes its
 * popups along, unless another menu still holds them or they were removed first.
 */
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A namespace-scope object, so the menu is in place before the tests run. Menu 24676 has one popup
// with four entries: a command, a separator, a nested popup and a greyed command.
pelna::MenuResources menus(
    PELNA_THIS_MODULE(),
    {{24676, {pelna::menuPopup("編集(&E)", {pelna::menuCommand(24680, "元に戻す(&U)\tCtrl+Z"),
                                           pelna::menuSeparator(),
                                           pelna::menuPopup("設定(&M)", {pelna::menuCommand(24587, "環境設定(&E)")}),
                                           pelna::menuCommand(24682, "ファイル登録(&I)", MF_GRAYED)})}}});

std::string text(HMENU menu, UINT item, UINT flags) {
  // Starts zeroed, so if nothing is written the result is an empty string.
  char buffer[128] = {};
  GetMenuString(menu, item, buffer, sizeof buffer, flags);
  return buffer;
}

TEST(Menu, LoadsAModulesResourceWithPopupsByPositionAndByCommand) {
  HMENU bar = LoadMenu(PELNA_THIS_MODULE(), 24676);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 1);
  // An item that opens a popup has no command id to report and gives all ones, whereas the
  // separator below gives 0.
  EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);
  HMENU edit = GetSubMenu(bar, 0);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(text(bar, 0, MF_BYPOSITION), "編集(&E)");
  EXPECT_EQ(GetMenuItemCount(edit), 4);
  EXPECT_EQ(GetMenuItemID(edit, 0), 24680u);
  EXPECT_EQ(GetMenuItemID(edit, 1), 0u);
  EXPECT_TRUE(GetMenuState(edit, 1, MF_BYPOSITION) & MF_SEPARATOR);
  // By command the search goes into popups.
  EXPECT_EQ(text(bar, 24587, MF_BYCOMMAND), "環境設定(&E)");
  EXPECT_TRUE(GetMenuState(bar, 24682, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, 4711, MF_BYCOMMAND), 0xFFFFFFFFu);

  MENUITEMINFO info{};
  // cbSize must be set before the call, and fMask selects which fields are read or filled.
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_SUBMENU;
  ASSERT_TRUE(GetMenuItemInfo(bar, 0, TRUE, &info));
  EXPECT_EQ(info.hSubMenu, edit);
  // A popup item's id is its popup's handle value, which fits in 32 bits.
  EXPECT_EQ(info.wID, static_cast<UINT>(reinterpret_cast<UINT_PTR>(edit)));
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(edit) >> 32, 0u);
  DestroyMenu(bar);
  EXPECT_FALSE(IsMenu(edit));

  EXPECT_EQ(LoadMenu(PELNA_THIS_MODULE(), 4711), nullptr);
}

TEST(Menu, InsertRemoveAndItemInfo) {
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 100, "a");
  AppendMenu(popup, MF_STRING, 300, "c");
  // Position 1 puts 200 before 300; the next call inserts before the item whose command is 300.
  // The order becomes 100, 200, 250, 300.
  InsertMenu(popup, 1, MF_BYPOSITION | MF_STRING, 200, "b");
  InsertMenu(popup, 300, MF_BYCOMMAND | MF_STRING, 250, "b2");
  ASSERT_EQ(GetMenuItemCount(popup), 4);
  EXPECT_EQ(GetMenuItemID(popup, 1), 200u);
  EXPECT_EQ(GetMenuItemID(popup, 2), 250u);

  MENUITEMINFO info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_STRING | MIIM_DATA;
  info.wID = 150;
  // dwTypeData is a pointer to writable characters, so the label is a string variable and not a
  // literal.
  std::string label = "a2";
  info.dwTypeData = label.data();
  info.dwItemData = 77;
  // TRUE makes the 1 a position: 100, 150, 200, 250, 300. The later lookup passes FALSE, so its
  // 150 is a command id.
  ASSERT_TRUE(InsertMenuItem(popup, 1, TRUE, &info));
  EXPECT_EQ(GetMenuItemID(popup, 1), 150u);
  MENUITEMINFO read{};
  read.cbSize = sizeof read;
  read.fMask = MIIM_DATA;
  GetMenuItemInfo(popup, 150, FALSE, &read);
  EXPECT_EQ(read.dwItemData, 77u);

  EXPECT_TRUE(RemoveMenu(popup, 200, MF_BYCOMMAND));
  EXPECT_FALSE(RemoveMenu(popup, 200, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(popup), 4);
  // The return value is the state before the call: enabled first, then the grey just set. A
  // missing item gives -1.
  EXPECT_EQ(EnableMenuItem(popup, 100, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(popup, 100, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(popup, 999, MF_BYCOMMAND | MF_GRAYED), -1);
  DestroyMenu(popup);
  EXPECT_FALSE(DestroyMenu(popup));
}

TEST(Menu, APopupSharedByTwoMenusLivesUntilTheLastOneGoes) {
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 1, "x");
  HMENU first = CreateMenu();
  HMENU second = CreateMenu();
  AppendMenu(first, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "P");
  AppendMenu(second, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "P");
  DestroyMenu(first);
  // The second menu still holds the popup, so destroying the first must not take it.
  EXPECT_TRUE(IsMenu(popup));
  EXPECT_EQ(GetSubMenu(second, 0), popup);
  DestroyMenu(second);
  EXPECT_FALSE(IsMenu(popup));

  // A popup taken out with RemoveMenu survives the menu that held it.
  HMENU held = CreatePopupMenu();
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(held), "H");
  RemoveMenu(bar, 0, MF_BYPOSITION);
  DestroyMenu(bar);
  EXPECT_TRUE(IsMenu(held));
  // DeleteMenu destroys it.
  HMENU other = CreateMenu();
  AppendMenu(other, MF_POPUP, reinterpret_cast<UINT_PTR>(held), "H");
  DeleteMenu(other, 0, MF_BYPOSITION);
  EXPECT_FALSE(IsMenu(held));
  DestroyMenu(other);
}

TEST(Menu, TrackPopupMenuAsksTheChooser) {
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 32849, "保存");
  HMENU asked = nullptr;
  // The chooser is shared state: the call hands back the earlier one, which is restored at the end
  // so that other tests are unaffected.
  auto previous = pelna::setPopupMenuChooser([&](HMENU menu, int x, int y, HWND) -> UINT {
    asked = menu;
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    return 32849;
  });
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, 10, 20, 0, nullptr, nullptr), 32849);
  EXPECT_EQ(asked, popup);
  pelna::setPopupMenuChooser(nullptr);
  // With no chooser there is nobody to pick an item, so the call returns 0, the same as no choice.
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 20, 0, nullptr, nullptr), 0);
  pelna::setPopupMenuChooser(previous);
  DestroyMenu(popup);
}

}  // namespace
