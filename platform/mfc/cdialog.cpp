/*
 * Builds a dialog window and its controls from a template and runs it modeless or modal. Creation
 * goes through build(), which sends WM_INITDIALOG once the controls exist; OnWndMsg turns that
 * into OnInitDialog. DoModal then shows the window and hands it to the installed driver or to Qt's
 * exec(), until EndDialog records m_nModalResult. Work asked for on another thread is first moved
 * to the user-interface thread, and the driver is shared between threads under a mutex.
 */
#include "platform/mfc/cdialog.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include <cstdio>
#include <mutex>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

std::mutex driverMutex;
// Allocated once and not destroyed, so it stays usable while other static objects are torn down.
// Access it with driverMutex held.
pelna::mfc::ModalDriver& driver() {
  static auto* current = new pelna::mfc::ModalDriver;
  return *current;
}

// Places controls of a template without positions one below the other.
std::vector<pelna::DialogItemTemplate> laidOut(const pelna::DialogTemplate& t) {
  std::vector<pelna::DialogItemTemplate> items = t.items;
  bool anySize = false;
  for (const auto& item : items) anySize = anySize || item.cx || item.cy;
  // One item with a size is enough to take the template as placed. Otherwise, with cx 100, each
  // control is 86 wide, and an edit at y 7 puts the next control at 7 + 14 + 4 = 25.
  if (anySize || items.empty()) return items;
  short y = 7;
  for (auto& item : items) {
    item.x = 7;
    item.y = y;
    item.cx = static_cast<short>(std::max(40, t.cx - 14));
    item.cy = item.className == WC_EDIT ? 14 : 12;
    y = static_cast<short>(y + item.cy + 4);
  }
  return items;
}

// The window a top-level dialog belongs to: its owner's top-level window, else the main window.
HWND topLevelOwner(HWND parent) {
  if (!parent) {
    CWnd* main = AfxGetMainWnd();
    parent = main ? main->m_hWnd : nullptr;
  }
  while (parent && (::GetWindowLong(parent, GWL_STYLE) & WS_CHILD)) parent = ::GetParent(parent);
  // The climb stops at the first window without WS_CHILD, since only such a window can own a
  // top-level dialog.
  return parent && ::IsWindow(parent) ? parent : nullptr;
}

// A dialog whose template gives it no place opens centred on its owner, as the desktop places a
// dialog; a placed one opens at its place over the owner. Either way it stays on the owner's screen.
RECT placedOver(HWND owner, RECT frame, const pelna::DialogTemplate& t) {
  RECT ownerRect;
  ::GetWindowRect(owner, &ownerRect);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  // The template's position counts from the owner's top left corner, not from the screen's.
  QPoint origin(ownerRect.left + frame.left, ownerRect.top + frame.top);
  if ((t.style & DS_CENTER) || (t.x == 0 && t.y == 0)) {
    // An owner spanning 100 to 900 and a dialog 300 wide give a left edge of (100 + 900 - 300) / 2
    // = 350.
    origin = QPoint((ownerRect.left + ownerRect.right - width) / 2, (ownerRect.top + ownerRect.bottom - height) / 2);
  }
  const QPoint middle((ownerRect.left + ownerRect.right) / 2, (ownerRect.top + ownerRect.bottom) / 2);
  QScreen* screen = QGuiApplication::screenAt(middle);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. The outer max wins for a dialog
    // larger than the screen: its top left corner stays visible and the excess runs off the right
    // and bottom.
    origin.setX(std::max(area.left(), std::min(origin.x(), area.right() + 1 - static_cast<int>(width))));
    origin.setY(std::max(area.top(), std::min(origin.y(), area.bottom() + 1 - static_cast<int>(height))));
  }
  return RECT{origin.x(), origin.y(), origin.x() + width, origin.y() + height};
}

// The desktop keeps the dialog's window above its owner's, as an owned window stays on Windows. The
// owner is no Qt parent: disabling the owner while the dialog runs must leave the dialog enabled.
void keepAbove(HWND dialog, HWND owner) {
  QWidget* widget = pelna::mfc::widgetOf(dialog);
  QWidget* ownerWidget = pelna::mfc::widgetOf(owner);
  if (!widget || !ownerWidget || !widget->isWindow() || widget->parentWidget()) return;
  // winId() forces the native window into being; before that windowHandle() may be null and there
  // would be nothing to link.
  widget->winId();
  ownerWidget->window()->winId();
  if (QWindow* window = widget->windowHandle()) window->setTransientParent(ownerWidget->window()->windowHandle());
}

}  // namespace

namespace pelna::mfc {

ModalDriver setModalDriver(ModalDriver next) {
  std::lock_guard lock(driverMutex);
  ModalDriver previous = std::move(driver());
  driver() = std::move(next);
  return previous;
}

// Keeps the replaced driver so that the destructor can put it back; nested scopes must therefore
// end in reverse order.
ModalDriverScope::ModalDriverScope(ModalDriver driver) : previous_(setModalDriver(std::move(driver))) {}
ModalDriverScope::~ModalDriverScope() { setModalDriver(std::move(previous_)); }

}  // namespace pelna::mfc

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  auto t = pelna::findResourceAs<pelna::DialogTemplate>(pelna::currentResourceModule(), RT_DIALOG, templateId);
  if (!t) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return FALSE;
  }
  m_nIDTemplate = templateId;
  return CreateIndirect(*t, parent);
}

BOOL CDialog::CreateIndirect(const pelna::DialogTemplate& dialogTemplate, CWnd* parent) {
  if (!build(dialogTemplate, parent)) return FALSE;
  if (dialogTemplate.style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CDialog::build(const pelna::DialogTemplate& t, CWnd* parent) {
  // The lambda writes to a local of this frame, which works because the caller waits for runOnGui.
  // Without a user interface the dialog is built on the calling thread.
  if (pelna::mfc::hasGui() && !pelna::mfc::onGuiThread()) {
    BOOL built = FALSE;
    pelna::mfc::runOnGui([&] { built = build(t, parent); });
    return built;
  }
  QFont font = pelna::mfc::pointFont(t.fontName, t.pointSize);
  baseUnits_ = pelna::mfc::dialogBaseUnits(font);
  RECT frame = pelna::mfc::dialogUnitsToPixels(RECT{t.x, t.y, t.x + t.cx, t.y + t.cy}, baseUnits_);
  HWND parentWindow = parent ? parent->m_hWnd : nullptr;
  // WS_VISIBLE is held back so the window does not appear before its controls and OnInitDialog are
  // done; CreateIndirect or DoModal shows it afterwards.
  DWORD style = t.style & ~static_cast<DWORD>(WS_VISIBLE);
  HWND owner = style & WS_CHILD ? nullptr : topLevelOwner(parentWindow);
  if (owner) frame = placedOver(owner, frame, t);
  if (!CreateEx(t.exStyle, WC_DIALOG, t.caption.c_str(), style, frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top, parentWindow, nullptr)) {
    return FALSE;
  }
  if (owner) keepAbove(m_hWnd, owner);
  auto* dialogFont = new CFont();
  // CreatePointFont takes tenths of a point, so 8 points are passed as 80. Detach lets the font
  // handle outlive the wrapper, as the dialog and its controls go on using it.
  dialogFont->CreatePointFont(t.pointSize * 10, t.fontName.c_str());
  HFONT fontHandle = dialogFont->Detach();
  delete dialogFont;
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle), FALSE);
  for (const auto& item : laidOut(t)) {
    RECT r = pelna::mfc::dialogUnitsToPixels(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, baseUnits_);
    HWND control = ::CreateWindowEx(item.exStyle, item.className.c_str(), item.text.c_str(),
                                    item.style | WS_CHILD, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), nullptr, nullptr);
    if (!control) {
      std::fprintf(stderr, "dialog %u: no control of class \"%s\" (id %d)\n", m_nIDTemplate,
                   item.className.c_str(), item.id);
      // A control that cannot be created is reported and left out; the dialog still opens with the
      // others.
      continue;
    }
    ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle), FALSE);
  }
  HWND focus = nullptr;
  for (HWND child : pelna::childWindows(m_hWnd)) {
    if ((::GetWindowLong(child, GWL_STYLE) & WS_TABSTOP) && ::IsWindowEnabled(child)) {
      focus = child;
      break;
    }
  }
  // A nonzero answer asks for the default focus, the first enabled tab stop; OnInitDialog answers
  // FALSE when it has set the focus itself.
  if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), 0) && focus) ::SetFocus(focus);
  // The WM_INITDIALOG handler may have destroyed the window, so the handle is looked at again.
  return m_hWnd ? TRUE : FALSE;
}

BOOL CDialog::InitModalIndirect(const pelna::DialogTemplate& dialogTemplate, CWnd* parent) {
  // The copy lets the caller's template go away before DoModal runs. A null parent keeps the one
  // given to the constructor.
  indirect_ = std::make_shared<const pelna::DialogTemplate>(dialogTemplate);
  if (parent) m_pParentWnd = parent;
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (pelna::mfc::hasGui() && !pelna::mfc::onGuiThread()) {
    // A resource module that the caller made current gives the template, not the user-interface
    // thread's.
    INT_PTR result = -1;
    HINSTANCE resources = pelna::currentResourceModule();
    pelna::mfc::runOnGui([&] {
      pelna::ResourceModuleScope scope(resources ? resources : pelna::currentResourceModule());
      result = DoModal();
    });
    return result;
  }
  auto t = indirect_ ? indirect_
                     : pelna::findResourceAs<pelna::DialogTemplate>(pelna::currentResourceModule(), RT_DIALOG,
                                                                    m_nIDTemplate);
  if (!t) {
    std::fprintf(stderr, "dialog %u: no template in the current resource module\n", m_nIDTemplate);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return -1;
  }
  // Reset before build(), because OnInitDialog may already call EndDialog; a result other than -1
  // then skips the showing and the modal loop.
  m_nModalResult = -1;
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  if (!owner) {
    if (CWnd* main = AfxGetMainWnd()) owner = main->m_hWnd;
  }
  // Remembered so that an owner that was already disabled, for instance by an outer modal dialog,
  // is not enabled at the end.
  bool ownerEnabled = owner && ::IsWindowEnabled(owner);
  if (!build(*t, m_pParentWnd)) return -1;
  if (ownerEnabled) ::EnableWindow(owner, FALSE);
  running_ = true;
  pelna::mfc::ModalDriver current;
  {
    // The driver is copied and called without the lock, so it may itself open another modal dialog
    // or change the driver without deadlocking.
    std::lock_guard lock(driverMutex);
    current = driver();
  }
  if (m_hWnd && m_nModalResult == -1) {
    // Modal from its first showing: exec() of a dialog already shown would not block the others.
    if (auto* dialog = qobject_cast<QDialog*>(pelna::mfc::widgetOf(m_hWnd)); dialog && !current) {
      dialog->setWindowModality(Qt::ApplicationModal);
    }
    ShowWindow(SW_SHOW);
    if (current) {
      current(*this);
      if (m_nModalResult == -1 && m_hWnd) {
        std::fprintf(stderr, "dialog %u: the modal driver left it open\n", m_nIDTemplate);
      }
    } else if (auto* dialog = qobject_cast<QDialog*>(pelna::mfc::widgetOf(m_hWnd))) {
      dialog->exec();
    } else {
      std::fprintf(stderr, "dialog %u: no user interface to run it modally\n", m_nIDTemplate);
    }
  }
  running_ = false;
  // Enabled before the dialog is destroyed, so that the desktop can activate the owner instead of
  // some other window.
  if (ownerEnabled) ::EnableWindow(owner, TRUE);
  if (m_hWnd) DestroyWindow();
  // The owner takes the focus back from its closed dialog, as on Windows.
  if (QWidget* ownerWidget = owner && ::IsWindow(owner) ? pelna::mfc::widgetOf(owner) : nullptr;
      ownerWidget && ownerWidget->window()->isVisible()) {
    ownerWidget->window()->activateWindow();
  }
  return m_nModalResult;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (!m_hWnd) return;
  // done() makes exec() return. Under a driver the dialog was not made modal here, so recording
  // the result is normally all that happens, and DoModal destroys the window. Outside the modal
  // run the window is only hidden.
  if (auto* dialog = qobject_cast<QDialog*>(pelna::mfc::widgetOf(m_hWnd)); dialog && dialog->isModal()) {
    dialog->done(result);
  }
  if (!running_) ShowWindow(SW_HIDE);
}

void CDialog::MapDialogRect(LPRECT rect) const {
  if (rect) *rect = pelna::mfc::dialogUnitsToPixels(*rect, baseUnits_);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // When the data exchange fails, the dialog stays open with no result set.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  if (CWnd::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  // The class's own handlers have had their turn above. A non-null handlerInfo only asks who would
  // handle the command, so nothing may be run for it.
  if (code != CN_COMMAND || handlerInfo) return FALSE;
  if (id == IDOK) {
    OnOK();
    return TRUE;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_INITDIALOG) {
    LRESULT answer = OnInitDialog();
    if (result) *result = answer;
    return TRUE;
  }
  if (message == WM_CLOSE) {
    // Closing the window takes the same path as the Cancel button, so an override of OnCancel
    // governs both.
    OnCancel();
    return TRUE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}
