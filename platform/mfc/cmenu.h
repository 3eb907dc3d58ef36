#pragma once
// CMenu over the platform's menu handles, and the Qt menus that show them.

#include "platform/mfc/cobject.h"
#include "platform/win/menu.h"

class QMenu;
class QMenuBar;

class CMenu : public CObject {
 public:
  HMENU m_hMenu = nullptr;

  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  static CMenu* FromHandle(HMENU menu);
  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }
  BOOL Attach(HMENU menu);
  HMENU Detach();

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();

  UINT GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;
  CMenu* GetSubMenu(int position) const;
  int GetMenuString(UINT item, char* buffer, int size, UINT flags) const;
  UINT GetMenuState(UINT item, UINT flags) const;
  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
  BOOL RemoveMenu(UINT position, UINT flags);
  BOOL DeleteMenu(UINT position, UINT flags);
  UINT EnableMenuItem(UINT item, UINT flags);
  UINT CheckMenuItem(UINT item, UINT flags);
  BOOL TrackPopupMenu(UINT flags, int x, int y, class CWnd* owner, LPCRECT rect = nullptr);

 private:
  bool temporary_ = false;
};

// Null for a null menu object: the member cannot be called through a null pointer.
HMENU GetSafeHmenu(const CMenu* menu);

namespace pelna::mfc {

// Fills `target` with the items of `menu` (actions carry their command id as data).
void fillQtMenu(QMenu* target, HMENU menu);
void fillQtMenuBar(QMenuBar* target, HMENU menu);

}  // namespace pelna::mfc
