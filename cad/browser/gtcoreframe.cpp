/*
 * Runs the drawing browser's frame: a folder tree and a file list in a splitter, with a toolbar, a
 * status bar and, when used as a file dialog, a bar for the name and type. A frame created with a
 * parent window is the dialog, one without is modeless. Selections in the list fill the name
 * field, and onOK turns that text into m_listPathName. Closing goes through WM_CLOSE_REQUEST,
 * which is repeated until the background work has stopped; then EndModalLoop lets RunModalLoop
 * return the result.
 */
#include "cad/browser/gtcoreframe.h"

#include <strings.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "cad/browser/browserhelp.h"
#include "cad/browser/cadcheck.h"
#include "cad/browser/extensiondlg.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/gtimagelist.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/orviktreeview.h"
#include "cad/browser/pathfunctions.h"
#include "cad/browser/postlater.h"
#include "cad/browser/shellitemidlist.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/userprofile.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"
#include "platform/win/shell.h"

using namespace gtcore;

namespace {

constexpr int FOLDER = 0x10;
// Posted by OnShowWindow to the frame itself and answered in OnWndMsg with RecalcLayout.
constexpr UINT WM_RELAYOUT = WM_USER + 6;
// The fields in order: flags, show command, minimum x and y, maximum x and y, the four sides of
// the normal rectangle, view, tree width, four column widths, sort key and sort order. Loading and
// saving both rely on this order.
constexpr const char* PLACEMENT_FORMAT = "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i";
// How many rounds of events a driven modal frame gets to end after its driver returns.
constexpr int DRIVEN_ROUNDS = 3000;

FrameModalDriver& driverSlot() {
  static FrameModalDriver driver;
  return driver;
}

std::string trimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

std::string trimLeft(std::string text) {
  const std::string::size_type first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Serves both queues: the posted window messages first, then Qt's events for at most about 5
// milliseconds.
void runEvents() {
  pelna::pumpMessages();
  QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

namespace gtcore {

// The former driver is handed back so that the caller can put it in place again; an empty driver
// returns RunModalLoop to its own event loop.
FrameModalDriver setFrameModalDriver(FrameModalDriver driver) {
  FrameModalDriver previous = std::move(driverSlot());
  driverSlot() = std::move(driver);
  return previous;
}

}  // namespace gtcore

// --- status bar ---

BOOL CGtStatusBar::Create(CWnd* parent, UINT id) {
  static const UINT panes[] = {ID_SEPARATOR};
  if (!CStatusBar::Create(parent, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, id) || !SetIndicators(panes, 1)) return FALSE;
  return m_wndProgress.Create(WS_CHILD, CRect(0, 0, 0, 0), this, 0);
}

void CGtStatusBar::ProgressStart(int n) {
  // With no items, n = 0, the range still is 1 to 1 and never runs backwards.
  m_wndProgress.SetRange32(1, std::max(n, 1));
  m_wndProgress.SetPos(1);
  CRect pane;
  GetItemRect(0, &pane);
  m_wndProgress.MoveWindow(&pane);
  m_wndProgress.ShowWindow(SW_SHOW);
}

void CGtStatusBar::ProgressPos(int position) { m_wndProgress.SetPos(position); }

void CGtStatusBar::ProgressEnd() { m_wndProgress.ShowWindow(SW_HIDE); }

// The progress bar is a separate window over the first pane, so it has to be moved along while
// visible. A hidden one can wait, as ProgressStart places it anew.
void CGtStatusBar::OnSize(UINT type, int cx, int cy) {
  CStatusBar::OnSize(type, cx, cy);
  if (m_wndProgress.GetSafeHwnd() && m_wndProgress.IsWindowVisible()) {
    CRect pane;
    GetItemRect(0, &pane);
    m_wndProgress.MoveWindow(&pane);
  }
}

// --- file bar ---

BOOL CFileDialogBar::Create(CWnd* parent, UINT id) {
  SetBarStyle(CBRS_BORDER_TOP);
  // Made without WS_VISIBLE: the bar stays hidden until OnCreate shows it for the dialog, and onOK
  // and onCancel do nothing while it is hidden.
  if (!CWnd::CreateEx(0, AFX_WND_CLASS, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 600, HEIGHT), parent, id))
    return FALSE;
  const DWORD child = WS_CHILD | WS_VISIBLE;
  // The chain stops at the first control that fails, and Create then fails as a whole. m_patterns
  // is never shown: it holds, at the same index, the patterns belonging to each entry of m_types.
  return m_nameLabel.Create("ファイル名(&N)：", child, CRect(8, 10, 118, 30), this, IDC_NAME_LABEL) &&
         m_name.Create(child | WS_TABSTOP | ES_AUTOHSCROLL | WS_BORDER, CRect(120, 8, 400, 30), this, IDC_NAME) &&
         m_typeLabel.Create("ファイルの種類(&T)：", child, CRect(8, 40, 118, 60), this, IDC_TYPE_LABEL) &&
         m_types.Create(child | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(120, 38, 400, 200), this, IDC_TYPES) &&
         m_patterns.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 0, 0), this, IDC_PATTERNS) &&
         m_ok.Create("OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(420, 8, 500, 30), this, IDC_OK) &&
         m_cancel.Create("キャンセル", child | WS_TABSTOP | BS_PUSHBUTTON, CRect(420, 38, 500, 60), this, IDC_CANCEL);
}

CSize CFileDialogBar::CalcFixedLayout(BOOL, BOOL horizontal) {
  CRect frame;
  if (CWnd* parent = GetParent()) parent->GetWindowRect(&frame);
  return horizontal ? CSize(frame.Width(), HEIGHT) : CSize(HEIGHT, frame.Height());
}

void CFileDialogBar::OnSize(UINT type, int cx, int cy) {
  CControlBar::OnSize(type, cx, cy);
  // A size message can come before Create has made the children.
  if (!m_ok.GetSafeHwnd()) return;
  // OK and Cancel 12 pixels inside the right edge, the name and the types up to 24 pixels before them.
  const int buttonLeft = std::max(130, cx - 12 - 80);
  m_ok.MoveWindow(buttonLeft, 8, 80, 24);
  m_cancel.MoveWindow(buttonLeft, 38, 80, 24);
  const int width = std::max(40, buttonLeft - 24 - 140);
  m_nameLabel.MoveWindow(8, 10, 130, 22);
  m_typeLabel.MoveWindow(8, 40, 130, 22);
  m_name.MoveWindow(140, 8, width, 24);
  m_types.MoveWindow(140, 38, width, 24);
}

BOOL CFileDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The bar's buttons and lists are the frame's.
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
  }
  return CControlBar::OnCommand(wParam, lParam);
}

// With TRUE, reads the chosen type into m_nFilterIndex; with FALSE, rebuilds both lists from
// m_strFilter and selects that index. The filter holds pairs of label and patterns, each part
// ended by a bar, and one more bar at the end.
void CFileDialogBar::UpdateData(BOOL save) {
  if (!m_types.GetSafeHwnd()) return;
  if (save) {
    m_nFilterIndex = m_types.GetCurSel();
    return;
  }
  m_types.ResetContent();
  m_patterns.ResetContent();
  std::string rest = m_strFilter;
  // For "Drawings|*.dxf;*.dwg||" the first round takes the label "Drawings" and the patterns
  // "*.dxf;*.dwg"; what is left is "|", which ends the loop.
  while (!rest.empty() && rest.front() != '|') {
    const std::string::size_type bar = rest.find('|');
    if (bar == std::string::npos) return;
    m_types.AddString(rest.substr(0, bar).c_str());
    rest.erase(0, bar + 1);
    const std::string::size_type next = rest.find('|');
    if (next == std::string::npos) return;
    std::string patterns = rest.substr(0, next);
    // The stars are dropped so that the patterns become plain endings: "*.dxf;*.dwg" is stored as
    // ".dxf;.dwg".
    patterns.erase(std::remove(patterns.begin(), patterns.end(), '*'), patterns.end());
    m_patterns.AddString(patterns.c_str());
    rest.erase(0, next + 1);
  }
  if (m_types.GetCount() > 0) m_types.SetCurSel(m_nFilterIndex);
}

// Splits the stored patterns of one type at the semicolons, so ".dxf;.dwg" gives two endings.
// Empty parts are left out; an index out of range, such as -1 for no selection, gives an empty
// result.
std::vector<std::string> CFileDialogBar::Extensions(int type) {
  std::vector<std::string> extensions;
  if (type < 0 || type >= m_patterns.GetCount()) return extensions;
  CString text;
  m_patterns.GetLBText(type, text);
  std::string rest = text.GetString();
  std::string::size_type start = 0;
  // For the last part, end is set to the size, so start becomes size + 1 and the loop stops.
  while (start <= rest.size()) {
    std::string::size_type end = rest.find(';', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) extensions.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return extensions;
}

// Selects the first type with an ending that the name has, ignoring case: "*.DXF" matches ".dxf".
// The type order decides when several types share an ending. When nothing matches, the selection
// stays as it was.
bool CFileDialogBar::MatchType(const std::string& name) {
  for (int type = 0; type < m_patterns.GetCount(); ++type) {
    for (const std::string& extension : Extensions(type)) {
      if (name.size() >= extension.size() &&
          ::strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) == 0) {
        m_types.SetCurSel(type);
        return true;
      }
    }
  }
  return false;
}

// --- frame ---

IMPLEMENT_DYNCREATE(CGtCoreFrame, CFrameWnd)

CGtCoreFrame::CGtCoreFrame() {
  mapCommand(ID_THUMBNAILS, [this] { onView(false); });
  mapCommand(ID_DETAILS, [this] { onView(true); });
  mapUpdateCommandUI(ID_THUMBNAILS, [this](CCmdUI* ui) { ui->SetRadio(GetInitView() == 0); });
  mapUpdateCommandUI(ID_DETAILS, [this](CCmdUI* ui) { ui->SetRadio(GetInitView() == 1); });
  mapCommand(ID_EXTENSIONS, [this] { onExtensions(); });
  mapCommand(ID_CAD_CHECK, [this] { onCadCheck(); });
  // The check works on the selected drawings, so the command is greyed while nothing is selected.
  mapUpdateCommandUI(ID_CAD_CHECK, [this](CCmdUI* ui) {
    COrvikListView* list = GetListView();
    ui->Enable(list && list->GetSelectedCount() > 0);
  });
  mapCommand(ID_REFRESH, [this] { onRefresh(); });
  mapCommand(ID_HOME_PAGE, [this] {
    // m_nCurrentCommand holds the command's id while it runs and -1 otherwise; the handler of
    // ID_HELP reads it to choose the help topic.
    m_nCurrentCommand = static_cast<int>(ID_HOME_PAGE);
    ::ShellExecute(nullptr, "open", JoinPath(m_szModuleDir, "qvx.url").c_str(), nullptr, m_szModuleDir.c_str(),
                   SW_SHOWNORMAL);
    m_nCurrentCommand = -1;
  });
  mapUpdateCommandUI(ID_HOME_PAGE, [this](CCmdUI* ui) {
    ui->Enable(::access(JoinPath(m_szModuleDir, "qvx.url").c_str(), R_OK) == 0);
  });
  // The framework's help commands and F1 while a command runs: no help file is shipped.
  for (UINT id : {ID_HELP_FINDER, ID_HELP_INDEX, ID_HELP_USING, ID_CONTEXT_HELP})
    mapCommand(id, [this] { gtcore::ShowHelp(GetSafeHwnd(), 0); });
  mapCommand(ID_HELP, [this] {
    if (m_nCurrentCommand >= 0) gtcore::ShowHelp(GetSafeHwnd(), static_cast<UINT>(m_nCurrentCommand));
  });
  mapCommand(IDC_OK, [this] { onOK(); });
  mapCommand(IDC_CANCEL, [this] { onCancel(); });
  mapCommandRange(ID_SEND_TO_FIRST, ID_SEND_TO_LAST, [this](UINT id) {
    if (COrvikListView* list = GetListView()) list->OnSendTo(id);
  });
}

CGtCoreFrame::~CGtCoreFrame() {
  // The window is destroyed while the frame's members still exist, since its messages may reach
  // them during the destruction.
  if (m_hWnd) DestroyWindow();
}

// Null until the splitter has a window, and also when the pane holds another kind of view; callers
// have to test the result. GetListView works alike.
COrvikTreeView* CGtCoreFrame::GetTreeView() const {
  return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<COrvikTreeView*>(m_wndSplitter.GetPane(0, 0)) : nullptr;
}

COrvikListView* CGtCoreFrame::GetListView() const {
  return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<COrvikListView*>(m_wndSplitter.GetPane(0, 1)) : nullptr;
}

int CGtCoreFrame::OnCreate(LPCREATESTRUCT create) {
  // Set before the base class runs, because the base creates the client area, and with it the
  // views, within its OnCreate.
  m_bModeless = create->hwndParent ? 0 : 1;
  if (CFrameWnd::OnCreate(create) == -1) return -1;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                             CRect(0, 0, 0, 0), ID_TOOLBAR))
    return -1;
  static const std::pair<UINT, const char*> pictures[] = {
      {ID_CUT, "edit-cut"},           {ID_COPY, "edit-copy"},           {ID_PASTE, "edit-paste"},
      {ID_CLEAR, "edit-delete"},      {ID_THUMBNAILS, "view-grid-symbolic"}, {ID_DETAILS, "view-list-symbolic"},
      {ID_ABOUT, "help-about"}};
  {
    // A dialog's caller has made this library the resource source already; a host of the
    // modeless browser has not.
    pelna::ResourceModuleScope resources(m_bModeless ? gtcore::Module() : AfxGetResourceHandle());
    if (!m_wndToolBar.LoadToolBar(m_bModeless ? IDR_MAINFRAME : IDR_DIALOG_TOOLBAR)) return -1;
  }
  for (const auto& [id, theme] : pictures) {
    const int index = m_wndToolBar.CommandToIndex(id);
    // Both toolbars share the table of pictures; a command that the loaded toolbar lacks gives a
    // negative index and is passed over.
    if (index >= 0) m_wndToolBar.SetButtonIcon(index, theme);
  }
  if (!m_wndStatusBar.Create(this, ID_STATUS_BAR)) return -1;
  if (!m_wndFileBar.Create(this, ID_FILE_BAR)) return -1;
  // Fills the type list from a filter that was set before the window was created.
  m_wndFileBar.UpdateData(FALSE);
  if (!m_bModeless) m_wndFileBar.ShowWindow(SW_SHOW);
  if (m_bModeless) {
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
  }
  if (m_bModeless) {
    WINDOWPLACEMENT placement;
    // The saved view settings are applied inside this call, which needs the tree and list that the
    // base class has already created. Of the placement itself, only the normal rectangle is used
    // here.
    if (LoadWindowPlacement(&placement)) {
      const RECT& rect = placement.rcNormalPosition;
      MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
    }
  }
  char program[4096] = {};
  const DWORD length = ::GetModuleFileName(nullptr, program, sizeof program);
  // This folder of the running program is where the home page file is looked up; the CAD check is
  // given it too.
  m_szModuleDir = GetPathFolder(std::string(program, length).c_str(), 1);
  RecalcLayout();
  return 0;
}

BOOL CGtCoreFrame::OnCreateClient(LPCREATESTRUCT create, CCreateContext*) {
  // A document set beforehand is used and stays with its owner; otherwise the frame makes one and
  // keeps it in m_ownDocument.
  if (!m_pDocument) {
    m_ownDocument = std::make_unique<COrvikDoc>();
    m_pDocument = m_ownDocument.get();
  }
  if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, ID_SPLITTER)) return FALSE;
  // Zero means that no width was asked for: a frame 800 wide then gives the tree 200.
  if (m_nInitEdge == 0) m_nInitEdge = create->cx / 4;
  CCreateContext context;
  context.m_pCurrentFrame = this;
  if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(COrvikTreeView), CSize(m_nInitEdge, 0), &context) ||
      !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(COrvikListView), CSize(0, 0), &context))
    return FALSE;
  COrvikTreeView* tree = GetTreeView();
  COrvikListView* list = GetListView();
  if (!tree || !list) return FALSE;
  // Both views join the same document, so a folder opened there can be announced to the two of
  // them.
  m_pDocument->AddView(tree);
  m_pDocument->AddView(list);
  for (int column = 0; column < 4; ++column) list->GetListCtrl().SetColumnWidth(column, m_nInitColumn[column]);
  list->SetSortKey(m_nInitSort);
  list->SetSortOrder(m_nInitOrder);
  SetActiveView(list, FALSE);
  return TRUE;
}

void CGtCoreFrame::InitialUpdateFrame() {
  COrvikTreeView* tree = GetTreeView();
  if (!tree) return;
  tree->OnInitialUpdate();
  // The tree's first selection may have come before its notifications reached the document.
  CBrowserTreeCtrl& control = tree->GetTreeCtrl();
  if (m_pDocument && m_pDocument->GetPathName().empty() && control.GetSelectedItem()) {
    // An empty path name means that no folder has been opened yet, so the tree's selected folder
    // is opened by hand.
    control.Selecting(control.GetSelectedItem());
    std::string path = control.GetPath();
    // The document gets its path without a final slash, except for the root, which is nothing but
    // the slash.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    m_pDocument->OnOpenDocument(path.c_str());
  }
  if (!m_bModeless) ShowWindow(SW_SHOW);
  RecalcLayout();
}

// Just stores the text. The lists are filled from it when OnCreate calls UpdateData(FALSE), so a
// filter set later doesn't show by itself.
void CGtCoreFrame::SetFilter(const char* filter) { m_wndFileBar.m_strFilter = filter ? filter : ""; }

void CGtCoreFrame::SetOKButtonName(const char* name) {
  if (m_wndFileBar.OkButton().GetSafeHwnd()) m_wndFileBar.OkButton().SetWindowText(name ? name : "");
}

int CGtCoreFrame::GetFilterIndex() {
  if (!m_wndFileBar.TypeList().GetSafeHwnd()) return 0;
  // Takes the current selection over first, so the answer is what the user chose and not the index
  // set at the start.
  m_wndFileBar.UpdateData(TRUE);
  return m_wndFileBar.m_nFilterIndex;
}

void CGtCoreFrame::SetFilterIndex(int index) { m_wndFileBar.m_nFilterIndex = index; }

// Walks the tree from its root along the path's item ids. A path that doesn't exist, or a tree
// without a root, leaves the selection alone.
void CGtCoreFrame::SetPath(const char* path) {
  COrvikTreeView* tree = GetTreeView();
  if (!tree || !PathExists(path)) return;
  CShellItemIDList ids;
  CBrowserTreeCtrl& control = tree->GetTreeCtrl();
  if (ids.SetPath(path) && control.GetRootItem()) control.FindPath(control.GetRootItem(), ids);
}

void CGtCoreFrame::SetInitDir(const char* path) {
  COrvikTreeView* tree = GetTreeView();
  if (tree && PathExists(path)) tree->GetTreeCtrl().SetPath(path);
}

int CGtCoreFrame::GetInitView() const {
  COrvikListView* list = GetListView();
  return list && list->IsDetailsMode() ? 1 : 0;
}

// Sent as a command, so it takes the same way as the toolbar button, and onView has finished when
// this returns.
void CGtCoreFrame::SetInitView(int details) { SendMessage(WM_COMMAND, details ? ID_DETAILS : ID_THUMBNAILS, 0); }

int CGtCoreFrame::GetInitEdge() const {
  int current = 0;
  int minimum = 0;
  if (m_wndSplitter.GetSafeHwnd()) m_wndSplitter.GetColumnInfo(0, current, minimum);
  return current;
}

void CGtCoreFrame::SetInitEdge(int width) {
  if (!m_wndSplitter.GetSafeHwnd()) return;
  // Zero asks for the default, a quarter of the window's width; the 20 below is the least width
  // the tree's column may take.
  if (width == 0) {
    CRect window;
    GetWindowRect(&window);
    width = window.Width() / 4;
  }
  m_wndSplitter.SetColumnInfo(0, width, 20);
  m_wndSplitter.RecalcLayout();
}

int CGtCoreFrame::GetInitColumn(int column) {
  COrvikListView* list = GetListView();
  // Just the low 16 bits are kept here and in SetInitColumn, so a saved width stays within 0 to
  // 65535.
  return list ? list->GetListCtrl().GetColumnWidth(column) & 0xFFFF : 0;
}

void CGtCoreFrame::SetInitColumn(int column, int width) {
  if (COrvikListView* list = GetListView()) list->GetListCtrl().SetColumnWidth(column, width & 0xFFFF);
}

// Before the list exists the answer is the starting value, and afterwards the list's own. The sort
// order is read in the same way.
int CGtCoreFrame::GetInitSort() const {
  COrvikListView* list = GetListView();
  return list ? list->GetSortKey() : m_nInitSort;
}

void CGtCoreFrame::SetInitSort(int key) {
  if (COrvikListView* list = GetListView()) list->SetSortKey(key);
}

int CGtCoreFrame::GetInitOrder() const {
  COrvikListView* list = GetListView();
  return list ? list->GetSortOrder() : m_nInitOrder;
}

void CGtCoreFrame::SetInitOrder(int order) {
  if (COrvikListView* list = GetListView()) list->SetSortOrder(order);
}

BOOL CGtCoreFrame::LoadWindowPlacement(WINDOWPLACEMENT* placement) {
  const std::string text = pelna::mfc::profileString("Settings", "WindowPos");
  if (text.empty() || !placement) return FALSE;
  int f[18] = {};
  char rest = 0;
  std::string format = PLACEMENT_FORMAT;
  // The extra %c catches anything after the last number: a proper text gives 18 conversions, one
  // with a trailing character 19, and a shortened one fewer. Both wrong cases are refused before
  // any setting is touched.
  format.append("%c");
  if (std::sscanf(text.c_str(), format.c_str(), &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
                  &f[10], &f[11], &f[12], &f[13], &f[14], &f[15], &f[16], &f[17], &rest) != 18)
    return FALSE;
  placement->flags = static_cast<UINT>(f[0]);
  placement->showCmd = static_cast<UINT>(f[1]);
  placement->ptMinPosition = POINT{f[2], f[3]};
  placement->ptMaxPosition = POINT{f[4], f[5]};
  placement->rcNormalPosition = RECT{f[6], f[7], f[8], f[9]};
  // While this is set, onView posts no WM_BROWSER_UPDATE. It works because SetInitView sends its
  // command and doesn't post it, so the view has changed before the flag is cleared.
  m_bInitializing = 1;
  SetInitView(f[10]);
  SetInitEdge(f[11]);
  for (int column = 0; column < 4; ++column) SetInitColumn(column, f[12 + column]);
  SetInitSort(f[16]);
  SetInitOrder(f[17]);
  m_bInitializing = 0;
  return TRUE;
}

BOOL CGtCoreFrame::SaveWindowPlacement(const WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
  // Large enough for the longest text: 18 numbers of up to 11 characters, 17 colons and the
  // terminator make 216.
  char text[256];
  const RECT& r = placement->rcNormalPosition;
  std::snprintf(text, sizeof text, PLACEMENT_FORMAT, static_cast<int>(placement->flags),
                static_cast<int>(placement->showCmd), static_cast<int>(placement->ptMinPosition.x),
                static_cast<int>(placement->ptMinPosition.y), static_cast<int>(placement->ptMaxPosition.x),
                static_cast<int>(placement->ptMaxPosition.y), static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right), static_cast<int>(r.bottom), GetInitView(), GetInitEdge(), GetInitColumn(0),
                GetInitColumn(1), GetInitColumn(2), GetInitColumn(3), GetInitSort(), GetInitOrder());
  return pelna::mfc::writeProfileString("Settings", "WindowPos", text) ? TRUE : FALSE;
}

void CGtCoreFrame::onView(bool details) {
  m_nCurrentCommand = static_cast<int>(details ? ID_DETAILS : ID_THUMBNAILS);
  m_nInitView = details ? 1 : 0;
  if (COrvikListView* list = GetListView()) {
    CListCtrl& control = list->GetListCtrl();
    if (details) {
      control.ShowWindow(SW_SHOW);
      list->SetSelectedNotAsync(1);
      control.SetFocus();
    } else {
      control.ShowWindow(SW_HIDE);
      list->SetSelectedNotAsync(0);
      list->SetFocus();
    }
    CRect client;
    list->GetClientRect(&client);
    // The size hasn't changed, but the list has to lay itself out again for the other view, so it
    // is sent its own size.
    list->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    list->Invalidate();
    // Posted, so the list handles it after this command has returned; left out while saved
    // settings are being loaded.
    if (!m_bInitializing) list->PostMessage(WM_BROWSER_UPDATE, 1, 0);
  }
  m_nCurrentCommand = -1;
}

void CGtCoreFrame::onRefresh() {
  m_nCurrentCommand = static_cast<int>(ID_REFRESH);
  COrvikTreeView* tree = GetTreeView();
  // Without a root item there is nothing to refresh, and the list isn't told either.
  if (tree && tree->GetTreeCtrl().GetRootItem()) {
    tree->OnUpdateItem(tree->GetTreeCtrl().GetRootItem());
    if (!m_bInitializing)
      if (COrvikListView* list = GetListView()) list->PostMessage(WM_BROWSER_UPDATE, 0, 0);
  }
  m_nCurrentCommand = -1;
}

void CGtCoreFrame::onTypeChosen() {
  const std::vector<std::string> extensions = m_wndFileBar.Extensions(m_wndFileBar.TypeList().GetCurSel());
  COrvikListView* list = GetListView();
  if (m_bModeless || !list) return;
  for (auto& type : list->GetExtensionTable()) {
    // A type is shown when its extension equals one of the chosen type's endings, ignoring case:
    // with ".dxf" chosen, ".DXF" gets 1 and ".dwg" gets 0. An empty list of endings switches every
    // type off.
    type->enabled = std::any_of(extensions.begin(), extensions.end(), [&type](const std::string& extension) {
      return ::strcasecmp(extension.c_str(), type->extension.c_str()) == 0;
    }) ? 1 : 0;
  }
  list->Invalidate();
  // Repainting alone would keep the old rows, so the list is also asked to update.
  if (!m_bInitializing) list->PostMessage(WM_BROWSER_UPDATE, 1, 0);
}

// Writes the selected names in the form that onOK reads: a.dxf and b.dxf become "a.dxf" "b.dxf".
// The quotes keep names with spaces whole. With pressOK the text is taken as confirmed at once.
void CGtCoreFrame::showSelectionNames(bool pressOK) {
  COrvikListView* list = GetListView();
  if (!list) return;
  std::string text;
  for (int row : list->GetSelectedRows()) {
    if (COrvikFileItem* item = list->GetMatchItem(row)) {
      if (!text.empty()) text += ' ';
      text += "\"" + GetPathLastName(item->GetFilePathName().c_str()) + "\"";
    }
  }
  if (m_wndFileBar.NameEdit().GetSafeHwnd()) m_wndFileBar.NameEdit().SetWindowText(text.c_str());
  if (pressOK) onOK();
}

// Reads the name field and does one of four things: switches the type for a wildcard, opens a
// folder, refuses with a message, or collects paths and asks the dialog to close. It does nothing
// while the file bar is hidden, as in the modeless frame.
void CGtCoreFrame::onOK() {
  if (!m_wndFileBar.IsWindowVisible() || !m_pDocument) return;
  std::string folder = m_pDocument->GetPathName();
  if (folder.empty() || folder.back() != '/') folder += '/';
  m_listPathName.clear();
  CString typed;
  m_wndFileBar.NameEdit().GetWindowText(typed);
  std::string text = trimRight(typed.GetString());
  // A wildcard chooses a type and never a file: "*.dxf" selects the type with the ending ".dxf".
  // The dialog stays open, also when no type matches.
  if (text.find_first_of("*?") != std::string::npos) {
    std::string pattern = trimLeft(text);
    if (!pattern.empty() && pattern.front() == '"') pattern.erase(0, 1);
    if (!pattern.empty() && pattern.back() == '"') pattern.pop_back();
    // MatchType just moves the selection in the type list; the list of drawings follows through
    // this call.
    if (m_wndFileBar.MatchType(pattern)) onTypeChosen();
    return;
  }
  auto refuse = [this](const std::string& message) {
    // Names read before the bad one are dropped too, so the caller never gets half of a selection.
    m_listPathName.clear();
    ::MessageBox(GetSafeHwnd(), message.c_str(), nullptr, MB_OK | MB_ICONWARNING);
  };
  // A chosen name stays in the folder shown: no separator, no "." or "..".
  auto inFolder = [](const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
  };
  // Each round cuts one quoted name off the front. From "a.dxf" "b.dxf" the first takes a.dxf,
  // with its quotes at 0 and 6, and leaves the second name, with the space before it, for the next
  // round.
  while (!text.empty()) {
    const std::string::size_type open = text.find('"');
    if (open == std::string::npos) {
      // Without a quote the whole rest is a single name, spaces included. Whether the file exists
      // isn't checked.
      if (!inFolder(text)) return refuse("ファイル名「" + text + "」にはフォルダを含められません。");
      m_listPathName.push_back(folder + text);
      text.clear();
      break;
    }
    const std::string::size_type close = text.find('"', open + 1);
    if (close == std::string::npos) return refuse("ファイル名の区切りを表す”が対になっていません。");
    const std::string name = text.substr(open + 1, close - open - 1);
    text.erase(0, close + 1);
    if (name.empty()) continue;
    std::string path = folder + name;
    // Has to come before inFolder, which would refuse this name.
    if (name == "..") {
      // The folder above, as the name "..".
      const std::string current = m_pDocument->GetPathName();
      const std::string::size_type slash = current.find_last_of('/');
      // The part before the last slash is opened: "/work/a" leads to "/work". "/work" has its
      // slash at 0 and leads to "/", as does a path without a slash.
      m_pDocument->OnOpenDocument(slash == 0 || slash == std::string::npos ? "/" : current.substr(0, slash).c_str());
      m_wndFileBar.NameEdit().SetWindowText("");
      m_listPathName.clear();
      return;
    }
    if (!inFolder(name)) return refuse("ファイル名「" + name + "」にはフォルダを含められません。");
    if (IsShortcutPath(path.c_str())) {
      const std::string target = GetShortcutLinkFileName(path.c_str());
      // Only a shortcut to a folder, with a target ending in a slash, is followed; other shortcuts
      // keep their own path.
      if (!target.empty() && target.back() == '/') path = target;
    }
    // A folder is opened in place of closing the dialog. It ends the reading, so files named
    // before it are dropped and names after it are ignored.
    if (GetPathAttributes(path.c_str()) & FOLDER) {
      if (path.size() > 1 && path.back() == '/') path.pop_back();
      m_pDocument->OnOpenDocument(path.c_str());
      m_wndFileBar.NameEdit().SetWindowText("");
      m_listPathName.clear();
      return;
    }
    m_listPathName.push_back(path);
  }
  if (m_listPathName.empty()) return;
  // Stored before the request is posted, because onCloseRequest may run several times before it
  // hands this value to EndModalLoop.
  m_nModalResult = IDOK;
  PostMessage(WM_CLOSE_REQUEST, 0, 0);
}

void CGtCoreFrame::onCancel() {
  if (!m_wndFileBar.IsWindowVisible()) return;
  m_listPathName.clear();
  m_nModalResult = IDCANCEL;
  PostMessage(WM_CLOSE_REQUEST, 0, 0);
}

void CGtCoreFrame::onExtensions() {
  m_nCurrentCommand = static_cast<int>(ID_EXTENSIONS);
  COrvikListView* list = GetListView();
  if (list) {
    // The dialog changes the list's table itself, so after OK the views just have to be updated.
    CExtensionDlg dialog(list->GetExtensionTable(), this);
    if (dialog.DoModal() == IDOK) {
      if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
      list->Invalidate();
    }
  }
  m_nCurrentCommand = -1;
}

void CGtCoreFrame::onCadCheck() {
  m_nCurrentCommand = static_cast<int>(ID_CAD_CHECK);
  // One check at a time: m_pCheckThread stays set from the start of a check until WM_CHECK_ENDED
  // has joined it.
  if (m_pCheckThread && m_pCheckThread->IsRunning()) {
    ::MessageBox(GetSafeHwnd(), "CAD製図基準検査中です。", nullptr, MB_OK | MB_ICONINFORMATION);
  } else if (COrvikListView* list = GetListView()) {
    // The object of the previous check is kept after its end and is released here, before the next
    // one is made.
    m_checkThread.reset();
    m_pCheckThread = nullptr;
    m_checkThread = std::make_unique<CCadCheck>(list, m_szModuleDir);
    m_pCheckThread = m_checkThread.get();
    m_pCheckThread->Start();
  }
  m_nCurrentCommand = -1;
}

void CGtCoreFrame::StopCheck() {
  if (m_pCheckThread) m_pCheckThread->Stop();
}

// Takes one step of closing. While thumbnails are being made or a check is pending, that work is
// told to stop and the request is sent again later, so the messages of the ending threads can be
// handled in between. After that the modeless frame gets a real WM_CLOSE and the dialog ends its
// loop.
LRESULT CGtCoreFrame::onCloseRequest() {
  COrvikListView* list = GetListView();
  if (list && list->IsWorkerRunning()) {
    list->StopWorker();
    PostMessageLater(GetSafeHwnd(), WM_CLOSE_REQUEST, 0, 0);
  } else if (m_pCheckThread) {
    StopCheck();
    PostMessageLater(GetSafeHwnd(), WM_CLOSE_REQUEST, 0, 0);
  } else if (m_bModeless) {
    PostMessage(WM_CLOSE, 0, 0);
  } else {
    EndModalLoop(m_nModalResult);
  }
  return 1;
}

void CGtCoreFrame::showBusyCursor(bool busy) {
  // The arrow with the hourglass over the whole window while thumbnails are made. The window
  // layer keeps a window's cursor itself, so it is set when the work starts and ends; the
  // splitter's panes have an arrow of their own, which they get back.
  QWidget* window = pelna::mfc::widgetOf(GetSafeHwnd());
  if (!window) return;
  std::vector<QWidget*> panes;
  for (CWnd* pane : {static_cast<CWnd*>(GetTreeView()), static_cast<CWnd*>(GetListView())})
    if (QWidget* widget = pane ? pelna::mfc::widgetOf(pane->GetSafeHwnd()) : nullptr) panes.push_back(widget);
  if (busy) {
    window->setCursor(Qt::BusyCursor);
    for (QWidget* pane : panes) pane->setCursor(Qt::BusyCursor);
  } else {
    window->unsetCursor();
    for (QWidget* pane : panes) pane->setCursor(Qt::ArrowCursor);
  }
}

// Stage 0 starts the progress bar with value as the count, stage 1 moves it to value, and stage 2
// ends it and reports failures. Other stages are ignored and answered with 0.
LRESULT CGtCoreFrame::onProgress(WPARAM stage, LPARAM value) {
  COrvikListView* list = GetListView();
  if (!m_wndStatusBar.GetSafeHwnd() || !list) return 0;
  switch (stage) {
    case 0:
      m_wndStatusBar.ProgressStart(static_cast<int>(value));
      showBusyCursor(true);
      break;
    case 1: m_wndStatusBar.ProgressPos(static_cast<int>(value)); break;
    case 2: {
      m_wndStatusBar.ProgressEnd();
      showBusyCursor(false);
      // Drawings whose plug-in gave no picture show their icon; the status bar names them, and
      // those of a form that cannot be read here (DWG, binary DXF) apart, with what to do.
      std::string broken, unsupported;
      for (const COrvikListView::ThumbnailFailure& failure : list->TakeThumbnailFailures()) {
        // The reference picks the string that this name is added to, so one loop builds both
        // lists, with commas between the names.
        std::string& names = failure.unsupported ? unsupported : broken;
        names += (names.empty() ? "" : ", ") + GetPathLastName(failure.path.c_str());
      }
      std::string text;
      if (!broken.empty()) text = "サムネールを作成できない図面があります: " + broken;
      if (!unsupported.empty()) {
        text += (text.empty() ? "" : " / ") +
                std::string("DWG形式とバイナリ形式のDXFは読み込めません。ASCII形式のDXFで保存してください: ") +
                unsupported;
      }
      // Also written when nothing failed: the empty text then clears the message of an earlier
      // run.
      m_wndStatusBar.SetPaneText(0, text.c_str());
      break;
    }
    default: return 0;
  }
  // The thumbnail view is repainted at each stage, so finished pictures appear one after another;
  // the details view has no need of it.
  if (!list->IsDetailsMode()) list->Invalidate();
  return 1;
}

// The browser's own messages are answered here first. Whatever isn't handled goes to the base
// class, and with it the commands mapped in the constructor.
BOOL CGtCoreFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT answer = 0;
  bool handled = true;
  switch (message) {
    case WM_BROWSER_UPDATE: showSelectionNames(wParam == 1); break;
    case WM_QUERY_FRAME:
      // Views ask the frame with this message: 0 for the mode, 1 for the tree, 2 for the list, the
      // latter two as pointers in the result.
      answer = wParam == 0 ? m_bModeless
               : wParam == 1 ? reinterpret_cast<LRESULT>(GetTreeView())
               : wParam == 2 ? reinterpret_cast<LRESULT>(GetListView())
                             : 0;
      break;
    case WM_CLOSE_REQUEST: answer = onCloseRequest(); break;
    case WM_RELAYOUT: RecalcLayout(); break;
    case WM_THUMBNAIL_PROGRESS: answer = onProgress(wParam, lParam); break;
    case CCadCheck::WM_CHECK_ENDED:
      // Joined once the thread no longer runs, so Join doesn't hold up the window. Clearing
      // m_pCheckThread lets onCloseRequest go on.
      if (m_checkThread && !m_checkThread->IsRunning()) {
        m_checkThread->Join();
        m_pCheckThread = nullptr;
      }
      break;
    case WM_COMMAND:
      // CFileDialogBar passes its children's commands on to the frame, so a change of the type
      // arrives here.
      if (LOWORD(wParam) == IDC_TYPES && HIWORD(wParam) == CBN_SELCHANGE) {
        onTypeChosen();
      } else {
        handled = false;
      }
      break;
    default: handled = false; break;
  }
  if (handled) {
    if (result) *result = answer;
    return TRUE;
  }
  return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
}

// Sees the keys before the focused control does. Tab, Return, Escape and F5 are taken for the
// frame; F1 shows the help and still goes on to the base class.
BOOL CGtCoreFrame::PreTranslateMessage(MSG* message) {
  if (message && message->message == WM_KEYDOWN) {
    const bool control = ::GetKeyState(VK_CONTROL) < 0;
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    if (message->wParam == VK_F1 && !shift && !control && m_nHelpID != 0)
      gtcore::ShowHelp(GetSafeHwnd(), static_cast<UINT>(m_nHelpID));
    switch (message->wParam) {
      case VK_TAB:
        if (cycleFocus(shift)) return TRUE;
        break;
      case VK_RETURN: onOK(); return TRUE;
      case VK_ESCAPE: onCancel(); return TRUE;
      case VK_F5:
        // With Ctrl the cached images of the tree's folder are removed first, and with Ctrl and
        // Shift RemoveImage gets null in place of a path. The refresh comes last so that it works
        // on the cleaned cache.
        if (control) {
          COrvikTreeView* tree = GetTreeView();
          const std::string path = tree ? tree->GetTreeCtrl().GetPath() : std::string();
          if (shift) {
            CGtImageList().RemoveImage(nullptr);
          } else if (PathExists(path.c_str())) {
            CGtImageList().RemoveImage(path.c_str());
          }
        }
        onRefresh();
        return TRUE;
      default: break;
    }
  }
  return CFrameWnd::PreTranslateMessage(message);
}

void CGtCoreFrame::focusTree() {
  if (COrvikTreeView* tree = GetTreeView()) tree->GetTreeCtrl().SetFocus();
}

void CGtCoreFrame::focusList() {
  COrvikListView* list = GetListView();
  if (!list) return;
  if (list->IsDetailsMode()) {
    CListCtrl& control = list->GetListCtrl();
    control.SetFocus();
    // With nothing selected, the first row gets the focus mark so that the arrow keys have a
    // start, but it isn't selected.
    if (control.GetSelectedCount() == 0 && control.GetItemCount() > 0) control.SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
  } else {
    list->SetFocus();
    list->Invalidate();
  }
}

// Moves the focus for Tab, backwards with Shift, and tells whether it did. In the dialog the ring
// is tree, list, file bar and back to the tree; the modeless frame goes between tree and list.
// With no focus at all it starts at the tree.
bool CGtCoreFrame::cycleFocus(bool shift) {
  COrvikTreeView* tree = GetTreeView();
  COrvikListView* list = GetListView();
  if (!tree || !list) return false;
  const HWND focus = ::GetFocus();
  if (!focus) {
    focusTree();
    return true;
  }
  const bool dialog = !m_bModeless;
  if (focus == tree->GetSafeHwnd() || focus == tree->GetTreeCtrl().GetSafeHwnd()) {
    if (shift && dialog) {
      if (CWnd* cancel = m_wndFileBar.GetDlgItem(IDC_CANCEL)) cancel->SetFocus();
    } else {
      focusList();
    }
    return true;
  }
  if (focus == list->GetSafeHwnd() || focus == list->GetListCtrl().GetSafeHwnd()) {
    if (shift || !dialog) {
      focusTree();
      list->Invalidate();
    } else {
      m_wndFileBar.NameEdit().SetFocus();
    }
    return true;
  }
  // Between the bar's own controls the answer is false, so the base class moves the focus; the
  // tests below handle just the two ends, Cancel going forwards and the name field going
  // backwards.
  if (!dialog || !m_wndFileBar.GetSafeHwnd() || !::IsChild(m_wndFileBar.GetSafeHwnd(), focus)) return false;
  if (!shift && ::GetDlgCtrlID(focus) == static_cast<int>(IDC_CANCEL)) {
    focusTree();
    return true;
  }
  if (shift && focus == m_wndFileBar.NameEdit().GetSafeHwnd()) {
    focusList();
    return true;
  }
  return false;
}

void CGtCoreFrame::OnClose() {
  if (m_bModeless) {
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
  }
  if (m_bModeless) {
    WINDOWPLACEMENT placement;
    CRect window;
    GetWindowRect(&window);
    placement.rcNormalPosition = window;
    placement.showCmd = SW_SHOWNORMAL;
    if (IsZoomed()) placement.flags |= WPF_RESTORETOMAXIMIZED;
    SaveWindowPlacement(&placement);
  }
  // Without a document nothing can object. The modeless frame closes through the base class, while
  // the dialog only asks for its loop to end, as cancelled.
  if (!m_pDocument || m_pDocument->CanCloseFrame(this)) {
    if (m_bModeless) {
      CFrameWnd::OnClose();
    } else {
      m_nModalResult = IDCANCEL;
      PostMessage(WM_CLOSE_REQUEST, 0, 0);
    }
    return;
  }
  // The document refused for now. The delayed request runs onCloseRequest, which stops running
  // work and, for the modeless frame, posts WM_CLOSE again.
  PostMessageLater(GetSafeHwnd(), WM_CLOSE_REQUEST, 0, 0);
}

void CGtCoreFrame::RecalcLayout(BOOL notify) {
  CFrameWnd::RecalcLayout(notify);
  // Asks for the style bit, not IsWindowVisible, which is false as long as the frame itself is
  // hidden; so the bar gets its room before the frame is shown.
  if (!m_wndSplitter.GetSafeHwnd() || !m_wndFileBar.GetSafeHwnd() || !(m_wndFileBar.GetStyle() & WS_VISIBLE)) return;
  CRect pane;
  m_wndSplitter.GetWindowRect(&pane);
  ScreenToClient(&pane);
  // On screen the docked bars take their room from the pane's area: the bar ends where it ends.
  if (QWidget* widget = pelna::mfc::widgetOf(m_wndSplitter.GetSafeHwnd()); widget && widget->parentWidget())
    pane.bottom = std::min<LONG>(pane.bottom, pane.top + std::max(0, widget->parentWidget()->height() - pane.top));
  // At least 40 pixels are left to the splitter: an area 60 high gives the bar no more than 20,
  // and one of 40 or less gives it none.
  const int height = std::min<int>(CFileDialogBar::HEIGHT, std::max<int>(0, pane.Height() - 40));
  m_wndSplitter.MoveWindow(pane.left, pane.top, pane.Width(), pane.Height() - height);
  // The bar takes the strip just cut from the bottom of the splitter, so both heights together
  // fill the area again.
  m_wndFileBar.MoveWindow(pane.left, pane.bottom - height, pane.Width(), height);
}

void CGtCoreFrame::OnShowWindow(BOOL show, UINT status) {
  CFrameWnd::OnShowWindow(show, status);
  // The bars go beside the frame's docks once it is on screen.
  if (show) PostMessageLater(GetSafeHwnd(), WM_RELAYOUT, 0, 0);
}

// Blocks until EndModalLoop is called and returns its result. With a driver set, the driver
// operates the frame and the events are then pumped for a limited number of rounds; otherwise a Qt
// event loop runs.
int CGtCoreFrame::RunModalLoop() {
  m_modal = true;
  m_modalEnded = false;
  if (const FrameModalDriver& driver = driverSlot()) {
    driver(*this);
    // The driver's OK or Cancel merely posts a close request, so it takes these rounds to carry it
    // out. With 3000 rounds of at least 200 microseconds, the wait is 0.6 seconds or more.
    for (int round = 0; round < DRIVEN_ROUNDS && !m_modalEnded; ++round) {
      runEvents();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!m_modalEnded) {
      std::cerr << "The driver left the browser's file dialog open: it ends as cancelled.\n";
      // The same outcome as onCancel, so the caller gets no paths from a dialog that nobody
      // finished.
      m_listPathName.clear();
      m_nModalResult = IDCANCEL;
    }
  } else {
    QEventLoop loop;
    m_loop = &loop;
    if (!m_modalEnded) loop.exec();
    // The loop lives on the stack, so the pointer has to be cleared before it goes.
    m_loop = nullptr;
  }
  m_modal = false;
  return m_nModalResult;
}

void CGtCoreFrame::EndModalLoop(int result) {
  m_nModalResult = result;
  // The flag ends the driven rounds, where m_loop is null; quit ends the event loop. The result is
  // stored before either can return.
  m_modalEnded = true;
  if (m_loop) m_loop->quit();
}
