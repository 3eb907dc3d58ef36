/*
 * Parses a result file of nested groups into a tree and turns that tree back into an indented text
 * outline for the clipboard. OnInitDialog attaches the tree, records the starting layout and then
 * calls loadTree, so m_strResultFile must be set before the dialog is opened. ReadResultItems and
 * BuildResultText are both recursive, one level of calls per level of the tree. The recorded
 * rectangles are the fixed reference from which OnSize places the controls.
 */
#include "cad/browser/cadcheckresultdlg.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include <QDialog>

#include "cad/browser/browserdialogs.h"
#include "cad/browser/browserhelp.h"
#include "cad/browser/gtcoreids.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/clipboard.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "platform/win/globalmemory.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "platform/win/shell.h"

namespace {

pelna::DialogTemplate resultTemplate() {
  std::vector<pelna::DialogItemTemplate> items = {
      {WC_TREEVIEW, "", static_cast<int>(CCadCheckResultDlg::TREE_ID),
       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
           TVS_SHOWSELALWAYS,
       0, 7, 7, 220, 150},
      {WC_BUTTON, "結果リスト", static_cast<int>(CCadCheckResultDlg::LIST_ID), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
       7, 166, 50, 14}};
  for (pelna::DialogItemTemplate& button : gtcore::okCancelHelp(74, 166)) items.push_back(button);
  return gtcore::dialogTemplate("CAD製図基準検査結果", 234, 187, WS_THICKFRAME, std::move(items));
}

std::string trimmed(const std::string& text, bool left, bool right) {
  std::string::size_type first = 0;
  std::string::size_type last = text.size();
  if (left) first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks, or no text, ends here as an empty string; without this the substr
  // below would start past the end and throw.
  if (first == std::string::npos) return {};
  if (right) last = text.find_last_not_of(" \t\r\n") + 1;
  return text.substr(first, last - first);
}

// Case is ignored and nothing is asked of the character after the keyword, so "Popup" and "POPUP2"
// both match "POPUP".
bool startsWith(const std::string& line, const char* keyword) {
  const std::size_t length = std::strlen(keyword);
  return line.size() >= length && ::strncasecmp(line.c_str(), keyword, length) == 0;
}

// The text and the picture of a "RESULTITEM" or "POPUP" line, the keyword taken off.
void splitItem(const std::string& rest, std::string& text, int& image) {
  const std::string body = trimmed(rest, true, false);
  // The last comma divides the line, so the text may hold commas itself: "Layer, name", 2 within
  // its quotes gives the text Layer, name and picture 2. Without a comma the picture is 0, as it
  // is when no number follows.
  const std::string::size_type comma = body.find_last_of(',');
  image = comma == std::string::npos ? 0 : std::atoi(body.c_str() + comma + 1);
  text = trimmed(comma == std::string::npos ? body : body.substr(0, comma), true, true);
  if (!text.empty() && text.front() == '"') text.erase(0, 1);
  if (!text.empty() && text.back() == '"') text.pop_back();
}

// The rectangle is turned from screen to client coordinates, the ones MoveWindow expects when
// OnSize uses it again.
CRect childRect(CWnd& dialog, UINT id) {
  CRect rect;
  if (CWnd* child = dialog.GetDlgItem(static_cast<int>(id))) {
    child->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
  }
  return rect;
}

}  // namespace

CCadCheckResultDlg::CCadCheckResultDlg(CWnd* parent) {
  InitModalIndirect(resultTemplate(), parent);
  mapCommand(LIST_ID, [this] { onResultList(); });
  mapCommand(gtcore::ID_HELP, [this] { gtcore::ShowHelp(GetSafeHwnd(), HELP_ID); });
}

BOOL CCadCheckResultDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tree.SubclassDlgItem(TREE_ID, this);
  CRect window;
  GetWindowRect(&window);
  // The outer size serves as the lower limit in OnGetMinMaxInfo; the client size below is what
  // OnSize measures its shifts from.
  m_initial = CSize(window.Width(), window.Height());
  CRect client;
  GetClientRect(&client);
  m_client = CSize(client.Width(), client.Height());
  m_treeRect = childRect(*this, TREE_ID);
  m_okRect = childRect(*this, IDOK);
  m_cancelRect = childRect(*this, IDCANCEL);
  m_helpRect = childRect(*this, gtcore::ID_HELP);
  m_listRect = childRect(*this, LIST_ID);
  // The size grip of the lower right corner.
  if (auto* dialog = qobject_cast<QDialog*>(pelna::mfc::widgetOf(GetSafeHwnd()))) dialog->setSizeGripEnabled(true);
  loadTree();
  return TRUE;
}

void CCadCheckResultDlg::loadTree() {
  // The pictures are made once, so a later load reuses the list. White becomes the transparent
  // colour of the strip.
  if (!m_images.m_hImageList) {
    CBitmap strip;
    // Names the module whose resources are searched, so it has to be alive when LoadBitmap runs.
    pelna::ResourceModuleScope resources(gtcore::Module());
    if (m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4) && strip.LoadBitmap(gtcore::IDB_RESULT_ICONS))
      m_images.Add(&strip, RGB(255, 255, 255));
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  }
  m_tree.DeleteAllItems();
  std::ifstream file(m_strResultFile, std::ios::binary);
  if (m_strResultFile.empty() || !file) {
    m_tree.InsertItem("結果なし");
    return;
  }
  // The return value is not needed here: items read before a missing "END" stay in the tree.
  ReadResultItems(file, TVI_ROOT);
}

// A "POPUP" line adds a node and hands the stream to a nested call, which reads up to the matching
// "END"; the caller then goes on with the line after it. Lines with another keyword are passed
// over. When the file runs out inside a group, FALSE passes up through the open calls.
BOOL CCadCheckResultDlg::ReadResultItems(std::istream& file, HTREEITEM parent) {
  std::string raw;
  while (std::getline(file, raw)) {
    // The editor writes the system code page; a line it cannot have written is read as it is.
    const std::optional<std::string> decoded = cp932::toUtf8(raw);
    const std::string line = trimmed(decoded ? *decoded : raw, true, false);
    const bool group = startsWith(line, "POPUP");
    if (startsWith(line, "RESULTITEM") || group) {
      std::string text;
      int image = 0;
      // 5 and 10 are the lengths of "POPUP" and "RESULTITEM". A carriage return at the line's end
      // is trimmed in splitItem.
      splitItem(line.substr(group ? 5 : 10), text, image);
      const HTREEITEM item = m_tree.InsertItem(text.c_str(), image, image, parent);
      if (group && !ReadResultItems(file, item)) return FALSE;
    } else if (startsWith(line, "END")) {
      return TRUE;
    }
  }
  return FALSE;
}

// Appends to `text` with a parent before its children. Take A with a next sibling D, A's one child
// B, and B's child C: the lines are "A", "+   +---B", "+       +---C" and "D". The "+" in the
// first column comes from A having a sibling to follow; B has none and gives blanks.
void CCadCheckResultDlg::BuildResultText(HTREEITEM parent, std::string& text) const {
  HTREEITEM child = parent == TVI_ROOT || !parent ? m_tree.GetRootItem() : m_tree.GetChildItem(parent);
  for (; child; child = m_tree.GetNextSiblingItem(child)) {
    // Each ancestor, nearest first, goes in front: a branch that goes on below it, or blanks.
    std::string prefix;
    for (HTREEITEM above = m_tree.GetParentItem(child); above; above = m_tree.GetParentItem(above))
      prefix = (m_tree.GetNextSiblingItem(above) ? "+   " : "    ") + prefix;
    if (m_tree.GetParentItem(child)) prefix += "+---";
    text += prefix + m_tree.GetItemText(child).GetString() + "\r\n";
    BuildResultText(child, text);
  }
}

void CCadCheckResultDlg::onResultList() {
  std::string outline;
  BuildResultText(TVI_ROOT, outline);
  if (::OpenClipboard(GetSafeHwnd())) {
    ::EmptyClipboard();
    // The clipboard takes a movable block, and CF_TEXT ends at a null character, hence the extra
    // byte. After SetClipboardData accepts the block it belongs to the system, so it is freed here
    // just when it could not be locked.
    if (HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, outline.size() + 1)) {
      if (void* bytes = ::GlobalLock(block)) {
        std::memcpy(bytes, outline.c_str(), outline.size() + 1);
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_TEXT, block);
      } else {
        ::GlobalFree(block);
      }
    }
    ::CloseClipboard();
  }
  // The editor starts without a file; the user pastes the outline into it.
  const HINSTANCE started = ::ShellExecute(nullptr, "open", "notepad.exe", nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecute reports failure by a value of 32 or less, not by a null handle alone.
  if (reinterpret_cast<std::uintptr_t>(started) <= 32) ::MessageBox(GetSafeHwnd(), "メモ帳が起動できません。", nullptr, MB_OK);
}

void CCadCheckResultDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  // The message can come while the window is being created, before OnInitDialog has recorded a
  // size.
  if (info && m_initial.cx > 0) {
    info->ptMinTrackSize.x = m_initial.cx;
    info->ptMinTrackSize.y = m_initial.cy;
  }
  CDialog::OnGetMinMaxInfo(info);
}

void CCadCheckResultDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Sizes that arrive before OnInitDialog has attached the tree and measured the client area are
  // ignored, as there is no reference yet.
  if (!m_tree.GetSafeHwnd() || m_client.cx == 0) return;
  // The tree fills what the buttons leave; OK, Cancel and Help keep to the lower right corner,
  // the list button to the lower edge.
  const int left = m_treeRect.left;
  const int top = m_treeRect.top;
  // Three margins of `top` are kept: above the tree, between tree and buttons, and below them.
  // With top 10, buttons 20 high and cy 300, the tree is 250 high and ends at 260. The lower bound
  // of 0 keeps a tiny window from asking for a negative size.
  m_tree.MoveWindow(left, top, std::max(0, cx - 2 * left), std::max(0, cy - m_okRect.Height() - 3 * top));
  // Shifts are taken from the starting layout, not from the last position, so repeated resizing
  // adds up no error: a client area grown from 400 to 450 moves OK 50 to the right of its first
  // place.
  const int dx = cx - m_client.cx;
  const int dy = cy - m_client.cy;
  auto follow = [this](UINT id, const CRect& rect, int x, int y) {
    if (CWnd* child = GetDlgItem(static_cast<int>(id))) child->MoveWindow(rect.left + x, rect.top + y, rect.Width(), rect.Height());
  };
  follow(IDOK, m_okRect, dx, dy);
  follow(IDCANCEL, m_cancelRect, dx, dy);
  follow(gtcore::ID_HELP, m_helpRect, dx, dy);
  follow(LIST_ID, m_listRect, 0, dy);
}
