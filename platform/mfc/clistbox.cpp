/*
 * Carries out the list box messages on a QListWidget. A CListBox or CCheckListBox method packs its
 * arguments into an LB_ message, and listProc, registered with makeList for WC_LISTBOX, applies it
 * to the widget. What the user does travels the other way: signals connected in makeList become
 * WM_COMMAND messages to the parent. Settings that outlast a message, such as sorting, check boxes
 * and row height, are dynamic properties of the widget, so insert and listProc read the same
 * values.
 */
#include "platform/mfc/clistbox.h"

#include "platform/mfc/inputrouter.h"
#include "platform/mfc/itemtexts.h"
#include "platform/mfc/widgetpeer.h"

#include <QListWidget>
#include <QSignalBlocker>


IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

// A check list box turns the check boxes of its list on (wParam TRUE) when it binds to it.
#define LB_SHOWCHECKS (WM_USER + 0x7F0)
#define LB_GETCHECK (WM_USER + 0x7F1)
#define LB_SETCHECK (WM_USER + 0x7F2)
#define LB_ENABLEITEM (WM_USER + 0x7F3)
#define LB_ISITEMENABLED (WM_USER + 0x7F4)

namespace {

using pelna::mfc::widgetOf;

// The control id goes in the low word and the code in the high one: id 1001 with code 1 gives
// 0x000103E9. The message is sent, not posted, so the parent has handled it before the signal
// handler goes on.
void notifyListParent(HWND window, WORD code) {
  ::SendMessage(::GetParent(window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), code),
                reinterpret_cast<LPARAM>(window));
}

QString listBoxText(LPCSTR text) { return QString::fromUtf8(text ? text : ""); }

QStringList textsOf(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

QWidget* makeList(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* list = new QListWidget(parent);
  auto style = static_cast<DWORD>(create.style);
  // The first style that matches wins: LBS_NOSEL over LBS_EXTENDEDSEL over LBS_MULTIPLESEL; with
  // none of them, one row at a time can be selected.
  list->setSelectionMode(style & LBS_NOSEL         ? QAbstractItemView::NoSelection
                         : style & LBS_EXTENDEDSEL ? QAbstractItemView::ExtendedSelection
                         : style & LBS_MULTIPLESEL ? QAbstractItemView::MultiSelection
                                                   : QAbstractItemView::SingleSelection);
  // Read once, at creation; a later change of the window's style does not reach insert.
  list->setProperty("pelna.sorted", (style & LBS_SORT) != 0);
  if (style & LBS_NOTIFY) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, [window] { notifyListParent(window, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [window] { notifyListParent(window, LBN_DBLCLK); });
  }
  // A click on an item's box makes the item current and selected, as on Windows (Qt's view eats
  // the press on the box, so the item would not be selected yet; the item the focus made current
  // is not selected either).
  QObject::connect(list, &QListWidget::itemChanged, [window, list](QListWidgetItem* item) {
    if (!list->property("pelna.setcheck").toBool() && item) {
      if (list->currentItem() != item) list->setCurrentItem(item);
      if (list->selectionMode() == QAbstractItemView::SingleSelection && !item->isSelected()) item->setSelected(true);
    }
    // Sent last, so a parent that asks a single-selection list for its selection while handling
    // this gets the clicked row. It does not depend on LBS_NOTIFY.
    notifyListParent(window, CLBN_CHKCHANGE);
  });
  // A list that wants the keyboard sees its keys and clicks before the list acts on them.
  if (style & LBS_WANTKEYBOARDINPUT) pelna::mfc::routeInput(window, list, pelna::mfc::InputRoute::All);
  return list;
}

int insert(QListWidget* list, int index, LPCSTR text, bool checks) {
  QString item = listBoxText(text);
  int count = list->count();
  // Sorting applies only to a negative index. The walk passes equal texts, ignoring case, so with
  // "apple" and "Bear" present a new "bear" goes to row 2, behind its equal.
  if (list->property("pelna.sorted").toBool() && index < 0) {
    index = 0;
    while (index < count && QString::compare(list->item(index)->text(), item, Qt::CaseInsensitive) <= 0) ++index;
  } else if (index < 0 || index > count) {
    index = count;
  }
  QSignalBlocker quiet(list);
  // Set up while it belongs to no list, so these settings raise no change signal.
  auto* row = new QListWidgetItem(item);
  // Qt draws a box only for an item that has a check state; the flag alone lets the user toggle it
  // but shows nothing.
  if (checks) {
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
  }
  if (const int height = list->property("pelna.itemheight").toInt(); height > 0) row->setSizeHint(QSize(0, height));
  list->insertItem(index, row);
  return index;
}

LRESULT listProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  auto* list = qobject_cast<QListWidget*>(widgetOf(window));
  if (!list) return ::DefWindowProc(window, message, wParam, lParam);
  // A row of -1 widened to WPARAM comes back as -1 here. LB_SETSEL carries a flag in wParam and
  // LB_GETSELITEMS a maximum, so those two do not use `valid`.
  int index = static_cast<int>(wParam);
  bool valid = index >= 0 && index < list->count();
  bool checks = list->property("pelna.checks").toBool();
  bool single = list->selectionMode() == QAbstractItemView::SingleSelection;
  // The program's own changes tell the parent nothing.
  QSignalBlocker quiet(message >= LB_ADDSTRING ? list : nullptr);
  switch (message) {
    case LB_ADDSTRING:
      return insert(list, -1, reinterpret_cast<LPCSTR>(lParam), checks);
    case LB_INSERTSTRING:
      // A negative index becomes the row count, so insert does not sort for this message:
      // InsertString with -1 appends even to a sorted list.
      return insert(list, index < 0 ? list->count() : index, reinterpret_cast<LPCSTR>(lParam), checks);
    case LB_DELETESTRING:
      if (!valid) return LB_ERR;
      // takeItem gives up the list's ownership of the item, so it has to be deleted here.
      delete list->takeItem(index);
      return list->count();
    case LB_RESETCONTENT:
      list->clear();
      return 0;
    case LB_GETCOUNT:
      return list->count();
    case LB_GETCURSEL:
      if (list->selectionMode() == QAbstractItemView::NoSelection) return LB_ERR;
      // Focus can make a row current without selecting it, so a single-selection list goes by the
      // selection; the multiple modes answer the current row, -1 when there is none.
      if (single) return list->selectedItems().isEmpty() ? LB_ERR : list->row(list->selectedItems().front());
      return list->currentRow();
    case LB_SETCURSEL:
      if (!single) return LB_ERR;
      // Cleared before the index is looked at: -1 is the way to select nothing and gives 0, while
      // any other index out of range also leaves nothing selected but gives LB_ERR.
      list->clearSelection();
      if (!valid) return index == -1 ? 0 : LB_ERR;
      list->setCurrentRow(index);
      list->item(index)->setSelected(true);
      return index;
    case LB_GETSEL:
      return valid ? (list->item(index)->isSelected() ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
      int target = static_cast<int>(lParam);
      if (single) return LB_ERR;
      if (target == -1) {
        for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(wParam != 0);
        return 0;
      }
      if (target < 0 || target >= list->count()) return LB_ERR;
      list->item(target)->setSelected(wParam != 0);
      return 0;
    }
    case LB_GETSELCOUNT:
      return single ? LB_ERR : static_cast<LRESULT>(list->selectedItems().size());
    case LB_GETSELITEMS: {
      auto* items = reinterpret_cast<int*>(lParam);
      if (single || !items) return LB_ERR;
      int found = 0;
      // `index` is the room in the caller's array: with rows 1, 3 and 4 selected and a maximum of
      // 2, the array receives 1 and 3 and the result is 2.
      for (int i = 0; i < list->count() && found < index; ++i) {
        if (list->item(i)->isSelected()) items[found++] = i;
      }
      return found;
    }
    case LB_GETTEXT:
      return valid ? pelna::mfc::copyItemText(list->item(index)->text().toStdString(), reinterpret_cast<LPSTR>(lParam)) : LB_ERR;
    case LB_GETTEXTLEN:
      // Counts UTF-8 bytes, not characters, without a terminating zero; a lone "é" gives 2.
      return valid ? static_cast<LRESULT>(list->item(index)->text().toStdString().size()) : LB_ERR;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return pelna::mfc::findItemText(textsOf(list), index, listBoxText(reinterpret_cast<LPCSTR>(lParam)), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      int found = pelna::mfc::findItemText(textsOf(list), index, listBoxText(reinterpret_cast<LPCSTR>(lParam)), false);
      if (found < 0) return LB_ERR;
      if (single) list->clearSelection();
      list->setCurrentRow(found);
      list->item(found)->setSelected(true);
      return found;
    }
    case LB_GETITEMDATA:
      return valid ? static_cast<LRESULT>(list->item(index)->data(Qt::UserRole).toLongLong()) : LB_ERR;
    case LB_SETITEMDATA:
      if (!valid) return LB_ERR;
      list->item(index)->setData(Qt::UserRole, QVariant::fromValue(static_cast<qlonglong>(lParam)));
      return 0;
    case LB_GETTOPINDEX: {
      // The point lies just inside the viewport's top left corner; an empty list has no item there
      // and answers 0.
      QListWidgetItem* top = list->itemAt(1, 1);
      return top ? list->row(top) : 0;
    }
    case LB_GETITEMRECT: {
      if (!valid || !lParam) return LB_ERR;
      // Qt gives the row relative to the viewport, and its right and bottom are the last pixels
      // inside, so the result is shifted and widened by one. A row at (0, 20) of 100 by 18 in a
      // viewport at (1, 1) becomes left 1, top 21, right 101, bottom 39.
      QRect row = list->visualItemRect(list->item(index)).translated(list->viewport()->pos());
      *reinterpret_cast<RECT*>(lParam) = RECT{row.left(), row.top(), row.right() + 1, row.bottom() + 1};
      return 0;
    }
    case LB_SETTOPINDEX:
      if (!valid) return LB_ERR;
      list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
      return 0;
    case LB_SHOWCHECKS:
      list->setProperty("pelna.checks", wParam != 0);
      for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* row = list->item(i);
        row->setFlags(wParam ? row->flags() | Qt::ItemIsUserCheckable : row->flags() & ~Qt::ItemIsUserCheckable);
        // Rows that already have a state keep it, so turning the boxes on again loses no checks.
        if (wParam && row->data(Qt::CheckStateRole).isNull()) row->setCheckState(Qt::Unchecked);
      }
      return 0;
    case LB_GETCHECK:
      return valid && checks ? (list->item(index)->checkState() == Qt::Checked ? 1 : 0) : 0;
    case LB_SETCHECK:
      if (!valid || !checks) return LB_ERR;
      list->setProperty("pelna.setcheck", true);
      list->item(index)->setCheckState(lParam ? Qt::Checked : Qt::Unchecked);
      list->setProperty("pelna.setcheck", false);
      return 0;
    case LB_GETITEMHEIGHT: {
      const int height = list->property("pelna.itemheight").toInt();
      return height > 0 ? height : list->fontMetrics().height() + 2;
    }
    case LB_SETITEMHEIGHT: {
      const int height = static_cast<int>(LOWORD(lParam));
      if (height <= 0) return LB_ERR;
      list->setProperty("pelna.itemheight", height);
      // One height serves all rows: the index in wParam is not looked at, and insert gives the
      // stored height to later rows.
      for (int i = 0; i < list->count(); ++i) list->item(i)->setSizeHint(QSize(0, height));
      return 0;
    }
    case LB_ENABLEITEM: {
      if (!valid) return LB_ERR;
      QSignalBlocker quiet(list);
      QListWidgetItem* row = list->item(index);
      row->setFlags(lParam ? row->flags() | Qt::ItemIsEnabled : row->flags() & ~Qt::ItemIsEnabled);
      return 0;
    }
    case LB_ISITEMENABLED:
      return valid && (list->item(index)->flags() & Qt::ItemIsEnabled) ? 1 : 0;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// The constructor runs during static initialization, so the window class is registered before a
// list box is created from normal program code.
struct ListBoxRegistration {
  ListBoxRegistration() { pelna::mfc::registerWindowClass(WC_LISTBOX, listProc, makeList); }
} listBoxRegistration;

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTBOX, "", style, rect, parent, id);
}

int CListBox::AddString(LPCSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CListBox::InsertString(int index, LPCSTR text) {
  return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetItemRect(int index, LPRECT rect) const {
  return static_cast<int>(SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }

int CListBox::SetSel(int index, BOOL select) {
  // The flag goes in wParam and the row in lParam, unlike the other messages here that take a row.
  return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), static_cast<LPARAM>(index)));
}

int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }

int CListBox::GetSelItems(int maximum, LPINT items) const {
  return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(maximum), reinterpret_cast<LPARAM>(items)));
}

void CListBox::GetText(int index, CString& text) const {
  // Takes two messages, first the length and then the text; a negative length means there is no
  // such row and gives an empty text.
  int length = GetTextLen(index);
  if (length < 0) {
    text = "";
    return;
  }
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  GetText(index, buffer.data());
  text = buffer.c_str();
}

// The buffer must hold GetTextLen(index) + 1 bytes; its size is not passed on.
int CListBox::GetText(int index, LPSTR buffer) const {
  return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

int CListBox::GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }

int CListBox::FindString(int start, LPCSTR text) const {
  return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

int CListBox::FindStringExact(int start, LPCSTR text) const {
  return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

int CListBox::SelectString(int start, LPCSTR text) {
  return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }

BOOL CCheckListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // makeList acts on neither of the added styles; the boxes come from LB_SHOWCHECKS.
  return CListBox::Create(style | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rect, parent, id);
}

// Rows already in the window get their boxes now; later ones get them in insert, through the
// property this message sets.
void CCheckListBox::PreSubclassWindow() { SendMessage(LB_SHOWCHECKS, TRUE); }

void CCheckListBox::SetCheckStyle(UINT style) { checkStyle_ = style; }

void CCheckListBox::SetCheck(int index, int check) {
  // Any nonzero value checks the row, so setting 2 reads back as 1 from GetCheck.
  SendMessage(LB_SETCHECK, static_cast<WPARAM>(index), static_cast<LPARAM>(check));
}

void CCheckListBox::Enable(int index, BOOL enabled) {
  SendMessage(LB_ENABLEITEM, static_cast<WPARAM>(index), enabled ? 1 : 0);
}

BOOL CCheckListBox::IsEnabled(int index) const {
  return static_cast<BOOL>(SendMessage(LB_ISITEMENABLED, static_cast<WPARAM>(index)));
}

int CListBox::GetItemHeight(int) const { return static_cast<int>(SendMessage(LB_GETITEMHEIGHT)); }

int CListBox::SetItemHeight(int index, UINT height) {
  return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(height, 0)));
}

// 0 can mean unchecked, no such row or a list without check boxes.
int CCheckListBox::GetCheck(int index) const { return static_cast<int>(SendMessage(LB_GETCHECK, static_cast<WPARAM>(index))); }
