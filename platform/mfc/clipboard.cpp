/*
 * Passes text between global memory blocks and the desktop clipboard, behind one open flag that
 * the whole program shares. A caller opens, then empties, sets or fetches, then closes; the calls
 * in between fail while the flag is down. The desktop clipboard is touched only inside runOnGui,
 * and a mutex guards the flag and the two blocks held here.
 */
#include "platform/mfc/clipboard.h"

#include "platform/mfc/widgetpeer.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>
#include <mutex>
#include <string>

namespace {

struct ClipboardState {
  bool open = false;
  // Blocks handed to or fetched from the clipboard, freed when it is emptied or closed.
  HGLOBAL given = nullptr;
  HGLOBAL fetched = nullptr;
};

std::mutex clipboardMutex;
ClipboardState& state() {
  static ClipboardState s;
  return s;
}

void release(HGLOBAL& block) {
  if (block) GlobalFree(block);
  block = nullptr;
}

std::string desktopText() {
  std::string text;
  // The lambda writes to a local by reference, so runOnGui has to finish it before returning.
  pelna::mfc::runOnGui([&] {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) text = clipboard->text().toStdString();
  });
  return text;
}

bool hasDesktopText() {
  bool has = false;
  pelna::mfc::runOnGui([&] {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) has = !clipboard->text().isEmpty();
  });
  return has;
}

}  // namespace

BOOL OpenClipboard(HWND) {
  if (!pelna::mfc::hasGui()) return FALSE;
  std::lock_guard lock(clipboardMutex);
  if (state().open) return FALSE;
  state().open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  std::lock_guard lock(clipboardMutex);
  if (!state().open) return FALSE;
  state().open = false;
  // Closing ends only the fetched block; the given one is held until another replaces it or the
  // clipboard is emptied.
  release(state().fetched);
  return TRUE;
}

BOOL EmptyClipboard() {
  std::lock_guard lock(clipboardMutex);
  if (!state().open) return FALSE;
  release(state().given);
  release(state().fetched);
  pelna::mfc::runOnGui([] {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
  });
  return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
  std::lock_guard lock(clipboardMutex);
  if (!state().open || format != CF_TEXT || !data) return nullptr;
  auto* bytes = static_cast<const char*>(GlobalLock(data));
  if (!bytes) return nullptr;
  // The text ends at its zero or at the end of the block.
  std::string text(bytes, strnlen(bytes, GlobalSize(data)));
  GlobalUnlock(data);
  pelna::mfc::runOnGui([&] {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromUtf8(text));
  });
  // Setting the same block twice must not free it, since it stays the one held.
  if (state().given != data) release(state().given);
  state().given = data;
  return data;
}

HGLOBAL GetClipboardData(UINT format) {
  std::lock_guard lock(clipboardMutex);
  if (!state().open || format != CF_TEXT || !hasDesktopText()) return nullptr;
  std::string text = desktopText();
  // Fetching again frees the earlier block, so a caller copies the text out before the next fetch
  // or the close.
  release(state().fetched);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block) return nullptr;
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  state().fetched = block;
  return block;
}

// Needs no open clipboard; hasGui comes first so that runOnGui is not reached without a user
// interface.
BOOL IsClipboardFormatAvailable(UINT format) { return format == CF_TEXT && pelna::mfc::hasGui() && hasDesktopText(); }
