#include "platform/win/menu.h"

#include "platform/win/error.h"
#include "platform/win/message.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

struct HMENU__ {
  struct Item {
    std::string text;
    UINT id = 0;
    UINT flags = 0;
    HMENU popup = nullptr;
    ULONG_PTR data = 0;
  };
  std::vector<Item> items;
  bool bar = false;
  // How many live menus hold this one as a popup.
  int holders = 0;
};

namespace {

std::recursive_mutex menusMutex;
std::map<HMENU, std::unique_ptr<HMENU__>>& menus() {
  static auto* table = new std::map<HMENU, std::unique_ptr<HMENU__>>;
  return *table;
}
std::uintptr_t nextHandle = 0x00100000;

pelna::PopupMenuChooser& chooser() {
  static auto* current = new pelna::PopupMenuChooser;
  return *current;
}

HMENU__* find(HMENU menu) {
  auto it = menus().find(menu);
  return it == menus().end() ? nullptr : it->second.get();
}

HMENU makeMenu(bool bar) {
  std::lock_guard lock(menusMutex);
  HMENU handle = reinterpret_cast<HMENU>(nextHandle);
  nextHandle += 4;
  auto menu = std::make_unique<HMENU__>();
  menu->bar = bar;
  menus().emplace(handle, std::move(menu));
  return handle;
}

void release(HMENU popup);

void destroy(HMENU menu) {
  std::vector<HMENU> popups;
  {
    auto it = menus().find(menu);
    if (it == menus().end()) return;
    for (auto& item : it->second->items) {
      if (item.popup) popups.push_back(item.popup);
    }
    menus().erase(it);
  }
  for (HMENU popup : popups) release(popup);
}

// A holder let go of the popup: it goes when nobody holds it any more.
void release(HMENU popup) {
  HMENU__* p = find(popup);
  if (!p) return;
  if (--p->holders <= 0) destroy(popup);
}

// The index of the item, by position or by command (searched into popups: `owner` receives the
// menu that holds it).
int locate(HMENU menu, UINT item, UINT flags, HMENU& owner) {
  HMENU__* m = find(menu);
  if (!m) return -1;
  if (flags & MF_BYPOSITION) {
    owner = menu;
    return item < m->items.size() ? static_cast<int>(item) : -1;
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    if (!m->items[i].popup && m->items[i].id == item && !(m->items[i].flags & MF_SEPARATOR)) {
      owner = menu;
      return static_cast<int>(i);
    }
  }
  for (auto& it : m->items) {
    if (!it.popup) continue;
    int found = locate(it.popup, item, flags, owner);
    if (found >= 0) return found;
  }
  return -1;
}

bool makeItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text, HMENU__::Item& item) {
  item.flags = flags & ~static_cast<UINT>(MF_BYPOSITION | MF_POPUP);
  item.text = text && !(flags & MF_SEPARATOR) ? text : "";
  if (flags & MF_POPUP) {
    HMENU popup = reinterpret_cast<HMENU>(idOrPopup);
    HMENU__* p = find(popup);
    if (!p) return false;
    item.popup = popup;
    item.id = static_cast<UINT>(idOrPopup);
    ++p->holders;
  } else {
    item.id = static_cast<UINT>(idOrPopup);
  }
  return true;
}

HMENU build(const pelna::MenuTemplate& items, bool bar) {
  HMENU menu = bar ? CreateMenu() : CreatePopupMenu();
  for (const auto& entry : items) {
    if (!entry.popup.empty() || (entry.flags & MF_POPUP)) {
      HMENU popup = build(entry.popup, false);
      AppendMenu(menu, (entry.flags & ~static_cast<UINT>(MF_POPUP)) | MF_POPUP,
                 reinterpret_cast<UINT_PTR>(popup), entry.text.c_str());
    } else {
      AppendMenu(menu, entry.flags, entry.id, entry.text.c_str());
    }
  }
  return menu;
}

}  // namespace

HMENU CreateMenu() { return makeMenu(true); }
HMENU CreatePopupMenu() { return makeMenu(false); }

BOOL DestroyMenu(HMENU menu) {
  std::lock_guard lock(menusMutex);
  if (!find(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  destroy(menu);
  return TRUE;
}

BOOL IsMenu(HMENU menu) {
  std::lock_guard lock(menusMutex);
  return find(menu) ? TRUE : FALSE;
}

HMENU LoadMenu(HINSTANCE module, UINT id) {
  auto resource = pelna::findResourceAs<pelna::MenuTemplate>(
      module ? module : pelna::currentResourceModule(), RT_MENU, id);
  if (!resource) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return build(*resource, true);
}

int GetMenuItemCount(HMENU menu) {
  std::lock_guard lock(menusMutex);
  HMENU__* m = find(menu);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return -1;
  }
  return static_cast<int>(m->items.size());
}

UINT GetMenuItemID(HMENU menu, int position) {
  std::lock_guard lock(menusMutex);
  HMENU__* m = find(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return 0xFFFFFFFF;
  const auto& item = m->items[static_cast<size_t>(position)];
  return item.popup ? 0xFFFFFFFF : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  std::lock_guard lock(menusMutex);
  HMENU__* m = find(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
  HMENU popup = m->items[static_cast<size_t>(position)].popup;
  return find(popup) ? popup : nullptr;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, item, flags, owner);
  if (index < 0) return 0;
  const std::string& text = find(owner)->items[static_cast<size_t>(index)].text;
  if (!buffer || size <= 0) return static_cast<int>(text.size());
  int length = std::min<int>(static_cast<int>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, item, flags, owner);
  if (index < 0) return 0xFFFFFFFF;
  const auto& it = find(owner)->items[static_cast<size_t>(index)];
  if (it.popup) {
    HMENU__* p = find(it.popup);
    return (it.flags & 0xFF) | MF_POPUP | (p ? static_cast<UINT>(p->items.size()) << 8 : 0);
  }
  return it.flags;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  std::lock_guard lock(menusMutex);
  HMENU__* m = find(menu);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  HMENU__::Item item;
  if (!makeItem(flags, idOrPopup, text, item)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  m->items.push_back(std::move(item));
  return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  std::lock_guard lock(menusMutex);
  HMENU owner = menu;
  size_t index = 0;
  HMENU__* m = find(menu);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (flags & MF_BYPOSITION) {
    index = position == 0xFFFFFFFF ? m->items.size() : std::min<size_t>(position, m->items.size());
  } else {
    int found = locate(menu, position, MF_BYCOMMAND, owner);
    if (found < 0) {
      owner = menu;
      index = m->items.size();
    } else {
      index = static_cast<size_t>(found);
    }
  }
  HMENU__::Item item;
  if (!makeItem(flags, idOrPopup, text, item)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  auto& items = find(owner)->items;
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, position, flags, owner);
  if (index < 0) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  HMENU__::Item item;
  if (!makeItem(flags, idOrPopup, text, item)) return FALSE;
  auto& slot = find(owner)->items[static_cast<size_t>(index)];
  HMENU old = slot.popup;
  slot = std::move(item);
  if (old) release(old);
  return TRUE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info) {
  if (!info) return FALSE;
  UINT flags = (byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  UINT type = (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) ? info->fType : MFT_STRING;
  if (type & MFT_SEPARATOR) flags |= MF_SEPARATOR;
  if (info->fMask & MIIM_STATE) flags |= info->fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
  UINT_PTR idOrPopup = (info->fMask & MIIM_ID) ? info->wID : 0;
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu) {
    flags |= MF_POPUP;
    idOrPopup = reinterpret_cast<UINT_PTR>(info->hSubMenu);
  }
  LPCSTR text = (info->fMask & (MIIM_STRING | MIIM_TYPE)) ? info->dwTypeData : nullptr;
  if (!InsertMenu(menu, item, flags, idOrPopup, text)) return FALSE;
  if (info->fMask & MIIM_DATA) {
    std::lock_guard lock(menusMutex);
    HMENU owner = nullptr;
    int index = byPosition ? static_cast<int>(std::min<UINT>(item, static_cast<UINT>(GetMenuItemCount(menu) - 1)))
                           : locate(menu, item, MF_BYCOMMAND, owner);
    if (byPosition) owner = menu;
    if (index >= 0) find(owner)->items[static_cast<size_t>(index)].data = info->dwItemData;
  }
  return TRUE;
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info) {
  if (!info) return FALSE;
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, owner);
  if (index < 0) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  const auto& it = find(owner)->items[static_cast<size_t>(index)];
  if (info->fMask & MIIM_ID) info->wID = it.id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = it.popup;
  if (info->fMask & MIIM_STATE) info->fState = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
  if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = it.flags & MF_SEPARATOR;
  if (info->fMask & MIIM_DATA) info->dwItemData = it.data;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
    if (info->dwTypeData && info->cch > 0) {
      size_t length = std::min<size_t>(it.text.size(), info->cch - 1);
      std::memcpy(info->dwTypeData, it.text.data(), length);
      info->dwTypeData[length] = '\0';
      info->cch = static_cast<UINT>(length);
    } else {
      info->cch = static_cast<UINT>(it.text.size());
    }
  }
  return TRUE;
}

BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info) {
  if (!info) return FALSE;
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, owner);
  if (index < 0) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  auto& it = find(owner)->items[static_cast<size_t>(index)];
  if (info->fMask & MIIM_ID) it.id = info->wID;
  if (info->fMask & MIIM_STATE) {
    it.flags = (it.flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED | MF_CHECKED)) |
               (info->fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
  }
  if (info->fMask & MIIM_DATA) it.data = info->dwItemData;
  if ((info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData) it.text = info->dwTypeData;
  if (info->fMask & MIIM_SUBMENU) {
    HMENU old = it.popup;
    it.popup = find(info->hSubMenu) ? info->hSubMenu : nullptr;
    if (it.popup) ++find(it.popup)->holders;
    if (old) release(old);
  }
  return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, position, flags, owner);
  if (index < 0) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  auto& items = find(owner)->items;
  HMENU popup = items[static_cast<size_t>(index)].popup;
  items.erase(items.begin() + index);
  if (HMENU__* p = find(popup)) --p->holders;
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, position, flags, owner);
  if (index < 0) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  auto& items = find(owner)->items;
  HMENU popup = items[static_cast<size_t>(index)].popup;
  items.erase(items.begin() + index);
  if (popup) release(popup);
  return TRUE;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, item, flags, owner);
  if (index < 0) return -1;
  auto& it = find(owner)->items[static_cast<size_t>(index)];
  UINT previous = it.flags & (MF_GRAYED | MF_DISABLED);
  it.flags = (it.flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) |
             (flags & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(previous);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  std::lock_guard lock(menusMutex);
  HMENU owner = nullptr;
  int index = locate(menu, item, flags, owner);
  if (index < 0) return 0xFFFFFFFF;
  auto& it = find(owner)->items[static_cast<size_t>(index)];
  DWORD previous = it.flags & MF_CHECKED;
  it.flags = (it.flags & ~static_cast<UINT>(MF_CHECKED)) | (flags & MF_CHECKED);
  return previous;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
  if (!IsMenu(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  pelna::PopupMenuChooser current;
  {
    std::lock_guard lock(menusMutex);
    current = chooser();
  }
  UINT chosen = current ? current(menu, x, y, owner) : 0;
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen && owner) PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return chosen ? TRUE : FALSE;
}

namespace pelna {

MenuTemplateItem menuCommand(UINT id, std::string text, UINT flags) {
  return MenuTemplateItem{std::move(text), id, flags, {}};
}

MenuTemplateItem menuSeparator() { return MenuTemplateItem{"", 0, MF_SEPARATOR, {}}; }

MenuTemplateItem menuPopup(std::string text, std::vector<MenuTemplateItem> items) {
  return MenuTemplateItem{std::move(text), 0, MF_POPUP, std::move(items)};
}

MenuResources::MenuResources(HMODULE module, std::vector<std::pair<UINT, MenuTemplate>> menus)
    : registration_(module, RT_MENU, entries(std::move(menus))) {}

std::vector<ResourceRegistration::Entry> MenuResources::entries(
    std::vector<std::pair<UINT, MenuTemplate>> menus) {
  std::vector<ResourceRegistration::Entry> result;
  for (auto& [id, menu] : menus) {
    result.emplace_back(id, std::make_shared<const MenuTemplate>(std::move(menu)));
  }
  return result;
}

std::vector<MenuItemView> menuItems(HMENU menu) {
  std::lock_guard lock(menusMutex);
  std::vector<MenuItemView> result;
  HMENU__* m = find(menu);
  if (!m) return result;
  for (const auto& item : m->items) {
    result.push_back(MenuItemView{item.text, item.id, item.flags | (item.popup ? UINT{MF_POPUP} : UINT{0}),
                                  find(item.popup) ? item.popup : nullptr});
  }
  return result;
}

PopupMenuChooser setPopupMenuChooser(PopupMenuChooser next) {
  std::lock_guard lock(menusMutex);
  PopupMenuChooser previous = std::move(chooser());
  chooser() = std::move(next);
  return previous;
}

}  // namespace pelna
