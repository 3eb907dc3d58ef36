/*
 * Runs the drawing browser as a modal open or save dialog. DoModal builds a document and a frame
 * for one run, passes the frame the filter, view, column and sort values held here, and runs its
 * modal loop. Afterwards it appends the chosen paths to the list that the path getters read, and
 * takes the final values back before the window is destroyed. With GTFD_KEEP_SETTINGS those values
 * also pass through one string in the user's settings, read before the run and written after it.
 */
#include "cad/browser/gtfiledialog.h"

#include <cstdio>

#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/pathfunctions.h"
#include "platform/mfc/userprofile.h"
#include "framework/kernel/waitcursor.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"

namespace {

// Field order: view, edge, left, top, right, bottom, four column widths, sort key, sort order.
// Loading and saving both rely on it, so a change must reach both.
constexpr const char* SETTINGS_FORMAT = "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i";
constexpr int DEFAULT_WIDTH = 640;
constexpr int DEFAULT_HEIGHT = 480;

// Takes only the corner from the parent: one at (100, 50) gives 100, 50, 740, 530. Without a
// window the corner is the origin.
RECT defaultRect(CWnd* parent) {
  RECT rect{0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT};
  if (parent && parent->GetSafeHwnd()) {
    CRect window;
    parent->GetWindowRect(&window);
    rect = RECT{window.left, window.top, window.left + DEFAULT_WIDTH, window.top + DEFAULT_HEIGHT};
  }
  return rect;
}


}  // namespace

CGtFileDialog::CGtFileDialog() = default;

CGtFileDialog::CGtFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                             const char* filter, CWnd* parent)
    : m_bOpenFileDialog(openFileDialog),
      m_strDefExt(defaultExtension ? defaultExtension : ""),
      m_strFileName(fileName ? fileName : ""),
      m_dwFlags(flags),
      m_strFilter(filter ? filter : ""),
      m_pParentWnd(parent),
      m_rcWindow(defaultRect(parent)) {}

// Copies the setup but not the chosen paths, the window rectangle or the view, column and sort
// values. Assignment leaves the target's own in place.
CGtFileDialog::CGtFileDialog(const CGtFileDialog& other)
    : m_bOpenFileDialog(other.m_bOpenFileDialog),
      m_strDefExt(other.m_strDefExt),
      m_strFileName(other.m_strFileName),
      m_strInitialDir(other.m_strInitialDir),
      m_dwFlags(other.m_dwFlags),
      m_strFilter(other.m_strFilter),
      m_pParentWnd(other.m_pParentWnd),
      m_nFilterIndex(other.m_nFilterIndex) {}

CGtFileDialog& CGtFileDialog::operator=(const CGtFileDialog& other) {
  m_bOpenFileDialog = other.m_bOpenFileDialog;
  m_strDefExt = other.m_strDefExt;
  m_strFileName = other.m_strFileName;
  m_strInitialDir = other.m_strInitialDir;
  m_dwFlags = other.m_dwFlags;
  m_strFilter = other.m_strFilter;
  m_pParentWnd = other.m_pParentWnd;
  m_nFilterIndex = other.m_nFilterIndex;
  return *this;
}

std::string CGtFileDialog::GetPathName() const { return m_listPathName.empty() ? std::string() : m_listPathName.front(); }

std::string CGtFileDialog::GetFileName() const {
  return m_listPathName.empty() ? std::string() : GetPathLastName(m_listPathName.front().c_str());
}

bool CGtFileDialog::loadSettings() {
  const std::string text = pelna::mfc::profileString("Settings", "CGtFileDialog");
  int f[12] = {};
  char rest = 0;
  const std::string format = std::string(SETTINGS_FORMAT) + "%c";
  // The extra %c catches trailing text: exactly twelve numbers return 12, a longer string 13 and a
  // shorter one less. Anything but 12 leaves the members untouched.
  if (text.empty() || std::sscanf(text.c_str(), format.c_str(), &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6],
                                  &f[7], &f[8], &f[9], &f[10], &f[11], &rest) != 12)
    return false;
  m_nView = f[0];
  m_nEdge = f[1];
  m_rcWindow = RECT{f[2], f[3], f[4], f[5]};
  // An empty or inverted rectangle, such as left 300 and right 300, is replaced, while the other
  // stored values still apply.
  if (m_rcWindow.right - m_rcWindow.left <= 0 || m_rcWindow.bottom - m_rcWindow.top <= 0)
    m_rcWindow = defaultRect(m_pParentWnd);
  for (int column = 0; column < 4; ++column) m_nColumn[column] = f[6 + column];
  m_nSort = f[10];
  m_nOrder = f[11];
  return true;
}

void CGtFileDialog::saveSettings() const {
  char text[256];
  // Twelve ints of at most 11 characters and 11 colons make 143, so the buffer cannot truncate
  // them.
  std::snprintf(text, sizeof text, SETTINGS_FORMAT, m_nView, m_nEdge, static_cast<int>(m_rcWindow.left),
                static_cast<int>(m_rcWindow.top), static_cast<int>(m_rcWindow.right),
                static_cast<int>(m_rcWindow.bottom), m_nColumn[0], m_nColumn[1], m_nColumn[2], m_nColumn[3], m_nSort,
                m_nOrder);
  pelna::mfc::writeProfileString("Settings", "CGtFileDialog", text);
}

int CGtFileDialog::DoModal() {
  const bool keep = (m_dwFlags & GTFD_KEEP_SETTINGS) != 0;
  if (keep) loadSettings();
  veltro::WaitCursor wait;
  // The frame's bars come from this library's resources for the whole run.
  pelna::ResourceModuleScope resources(gtcore::Module());
  // Declared before the frame, which keeps a plain pointer to it, so that it is destroyed after
  // the frame.
  COrvikDoc document;
  document.OnNewDocument();
  CGtCoreFrame frame;
  frame.SetDocument(&document);
  frame.m_nHelpID = static_cast<int>(m_nHelpID);
  frame.SetFilter(m_strFilter.c_str());
  frame.m_bMultiSelect = (m_dwFlags & OFN_ALLOWMULTISELECT_BROWSER) ? 1 : 0;
  frame.m_nInitView = m_nView;
  frame.m_nInitEdge = m_nEdge;
  for (int column = 0; column < 4; ++column) frame.m_nInitColumn[column] = m_nColumn[column];
  frame.m_nInitSort = m_nSort;
  frame.m_nInitOrder = m_nOrder;
  frame.SetFilterIndex(m_nFilterIndex);
  CWnd* owner = m_pParentWnd && m_pParentWnd->GetSafeHwnd() ? m_pParentWnd : nullptr;
  // An owner that was already disabled is left that way at the end.
  const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
  if (ownerWasEnabled) owner->EnableWindow(FALSE);
  // A dialog-mode frame needs an owner: without a window of the caller, a hidden one stands in.
  CWnd standIn;
  CWnd* parent = owner;
  if (!parent) {
    standIn.CreateEx(0, AFX_WND_CLASS, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    parent = &standIn;
  }
  if (!frame.Create(nullptr, m_bOpenFileDialog ? "開く" : "名前を付けて保存",
                    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | FWS_ADDTOTITLE, m_rcWindow, parent)) {
    if (ownerWasEnabled) owner->EnableWindow(TRUE);
    return -1;
  }
  frame.SetOKButtonName(m_bOpenFileDialog ? "開く" : "保存");
  frame.SetInitDir(m_strInitialDir.c_str());
  frame.m_bInitializing = 1;
  // Sent, not posted, so the type choice is handled while m_bInitializing is set and before the
  // views are built.
  frame.SendMessage(WM_COMMAND, MAKEWPARAM(gtcore::IDC_TYPES, CBN_SELCHANGE), 0);
  frame.InitialUpdateFrame();
  frame.SetInitView(m_nView);
  frame.SetInitEdge(m_nEdge);
  frame.m_bInitializing = 0;
  // Posted, so it waits in the queue until messages are pumped; 1 refreshes the rows without
  // listing the folder again.
  if (COrvikListView* list = frame.GetListView()) list->PostMessage(gtcore::WM_BROWSER_UPDATE, 1, 0);
  const int result = frame.RunModalLoop();
  m_listPathName.insert(m_listPathName.end(), frame.m_listPathName.begin(), frame.m_listPathName.end());
  m_nFilterIndex = frame.GetFilterIndex();
  // Enabled before the frame goes away, since Windows could otherwise activate another
  // application's window.
  if (ownerWasEnabled) owner->EnableWindow(TRUE);
  CRect window;
  frame.GetWindowRect(&window);
  m_rcWindow = window;
  m_nEdge = frame.GetInitEdge();
  m_nView = frame.GetInitView();
  for (int column = 0; column < 4; ++column) m_nColumn[column] = frame.GetInitColumn(column);
  m_nSort = frame.GetInitSort();
  m_nOrder = frame.GetInitOrder();
  frame.DestroyWindow();
  if (standIn.GetSafeHwnd()) standIn.DestroyWindow();
  // Cancel saves too; only a failed creation, which returns -1 earlier, skips this.
  if (keep) saveSettings();
  return result;
}
