/*
 * Puts toolbars and status bars on Qt widgets behind window handles. Two window classes are
 * registered during static initialization; Create names one of them, and barProc then answers the
 * messages sent to that window. A toolbar keeps its ids, styles and place widths in arrays that
 * run parallel to the QAction list of its widget, so one index must mean the same button in both.
 * SetButtons builds that list and comes before the calls that take an index. Clicks travel from
 * the action to the owning frame as WM_COMMAND, arrow presses as TBN_DROPDOWN, and the pointer's
 * moves through the hit test to the frame's message pane.
 */
#include "platform/mfc/ccontrolbar.h"

#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"

#include "platform/mfc/icontheme.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/text/cp932.h"
#include "platform/win/resource.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QSinglePointEvent>
#include <QToolTip>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

const char* const toolbarClass = "ToolbarWindow32";
const char* const statusClass = "msctls_statusbar32";

// Tool tips and prompts of the buttons come from the bar's hit test.
class ToolTipFilter : public QObject {
 public:
  explicit ToolTipFilter(QToolBar* bar) : QObject(bar), bar_(bar) {}

  // The toolbar object is looked up from the window at each event instead of being stored, so
  // events that come when no CToolBar is attached pass through untouched.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    auto* toolbar = bar_ ? dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(pelna::mfc::windowOf(bar_))) : nullptr;
    if (!widget || !toolbar) return false;
    switch (event->type()) {
      case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        // The filter watches the bar and its buttons, and each reports positions in its own
        // coordinates. The hit test works in those of the bar: 5 pixels into a button that starts
        // at 40 becomes 45.
        QPoint p = widget->mapTo(bar_, help->pos());
        TOOLINFO info;
        INT_PTR hit = toolbar->OnToolHitTest(CPoint(p.x(), p.y()), &info);
        // A string without a second line gives an empty tip, which hides whatever tip is still
        // open instead of showing an empty box.
        if ((toolbar->GetBarStyle() & CBRS_TOOLTIPS) && hit != -1 && !info.text.empty()) {
          QToolTip::showText(help->globalPos(), QString::fromUtf8(info.text), widget);
        } else {
          QToolTip::hideText();
        }
        // Swallows the event so that Qt does not go on to show the tip text of the action itself.
        return true;
      }
      case QEvent::Enter:
      case QEvent::MouseMove:
      case QEvent::HoverMove: {
        // Prompts follow the cursor only on a fly-by bar.
        if (!(toolbar->GetBarStyle() & CBRS_FLYBY)) return false;
        // Enter, mouse move and hover move events all derive from QSinglePointEvent, so one cast
        // serves the three cases.
        QPoint p = widget->mapTo(bar_, static_cast<QSinglePointEvent*>(event)->position().toPoint());
        // Between two buttons the hit is -1, which brings back the idle prompt. The event is
        // passed on afterwards, as the button still needs it to draw itself under the pointer.
        toolbar->SetStatusText(toolbar->OnToolHitTest(CPoint(p.x(), p.y()), nullptr));
        return false;
      }
      default:
        return false;
    }
  }

  void watch(QWidget* widget) {
    // With this attribute Qt sends hover moves while no mouse button is down, even if the widget
    // does not track the mouse.
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
  }

 private:
  // Becomes null once the bar is destroyed; eventFilter then lets everything through.
  QPointer<QWidget> bar_;
};

// The filter is a child of the bar, so the bar deletes it, and SetButtons finds it again among the
// children to let it watch new buttons.
QWidget* makeToolBar(HWND, const CREATESTRUCT&, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  (new ToolTipFilter(bar))->watch(bar);
  bar->setMovable(false);
  bar->setFloatable(false);
  // Text alone until showImages finds a picture for at least one button.
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return bar;
}

// Starts with an empty layout that SetIndicators fills; pane() reads the labels back from it by
// position.
QWidget* makeStatusBar(HWND, const CREATESTRUCT&, QWidget* parent) {
  auto* bar = new QWidget(parent);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  bar->setAutoFillBackground(true);
  return bar;
}

// The extended style is kept on the widget itself. A bar that was not given one reads as 0.
const char* const exStyleProperty = "pelna.toolbarExStyle";

// Separators carry no data, which reads as 0, so they are skipped before the ids are compared.
// With a repeated id the first button wins.
QAction* actionOf(QToolBar* bar, UINT id) {
  for (QAction* action : bar->actions()) {
    if (!action->isSeparator() && action->data().toUInt() == id) return action;
  }
  return nullptr;
}

// Serves both window classes. For a status bar the cast to QToolBar gives null, so the toolbar
// messages answer 0 there. In the button messages wParam is a command id, not an index.
LRESULT barProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
  switch (message) {
    case TB_SETEXTENDEDSTYLE: {
      if (!bar) return 0;
      auto previous = static_cast<LRESULT>(bar->property(exStyleProperty).toUInt());
      bar->setProperty(exStyleProperty, static_cast<uint>(lParam));
      return previous;
    }
    case TB_GETEXTENDEDSTYLE:
      return bar ? static_cast<LRESULT>(bar->property(exStyleProperty).toUInt()) : 0;
    case TB_ENABLEBUTTON: {
      QAction* action = bar ? actionOf(bar, static_cast<UINT>(wParam)) : nullptr;
      if (!action) return FALSE;
      // The low word of lParam holds the state, as CToolBarCtrl::EnableButton packs it.
      action->setEnabled(LOWORD(lParam) != 0);
      return TRUE;
    }
    case TB_ISBUTTONENABLED: {
      QAction* action = bar ? actionOf(bar, static_cast<UINT>(wParam)) : nullptr;
      return action && action->isEnabled() ? TRUE : FALSE;
    }
    case TB_GETRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      QAction* action = bar ? actionOf(bar, static_cast<UINT>(wParam)) : nullptr;
      if (!rect || !action) return FALSE;
      // A RECT ends one past the last pixel while QRect::right() is the last pixel itself, so the
      // edges are built from the size: a button at 10 that is 20 wide has right() 29, but the RECT
      // needs 30.
      QRect r = bar->actionGeometry(action);
      *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
      return TRUE;
    }
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// The frame that gets a toolbar's commands and notifications, also when the bar sits in a rebar.
HWND barOwner(HWND bar) {
  // Climbs over each parent that is itself a child window and stops at the first that is not. The
  // result is null when the chain ends before one is found.
  HWND owner = ::GetParent(bar);
  while (owner && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
  return owner;
}

// A press on a drop-down button's arrow becomes TBN_DROPDOWN; the frame shows what it drops down.
class DropDownFilter : public QObject {
 public:
  // Owned by the button and gone with it. The id is fixed here, when SetButtonStyle makes the
  // filter.
  DropDownFilter(HWND bar, UINT id, QToolButton* button) : QObject(button), bar_(bar), id_(id) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* button = qobject_cast<QToolButton*>(object);
    if (!button || event->type() != QEvent::MouseButtonPress) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Any other press goes on to the button, whose action then sends the ordinary command.
    if (mouse->button() != Qt::LeftButton || !onArrow(button, mouse->position().toPoint())) return false;
    QRect r(button->mapTo(button->parentWidget(), QPoint(0, 0)), button->size());
    // Zeroed so that the fields not set below hold null or 0. It may live on the stack because
    // SendMessage returns only after the frame has handled it.
    NMTOOLBAR notify{};
    notify.hdr = NMHDR{bar_, static_cast<UINT_PTR>(::GetDlgCtrlID(bar_)), TBN_DROPDOWN};
    notify.iItem = static_cast<int>(id_);
    notify.tbButton.idCommand = static_cast<int>(id_);
    notify.tbButton.fsStyle = TBSTYLE_DROPDOWN;
    notify.rcButton = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    ::SendMessage(barOwner(bar_), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
    // The press ends here: Qt neither opens the button's empty menu nor triggers the command.
    return true;
  }

 private:
  // An instant-popup button is all arrow. Otherwise the style is asked where it draws the arrow
  // part, so the test matches the look of the current desktop style.
  static bool onArrow(QToolButton* button, QPoint point) {
    if (button->popupMode() == QToolButton::InstantPopup) return true;
    // Filled by hand because QToolButton's own initStyleOption is protected. The features must
    // name the menu, or the style reserves no room for an arrow.
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    return button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button).contains(point);
  }

  HWND bar_;
  UINT id_;
};

// The one static object registers both classes before a bar can be created by name in the running
// program.
struct ControlBarRegistration {
  ControlBarRegistration() {
    pelna::mfc::registerWindowClass(toolbarClass, barProc, makeToolBar);
    pelna::mfc::registerWindowClass(statusClass, barProc, makeStatusBar);
  }
} controlBarRegistration;

// Gives null for an index out of range, a window without a widget or layout, and an item that is
// no label, so callers need just this one check.
QLabel* pane(HWND window, int index) {
  QWidget* bar = pelna::mfc::widgetOf(window);
  if (!bar || !bar->layout() || index < 0 || index >= bar->layout()->count()) return nullptr;
  return qobject_cast<QLabel*>(bar->layout()->itemAt(index)->widget());
}

}  // namespace

void CControlBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  UpdateDialogControls(static_cast<CCmdTarget*>(target), disableIfNoHandler);
}

namespace {

// The state of one toolbar button.
class ButtonCmdUI : public CCmdUI {
 public:
  explicit ButtonCmdUI(QAction* action) : action_(action) {}
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    if (action_) action_->setEnabled(on != FALSE);
  }
  void SetCheck(int check) override {
    CCmdUI::SetCheck(check);
    if (action_) {
      // Qt ignores setChecked on an action that is not checkable. Buttons whose handlers do not
      // call SetCheck stay plain push buttons.
      action_->setCheckable(true);
      action_->setChecked(check != 0);
    }
  }
  // A handler shared with a menu item may set that item's text; the button keeps its own label.
  void SetText(const char*) override {}

 private:
  // An update handler may rebuild the bar; the pointer is then null and the calls reach just the
  // base class.
  QPointer<QAction> action_;
};

}  // namespace

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(m_hWnd));
  if (!bar || !target) return;
  const auto actions = bar->actions();
  // Bounded by both the actions and the id array, whose size is read again on each pass, as a
  // handler run by DoUpdate could change the buttons.
  for (int i = 0; i < actions.size() && i < buttonCount(); ++i) {
    UINT id = ids_[static_cast<size_t>(i)];
    // The style has to be tested besides the id, since a place made by SetButtonInfo keeps an id
    // that is not 0.
    if (id == ID_SEPARATOR || (styles_[static_cast<size_t>(i)] & TBBS_SEPARATOR)) continue;
    ButtonCmdUI state(actions[i]);
    state.m_nID = id;
    state.m_nIndex = static_cast<UINT>(i);
    state.m_nIndexMax = static_cast<UINT>(buttonCount());
    state.DoUpdate(static_cast<CCmdTarget*>(target), disableIfNoHandler);
  }
}

// Leaves no pointer to a dead bar behind, which a new bar at the same address could be mistaken
// for. The record belongs to the calling thread.
CControlBar::~CControlBar() {
  if (lastStatus().bar == this) lastStatus() = LastStatus{};
}

CControlBar::LastStatus& CControlBar::lastStatus() {
  thread_local LastStatus last;
  return last;
}

INT_PTR CControlBar::OnToolHitTest(CPoint point, TOOLINFO* info) const { return CWnd::OnToolHitTest(point, info); }

namespace {

// The frame whose message pane shows a bar's prompts.
HWND promptWindow(const CWnd& bar) {
  // The main window comes first, even if the bar sits in another top-level window; that window
  // serves when there is no main window. The result can be null.
  if (CWnd* main = AfxGetMainWnd()) return main->m_hWnd;
  CWnd* top = bar.GetTopLevelParent();
  return top ? top->m_hWnd : nullptr;
}

}  // namespace

BOOL CControlBar::SetStatusText(INT_PTR hit) {
  if (hit == -1) {
    // The idle prompt is asked for only by a bar that shows a prompt itself, so leaving one bar
    // does not wipe the text another has set.
    if (statusShown_) {
      ::SendMessage(promptWindow(*this), WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
      statusShown_ = false;
      KillTimer(AFX_TIMER_ID_STATUS);
    }
    lastStatus().id = -1;
    return TRUE;
  }
  // Moves within one button send nothing new. The shared record is checked too: if another bar has
  // set its prompt meanwhile, this one is sent again.
  if (statusShown_ && lastStatus().bar == this && lastStatus().id == hit) return TRUE;
  std::string text = commandString(static_cast<UINT>(hit));
  // The prompt is the part before the first line break, or the whole string if there is none:
  // "Open file\nOpen" shows "Open file".
  text = std::string(cp932::truncate(text.substr(0, text.find('\n')), AFX_TOOLTEXT_MAX));
  ::SendMessage(promptWindow(*this), WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  statusShown_ = true;
  lastStatus() = LastStatus{this, hit};
  // Leaving the bar is not among the events the filter handles, so OnTimer checks five times a
  // second whether the pointer is still there.
  SetTimer(AFX_TIMER_ID_STATUS, 200, nullptr);
  return TRUE;
}

void CControlBar::OnTimer(UINT_PTR id) {
  if (id != AFX_TIMER_ID_STATUS) return CWnd::OnTimer(id);
  bool inside = false;
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([&] {
    if (QWidget* widget = pelna::mfc::widgetOf(window)) inside = widget->underMouse();
  });
  // Clears the prompt and, through SetStatusText, stops the timer as well.
  if (!inside) SetStatusText(-1);
}

void CControlBar::OnShowWindow(BOOL show, UINT status) {
  CWnd::OnShowWindow(show, status);
  if (CDockBar* dock = dockBar()) dock->layoutBars();
}

INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  // Child windows of the bar, such as an edit standing on an empty place, take precedence over the
  // buttons.
  INT_PTR hit = CWnd::OnToolHitTest(point, info);
  if (hit != -1) return hit;
  for (int i = 0; i < buttonCount(); ++i) {
    UINT id = GetItemID(i);
    if (id == ID_SEPARATOR || (styles_[static_cast<size_t>(i)] & TBBS_SEPARATOR)) continue;
    CRect rect;
    GetItemRect(i, &rect);
    // PtInRect leaves out the right and bottom edges. Widened by one, a button from 10 to 30 also
    // takes x = 30; where two buttons touch there, the one with the lower index gets the point.
    rect.right += 1;
    rect.bottom += 1;
    if (!rect.PtInRect(point)) continue;
    if (info) {
      std::string text = commandString(id);
      size_t line = text.find('\n');
      // Takes the text between the first and second line breaks. In "Open file\nOpen" the break is
      // at 9 and no second one follows, so the huge count is cut to the end and leaves "Open";
      // "A\nB\nC" gives 3 - 1 - 1 = 1 character, "B".
      text = line == std::string::npos ? std::string() : text.substr(line + 1, text.find('\n', line + 1) - line - 1);
      info->cbSize = 44;
      info->hwnd = m_hWnd;
      info->uId = id;
      info->rect = rect;
      info->hinst = nullptr;
      info->text = std::string(cp932::truncate(text, AFX_TOOLTEXT_MAX));
    }
    return id;
  }
  return -1;
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
  QSize hint;
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([&] {
    if (QWidget* widget = pelna::mfc::widgetOf(window)) hint = widget->sizeHint();
  });
  // Stretching replaces the length along the side and leaves the thickness alone: a hint of 200 by
  // 28 becomes 32767 by 28 when horizontal and 200 by 32767 when vertical. Without a widget the
  // hint is Qt's invalid size, -1 by -1.
  if (horizontal) return CSize(stretch ? 32767 : hint.width(), hint.height());
  return CSize(hint.width(), stretch ? 32767 : hint.height());
}

// A plain bar has one size per direction, so the length and the remaining mode flags play no part;
// a resizable bar overrides this.
CSize CControlBar::CalcDynamicLayout(int, DWORD mode) {
  return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

CDockBar* CControlBar::dockBar() const {
  return dynamic_cast<CDockBar*>(FromHandlePermanent(::GetParent(m_hWnd)));
}

BOOL CControlBar::IsFloating() const {
  CDockBar* dock = dockBar();
  return dock && dock->m_bFloating;
}

// A docked bar's parent is the dock bar, so the frame is one level further up; otherwise the
// parent itself is tried. Null if that window is no frame.
CFrameWnd* CControlBar::GetDockingFrame() const {
  CDockBar* dock = dockBar();
  return dynamic_cast<CFrameWnd*>(dock ? dock->GetParent() : GetParent());
}

int CControlBar::barHeight() const {
  QWidget* widget = pelna::mfc::widgetOf(m_hWnd);
  return widget ? widget->sizeHint().height() : 0;
}

std::string CControlBar::commandString(UINT id) const { return pelna::loadString(nullptr, id); }

std::string CToolBar::commandString(UINT id) const {
  // The check lets a command whose string is not in the bar's own module fall through to the
  // general lookup.
  if (module_ && pelna::hasString(module_, id)) return pelna::loadString(module_, id);
  return pelna::loadString(nullptr, id);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  // Splits the style in two: the default 0x50002800 leaves 0x2800 in barStyle_ and passes
  // 0x50000000 to the window. Bar bits must not reach the window, where they would mean other
  // things.
  barStyle_ = style & CBRS_ALL;
  // Must be noted now, as the current module may be another one when a string is needed later.
  module_ = pelna::currentResourceModule();
  return CWnd::CreateEx(0, toolbarClass, "", (style & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 100, 24), parent, id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id) { return Create(parent, style, id); }

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
  // A null array gives an empty bar whatever the count. Icon names and place widths belong to the
  // former buttons and are dropped with them.
  ids_.assign(ids, ids + (ids ? count : 0));
  themes_.clear();
  styles_.clear();
  widths_.assign(ids_.size(), 0);
  for (UINT id : ids_) styles_.push_back(id == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON);
  HWND window = m_hWnd;
  std::vector<UINT> copy = ids_;
  std::vector<std::string> strings;
  // The strings are fetched before the switch to the GUI thread, and the lambda works on copies,
  // so it does not touch the members.
  for (UINT id : copy) strings.push_back(id == ID_SEPARATOR ? std::string() : commandString(id));
  pelna::mfc::runOnGui([window, copy, strings] {
    auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
    if (!bar) return;
    bar->clear();
    for (size_t i = 0; i < copy.size(); ++i) {
      const UINT id = copy[i];
      if (id == ID_SEPARATOR) {
        bar->addSeparator();
        continue;
      }
      QString text = QString::fromUtf8(strings[i]);
      // The label is what follows the first line break, the same part the tool tip uses, or the
      // whole string where there is no break.
      int line = text.indexOf(QLatin1Char('\n'));
      QAction* action = bar->addAction(line >= 0 ? text.mid(line + 1) : text);
      action->setData(id);
      for (QObject* child : bar->children()) {
        auto* filter = dynamic_cast<ToolTipFilter*>(child);
        // Over a button the events go to the button's own widget, so each new one needs watching
        // besides the bar.
        if (filter && bar->widgetForAction(action)) filter->watch(bar->widgetForAction(action));
      }
      // The owner is looked up at the click, not here, so a bar moved to another frame sends its
      // commands to the new one.
      QObject::connect(action, &QAction::triggered,
                       [window, id] { ::SendMessage(barOwner(window), WM_COMMAND, MAKEWPARAM(id, 0), 0); });
    }
  });
  return TRUE;
}

void CToolBar::SetButtonWidth(int minimum, int maximum) {
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([&] {
    auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
    if (!bar) return;
    // Reaches the buttons present now; SetButtons makes new ones that do not have these limits.
    for (QAction* action : bar->actions()) {
      if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator()) {
        button->setMinimumWidth(minimum);
        button->setMaximumWidth(maximum);
      }
    }
  });
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
  if (index < 0 || index >= buttonCount()) return;
  ids_[static_cast<size_t>(index)] = id;
  styles_[static_cast<size_t>(index)] = style;
  // For a separator `image` is a width in pixels. For a button nothing is kept, because
  // GetButtonInfo counts the image number from the styles.
  widths_[static_cast<size_t>(index)] = (style & TBBS_SEPARATOR) ? image : 0;
  if (!(style & TBBS_SEPARATOR)) return;
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([window, index, image] {
    auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
    if (!bar || index >= bar->actions().size()) return;
    // An empty place of that width; the window placed over it gets the clicks.
    auto* place = new QWidgetAction(bar);
    auto* empty = new QWidget;
    empty->setFixedWidth(image);
    empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    place->setDefaultWidget(empty);
    // Inserting the place before the old action and then removing that action keeps the position,
    // so the later indexes still match ids_. removeAction does not delete the action, hence
    // deleteLater.
    QAction* old = bar->actions().at(index);
    bar->insertAction(old, place);
    bar->removeAction(old);
    old->deleteLater();
    empty->lower();
  });
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
  if (index < 0 || index >= buttonCount()) return;
  id = ids_[static_cast<size_t>(index)];
  style = styles_[static_cast<size_t>(index)];
  if (style & TBBS_SEPARATOR) {
    image = widths_[static_cast<size_t>(index)];
    return;
  }
  image = 0;
  // A button's image number is the count of real buttons before it: in button, separator, button
  // the last has index 2 but image 1. showImages cuts the strip by the same count.
  for (int i = 0; i < index; ++i) image += (styles_[static_cast<size_t>(i)] & TBBS_SEPARATOR) ? 0 : 1;
}

void CToolBar::SetSizes(SIZE, SIZE image) {
  imageSize_ = image;
  showImages();
}

BOOL CToolBar::SetBitmap(HBITMAP bitmap) {
  // The handle is kept, not owned. Later calls of SetButtonIcon and SetButtonText read it again
  // through showImages, so the caller must keep the bitmap alive while the bar uses it.
  bitmap_ = bitmap;
  showImages();
  return bitmap ? TRUE : FALSE;
}

BOOL CToolBar::LoadBitmap(UINT id) { return SetBitmap(::LoadBitmap(AfxGetResourceHandle(), id)); }

BOOL CToolBar::LoadToolBar(UINT id) {
  auto toolbar = pelna::findResourceAs<pelna::mfc::ToolBarTemplate>(AfxGetResourceHandle(), RT_TOOLBAR, id);
  // The buttons come first because showImages puts pictures on existing actions, and the size must
  // be known before the strip is cut.
  if (!toolbar || !SetButtons(toolbar->buttons.data(), static_cast<int>(toolbar->buttons.size()))) return FALSE;
  SIZE image{toolbar->width, toolbar->height};
  SetSizes(SIZE{image.cx + 7, image.cy + 6}, image);
  if (HBITMAP bitmap = ::LoadBitmap(AfxGetResourceHandle(), id)) {
    // The new bitmap is in place before the former one is freed, so bitmap_ is not left pointing
    // at a deleted object. A missing bitmap is no failure: the bar still loads.
    SetBitmap(bitmap);
    if (loaded_) DeleteObject(loaded_);
    loaded_ = bitmap;
  }
  return TRUE;
}

CToolBar::~CToolBar() {
  // Frees just the bitmap from LoadToolBar; one handed to SetBitmap stays with its owner.
  if (loaded_) DeleteObject(loaded_);
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const { return *FromHandleAs<CToolBarCtrl>(m_hWnd); }

BOOL CToolBarCtrl::EnableButton(int id, BOOL enable) {
  // Goes by command id through a message, so it needs only the window handle. FALSE means that no
  // button has the id.
  return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(id), MAKELPARAM(enable ? 1 : 0, 0)));
}

BOOL CToolBarCtrl::IsButtonEnabled(int id) const {
  return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONENABLED, static_cast<WPARAM>(id), 0));
}

namespace pelna::mfc {

ToolBarResources::ToolBarResources(HMODULE module, std::vector<std::pair<UINT, ToolBarTemplate>> toolbars)
    : registration_(module, RT_TOOLBAR, [&] {
        std::vector<ResourceRegistration::Entry> entries;
        // Each template moves into shared, constant storage under its id. The list is built in
        // place because registration_ needs it complete in its constructor.
        for (auto& [id, toolbar] : toolbars) entries.emplace_back(id, std::make_shared<const ToolBarTemplate>(std::move(toolbar)));
        return entries;
      }()) {}

}  // namespace pelna::mfc

// A button's picture comes from the desktop's icon theme where the bar names one for it, else
// from the bar's bitmap; a button with neither shows its text alone.
void CToolBar::showImages() {
  if (!bitmap_ && themes_.empty()) return;
  QImage strip = bitmap_ ? bitmap_->image : QImage();
  SIZE size = imageSize_;
  HWND window = m_hWnd;
  bool texts = texts_;
  std::vector<std::string> themes = themes_;
  pelna::mfc::runOnGui([window, strip, size, texts, themes] {
    auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
    if (!bar || size.cx <= 0 || size.cy <= 0) return;
    bar->setIconSize(QSize(size.cx, size.cy));
    int image = 0;
    bool pictures = false;
    const QList<QAction*> actions = bar->actions();
    for (qsizetype index = 0; index < actions.size(); ++index) {
      QAction* action = actions.at(index);
      if (action->isSeparator() || qobject_cast<QWidgetAction*>(action)) continue;
      // Two counters run here: `index` counts all actions and picks the theme name, `image` counts
      // real buttons and picks the picture. With 16-pixel images, the button after one button and
      // a separator has index 2 and image 1, covering x 16 to 31, so the strip must be at least 32
      // wide.
      QRect part(image * size.cx, 0, size.cx, size.cy);
      ++image;
      QIcon icon;
      if (!strip.isNull() && part.right() < strip.width()) icon = QIcon(QPixmap::fromImage(strip.copy(part)));
      const std::string theme = static_cast<size_t>(index) < themes.size() ? themes[static_cast<size_t>(index)] : "";
      // The picture from the strip is passed as the fallback for a name the theme does not know.
      if (!theme.empty()) icon = QIcon::fromTheme(QString::fromStdString(theme), icon);
      if (icon.isNull()) continue;
      action->setIcon(icon);
      pictures = true;
    }
    // One picture switches the whole bar. A button without an icon still draws its text, as Qt
    // does for icon-only tool buttons that have none.
    if (pictures) bar->setToolButtonStyle(texts ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  });
}

void CToolBar::SetButtonIcon(int index, LPCSTR themeName) {
  if (index < 0 || index >= buttonCount()) return;
  // Sized on first use, since SetButtons empties the list; the other buttons get empty names and
  // keep their bitmap images.
  themes_.resize(ids_.size());
  themes_[static_cast<size_t>(index)] = themeName ? themeName : "";
  // Has to come before showImages, which looks the names up in the theme.
  pelna::mfc::runOnGui([] { pelna::mfc::installIconThemeFallback(); });
  showImages();
}

BOOL CToolBar::SetButtonText(int index, LPCSTR text) {
  HWND window = m_hWnd;
  std::string copy = text ? text : "";
  bool done = false;
  pelna::mfc::runOnGui([&] {
    auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
    if (!bar || index < 0 || index >= bar->actions().size()) return;
    bar->actions().at(index)->setText(QString::fromUtf8(copy));
    done = true;
  });
  // The first text set this way turns labels on for the whole bar, so the pictures are laid out
  // again once; later texts need no such pass.
  if (done && !texts_) {
    texts_ = true;
    showImages();
  }
  return done ? TRUE : FALSE;
}

UINT CToolBar::GetItemID(int index) const {
  // An index out of range gives 0, the same answer as a separator.
  return index >= 0 && index < buttonCount() ? ids_[static_cast<size_t>(index)] : 0;
}

int CToolBar::CommandToIndex(UINT id) const {
  for (int i = 0; i < buttonCount(); ++i) {
    if (ids_[static_cast<size_t>(i)] == id) return i;
  }
  return -1;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  if (index < 0 || index >= buttonCount()) return;
  styles_[static_cast<size_t>(index)] = style;
  HWND window = m_hWnd;
  UINT id = ids_[static_cast<size_t>(index)];
  pelna::mfc::runOnGui([window, index, id, style] {
    auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(window));
    if (!bar || index >= bar->actions().size()) return;
    // A separator or an empty place has no tool button, so for these the style is merely stored.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(index)));
    if (!button) return;
    if (!(style & TBSTYLE_DROPDOWN)) {
      button->setMenu(nullptr);
      return;
    }
    // The menu is never shown: it only makes the button draw its arrow.
    if (!button->menu()) button->setMenu(new QMenu(button));
    // The extended style is read at this moment, so TB_SETEXTENDEDSTYLE has to be sent before; a
    // later change shows at the next call for the button.
    bool arrows = bar->property(exStyleProperty).toUInt() & TBSTYLE_EX_DRAWDDARROWS;
    button->setPopupMode(arrows ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    // One filter per button is enough, so a repeated call adds none.
    for (QObject* child : button->children()) {
      if (dynamic_cast<DropDownFilter*>(child)) return;
    }
    button->installEventFilter(new DropDownFilter(window, id, button));
  });
}

UINT CToolBar::GetButtonStyle(int index) const {
  return index >= 0 && index < buttonCount() ? styles_[static_cast<size_t>(index)] : 0;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const {
  if (!rect) return;
  // Emptied first, so a bad index or a missing widget leaves an empty rectangle and not the
  // caller's old values.
  SetRectEmpty(rect);
  auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(m_hWnd));
  if (!bar || index < 0 || index >= bar->actions().size()) return;
  // A button just changed has its place only once the bar is laid out again; a button has its
  // place along the bar however narrow its band still is, as a toolbar's buttons do.
  if (bar->width() < bar->sizeHint().width()) bar->resize(bar->sizeHint().width(), bar->height());
  // Carries out a pending layout at once; without it actionGeometry could still give the former
  // place.
  if (bar->layout()) bar->layout()->activate();
  QRect r = bar->actionGeometry(bar->actions().at(index));
  *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  // The same split as for a toolbar: the bar's own bits stay here and the rest goes to the window.
  barStyle_ = style & CBRS_ALL;
  return CWnd::CreateEx(0, statusClass, "", (style & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 100, 22), parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  ids_.assign(ids, ids + (ids ? count : 0));
  HWND window = m_hWnd;
  std::vector<UINT> copy = ids_;
  bool done = false;
  pelna::mfc::runOnGui([&] {
    QWidget* bar = pelna::mfc::widgetOf(window);
    if (!bar || !bar->layout()) return;
    // takeAt hands over the layout item but not its label, so both are deleted. Taking from
    // position 0 until null empties the layout.
    while (QLayoutItem* item = bar->layout()->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    for (size_t i = 0; i < copy.size(); ++i) {
      auto* label = new QLabel(bar);
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      // The message pane starts blank; its text comes later through SetPaneText.
      if (copy[i] != ID_SEPARATOR) label->setText(QString::fromUtf8(pelna::loadString(nullptr, copy[i])));
      // The stretching pane takes what the others leave and cuts a longer text: a long value
      // shown there never widens the frame.
      if (i == 0) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      static_cast<QHBoxLayout*>(bar->layout())->addWidget(label, i == 0 ? 1 : 0);
    }
    done = true;
  });
  return done ? TRUE : FALSE;
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL) {
  HWND window = m_hWnd;
  std::string copy = text ? text : "";
  bool done = false;
  // The result stays FALSE when the index names no pane. The last parameter has no effect, as Qt
  // repaints a label by itself when its text changes.
  pelna::mfc::runOnGui([&] {
    if (QLabel* label = pane(window, index)) {
      label->setText(QString::fromUtf8(copy));
      done = true;
    }
  });
  return done ? TRUE : FALSE;
}

CString CStatusBar::GetPaneText(int index) const {
  std::string text;
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([&] {
    // A missing pane gives an empty string, just like a pane without text.
    if (QLabel* label = pane(window, index)) text = label->text().toStdString();
  });
  return CString(text);
}

int CStatusBar::CommandToIndex(UINT id) const {
  // Gives the first match, so ID_SEPARATOR finds the first message pane; -1 if no pane has the id.
  for (size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] == id) return static_cast<int>(i);
  }
  return -1;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const {
  if (!rect) return;
  SetRectEmpty(rect);
  if (QLabel* label = pane(m_hWnd, index)) {
    // The label's geometry is relative to the status bar, which makes these client coordinates of
    // the bar.
    QRect r = label->geometry();
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  }
}
