/*
 * Runs the report-style list view on a Qt tree widget. The thin CListCtrl methods pack their
 * arguments into LVM_ messages; listViewProc finds the ListWidget behind the window and reads or
 * changes its rows and columns there. In the other direction, Qt's signals and mouse events become
 * WM_NOTIFY messages to the parent, or to the list itself when they concern the header. Each row
 * remembers the state last told to the parent, and the shared flag "quiet" holds reports back
 * while a change is made in steps. Code that sets "quiet" puts the earlier value back, so such
 * steps can nest.
 */
#include "platform/mfc/clistctrl.h"

#include "platform/mfc/inputrouter.h"
#include "platform/mfc/itemtexts.h"
#include "platform/mfc/labeledit.h"
#include "platform/mfc/listcolumnwidth.h"
#include "platform/mfc/widgetpeer.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include "platform/mfc/cheaderctrl.h"
#include "platform/mfc/scrollinfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

using pelna::mfc::widgetOf;

// Text is UTF-8 on the message side and QString inside the widget; copyText makes the opposite
// conversion.
QString toQ(const std::string& text) { return QString::fromUtf8(text); }

// One row: its texts live in the widget item; the rest here.
struct Row : QTreeWidgetItem {
  // The caller's value for the row. It goes out with the row's notifications and is what
  // LVM_SORTITEMS hands to the compare function.
  LPARAM param = 0;
  // Kept beside the drawn icon so that the icon can be made again when another image list is set;
  // -1 draws none.
  int image = -1;
  // In steps, not pixels, and not below 0; setIndent also copies it to INDENT_ROLE, where the
  // delegate can read it.
  int indent = 0;
  // The state last told to the parent (LVIS_FOCUSED, LVIS_SELECTED, the state image).
  UINT told = 0;
};

// Both roles are stored on column 0 of a row. They stay clear of Qt::UserRole itself, under which
// the header item keeps each column's format.
constexpr int INDENT_ROLE = Qt::UserRole + 7;
constexpr int DROP_ROLE = Qt::UserRole + 8;
// Pixels per step of indent: an indent of 2 draws the first column 32 pixels further right.
constexpr int INDENT_STEP = 16;

// Draws a row's first column moved right by its indent, and a drop target's row highlighted.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Works on a copy of the option, since the one passed in is const. The drop mark is read from
  // column 0 whichever cell is being painted, so one stored value highlights the whole row; the
  // row's real selection is not touched.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem moved(option);
    if (index.column() == 0) moved.rect.adjust(index.data(INDENT_ROLE).toInt() * INDENT_STEP, 0, 0, 0);
    if (index.siblingAtColumn(0).data(DROP_ROLE).toBool()) moved.state |= QStyle::State_Selected | QStyle::State_Active;
    QStyledItemDelegate::paint(painter, moved, index);
  }
};

// The widget behind one list window. It reports to the window's parent through notify and to the
// window itself through tellSelf, and it holds the settings that listViewProc changes: image
// lists, extended style and check boxes. Its top-level items must all be of type Row, because
// row() casts them without a check; insertItem creates them so.
class ListWidget : public QTreeWidget {
 public:
  // Turns the tree into a flat table and translates the window's LVS_ style bits once, at
  // creation. The connections made here are what carries later user actions to the window
  // procedure and the parent.
  ListWidget(HWND window, DWORD style, QWidget* parent) : QTreeWidget(parent), window_(window) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // LVM_GETCOUNTPERPAGE depends on this: it takes the height of row 0 for all rows.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    setHeaderHidden((style & LVS_NOCOLUMNHEADER) != 0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    // QTreeWidget starts with one column. Clearing it makes the column count match what
    // LVM_INSERTCOLUMN has added; insertItem adds one itself if a row comes first.
    setColumnCount(0);
    setItemDelegate(new IndentDelegate(this));
    // Mouse presses on the header arrive at its viewport, not at the header widget, so the filter
    // has to sit there.
    header()->viewport()->installEventFilter(this);
    // Fires for a resize by the user and equally for one by resizeSection in this code, so setting
    // a width also sends HDN_ITEMCHANGED.
    QObject::connect(header(), &QHeaderView::sectionResized, [this](int column, int, int) {
      NMHEADER changed{};
      changed.iItem = column;
      tellSelf(HDN_ITEMCHANGED, changed.hdr);
    });
    // Scrolling by any means is told to the list as the scroll bars' messages.
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
      ::SendMessage(window_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(value)), 0);
    });
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
      ::SendMessage(window_, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(value)), 0);
    });
    labelEdits = (style & LVS_EDITLABELS) != 0;
    setDragEnabled(!(style & LVS_NODRAG));
    // Three signals together cover what stateOf reads: selection, focus, and the check box and
    // drop mark, which are item data. A text change fires itemChanged as well, but tellStates then
    // finds no state that differs and sends nothing.
    QObject::connect(this, &QTreeWidget::itemSelectionChanged, [this] { tellStates(); });
    QObject::connect(this, &QTreeWidget::currentItemChanged, [this] { tellStates(); });
    QObject::connect(this, &QTreeWidget::itemChanged, [this] { tellStates(); });
    QObject::connect(header(), &QHeaderView::sectionClicked, [this](int column) {
      NMLISTVIEW click{};
      click.iItem = -1;
      click.iSubItem = column;
      notify(LVN_COLUMNCLICK, click.hdr);
    });
  }
  // Silences state reports and abandons an open label edit first, so that taking the widget down
  // is not told to the parent as changes of its rows.
  ~ListWidget() override {
    quiet = true;
    editor.abandon();
  }

  int count() const { return topLevelItemCount(); }
  // Null for an index outside 0 to count() - 1. Most message handlers use this as their test for a
  // bad index.
  Row* row(int index) const {
    return index >= 0 && index < count() ? static_cast<Row*>(topLevelItem(index)) : nullptr;
  }
  // Gives -1 for null and for an item no longer in the list. beginEdit relies on the latter to
  // learn whether a row survived a notification.
  int indexOf(const QTreeWidgetItem* item) const {
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
  }

  // A notification of the header, which the list hears as its parent.
  // The header has no window of its own here: the notification comes from no window.
  LRESULT tellSelf(UINT code, NMHDR& header) {
    header.hwndFrom = nullptr;
    header.idFrom = 0;
    header.code = code;
    return ::SendMessage(window_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
  }

  // A press on a divider starts a drag the list may refuse.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Looks for a section whose right edge lies within 3 pixels of the press: an edge at 100 takes
    // presses from 97 to 103. A nonzero answer to HDN_BEGINTRACK makes the filter return true,
    // which keeps the press from the header, so no resize begins. An answer of 0 lets it through.
    if (watched == header()->viewport() && event->type() == QEvent::MouseButtonPress) {
      int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
      for (int column = 0; column < header()->count(); ++column) {
        int edge = header()->sectionViewportPosition(column) + header()->sectionSize(column);
        if (std::abs(x - edge) > 3) continue;
        NMHEADER begin{};
        begin.iItem = column;
        return tellSelf(HDN_BEGINTRACK, begin.hdr) != 0;
      }
    }
    return QTreeWidget::eventFilter(watched, event);
  }

  // The header argument must be the first member of the larger notification structure, since its
  // address is sent as the address of the whole. The parent handles the message before this
  // returns, and its answer is the result; the handler may change the list meanwhile.
  LRESULT notify(UINT code, NMHDR& header) {
    header.hwndFrom = window_;
    header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(window_));
    header.code = code;
    return ::SendMessage(::GetParent(window_), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  }

  // Computes the state afresh from the widget, so there is no second copy to keep in step. The
  // state image sits in bits 12 and up: 2 (0x2000) for checked, 1 (0x1000) for unchecked. With
  // check boxes off those bits stay 0.
  UINT stateOf(Row* row) const {
    UINT state = 0;
    if (row->isSelected()) state |= LVIS_SELECTED;
    if (row == currentItem()) state |= LVIS_FOCUSED;
    if (row->data(0, DROP_ROLE).toBool()) state |= LVIS_DROPHILITED;
    if (checkBoxes) state |= INDEXTOSTATEIMAGEMASK(row->checkState(0) == Qt::Checked ? 2 : 1);
    return state;
  }

  // Tells the parent every row whose state differs from what it was last told.
  void tellStates() {
    // An outer step is still running; whoever set "quiet" reports the end state or records it in
    // "told".
    if (quiet) return;
    for (int i = 0; i < count(); ++i) {
      Row* r = row(i);
      UINT now = stateOf(r);
      if (now == r->told) continue;
      NMLISTVIEW change{};
      change.iItem = i;
      change.uOldState = r->told;
      change.uNewState = now;
      change.uChanged = LVIF_STATE;
      change.lParam = r->param;
      // Recorded before the parent is told. If its handler changes the list, tellStates runs again
      // inside this call and must not see the same difference a second time.
      r->told = now;
      notify(LVN_ITEMCHANGED, change.hdr);
    }
  }

  // Switching the boxes on or off changes the state image bits of the rows, for example from 0 to
  // 0x1000. That is recorded in "told" and not sent, so the parent does not take it for the user's
  // ticking.
  void setCheckBoxes(bool on) {
    checkBoxes = on;
    bool wasQuiet = quiet;
    quiet = true;
    for (int i = 0; i < count(); ++i) {
      Row* r = row(i);
      if (on) {
        r->setFlags(r->flags() | Qt::ItemIsUserCheckable);
        // A row that already has a check value keeps it, so setting the extended style again does
        // not clear the ticks.
        if (r->data(0, Qt::CheckStateRole).isNull()) r->setCheckState(0, Qt::Unchecked);
      } else {
        // An empty value removes the box from the row; Qt::Unchecked would still draw one.
        r->setData(0, Qt::CheckStateRole, QVariant());
      }
      r->told = stateOf(r);
    }
    quiet = wasQuiet;
  }

  void setGridLines(bool on) {
    // A style sheet that styles the items draws their selection too: without the selected rule the
    // selected rows lose their highlight and keep their text in the highlight's text colour, so
    // their text cannot be seen.
    setStyleSheet(on ? QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid); "
                                      "border-bottom: 1px solid palette(mid); }"
                                      "QTreeView::item:selected { background: palette(highlight); "
                                      "color: palette(highlighted-text); }")
                     : QString());
  }

  // An empty icon for a missing image list or an index outside it, which makes -1 a valid way to
  // say "no image". The result holds its own pixmap, so rows have to be given new icons when the
  // list is replaced.
  QIcon iconOf(int index) const {
    if (!images || index < 0 || index >= static_cast<int>(images->images.size())) return QIcon();
    return QIcon(QPixmap::fromImage(images->images[static_cast<size_t>(index)]));
  }

  // Spans the columns from the left of the viewport to the end of the last section, at least 1
  // pixel wide. The header's offset is taken off, so the width shrinks as the list is scrolled
  // sideways.
  QRect rowRect(Row* r) const {
    QRect first = visualItemRect(r);
    return first.isEmpty() ? first : QRect(0, first.top(), std::max(header()->length() - header()->offset(), 1), first.height());
  }
  QRect cellRect(Row* r, int column) const {
    QRect row = visualItemRect(r);
    return QRect(header()->sectionViewportPosition(column), row.top(), header()->sectionSize(column), row.height());
  }
  // Lies after the check box, if there are check boxes, each with 4 pixels of space. Without an
  // icon its width is 0, so it contains no point, yet its left edge still marks where the check
  // box area ends for hitTest.
  QRect iconRect(Row* r) const {
    QRect cell = cellRect(r, 0);
    int check = checkBoxes ? style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4 : 0;
    int icon = r->icon(0).isNull() ? 0 : iconSize().width() + 4;
    return QRect(cell.left() + check, cell.top(), icon, cell.height());
  }
  // Takes what the icon leaves of the first cell. For a cell at 0 of width 100 with a 20 pixel
  // icon area, QRect's inclusive right edges are 99 and 19, so the label starts at 20 and is 80
  // wide. A column too narrow still gives 1 pixel.
  QRect labelRect(Row* r) const {
    QRect cell = cellRect(r, 0);
    QRect icon = iconRect(r);
    return QRect(icon.right() + 1, cell.top(), std::max(cell.right() - icon.right(), 1), cell.height());
  }

  // Returns the row under the point, or -1, and sets flags in either case. The column is found
  // from x alone and is reported apart from the flags: those tell only check box, icon and label,
  // and a point in a later column counts as the label.
  int hitTest(QPoint point, UINT& flags, int* column) const {
    auto* r = static_cast<Row*>(itemAt(point));
    if (column) *column = r ? header()->logicalIndexAt(point.x()) : -1;
    if (!r) {
      // LVHT_BELOW is added only when there are rows and the point is under the last one; in an
      // empty list the answer is plain LVHT_NOWHERE.
      flags = point.y() >= 0 && count() ? LVHT_NOWHERE | (point.y() > rowRect(row(count() - 1)).bottom() ? LVHT_BELOW : 0)
                                        : LVHT_NOWHERE;
      return -1;
    }
    QRect cell = cellRect(r, 0);
    if (checkBoxes && point.x() >= cell.left() && point.x() < iconRect(r).left()) {
      flags = LVHT_ONITEMSTATEICON;
    } else if (iconRect(r).contains(point)) {
      flags = LVHT_ONITEMICON;
    } else {
      flags = LVHT_ONITEMLABEL;
    }
    return indexOf(r);
  }

  // Opens the edit in three stages: the parent may refuse by a nonzero answer to
  // LVN_BEGINLABELEDIT, then the editor opens over the label, and its callback offers the result
  // with LVN_ENDLABELEDIT. The row is looked up again after each notification, because the
  // parent's handler may have deleted it.
  void beginEdit(int index) {
    Row* r = row(index);
    if (!r) return;
    // Finishes an edit still open on another row, keeping its text, before editing_ is given to
    // the new row.
    editor.end(true);
    // Comes before labelRect is asked for, since scrolling moves the row and the edit would open
    // in the wrong place.
    scrollToItem(r);
    std::string text = r->text(0).toStdString();
    NMLVDISPINFO begin{};
    begin.item = LVITEM{LVIF_TEXT | LVIF_PARAM, index, 0, 0, 0, text.data(), static_cast<int>(text.size()) + 1, r->image,
                        r->param, 0};
    if (notify(LVN_BEGINLABELEDIT, begin.hdr) || indexOf(r) < 0) return;
    // Set before the editor opens because the callback reads its row from here; set back below if
    // no editor opened.
    editing_ = r;
    bool opened = editor.begin(window_, labelRect(r), text, [this](bool keep, const std::string& edited) {
      Row* target = editing_;
      // Cleared before the parent is told, so a handler that deletes the row or starts another
      // edit does not meet the finished one.
      editing_ = nullptr;
      int at = indexOf(target);
      if (at < 0) return;
      // The notification's text pointer is not const, so the parent gets a copy to look at.
      // Anything it writes there is dropped: the row takes the text as edited.
      std::string copy = edited;
      NMLVDISPINFO end{};
      end.item = LVITEM{LVIF_TEXT | LVIF_PARAM, at, 0, 0, 0, keep ? copy.data() : nullptr,
                        keep ? static_cast<int>(copy.size()) + 1 : 0, target->image, target->param, 0};
      // The row changes only if the parent answers nonzero and the edit was kept. A cancelled edit
      // is told too, with a null text.
      if (notify(LVN_ENDLABELEDIT, end.hdr) && keep && indexOf(target) >= 0) target->setText(0, toQ(edited));
    });
    if (!opened) editing_ = nullptr;
  }

  // Leaves the edit without telling when its row goes.
  void rowGoing(Row* r) {
    if (editing_ == r) {
      editor.abandon();
      editing_ = nullptr;
    }
  }

  // The list in use for drawing: iconOf reads only this one. The three lists are borrowed pointers
  // that nothing here frees, so this one has to live until another is set.
  HIMAGELIST images = nullptr;
  HIMAGELIST smallImages = nullptr;
  HIMAGELIST stateImages = nullptr;
  DWORD extendedStyle = 0;
  bool checkBoxes = false;
  // While true, tellStates does nothing. Set it only around a change, save the old value and
  // restore that, not false, because the change may be part of a larger one.
  bool quiet = false;
  bool labelEdits = false;
  pelna::mfc::LabelEdit editor;

 protected:
  // One click or key changes focus and selection in steps; the parent hears of the end state.
  void mousePressEvent(QMouseEvent* event) override {
    QPoint at = event->position().toPoint();
    pressAt_ = at;
    auto* hit = static_cast<Row*>(itemAt(at));
    // Decided before the base class handles the press, which moves the current row. A first click
    // on a row therefore only selects it, and a second click on its label can start an edit.
    labelClick_ = labelEdits && event->button() == Qt::LeftButton && hit && hit == currentItem() &&
                  labelRect(hit).contains(at);
    batch([&] { QTreeWidget::mousePressEvent(event); });
  }
  void keyPressEvent(QKeyEvent* event) override {
    batch([&] { QTreeWidget::keyPressEvent(event); });
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The state changes are told here, ahead of the click notifications, so a parent handling
    // NM_CLICK finds them already reported.
    batch([&] { QTreeWidget::mouseReleaseEvent(event); });
    if (event->button() == Qt::RightButton) {
      activate(NM_RCLICK, event);
      QPoint global = event->globalPosition().toPoint();
      ::SendMessage(window_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window_),
                    MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y())));
    } else if (event->button() == Qt::LeftButton) {
      activate(NM_CLICK, event);
    }
    if (event->button() == Qt::LeftButton && labelClick_) {
      int index = indexOf(currentItem());
      // Waits out the double-click time, as the first click cannot yet be told from half of a
      // double click. mouseDoubleClickEvent clears labelClick_ meanwhile, and a current row that
      // has moved also stops the edit.
      QTimer::singleShot(QApplication::doubleClickInterval(), this, [this, index] {
        if (labelClick_ && indexOf(currentItem()) == index) beginEdit(index);
        labelClick_ = false;
      });
    }
  }
  // The parent runs the drag it is told of.
  void startDrag(Qt::DropActions) override {
    NMLISTVIEW begin{};
    begin.iItem = indexOf(currentItem());
    begin.ptAction = POINT{pressAt_.x(), pressAt_.y()};
    if (begin.iItem >= 0) notify(LVN_BEGINDRAG, begin.hdr);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    labelClick_ = false;
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) activate(NM_DBLCLK, event);
  }

 private:
  // Runs one Qt event handler with reports held back, then compares once. Moving from row 2 to row
  // 5 by a click thus gives at most one LVN_ITEMCHANGED for each row, with focus and selection
  // together. Inside an outer quiet step the closing tellStates stays silent as well.
  void batch(const std::function<void()>& step) {
    bool wasQuiet = quiet;
    quiet = true;
    step();
    quiet = wasQuiet;
    tellStates();
  }

  // Sends a click of the given kind with its row and column. A click beside the rows is sent too,
  // with item -1, subitem 0 and no row value.
  void activate(UINT code, QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    NMITEMACTIVATE info{};
    UINT flags = 0;
    int column = -1;
    info.iItem = hitTest(at, flags, &column);
    info.iSubItem = std::max(column, 0);
    info.ptAction = POINT{at.x(), at.y()};
    if (Row* r = row(info.iItem)) info.lParam = r->param;
    notify(code, info.hdr);
  }


  HWND window_;
  Row* editing_ = nullptr;
  bool labelClick_ = false;
  QPoint pressAt_;
};

// Null when the window has no widget or one of another type, so callers must test the result.
ListWidget* listOf(HWND window) { return dynamic_cast<ListWidget*>(widgetOf(window)); }

// A size of 0 or less leaves the buffer untouched.
void copyText(const QString& text, LPSTR buffer, int size) {
  if (size > 0) pelna::mfc::copyItemText(text.toStdString(), buffer, size);
}

// Changes only what the mask names, as LVM_SETITEMSTATE requires. Each setter can fire a Qt
// signal, so callers hold "quiet" around it and afterwards either call tellStates or record the
// state in "told".
void applyState(ListWidget* list, Row* r, UINT state, UINT mask) {
  if (mask & LVIS_SELECTED) r->setSelected((state & LVIS_SELECTED) != 0);
  if (mask & LVIS_FOCUSED) {
    if (state & LVIS_FOCUSED) {
      // NoUpdate moves the focus and leaves the selection alone; setting the current item without
      // it would select the row as well.
      list->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
    } else if (list->currentItem() == r) {
      list->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    }
  }
  // Ignored while the list has no check boxes. Image 2 means checked, and any other number
  // unchecks the row.
  if ((mask & LVIS_STATEIMAGEMASK) && list->checkBoxes) {
    r->setCheckState(0, ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
  }
  if (mask & LVIS_DROPHILITED) {
    r->setData(0, DROP_ROLE, (state & LVIS_DROPHILITED) != 0);
    // The mark is data of column 0 but is drawn across the row, so the other cells need repainting
    // too.
    list->viewport()->update();
  }
}

void setIndent(Row* r, int indent) {
  r->indent = std::max(indent, 0);
  r->setData(0, INDENT_ROLE, r->indent);
}

BOOL setItem(ListWidget* list, const LVITEM& info) {
  Row* r = list->row(info.iItem);
  if (!r || info.iSubItem < 0 || info.iSubItem >= list->columnCount()) return FALSE;
  if (info.mask & LVIF_TEXT) r->setText(info.iSubItem, toQ(info.pszText ? info.pszText : ""));
  // Subitems have only a text. The value, indent, image and state belong to the whole row and are
  // taken only with subitem 0.
  if (info.iSubItem != 0) return TRUE;
  if (info.mask & LVIF_PARAM) r->param = info.lParam;
  if (info.mask & LVIF_INDENT) setIndent(r, info.iIndent);
  if (info.mask & LVIF_IMAGE) {
    r->image = info.iImage;
    r->setIcon(0, list->iconOf(info.iImage));
  }
  if (info.mask & LVIF_STATE) {
    bool wasQuiet = list->quiet;
    list->quiet = true;
    applyState(list, r, info.state, info.stateMask);
    list->quiet = wasQuiet;
  }
  // Reports once, after the state bits have all been applied.
  list->tellStates();
  return TRUE;
}

// Adds a row and returns where it really went. The index is clamped: with 3 rows, 99 appends at 3
// and -1 inserts at 0. The parent hears LVN_INSERTITEM but no LVN_ITEMCHANGED for the starting
// state, which is recorded as already told.
int insertItem(ListWidget* list, const LVITEM& info) {
  if (list->columnCount() == 0) list->setColumnCount(1);
  int index = std::clamp(info.iItem, 0, list->count());
  auto* r = new Row;
  r->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (list->checkBoxes ? Qt::ItemIsUserCheckable : Qt::NoItemFlags) |
              (list->dragEnabled() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags));
  if (info.mask & LVIF_TEXT) r->setText(0, toQ(info.pszText ? info.pszText : ""));
  if (info.mask & LVIF_PARAM) r->param = info.lParam;
  if (info.mask & LVIF_INDENT) setIndent(r, info.iIndent);
  if (info.mask & LVIF_IMAGE) {
    r->image = info.iImage;
    r->setIcon(0, list->iconOf(info.iImage));
  }
  bool wasQuiet = list->quiet;
  list->quiet = true;
  if (list->checkBoxes) r->setCheckState(0, Qt::Unchecked);
  list->insertTopLevelItem(index, r);
  // Only after the row is in the list, since selection and focus belong to the widget and cannot
  // be given to a row outside it.
  if (info.mask & LVIF_STATE) applyState(list, r, info.state, info.stateMask);
  r->told = list->stateOf(r);
  list->quiet = wasQuiet;
  NMLISTVIEW inserted{};
  inserted.iItem = index;
  inserted.lParam = r->param;
  list->notify(LVN_INSERTITEM, inserted.hdr);
  return index;
}

// The index must be valid; the row is not tested here. The parent is told first, while the row
// still exists and its value can be freed by its owner; then an open edit is dropped and only then
// is the row deleted. Selection or focus that moves as a result is not reported here, but by the
// next tellStates.
void removeRow(ListWidget* list, int index, bool tell) {
  Row* r = list->row(index);
  if (tell) {
    NMLISTVIEW going{};
    going.iItem = index;
    going.lParam = r->param;
    list->notify(LVN_DELETEITEM, going.hdr);
  }
  list->rowGoing(r);
  bool wasQuiet = list->quiet;
  list->quiet = true;
  delete list->takeTopLevelItem(index);
  list->quiet = wasQuiet;
}

// Searches after start, so -1 begins at row 0 and 4 begins at row 5. When both flags are given
// both must hold; with neither, the next row is returned. The end of the list gives -1.
int nextItem(ListWidget* list, int start, UINT flags) {
  for (int i = std::max(start + 1, 0); i < list->count(); ++i) {
    UINT state = list->stateOf(list->row(i));
    if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
    if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}

// The code chooses between icon, label and row only for column 0; later columns give their cell.
// Right and bottom are exclusive, as RECT has them: a cell at 10 of width 40 ends at 50, where
// QRect::right() would say 49.
BOOL itemRect(ListWidget* list, int index, int column, int code, RECT* rect) {
  Row* r = list->row(index);
  if (!r || !rect || column < 0 || column >= std::max(list->columnCount(), 1)) return FALSE;
  QRect q = column > 0 ? list->cellRect(r, column)
            : code == LVIR_ICON  ? list->iconRect(r)
            : code == LVIR_LABEL ? list->labelRect(r)
                                 : list->rowRect(r);
  *rect = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
  return TRUE;
}

// Serves both CListCtrl and code that sends LVM_ messages directly, so arguments are checked here
// and not in the class. Font messages are tried first, then messages for a window without a
// ListWidget go to the default procedure.
LRESULT listViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  ListWidget* list = listOf(window);
  if (!list) return ::DefWindowProc(window, message, wParam, lParam);
  // The index of the row or column in most messages. A -1 sent as WPARAM comes back as -1 through
  // this cast, which searches and LVM_SETITEMSTATE depend on.
  int index = static_cast<int>(wParam);
  switch (message) {
    case LVM_INSERTCOLUMN: {
      auto* info = reinterpret_cast<const LVCOLUMN*>(lParam);
      if (!info) return -1;
      int column = std::clamp(index, 0, list->columnCount());
      QStringList headings;
      // Headings are gathered while the old column count still holds, because setHeaderLabels
      // below writes the complete row of them anew.
      for (int i = 0; i < list->columnCount(); ++i) headings << list->headerItem()->text(i);
      headings.insert(column, toQ((info->mask & LVCF_TEXT) && info->pszText ? info->pszText : ""));
      // The rows' texts move right with their columns.
      for (int i = 0; i < list->count(); ++i) {
        Row* r = list->row(i);
        // Goes from the right so that no text is overwritten before it is copied. With columns A
        // and B and a new one at 1, B is first copied to 2 and then 1 is blanked.
        for (int c = list->columnCount(); c > column; --c) r->setText(c, r->text(c - 1));
        r->setText(column, QString());
      }
      list->setColumnCount(static_cast<int>(headings.size()));
      list->setHeaderLabels(headings);
      int fmt = info->mask & LVCF_FMT ? info->fmt : LVCFMT_LEFT;
      // The low two bits of the format hold the alignment; the others are masked off for the
      // comparison.
      list->headerItem()->setTextAlignment(column, (fmt & 3) == LVCFMT_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                                                   : (fmt & 3) == LVCFMT_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                                                                                : Qt::AlignLeft | Qt::AlignVCenter);
      // The whole format is kept, so that LVM_GETCOLUMN can give back bits the alignment does not
      // show.
      list->headerItem()->setData(column, Qt::UserRole, fmt);
      if ((info->mask & LVCF_WIDTH) && info->cx >= 0) list->header()->resizeSection(column, info->cx);
      return column;
    }
    case LVM_DELETECOLUMN: {
      if (index < 0 || index >= list->columnCount()) return FALSE;
      for (int i = 0; i < list->count(); ++i) {
        Row* r = list->row(i);
        // Goes from the left here, each text taking that of its right neighbour, which is the
        // reverse of the order used when inserting.
        for (int c = index; c + 1 < list->columnCount(); ++c) r->setText(c, r->text(c + 1));
      }
      QStringList headings;
      for (int i = 0; i < list->columnCount(); ++i) {
        if (i != index) headings << list->headerItem()->text(i);
      }
      list->setColumnCount(static_cast<int>(headings.size()));
      list->setHeaderLabels(headings);
      return TRUE;
    }
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN: {
      auto* info = reinterpret_cast<LVCOLUMN*>(lParam);
      if (!info || index < 0 || index >= list->columnCount()) return FALSE;
      if (message == LVM_SETCOLUMN) {
        if (info->mask & LVCF_TEXT) list->headerItem()->setText(index, toQ(info->pszText ? info->pszText : ""));
        if (info->mask & LVCF_WIDTH) list->header()->resizeSection(index, std::max(info->cx, 0));
        if (info->mask & LVCF_FMT) list->headerItem()->setData(index, Qt::UserRole, info->fmt);
        return TRUE;
      }
      if (info->mask & LVCF_TEXT) copyText(list->headerItem()->text(index), info->pszText, info->cchTextMax);
      if (info->mask & LVCF_WIDTH) info->cx = list->header()->sectionSize(index);
      if (info->mask & LVCF_FMT) info->fmt = list->headerItem()->data(index, Qt::UserRole).toInt();
      if (info->mask & LVCF_SUBITEM) info->iSubItem = index;
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
      return index >= 0 && index < list->columnCount() ? list->header()->sectionSize(index) : 0;
    case LVM_SETCOLUMNWIDTH: {
      if (index < 0 || index >= list->columnCount()) return FALSE;
      // The width travels in 16 bits, so -1 arrives as 0xFFFF; the cast to short makes it negative
      // again and lets the two LVSCW_ values be recognised.
      int width = static_cast<int>(static_cast<short>(LOWORD(lParam)));
      if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        list->resizeColumnToContents(index);
        // For the last column this also fills the space left in the view: with 300 pixels of view
        // and the column starting at 220, contents of 50 pixels get 80. Contents wider than the
        // space keep their width.
        if (width == LVSCW_AUTOSIZE_USEHEADER && index == list->columnCount() - 1) {
          int used = list->header()->sectionViewportPosition(index);
          list->header()->resizeSection(index, std::max(list->header()->sectionSize(index), list->viewport()->width() - used));
        }
      } else {
        list->header()->resizeSection(index, std::max(width, 0));
      }
      return TRUE;
    }
    case LVM_INSERTITEM:
      return lParam ? insertItem(list, *reinterpret_cast<const LVITEM*>(lParam)) : -1;
    case LVM_DELETEITEM:
      if (!list->row(index)) return FALSE;
      removeRow(list, index, true);
      return TRUE;
    case LVM_DELETEALLITEMS: {
      NMLISTVIEW all{};
      all.iItem = -1;
      // A nonzero answer from the parent spares it a LVN_DELETEITEM for each row; the rows are
      // removed either way.
      bool each = list->notify(LVN_DELETEALLITEMS, all.hdr) == 0;
      while (list->count()) removeRow(list, 0, each);
      return TRUE;
    }
    case LVM_GETITEMCOUNT:
      return list->count();
    case LVM_GETITEM: {
      auto* info = reinterpret_cast<LVITEM*>(lParam);
      Row* r = info ? list->row(info->iItem) : nullptr;
      if (!r) return FALSE;
      if (info->mask & LVIF_TEXT) copyText(r->text(info->iSubItem), info->pszText, info->cchTextMax);
      if (info->mask & LVIF_PARAM) info->lParam = r->param;
      if (info->mask & LVIF_IMAGE) info->iImage = r->image;
      if (info->mask & LVIF_INDENT) info->iIndent = r->indent;
      if (info->mask & LVIF_STATE) info->state = list->stateOf(r) & info->stateMask;
      return TRUE;
    }
    case LVM_SETITEM:
      return lParam ? setItem(list, *reinterpret_cast<const LVITEM*>(lParam)) : FALSE;
    case LVM_SETITEMSTATE: {
      auto* info = reinterpret_cast<const LVITEM*>(lParam);
      // Index -1 addresses all rows, any other index must exist.
      if (!info || (index != -1 && !list->row(index))) return FALSE;
      bool wasQuiet = list->quiet;
      // Held until the loop is done, so that moving the focus or replacing a single selection is
      // compared only in its end state.
      list->quiet = true;
      for (int i = index == -1 ? 0 : index; i < (index == -1 ? list->count() : index + 1); ++i) {
        applyState(list, list->row(i), info->state, info->stateMask);
      }
      list->quiet = wasQuiet;
      list->tellStates();
      return TRUE;
    }
    case LVM_GETITEMSTATE: {
      Row* r = list->row(index);
      return r ? list->stateOf(r) & static_cast<UINT>(lParam) : 0;
    }
    case LVM_GETITEMTEXT: {
      auto* info = reinterpret_cast<LVITEM*>(lParam);
      Row* r = list->row(index);
      if (!info || !r) return 0;
      copyText(r->text(info->iSubItem), info->pszText, info->cchTextMax);
      // The length of what was put into the buffer, so a cut text gives a shorter number than the
      // row's own. CListCtrl::GetItemText uses this to notice the cut.
      return info->pszText ? static_cast<LRESULT>(std::strlen(info->pszText)) : 0;
    }
    case LVM_SETITEMTEXT: {
      auto* info = reinterpret_cast<const LVITEM*>(lParam);
      Row* r = list->row(index);
      if (!info || !r || info->iSubItem < 0 || info->iSubItem >= list->columnCount()) return FALSE;
      r->setText(info->iSubItem, toQ(info->pszText ? info->pszText : ""));
      return TRUE;
    }
    case LVM_GETNEXTITEM:
      return nextItem(list, index, static_cast<UINT>(LOWORD(lParam)));
    case LVM_GETSELECTEDCOUNT:
      return static_cast<LRESULT>(list->selectedItems().size());
    case LVM_FINDITEM: {
      auto* find = reinterpret_cast<const LVFINDINFO*>(lParam);
      if (!find) return -1;
      // Begins after the given row, so -1 searches from the top and a found index can be passed
      // back to continue.
      for (int i = std::max(index + 1, 0); i < list->count(); ++i) {
        Row* r = list->row(i);
        if ((find->flags & LVFI_PARAM) && r->param == find->lParam) return i;
        // Compares the whole text of the first column, without regard to case. With both flags
        // set, either match is enough.
        if ((find->flags & LVFI_STRING) && find->psz &&
            QString::compare(r->text(0), toQ(find->psz), Qt::CaseInsensitive) == 0) {
          return i;
        }
      }
      return -1;
    }
    case LVM_GETTOPINDEX:
      // The row under a point just inside the view's corner; 0 if there is none or the list is
      // empty.
      return list->count() ? std::max(list->indexOf(list->itemAt(QPoint(1, 1))), 0) : 0;
    case LVM_GETCOUNTPERPAGE: {
      // An empty list has no row to measure, so the height is estimated from the font. Partly
      // visible rows do not count: 205 pixels with rows of 20 give 10.
      int height = list->count() ? list->visualItemRect(list->row(0)).height() : list->fontMetrics().height() + 4;
      return list->viewport()->height() / std::max(height, 1);
    }
    case LVM_ENSUREVISIBLE: {
      Row* r = list->row(index);
      if (!r) return FALSE;
      list->scrollToItem(r);
      return TRUE;
    }
    case LVM_SORTITEMS: {
      auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
      if (!compare) return FALSE;
      bool wasQuiet = list->quiet;
      // The rows leave the widget and come back in the new order; the selection and focus changes
      // on the way are not told.
      list->quiet = true;
      std::vector<QTreeWidgetItem*> rows;
      while (list->count()) rows.push_back(list->takeTopLevelItem(0));
      // The compare function gets the two rows' param values and wParam, not their indices. A
      // negative result puts the first row earlier, and rows that compare equal keep their order.
      std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return compare(static_cast<Row*>(a)->param, static_cast<Row*>(b)->param, static_cast<LPARAM>(wParam)) < 0;
      });
      for (QTreeWidgetItem* r : rows) list->addTopLevelItem(r);
      list->quiet = wasQuiet;
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (!info) return -1;
      int column = -1;
      info->iItem = list->hitTest(QPoint(info->pt.x, info->pt.y), info->flags, &column);
      if (message == LVM_SUBITEMHITTEST) info->iSubItem = info->iItem >= 0 ? std::max(column, 0) : -1;
      return info->iItem;
    }
    case LVM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      // The rectangle is input and output: its left member brings the LVIR_ code, read before
      // itemRect writes the result.
      return rect ? itemRect(list, index, 0, rect->left, rect) : FALSE;
    }
    case LVM_GETSUBITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      // Here top brings the column and left the code, both passed by value before the rectangle is
      // overwritten.
      return rect ? itemRect(list, index, rect->top, rect->left, rect) : FALSE;
    }
    case LVM_EDITLABEL:
      list->beginEdit(index);
      return reinterpret_cast<LRESULT>(list->editor.box());
    case LVM_GETEDITCONTROL:
      return reinterpret_cast<LRESULT>(list->editor.box());
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD previous = list->extendedStyle;
      // A mask of 0 means all bits. With 0x5 set, a mask of 0x4 and a new value of 0 leave 0x1,
      // while a mask of 0 would leave nothing.
      DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
      list->extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
      list->setCheckBoxes((list->extendedStyle & LVS_EX_CHECKBOXES) != 0);
      list->setGridLines((list->extendedStyle & LVS_EX_GRIDLINES) != 0);
      return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return list->extendedStyle;
    case LVM_SETIMAGELIST: {
      HIMAGELIST& slot = index == LVSIL_STATE ? list->stateImages : index == LVSIL_SMALL ? list->smallImages : list->images;
      HIMAGELIST previous = slot;
      slot = reinterpret_cast<HIMAGELIST>(lParam);
      // State images are only stored. A list of either other kind becomes the one drawn from, and
      // each row's icon is made again from the image number it remembers.
      if (index != LVSIL_STATE) {
        list->images = slot;
        if (slot) list->setIconSize(QSize(slot->cx, slot->cy));
        for (int i = 0; i < list->count(); ++i) list->row(i)->setIcon(0, list->iconOf(list->row(i)->image));
      }
      return reinterpret_cast<LRESULT>(previous);
    }
    case LVM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(index == LVSIL_STATE ? list->stateImages
                                       : index == LVSIL_SMALL ? list->smallImages
                                                              : list->images);
    case LVM_SETBKCOLOR:
    case LVM_SETTEXTCOLOR: {
      QPalette palette = list->palette();
      auto colour = static_cast<COLORREF>(lParam);
      QPalette::ColorRole role = message == LVM_SETBKCOLOR ? QPalette::Base : QPalette::Text;
      // CLR_NONE goes back to the application's own colour for that role.
      palette.setColor(role, colour == CLR_NONE ? QApplication::palette().color(role) : pelna::mfc::toQColor(colour));
      list->setPalette(palette);
      return TRUE;
    }
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// Creates the widget for a new list window and connects it: input is routed as for a control, and
// the viewport, not the outer frame, serves as the client area. The header therefore lies outside
// the coordinates used by hit tests and item rectangles.
QWidget* makeListView(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* list = new ListWidget(window, static_cast<DWORD>(create.style), parent);
  pelna::mfc::routeInput(window, list, pelna::mfc::InputRoute::Control);
  pelna::mfc::useViewportAsClientArea(window, list);
  return list;
}

// Its one static object registers the window class during static initialisation, so
// CListCtrl::Create finds WC_LISTVIEW without any call by the program.
struct ListViewRegistration {
  ListViewRegistration() { pelna::mfc::registerWindowClass(WC_LISTVIEW, listViewProc, makeListView); }
} listViewRegistration;

}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

// A negative width or subitem leaves its bit out of the mask, so the column keeps Qt's default
// width instead of getting size -1.
int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int subItem) {
  LVCOLUMN info{LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0u) | (subItem >= 0 ? LVCF_SUBITEM : 0u), format, width,
                const_cast<LPSTR>(heading), 0, subItem};
  return InsertColumn(column, &info);
}

BOOL CListCtrl::DeleteColumn(int column) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column))); }

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
  return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::GetColumnWidth(int column) const {
  return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)));
}

int CListCtrl::InsertItem(const LVITEM* item) {
  return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::InsertItem(int index, LPCSTR text) { return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int index, LPCSTR text, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCSTR text, UINT state, UINT stateMask, int image, LPARAM lParam) {
  LVITEM item{mask, index, 0, state, stateMask, const_cast<LPSTR>(text), 0, image, lParam, 0};
  return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int index) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

BOOL CListCtrl::GetItem(LVITEM* item) const {
  return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
  return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

// A length of size - 1 may be a text that just fits or one that was cut, so it asks again: 255
// characters in 256 bytes lead to a second try with 1024. A missing row gives length 0 and so an
// empty string at once.
CString CListCtrl::GetItemText(int index, int subItem) const {
  // Asks with a growing buffer until the text fits.
  for (int size = 256;; size *= 4) {
    std::string buffer(static_cast<size_t>(size), '\0');
    int length = GetItemText(index, subItem, buffer.data(), size);
    if (length < size - 1) return CString(buffer.c_str());
  }
}

int CListCtrl::GetItemText(int index, int subItem, LPSTR buffer, int size) const {
  LVITEM item{LVIF_TEXT, index, subItem, 0, 0, buffer, size, 0, 0, 0};
  // Leaves an empty string, not old contents, if the row does not exist.
  if (buffer && size > 0) buffer[0] = '\0';
  return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCSTR text) {
  LVITEM item{LVIF_TEXT, index, subItem, 0, 0, const_cast<LPSTR>(text), 0, 0, 0, 0};
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

// Returns 0 for a missing row, which cannot be told from a row whose value is 0.
DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEM item{LVIF_PARAM, index, 0, 0, 0, nullptr, 0, 0, 0, 0};
  return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  LVITEM item{LVIF_PARAM, index, 0, 0, 0, nullptr, 0, 0, static_cast<LPARAM>(data), 0};
  return SetItem(&item);
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
  return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(mask)));
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM item{LVIF_STATE, index, 0, state, mask, nullptr, 0, 0, 0, 0};
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

// The state image is 2 for checked and 1 for unchecked, so subtracting 1 gives 1 or 0. Without
// check boxes it is 0, and the unsigned subtraction wraps to a large number, which is FALSE too.
BOOL CListCtrl::GetCheck(int index) const { return ((GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1 ? TRUE : FALSE; }

// Has an effect only while LVS_EX_CHECKBOXES is set, as applyState skips the state image
// otherwise.
BOOL CListCtrl::SetCheck(int index, BOOL check) {
  return SetItemState(index, INDEXTOSTATEIMAGEMASK(check ? 2u : 1u), LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetNextItem(int index, int flags) const {
  return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(index), MAKELPARAM(flags, 0)));
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }

// A position is the row index plus 1, since row 0 would otherwise be the null that means "no
// more".
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int first = GetNextItem(-1, LVNI_SELECTED);
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(first) + 1);
}

// Returns the row the position stands for and moves on to the next selected one. With rows 0 and 3
// selected, position 1 gives 0 and becomes 4, then gives 3 and becomes null. The position must not
// be null on entry. The search goes by index, so deleting rows during the loop makes later
// positions point at other rows.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  int index = static_cast<int>(reinterpret_cast<INT_PTR>(position)) - 1;
  int next = GetNextItem(index, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(next) + 1);
  return index;
}

int CListCtrl::FindItem(LVFINDINFO* find, int start) const {
  return static_cast<int>(SendMessage(LVM_FINDITEM, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(find)));
}

int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOK) {
  return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOK));
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, data, reinterpret_cast<LPARAM>(compare)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info{point, 0, -1, 0};
  int index = HitTest(&info);
  if (flags) *flags = info.flags;
  return index;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
  return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) {
  return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (!rect) return FALSE;
  // The code is sent in the rectangle itself; if the call fails it is still there, so the
  // rectangle is meaningful only on TRUE.
  rect->left = static_cast<LONG>(code);
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int code, CRect& rect) {
  rect.left = code;
  rect.top = subItem;
  return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)));
}

CEdit* CListCtrl::EditLabel(int index) {
  return FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, static_cast<WPARAM>(index))));
}

CEdit* CListCtrl::GetEditControl() const {
  return FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)));
}

// Sends a mask of 0 and so replaces the whole extended style; to add one bit, combine it with
// GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}

DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }

// Returns the list that was set before. A null argument removes the images, after which the rows
// have no icons.
CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

CImageList* CListCtrl::GetImageList(int kind) const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(kind))));
}

BOOL CListCtrl::SetBkColor(COLORREF color) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, color)); }
BOOL CListCtrl::SetTextColor(COLORREF color) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, color)); }

namespace pelna::mfc {

// Only widens: a column already broad enough keeps its width, so calling it for one row after
// another ends with columns that fit them all. A window without a ListWidget or a missing row
// changes nothing.
void widenColumnsForRow(CListCtrl& list, int row) {
  ListWidget* shown = listOf(list.GetSafeHwnd());
  Row* r = shown ? shown->row(row) : nullptr;
  if (!r) return;
  const QAbstractItemView& cells = *shown;
  for (int column = 0; column < shown->columnCount(); ++column) {
    const QModelIndex cell = shown->model()->index(row, column);
    int needed = cells.sizeHintForIndex(cell).width();
    // The delegate shifts the first column only while painting, so the size hint lacks the indent.
    // A hint of 80 with an indent of 2 needs 112 pixels.
    if (column == 0) needed += r->data(0, INDENT_ROLE).toInt() * INDENT_STEP;
    if (shown->header()->sectionSize(column) < needed) shown->header()->resizeSection(column, needed);
  }
}

}  // namespace pelna::mfc
