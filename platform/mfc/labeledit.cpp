/*
 * Runs an edit window over a label and reports its end once. The key filter, the window procedure
 * and end() reach finish() through take(), which removes the table entry, so whichever comes first
 * wins and later ones get null. abandon() takes the entry too but calls no handler.
 */
#include "platform/mfc/labeledit.h"

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>

#include <algorithm>
#include <map>

namespace pelna::mfc {

struct LabelEdit::State {
  HWND control = nullptr;
  HWND box = nullptr;
  Ended ended;
};

namespace {

// Weak pointers, so an entry does not keep alive the state of a LabelEdit already gone. The map is
// never freed, so it stays usable while statics are destroyed at exit.
std::map<HWND, std::weak_ptr<LabelEdit::State>>& edits() {
  static auto* map = new std::map<HWND, std::weak_ptr<LabelEdit::State>>;
  return *map;
}

WNDPROC editSuper = nullptr;

// Takes the state of a running edit out of the table, so that it ends exactly once.
std::shared_ptr<LabelEdit::State> take(HWND box) {
  auto it = edits().find(box);
  if (it == edits().end()) return nullptr;
  std::shared_ptr<LabelEdit::State> state = it->second.lock();
  edits().erase(it);
  return state;
}

void finish(const std::shared_ptr<LabelEdit::State>& state, bool keep) {
  if (!state) return;
  HWND box = state->box;
  // Read before the handler runs, as that may destroy the window.
  std::string text = pelna::windowText(box);
  LabelEdit::Ended ended = std::move(state->ended);
  // Cleared first, so the handler sees no active edit and may begin another; the old window then
  // goes through the local copy.
  state->box = nullptr;
  if (ended) ended(keep, text);
  if (::IsWindow(box)) {
    QWidget* widget = widgetOf(box);
    // Asked while the widget still exists; focus returns to the control only if the edit held it.
    bool focused = widget && widget->hasFocus();
    ::DestroyWindow(box);
    if (focused) ::SetFocus(state->control);
  }
}

LRESULT labelEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KILLFOCUS || message == WM_DESTROY) finish(take(window), true);
  return ::CallWindowProc(editSuper, window, message, wParam, lParam);
}

// Enter and Escape end the edit once PreTranslateMessage has let them through.
class Keys : public QObject {
 public:
  Keys(HWND box, QObject* parent) : QObject(parent), box_(box) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    finish(take(box_), key != Qt::Key_Escape);
    return true;
  }

 private:
  HWND box_;
};

}  // namespace

LabelEdit::LabelEdit() : state_(std::make_shared<State>()) {}

LabelEdit::~LabelEdit() { abandon(); }

bool LabelEdit::begin(HWND control, const QRect& label, const std::string& text, Ended ended) {
  end(true);
  // A label 20 wide gives max(60, 80) = 80, one 100 wide gives 140.
  int width = std::max(label.width() + 40, 80);
  HWND box = ::CreateWindowEx(0, WC_EDIT, text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, label.left(),
                              label.top(), width, label.height(), control, reinterpret_cast<HMENU>(1), nullptr,
                              nullptr);
  if (!box) return false;
  state_->control = control;
  state_->box = box;
  state_->ended = std::move(ended);
  edits()[box] = state_;
  WNDPROC previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtr(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&labelEditProc)));
  // Were the procedure already in place, storing it here would make it call itself without end.
  if (previous != &labelEditProc) editSuper = previous;
  if (auto* line = qobject_cast<QLineEdit*>(widgetOf(box))) {
    line->installEventFilter(new Keys(box, line));
    line->selectAll();
  }
  ::ShowWindow(box, SW_SHOW);
  ::SetFocus(box);
  return true;
}

void LabelEdit::end(bool keep) {
  if (state_->box) finish(take(state_->box), keep);
}

void LabelEdit::abandon() {
  if (!state_->box) return;
  HWND box = state_->box;
  // Taken out before DestroyWindow, so the WM_DESTROY that follows finds no entry and the handler
  // stays silent.
  take(box);
  state_->box = nullptr;
  state_->ended = nullptr;
  if (::IsWindow(box)) ::DestroyWindow(box);
}

HWND LabelEdit::box() const { return state_->box; }
bool LabelEdit::active() const { return state_->box != nullptr; }

}  // namespace pelna::mfc
