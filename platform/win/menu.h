#pragma once
// Menus as data. A menu handle stays valid until DestroyMenu; handle values are small numbers, so
// that the id of a popup item (its popup's handle value) fits an unsigned int. A popup may be held
// by several menus: destroying one menu destroys only the popups that no other live menu holds.
// Menu resources are registered per module under RT_MENU as a pelna::MenuTemplate.

#include "platform/win/resource.h"
#include "platform/win/window.h"

#include <functional>
#include <string>
#include <vector>

#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_DEFAULT 0x00001000L
#define MF_HILITE 0x00000080L

#define MFT_STRING MF_STRING
#define MFT_SEPARATOR MF_SEPARATOR
#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_ENABLED MF_ENABLED
#define MFS_DEFAULT MF_DEFAULT

#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_HORIZONTAL 0x0000L
#define TPM_VERTICAL 0x0040L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_MENU_ITEM_NOT_FOUND 1456L

using ULONG_PTR = std::uintptr_t;

struct MENUITEMINFO {
  UINT cbSize;
  UINT fMask;
  UINT fType;
  UINT fState;
  UINT wID;
  HMENU hSubMenu;
  HBITMAP hbmpChecked;
  HBITMAP hbmpUnchecked;
  ULONG_PTR dwItemData;
  LPSTR dwTypeData;
  UINT cch;
  HBITMAP hbmpItem;
};
using LPMENUITEMINFO = MENUITEMINFO*;
using LPCMENUITEMINFO = const MENUITEMINFO*;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// The menu resource `id` of `module` (null: the calling thread's current resource module), as a
// new menu bar whose popups are new menus. Null (ERROR_RESOURCE_NAME_NOT_FOUND) when missing.
HMENU LoadMenu(HINSTANCE module, UINT id);

int GetMenuItemCount(HMENU menu);
// The command id of the item at `position`; 0xFFFFFFFF for a popup item or a bad position.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

// With MF_POPUP, `idOrPopup` is the popup's handle.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info);
BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info);
BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info);
// Takes the item out; its popup is kept.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// Takes the item out and destroys its popup unless another menu holds it.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Answers the previous state (MF_ENABLED/MF_GRAYED/MF_DISABLED), -1 when the item is missing.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);

HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
BOOL DrawMenuBar(HWND window);
// The window menu of a window with WS_SYSMENU, made on the first call with its close item
// (SC_CLOSE); items the caller appends send WM_SYSCOMMAND with their ids when chosen. `revert`
// drops the window's changed menu and answers null. Shown by Alt+Space in the window.
HMENU GetSystemMenu(HWND window, BOOL revert);

// Shows the popup through the installed chooser. With TPM_RETURNCMD answers the chosen id (0 for
// none); otherwise posts WM_COMMAND with the chosen id to `owner` and answers whether one was
// chosen. Without a chooser nothing is chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    LPCRECT rect);

namespace pelna {

// One item of a menu resource: a command (id, text), a separator, or a popup with items.
struct MenuTemplateItem {
  std::string text;
  UINT id = 0;
  UINT flags = MF_STRING;
  std::vector<MenuTemplateItem> popup;
};
using MenuTemplate = std::vector<MenuTemplateItem>;

MenuTemplateItem menuCommand(UINT id, std::string text, UINT flags = MF_STRING);
MenuTemplateItem menuSeparator();
MenuTemplateItem menuPopup(std::string text, std::vector<MenuTemplateItem> items);

// A library's menu resources: `static pelna::MenuResources menus(PELNA_THIS_MODULE(), {...});`
class MenuResources {
 public:
  MenuResources(HMODULE module, std::vector<std::pair<UINT, MenuTemplate>> menus);

 private:
  static std::vector<ResourceRegistration::Entry> entries(
      std::vector<std::pair<UINT, MenuTemplate>> menus);
  ResourceRegistration registration_;
};

// One item as a user-interface layer shows it.
struct MenuItemView {
  std::string text;
  UINT id = 0;
  UINT flags = 0;
  HMENU popup = nullptr;
};
std::vector<MenuItemView> menuItems(HMENU menu);

// The window menu GetSystemMenu made for `window`; null when none was asked for.
HMENU madeWindowMenu(HWND window);

// Answers the command that the user picks from `menu` at (x, y) owned by `owner`, 0 for none.
using PopupMenuChooser = std::function<UINT(HMENU menu, int x, int y, HWND owner)>;
PopupMenuChooser setPopupMenuChooser(PopupMenuChooser chooser);

}  // namespace pelna
