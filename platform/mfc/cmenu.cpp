/*
 * Wraps menu handles in CMenu objects and copies a menu's items into Qt menus and menu bars. The
 * members forward to the platform's menu functions on m_hMenu, so the items live behind the handle
 * and not in the wrapper. An object that took its handle through Attach destroys the menu in its
 * destructor. Wrappers from FromHandle are marked temporary, sit in one shared map and leave the
 * menu alone. On the Qt side addItems does the work, calling itself through fillQtMenu for
 * submenus.
 */
#include "platform/mfc/cmenu.h"

#include "platform/mfc/cwnd.h"

#include <QMenu>
#include <QMenuBar>

#include <map>
#include <memory>

namespace {

// Allocated once and never deleted, so the wrappers are not torn down among the static objects at
// exit.
std::map<HMENU, std::unique_ptr<CMenu>>& menuWrappers() {
  static auto* map = new std::map<HMENU, std::unique_ptr<CMenu>>;
  return *map;
}

QString itemText(const std::string& text) { return QString::fromUtf8(text); }

// Appends to the target without clearing it, so filling the same one twice doubles its items. The
// Qt items are a snapshot: a later change of the menu shows after a new fill.
void addItems(QWidget* target, HMENU menu, bool bar) {
  for (const auto& item : pelna::menuItems(menu)) {
    if (item.flags & MF_SEPARATOR) {
      if (auto* m = qobject_cast<QMenu*>(target)) m->addSeparator();
      if (auto* b = qobject_cast<QMenuBar*>(target)) b->addSeparator();
      continue;
    }
    bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
    if (item.popup) {
      // Parented to the target, so Qt deletes the submenu along with it.
      auto* sub = new QMenu(itemText(item.text), target);
      sub->setEnabled(enabled);
      pelna::mfc::fillQtMenu(sub, item.popup);
      if (auto* m = qobject_cast<QMenu*>(target)) m->addMenu(sub);
      if (auto* b = qobject_cast<QMenuBar*>(target)) b->addMenu(sub);
      continue;
    }
    auto* action = new QAction(itemText(item.text), target);
    action->setData(item.id);
    action->setEnabled(enabled);
    // Ticked items alone are made checkable; the others stay plain actions, which do not toggle
    // when chosen.
    if (item.flags & MF_CHECKED) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    target->addAction(action);
  }
  (void)bar;
}

}  // namespace

namespace pelna::mfc {

void fillQtMenu(QMenu* target, HMENU menu) { addItems(target, menu, false); }
void fillQtMenuBar(QMenuBar* target, HMENU menu) { addItems(target, menu, true); }

}  // namespace pelna::mfc

CMenu::~CMenu() {
  if (!temporary_ && m_hMenu) ::DestroyMenu(m_hMenu);
}

HMENU GetSafeHmenu(const CMenu* menu) { return menu ? menu->GetSafeHmenu() : nullptr; }

CMenu* CMenu::FromHandle(HMENU menu) {
  if (!menu || !IsMenu(menu)) return nullptr;
  // Each call first drops the wrappers whose menu no longer exists. A pointer returned earlier is
  // therefore good until the first call after its menu is destroyed, and callers should not store
  // it.
  for (auto it = menuWrappers().begin(); it != menuWrappers().end();) {
    it = IsMenu(it->first) ? std::next(it) : menuWrappers().erase(it);
  }
  auto& slot = menuWrappers()[menu];
  if (!slot) {
    slot = std::make_unique<CMenu>();
    slot->m_hMenu = menu;
    slot->temporary_ = true;
  }
  return slot.get();
}

BOOL CMenu::Attach(HMENU menu) {
  // An object that already holds a menu refuses another; Detach or DestroyMenu has to come first.
  if (m_hMenu || !IsMenu(menu)) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT id) { return Attach(::LoadMenu(nullptr, id)); }

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // Detach clears m_hMenu before the menu goes, so the destructor does not destroy the same handle
  // again.
  return ::DestroyMenu(Detach());
}

UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
// The result is a temporary wrapper owned by the map, or null when FromHandle gets no valid popup;
// callers must not delete it.
CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

int CMenu::GetMenuString(UINT item, char* buffer, int size, UINT flags) const {
  return ::GetMenuString(m_hMenu, item, buffer, size, flags);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  return ::AppendMenu(m_hMenu, flags, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  return ::InsertMenu(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  return ::ModifyMenu(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
BOOL CMenu::DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }

UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
  return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, flags));
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags) { return ::CheckMenuItem(m_hMenu, item, flags); }

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}
