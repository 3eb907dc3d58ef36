/*
 * Routes commands, update queries and control notifications to the handlers mapped in each target.
 * CCmdUI::DoUpdate sends a query through OnCmdMsg, whose handler calls back into the CCmdUI to
 * change the menu item or window. OnCmdMsg returns TRUE once a handler took the message, and with
 * handlerInfo given it only reports who would take it, running nothing.
 */
#include "platform/mfc/ccmdtarget.h"

#include "platform/mfc/cmenu.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/waitcursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

void CCmdUI::Enable(BOOL on) {
  enabled_ = on;
  if (m_pMenu && m_pMenu->m_hMenu) {
    ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  } else if (m_pOther && m_pOther->GetSafeHwnd()) {
    m_pOther->EnableWindow(on);
  }
  // Set for either value of `on` and even without a menu or window, as DoUpdate reads it to learn
  // whether a handler decided.
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
  checked_ = check;
  if (m_pMenu && m_pMenu->m_hMenu) {
    ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
  } else if (m_pOther && m_pOther->GetSafeHwnd()) {
    m_pOther->SendMessage(0x00F1 /* BM_SETCHECK */, static_cast<WPARAM>(check), 0);
  }
}

void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(const char* text) {
  if (m_pMenu && m_pMenu->m_hMenu) {
    MENUITEMINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    // dwTypeData wants a writable pointer, so the text goes through a local copy; null becomes an
    // empty text.
    std::string copy = text ? text : "";
    info.dwTypeData = copy.data();
    ::SetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &info);
  } else if (m_pOther && m_pOther->GetSafeHwnd()) {
    m_pOther->SetWindowText(text);
  }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target) return FALSE;
  // Cleared first, so that a decision from an earlier update does not count for this one.
  m_bEnableChanged = FALSE;
  BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  if (disableIfNoHandler && !m_bEnableChanged) {
    // An item that no update handler enabled or disabled is enabled exactly when some target
    // runs the command, also when a handler looked at it and left it alone.
    AFX_CMDHANDLERINFO info{nullptr};
    // The non-null info makes this a mere question: the command is looked up but not run.
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return handled;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  if (code == CN_UPDATE_COMMAND_UI) {
    auto it = updates_.find(id);
    if (it == updates_.end() || !extra) return FALSE;
    if (handlerInfo) {
      handlerInfo->pTarget = this;
      return TRUE;
    }
    auto* ui = static_cast<CCmdUI*>(extra);
    // Reset before the handler runs; if it calls ContinueRouting(), the result is FALSE and the
    // caller can ask another target.
    ui->m_bContinueRouting = FALSE;
    it->second(ui);
    return ui->m_bContinueRouting ? FALSE : TRUE;
  }
  if (code == CN_COMMAND) {
    if (auto it = commands_.find(id); it != commands_.end()) {
      if (handlerInfo) {
        handlerInfo->pTarget = this;
        return TRUE;
      }
      it->second();
      return TRUE;
    }
    // Reached only when no handler is mapped to the exact id. Both ends belong to the range, and
    // where ranges overlap the one mapped first wins.
    for (auto& [range, handler] : ranges_) {
      if (id >= range.first && id <= range.second) {
        if (handlerInfo) {
          handlerInfo->pTarget = this;
          return TRUE;
        }
        handler(id);
        return TRUE;
      }
    }
  }
  if (auto it = controlCommands_.find({id, code}); it != controlCommands_.end()) {
    if (handlerInfo) {
      handlerInfo->pTarget = this;
      return TRUE;
    }
    it->second();
    return TRUE;
  }
  if (auto it = notifies_.find({id, code}); it != notifies_.end()) {
    auto* notify = static_cast<AFX_NOTIFY*>(extra);
    if (!notify) return FALSE;
    if (handlerInfo) {
      handlerInfo->pTarget = this;
      return TRUE;
    }
    LRESULT ignored = 0;
    // The handler can write its answer without a null check, even when the sender wants none.
    LRESULT* result = notify->pResult ? notify->pResult : &ignored;
    *result = 0;
    it->second(notify->pNMHDR, result);
    return TRUE;
  }
  return FALSE;
}

void CCmdTarget::BeginWaitCursor() { pelna::mfc::beginWaitCursor(); }
void CCmdTarget::EndWaitCursor() { pelna::mfc::endWaitCursor(); }

// Mapping an id again replaces its earlier handler.
void CCmdTarget::mapCommand(UINT id, std::function<void()> handler) { commands_[id] = std::move(handler); }

void CCmdTarget::mapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
  ranges_.push_back({{first, last}, std::move(handler)});
}

void CCmdTarget::mapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler) {
  updates_[id] = std::move(handler);
}

void CCmdTarget::mapControlNotify(UINT id, int code, std::function<void()> handler) {
  // Code 0, such as BN_CLICKED, equals CN_COMMAND, so the handler goes where OnCmdMsg looks first
  // for commands.
  if (code == CN_COMMAND) {
    commands_[id] = std::move(handler);
  } else {
    controlCommands_[{id, code}] = std::move(handler);
  }
}

void CCmdTarget::mapControlNotify(UINT id, int code, std::function<void(NMHDR*, LRESULT*)> handler) {
  notifies_[{id, code}] = std::move(handler);
}
