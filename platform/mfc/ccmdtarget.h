#pragma once
// Command targets: commands and update-UI queries routed by id. Handlers are mapped per object
// (mapCommand, mapUpdateCommandUI, mapControlNotify); OnCmdMsg answers whether one took the id.
// A control's WM_NOTIFY reaches OnCmdMsg with its code and an AFX_NOTIFY as `extra`.

#include "platform/mfc/cobject.h"

#include <functional>
#include <map>
#include <utility>

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)
#define CN_NOTIFY 0x4E

class CCmdTarget;
class CMenu;
class CWnd;

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
};

struct NMHDR;
// What a WM_NOTIFY handler gets: the notification and the answer it may set.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// The state of one menu item, toolbar button or control being updated for command m_nID.
class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;
  CMenu* m_pSubMenu = nullptr;
  CWnd* m_pOther = nullptr;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;
  UINT m_nIndexMax = 0;

  CCmdUI() = default;
  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE);
  virtual void SetText(const char* text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  // Asks `target` for the state; with no update handler, and when asked to, the item is enabled
  // only if a command handler exists.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  // What the last update set (for items that are not menu entries or windows).
  BOOL enabled() const { return enabled_; }
  int checked() const { return checked_; }

 private:
  BOOL enabled_ = TRUE;
  int checked_ = 0;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // code CN_COMMAND (a command or a control's notification 0), CN_UPDATE_COMMAND_UI (extra is the
  // CCmdUI*), or a control notification code.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

  void BeginWaitCursor();
  void EndWaitCursor();

 protected:
  void mapCommand(UINT id, std::function<void()> handler);
  void mapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
  void mapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler);
  // A control's WM_COMMAND notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, ...).
  void mapControlNotify(UINT id, int code, std::function<void()> handler);
  // A control's WM_NOTIFY notification; the handler may set the answer (it starts as 0).
  void mapControlNotify(UINT id, int code, std::function<void(NMHDR*, LRESULT*)> handler);

 private:
  std::map<UINT, std::function<void()>> commands_;
  std::vector<std::pair<std::pair<UINT, UINT>, std::function<void(UINT)>>> ranges_;
  std::map<UINT, std::function<void(CCmdUI*)>> updates_;
  std::map<std::pair<UINT, int>, std::function<void()>> controlCommands_;
  std::map<std::pair<UINT, int>, std::function<void(NMHDR*, LRESULT*)>> notifies_;
};
