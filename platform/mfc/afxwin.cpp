#include "platform/mfc/afxwin.h"

#include "platform/mfc/cmenu.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

CWnd* AfxGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  return thread ? thread->GetMainWnd() : nullptr;
}

const char* AfxGetAppName() {
  CWinApp* app = AfxGetApp();
  return app && app->m_pszAppName ? app->m_pszAppName : "";
}

HINSTANCE AfxGetInstanceHandle() {
  CWinApp* app = AfxGetApp();
  return app ? app->m_hInstance : nullptr;
}

HINSTANCE AfxGetResourceHandle() { return pelna::currentResourceModule(); }
void AfxSetResourceHandle(HINSTANCE module) { pelna::setCurrentResourceModule(module); }

int AfxMessageBox(const char* text, UINT type, UINT) {
  CWnd* main = AfxGetMainWnd();
  return ::MessageBox(::GetSafeHwnd(main), text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  std::string text = pelna::loadString(nullptr, stringId);
  return AfxMessageBox(text.c_str(), type, helpId);
}

namespace pelna::mfc {

void installQtMessageBox() {
  pelna::setMessageBoxAnswerer([](const pelna::MessageBoxRequest& request) {
    int answer = pelna::defaultMessageBoxButton(request.type);
    runOnGui([&] {
      // The box belongs to the window the user is working in, so it opens over it, never under it.
      QWidget* owner = QApplication::activeModalWidget();
      if (!owner) owner = QApplication::activeWindow();
      if (!owner && request.owner) owner = widgetOf(request.owner);
      // A box of no window, shown while none is active, belongs to the main window: the focus goes
      // back there when it closes.
      if (CWnd* main = owner ? nullptr : AfxGetMainWnd(); main && ::IsWindow(main->m_hWnd)) {
        QWidget* shown = widgetOf(main->m_hWnd);
        if (shown && shown->isVisible()) owner = shown;
      }
      QMessageBox box(owner ? owner->window() : nullptr);
      box.setWindowTitle(QString::fromUtf8(request.caption));
      box.setText(QString::fromUtf8(request.text));
      UINT icon = request.type & MB_ICONMASK;
      box.setIcon(icon == MB_ICONHAND        ? QMessageBox::Critical
                  : icon == MB_ICONQUESTION  ? QMessageBox::Question
                  : icon == MB_ICONWARNING   ? QMessageBox::Warning
                  : icon == MB_ICONINFORMATION ? QMessageBox::Information
                                               : QMessageBox::NoIcon);
      std::vector<std::pair<int, QString>> buttons;
      switch (request.type & MB_TYPEMASK) {
        case MB_OKCANCEL:
          buttons = {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}};
          break;
        case MB_ABORTRETRYIGNORE:
          buttons = {{IDABORT, "中止(&A)"}, {IDRETRY, "再試行(&R)"}, {IDIGNORE, "無視(&I)"}};
          break;
        case MB_YESNOCANCEL:
          buttons = {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}, {IDCANCEL, "キャンセル"}};
          break;
        case MB_YESNO:
          buttons = {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}};
          break;
        case MB_RETRYCANCEL:
          buttons = {{IDRETRY, "再試行(&R)"}, {IDCANCEL, "キャンセル"}};
          break;
        default:
          buttons = {{IDOK, "OK"}};
          break;
      }
      std::vector<std::pair<QAbstractButton*, int>> made;
      for (auto& [id, label] : buttons) {
        QPushButton* button = box.addButton(label, QMessageBox::ActionRole);
        made.emplace_back(button, id);
        if (id == answer) box.setDefaultButton(button);
      }
      // Esc answers Cancel where the box has one, else No (on this desktop a question always
      // takes Esc), else its only button; a box closed with no button clicked answers the same,
      // never the default button.
      int escape = made.size() == 1 ? made.front().second : 0;
      for (const auto& entry : made) {
        if (entry.second == IDCANCEL || (entry.second == IDNO && escape != IDCANCEL)) escape = entry.second;
      }
      for (auto& [button, id] : made) {
        if (id == escape) {
          answer = id;
          box.setEscapeButton(button);
        }
      }
      QPointer<QWidget> back = owner ? owner->window() : nullptr;
      box.exec();
      for (auto& [button, id] : made) {
        if (box.clickedButton() == button) answer = id;
      }
      // The window it opened over takes the focus back, as on Windows; an X server with no
      // window manager would leave the focus nowhere.
      if (back && back->isVisible()) back->activateWindow();
    });
    return answer;
  });
}

void installQtPopupMenu() {
  pelna::setPopupMenuChooser([](HMENU menu, int x, int y, HWND) {
    UINT chosen = 0;
    runOnGui([&] {
      QMenu popup;
      fillQtMenu(&popup, menu);
      if (QAction* action = popup.exec(QPoint(x, y))) chosen = action->data().toUInt();
    });
    return chosen;
  });
}

}  // namespace pelna::mfc
