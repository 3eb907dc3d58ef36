/*
 * Implements the combo box window class on a QComboBox. CComboBox methods send CB_ messages, and
 * comboProc carries them out on the widget, which holds the items, their data and the selection.
 * In the other direction, signals connected in makeCombo tell the parent of the user's choices and
 * edits and report text changes through peerChangedText. Changes made by message block the
 * widget's signals, so code that alters the selection this way has to report the new text itself.
 */
#include "platform/mfc/ccombobox.h"

#include "platform/mfc/itemtexts.h"
#include "platform/mfc/widgetpeer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>


IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

using pelna::mfc::widgetOf;

void notifyComboParent(HWND window, WORD code) {
  ::SendMessage(::GetParent(window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), code),
                reinterpret_cast<LPARAM>(window));
}

QString toQ(LPCSTR text) { return QString::fromUtf8(text ? text : ""); }

QStringList textsOf(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

QWidget* makeCombo(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* box = new QComboBox(parent);
  // The low two bits hold the kind as a number, not as flags: simple 1, drop-down 2, drop-down
  // list 3. Only the last has no edit field.
  DWORD type = static_cast<DWORD>(create.style) & 3;
  box->setEditable(type != CBS_DROPDOWNLIST);
  // Otherwise Qt would add the typed text to the list when Enter is pressed.
  box->setInsertPolicy(QComboBox::NoInsert);
  // insert() reads this back, since a QComboBox does not sort on insertion by itself.
  box->setProperty("pelna.sorted", (create.style & CBS_SORT) != 0);
  // Qt emits activated only for a choice by the user, so CB_SETCURSEL sends the parent no
  // CBN_SELCHANGE.
  QObject::connect(box, &QComboBox::activated, [window] { notifyComboParent(window, CBN_SELCHANGE); });
  QObject::connect(box, &QComboBox::currentTextChanged,
                   [window](const QString& text) { pelna::peerChangedText(window, text.toStdString()); });
  if (QLineEdit* edit = box->lineEdit()) {
    // textEdited likewise leaves out text set by the program. CBN_EDITUPDATE goes first, as on
    // Windows.
    QObject::connect(edit, &QLineEdit::textEdited, [window] {
      notifyComboParent(window, CBN_EDITUPDATE);
      notifyComboParent(window, CBN_EDITCHANGE);
    });
  }
  return box;
}

// Index -1 means the sorted place, or the end in an unsorted box; an index past the end also
// appends. Returns where the item landed.
int insert(QComboBox* box, int index, LPCSTR text) {
  QString item = toQ(text);
  int count = box->count();
  if (box->property("pelna.sorted").toBool() && index < 0) {
    // Goes past each item that is not greater, ignoring case: "banana" between "apple" and "Pear"
    // gets index 1, and an equal text goes after those present.
    index = 0;
    while (index < count && QString::compare(box->itemText(index), item, Qt::CaseInsensitive) <= 0) ++index;
  } else if (index < 0 || index > count) {
    index = count;
  }
  // Read before inserting, because Qt selects the first item put into an empty box.
  int selected = box->currentIndex();
  QSignalBlocker quiet(box);
  box->insertItem(index, item);
  // A new item is not chosen, as on Windows.
  if (selected < 0) box->setCurrentIndex(-1);
  return index;
}

LRESULT comboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  auto* box = qobject_cast<QComboBox*>(widgetOf(window));
  if (!box) return ::DefWindowProc(window, message, wParam, lParam);
  // A -1 widened to WPARAM comes back as -1 here. Some messages use wParam for something else and
  // do not look at index or valid.
  int index = static_cast<int>(wParam);
  bool valid = index >= 0 && index < box->count();
  switch (message) {
    case WM_CREATE:
      // The template's height is that of the dropped list; the window is as high as the field.
      if ((::GetWindowLong(window, GWL_STYLE) & 3) != CBS_SIMPLE) {
        RECT rect;
        ::GetWindowRect(window, &rect);
        ::SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, box->sizeHint().height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_SETTEXT:
      if (box->isEditable()) {
        // Keeps text set by the program from coming back through currentTextChanged as a change of
        // the widget.
        QSignalBlocker quiet(box);
        box->setEditText(toQ(reinterpret_cast<LPCSTR>(lParam)));
      }
      return ::DefWindowProc(window, message, wParam, lParam);
    case CB_ADDSTRING:
      return insert(box, -1, reinterpret_cast<LPCSTR>(lParam));
    case CB_INSERTSTRING:
      // -1 is replaced by the count, so that insert() appends instead of sorting, even with
      // CBS_SORT.
      return insert(box, index < 0 ? box->count() : index, reinterpret_cast<LPCSTR>(lParam));
    case CB_DELETESTRING: {
      if (!valid) return CB_ERR;
      QSignalBlocker quiet(box);
      box->removeItem(index);
      return box->count();
    }
    case CB_RESETCONTENT: {
      QSignalBlocker quiet(box);
      box->clear();
      return 0;
    }
    case CB_GETCOUNT:
      return box->count();
    case CB_GETCURSEL:
      return box->currentIndex();
    case CB_SETCURSEL: {
      QSignalBlocker quiet(box);
      // Any invalid index, -1 included, clears the selection and returns CB_ERR, so that answer to
      // -1 is no failure.
      box->setCurrentIndex(valid ? index : -1);
      if (!valid && box->isEditable()) box->setEditText(QString());
      // The blocked signal would have done this; without it the window's text would stay at the
      // old selection.
      pelna::peerChangedText(window, box->currentText().toStdString());
      return valid ? index : CB_ERR;
    }
    case CB_GETLBTEXT:
      return valid ? pelna::mfc::copyItemText(box->itemText(index).toStdString(), reinterpret_cast<LPSTR>(lParam)) : CB_ERR;
    case CB_GETLBTEXTLEN:
      // Counts UTF-8 bytes, not characters: "é" counts as 2. The terminating null is not included.
      return valid ? static_cast<LRESULT>(box->itemText(index).toStdString().size()) : CB_ERR;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
      // Here index is the start position of the search and is passed on unchecked, -1 included.
      return pelna::mfc::findItemText(textsOf(box), index, toQ(reinterpret_cast<LPCSTR>(lParam)), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
      int found = pelna::mfc::findItemText(textsOf(box), index, toQ(reinterpret_cast<LPCSTR>(lParam)), false);
      if (found < 0) return CB_ERR;
      QSignalBlocker quiet(box);
      box->setCurrentIndex(found);
      pelna::peerChangedText(window, box->currentText().toStdString());
      return found;
    }
    case CB_GETITEMDATA:
      // An item whose data was never set answers 0.
      return valid ? static_cast<LRESULT>(box->itemData(index).toLongLong()) : CB_ERR;
    case CB_SETITEMDATA:
      if (!valid) return CB_ERR;
      // A 64-bit integer holds a pointer-sized value whole, so CB_GETITEMDATA gives it back
      // unchanged.
      box->setItemData(index, QVariant::fromValue(static_cast<qlonglong>(lParam)));
      return 0;
    case CB_SHOWDROPDOWN:
      if (wParam) {
        box->showPopup();
      } else {
        box->hidePopup();
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return box->view() && box->view()->isVisible() ? TRUE : FALSE;
    case CB_LIMITTEXT:
      // 0 stands for the largest length, 32767. A drop-down list has no edit field and skips this,
      // but still answers TRUE.
      if (QLineEdit* edit = box->lineEdit()) edit->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
      return TRUE;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// Constructed during static initialisation, so the class is known before main() starts.
struct ComboBoxRegistration {
  ComboBoxRegistration() { pelna::mfc::registerWindowClass(WC_COMBOBOX, comboProc, makeCombo); }
} comboBoxRegistration;

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_COMBOBOX, "", style, rect, parent, id);
}

int CComboBox::AddString(LPCSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CComboBox::InsertString(int index, LPCSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }

void CComboBox::GetLBText(int index, CString& text) const {
  int length = GetLBTextLen(index);
  // CB_ERR for an invalid index gives an empty text rather than a buffer of a wrong size.
  if (length < 0) {
    text = "";
    return;
  }
  // One more byte than the reported length leaves room for the terminating null.
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  GetLBText(index, buffer.data());
  text = buffer.c_str();
}

int CComboBox::GetLBText(int index, LPSTR buffer) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

int CComboBox::GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index))); }

int CComboBox::FindString(int start, LPCSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::FindStringExact(int start, LPCSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SelectString(int start, LPCSTR text) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  // An invalid index gives CB_ERR, which as a DWORD_PTR looks the same as stored data of -1.
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
BOOL CComboBox::LimitText(int length) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(length))); }
