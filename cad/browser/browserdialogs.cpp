/*
 * Builds the in-memory templates from which the browser's dialogs are created: a frame with a
 * caption and system menu, and the button row callers append to their own controls.
 */
#include "cad/browser/browserdialogs.h"

#include "cad/browser/gtcoreids.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/messagebox.h"

namespace gtcore {

pelna::DialogTemplate dialogTemplate(const char* caption, short cx, short cy, DWORD style,
                                     std::vector<pelna::DialogItemTemplate> items) {
  pelna::DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | style;
  dialog.cx = cx;
  dialog.cy = cy;
  dialog.caption = caption;
  dialog.fontName = "ＭＳ Ｐゴシック";
  dialog.pointSize = 9;
  dialog.items = std::move(items);
  return dialog;
}

// The buttons stand 52 units apart, 48 wide with a gap of 4: from x = 74 they start at 74, 126 and
// 178, and the row ends at 226.
std::vector<pelna::DialogItemTemplate> okCancelHelp(short x, short y, const char* ok) {
  constexpr DWORD BUTTON = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  return {
      {WC_BUTTON, ok, IDOK, BUTTON | BS_DEFPUSHBUTTON, 0, x, y, 48, 14},
      {WC_BUTTON, "キャンセル", IDCANCEL, BUTTON, 0, static_cast<short>(x + 52), y, 48, 14},
      {WC_BUTTON, "ヘルプ", static_cast<int>(ID_HELP), BUTTON, 0, static_cast<short>(x + 104), y, 48, 14},
  };
}

}  // namespace gtcore
