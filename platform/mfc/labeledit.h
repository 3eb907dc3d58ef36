#pragma once
// The in-place edit of an item's label in a tree or list view: an "Edit" child window of the
// control over the label. Enter, or the edit losing the focus, ends it keeping the text; Escape
// cancels it; destroying the edit window ends it with its text. Keys reach PreTranslateMessage
// first, so a window there may end the edit its own way.

#include "platform/win/window.h"

#include <functional>
#include <memory>
#include <string>

class QRect;

namespace pelna::mfc {

class LabelEdit {
 public:
  // `ended(keep, text)` is called once when the edit ends; `keep` is false for a cancelled edit.
  using Ended = std::function<void(bool keep, const std::string& text)>;

  LabelEdit();
  ~LabelEdit();
  LabelEdit(const LabelEdit&) = delete;
  LabelEdit& operator=(const LabelEdit&) = delete;

  // Opens the edit over `label` (client coordinates of `control`) with `text` selected; false
  // when the edit window cannot be made.
  bool begin(HWND control, const QRect& label, const std::string& text, Ended ended);
  // Ends a running edit: the handler runs, then the edit window goes.
  void end(bool keep);
  // Ends a running edit without telling anyone (its item is going away).
  void abandon();
  HWND box() const;
  bool active() const;

  // What a running edit keeps; shared with the edit window's table.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace pelna::mfc
