/*
 * Turns a Qt table into a grid with its own cursor, selection range, header row, outline tree,
 * merged cells and in-place editors. Row numbers count the fixed row, so grid row r is table row r
 * - fixedRows_, and grid row 0 lives in the horizontal header while there is one. The settings in
 * rowInfo and colInfo run parallel to the table and must change size with it. Mouse and keys lead
 * to moveCursor, startEdit and toggleCheck, which call the optional handlers in events; an edit
 * ends in finishEdit, which may be refused, or in cancelEdit.
 */
#include "platform/mfc/gridwidget.h"

#include "platform/mfc/cgdiobject.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <climits>

namespace pelna::mfc {

namespace {

constexpr int outlineStep = 14;
constexpr int pictureAlignmentRole = Qt::UserRole + 1;
// Holds a cell's own list text, set by setCellChoices. It changes what is shown, while the item
// keeps the value.
constexpr int choicesRole = Qt::UserRole + 2;

// The text of the entry of `list` whose value is `value`; the value itself when none is.
QString shownChoice(const QVariant& list, const QString& value) {
  if (!list.isValid()) return value;
  const GridComboList choices(list.toString().toStdString());
  for (const GridComboList::Entry& entry : choices.entries()) {
    if (entry.value == value.toStdString()) return QString::fromStdString(entry.text);
  }
  return value;
}

// Codes 0 to 8 run down before they run across: code / 3 picks left, centre or right and code % 3
// picks top, middle or bottom, so 7 is right (2) and middle (1). Code 9 goes by the text, numbers
// to the right and the rest to the left. The code must lie in 0..9, as it indexes the two tables.
Qt::Alignment alignmentOf(long code, const QString& text) {
  if (code == 9) {
    bool number = false;
    text.trimmed().toDouble(&number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return horizontal[code / 3] | vertical[code % 3];
}

// The editor's drop-down list tells the grid when it opens and closes.
class GridComboBox : public QComboBox {
 public:
  GridComboBox(GridWidget* grid, QWidget* parent) : QComboBox(parent), grid_(grid) {
    // The signal comes from the user's picks alone, even of the entry already shown. Setting the
    // index from code, as startEdit and setEditorComboIndex do, does not raise it.
    QObject::connect(this, &QComboBox::activated, [this](int index) {
      picked_ = true;
      grid_->comboPicked(index);
    });
  }
  void showPopup() override {
    grid_->comboShown();
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    // A pick is announced right after the list closes; only a list closed without one ends here.
    QTimer::singleShot(0, this, [this] {
      if (!picked_) grid_->comboClosedWithoutPick();
      picked_ = false;
    });
  }

 private:
  GridWidget* grid_;
  bool picked_ = false;
};

}  // namespace

// Draws the grid's cells: column alignment, fixed and frozen colours, picture alignment and the
// outline tree.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(GridWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Model rows leave the fixed row out, while rowInfo counts it.
    long row = index.row() + grid_->fixedRows();
    if (grid_->outlineBar == 0 || index.column() != grid_->outlineCol || !grid_->rowInfo[row].subtotal) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem shifted = option;
    long level = std::max(grid_->rowInfo[row].level, 1L);
    // Level 2 starts the text at 2 * 14 + 2 = 30 pixels, clear of the 9 pixel box that outlineBox
    // places at 1 * 14 + 2 = 16.
    shifted.rect.setLeft(option.rect.left() + static_cast<int>(level) * outlineStep + 2);
    // The base class paints the shifted rectangle alone, so the whole cell is filled first;
    // otherwise the strip under the box would keep what was drawn there before.
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush
                                       ? index.data(Qt::BackgroundRole).value<QBrush>()
                                       : option.palette.base());
    QStyledItemDelegate::paint(painter, shifted, index);
    if (grid_->hasChildren(row)) {
      QRect box = grid_->outlineBox(row);
      painter->save();
      painter->setPen(option.palette.color(QPalette::Text));
      painter->setBrush(option.palette.base());
      painter->drawRect(box);
      int middle = box.top() + box.height() / 2;
      painter->drawLine(box.left() + 2, middle, box.right() - 2, middle);
      // A collapsed node gets the upright stroke too, which turns the minus into a plus.
      if (grid_->rowInfo[row].collapsed) {
        int centre = box.left() + box.width() / 2;
        painter->drawLine(centre, box.top() + 2, centre, box.bottom() - 2);
      }
      painter->restore();
    }
  }

  // Goes through the same initStyleOption as painting, so that the place a click is tested against
  // in mousePressEvent is the place where the box is drawn.
  QRect checkRect(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.initFrom(grid_->viewport());
    option.rect = grid_->visualRect(index);
    initStyleOption(&option, index);
    return grid_->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid_);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownChoice(index.data(choicesRole), option->text);
    long col = index.column();
    // The alignment is chosen after the text has been swapped for its choice, since code 9 judges
    // what is shown: a value 3 shown as "Open" goes left.
    option->displayAlignment = alignmentOf(grid_->colInfo[col].alignment, option->text);
    // A background set on the cell itself wins. With one fixed and two frozen columns, column 0
    // takes the fixed colour and columns 1 and 2 the frozen one.
    if (!index.data(Qt::BackgroundRole).isValid()) {
      if (col < grid_->fixedCols) {
        option->backgroundBrush = toQColor(grid_->backColorFixed);
      } else if (col < grid_->fixedCols + grid_->frozenCols) {
        option->backgroundBrush = toQColor(grid_->backColorFrozen);
      }
    }
    if (index.data(pictureAlignmentRole).toInt() == 7) {
      option->decorationPosition = QStyleOptionViewItem::Right;
      option->decorationAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
  }

 private:
  GridWidget* grid_;
};

GridWidget::GridWidget(HWND, QWidget* parent)
    : QTableWidget(parent), backColorFixed(::GetSysColor(COLOR_BTNFACE)) {
  setItemDelegate(new GridDelegate(this));
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::MultiSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Without tracking, move events come only while a button is held, and mouseRow and mouseCol
  // would not follow the pointer.
  setMouseTracking(true);
  applyRowHeight();
  // The first rows and columns go through the setters, which size rowInfo and colInfo along with
  // the table. The top row is noted after them, so that the first scroll is compared with a real
  // position.
  setGridRows(1);
  setGridCols(2);
  scrollTop_ = topRow();
  horizontalHeader()->viewport()->setMouseTracking(true);
  // A header receives its mouse events on its viewport, so the filter sits there; eventFilter
  // passes them to headerMouse.
  horizontalHeader()->viewport()->installEventFilter(this);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    // The cursor goes to the column's first row below the header and the range reaches down to the
    // last row.
    if (allowBigSelection && gridRows() > fixedRows_) moveCursor(fixedRows_, section, gridRows() - 1, section);
  });
}

GridWidget::~GridWidget() = default;

// The fixed row counts, so 0 is valid with a header as well as without one. In a grid of no rows
// each number throws.
void GridWidget::checkRow(long r) const {
  if (r < 0 || r >= gridRows()) {
    throw GridError("grid: row " + std::to_string(r) + " is outside 0.." + std::to_string(gridRows() - 1));
  }
}

void GridWidget::checkCol(long c) const {
  if (c < 0 || c >= gridCols()) {
    throw GridError("grid: column " + std::to_string(c) + " is outside 0.." + std::to_string(gridCols() - 1));
  }
}

// The reference holds only until rows are next added or removed, since that may move the settings
// in memory.
GridWidget::RowInfo& GridWidget::rowInfoAt(long r) {
  checkRow(r);
  return rowInfo[r];
}

const GridWidget::RowInfo& GridWidget::rowInfoAt(long r) const {
  checkRow(r);
  return rowInfo[r];
}

GridWidget::ColInfo& GridWidget::colInfoAt(long c) {
  checkCol(c);
  return colInfo[c];
}

const GridWidget::ColInfo& GridWidget::colInfoAt(long c) const {
  checkCol(c);
  return colInfo[c];
}

void GridWidget::setGridRows(long rows) {
  if (rows < 0) throw GridError("grid: a row count cannot be negative");
  if (editing()) cancelEdit();
  // This is the case of no rows at all: setFixedRows(0) turns the header back into a table row,
  // which the new count below then drops.
  if (rows < fixedRows_) setFixedRows(rows);
  // The settings grow before the table and shrink after it, so that the table never draws or
  // measures a row or column without them.
  if (rows > gridRows()) rowInfo.resize(static_cast<size_t>(rows));
  setRowCount(static_cast<int>(rows - fixedRows_));
  rowInfo.resize(static_cast<size_t>(rows));
  keepCursorInRows();
  // New rows need boxes in their check-box columns, and rows added below a collapsed node have to
  // be hidden with its others.
  applyBooleanCells();
  applyOutline();
}

void GridWidget::setGridCols(long cols) {
  if (cols < 0) throw GridError("grid: a column count cannot be negative");
  if (editing()) cancelEdit();
  long old = gridCols();
  if (cols > old) colInfo.resize(static_cast<size_t>(cols));
  setColumnCount(static_cast<int>(cols));
  colInfo.resize(static_cast<size_t>(cols));
  for (long c = old; c < cols; ++c) {
    if (fixedRows_) setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem);
    applyHeaderAlignment(c);
  }
  // A cursor on column 4 goes to 2 when three columns are left, and to -1, no cell, when none are.
  // No selection event is raised for this.
  auto clamp = [cols](long& c) {
    if (c >= cols) c = cols - 1;
  };
  clamp(col);
  clamp(colSel);
}

// Moves grid row 0 between the header and the table. The grid's row count and rowInfo stay as they
// are, except that an empty grid gains the one row its header needs.
void GridWidget::setFixedRows(long rows) {
  if (rows != 0 && rows != 1) throw GridError("grid: only 0 or 1 fixed rows can be shown");
  if (rows == fixedRows_) return;
  if (editing()) cancelEdit();
  if (rows == 0) {
    insertRow(0);
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* item = takeHorizontalHeaderItem(c);
      if (item) {
        // The item itself moves: taking it from the header passes its ownership here, and setItem
        // passes it on to the table. The flags are those that cell() gives a new item.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(0, c, item);
      }
    }
    horizontalHeader()->hide();
    fixedRows_ = 0;
    return;
  }
  if (rowInfo.empty()) {
    rowInfo.resize(1);
  } else {
    for (int c = 0; c < columnCount(); ++c) {
      // The items are taken out before removeRow, which deletes whatever is still in the row.
      QTableWidgetItem* item = takeItem(0, c);
      setHorizontalHeaderItem(c, item ? item : new QTableWidgetItem);
    }
    removeRow(0);
  }
  fixedRows_ = 1;
  horizontalHeader()->show();
  for (long c = 0; c < gridCols(); ++c) applyHeaderAlignment(c);
  // The cursor may not stay on the row that has become the header: it goes to row 1, or to -1 when
  // there is no other row.
  if (row == 0) row = gridRows() > 1 ? 1 : -1;
  if (rowSel == 0) rowSel = row;
}

// A position past the end goes to the last row, or to -1 when only the header is left. With a
// header and 5 rows in all, 7 becomes 4; with the header alone it becomes -1.
void GridWidget::keepCursorInRows() {
  for (long* r : {&row, &rowSel}) {
    if (*r >= gridRows()) *r = gridRows() - 1 >= fixedRows_ ? gridRows() - 1 : -1;
  }
}

void GridWidget::insertGridRow(long at) {
  // A position equal to gridRows() is allowed and appends the row; one in the header is not.
  if (at < fixedRows_ || at > gridRows()) {
    throw GridError("grid: a row cannot be added at " + std::to_string(at));
  }
  if (editing()) cancelEdit();
  // As in setGridRows, the settings come in before the table's row, and removeGridRow takes them
  // out after it.
  rowInfo.insert(rowInfo.begin() + at, RowInfo{});
  insertRow(static_cast<int>(at - fixedRows_));
  applyBooleanCells();
  applyOutline();
}

void GridWidget::removeGridRow(long at) {
  if (at < fixedRows_ || at >= gridRows()) {
    throw GridError("grid: row " + std::to_string(at) + " cannot be removed");
  }
  if (editing()) cancelEdit();
  removeRow(static_cast<int>(at - fixedRows_));
  rowInfo.erase(rowInfo.begin() + at);
  keepCursorInRows();
  applyOutline();
  showSelection();
}

// Makes the item when the place has none, so the answer is never null. Code that only reads uses
// existingCell, which makes nothing and may answer null.
QTableWidgetItem* GridWidget::cell(long r, long c) {
  checkRow(r);
  checkCol(c);
  if (r < fixedRows_) {
    QTableWidgetItem* header = horizontalHeaderItem(static_cast<int>(c));
    if (!header) {
      header = new QTableWidgetItem;
      setHorizontalHeaderItem(static_cast<int>(c), header);
    }
    return header;
  }
  QTableWidgetItem* item = this->item(static_cast<int>(r - fixedRows_), static_cast<int>(c));
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(static_cast<int>(r - fixedRows_), static_cast<int>(c), item);
  }
  return item;
}

const QTableWidgetItem* GridWidget::existingCell(long r, long c) const {
  checkRow(r);
  checkCol(c);
  if (r < fixedRows_) return horizontalHeaderItem(static_cast<int>(c));
  return item(static_cast<int>(r - fixedRows_), static_cast<int>(c));
}

std::string GridWidget::text(long r, long c) const {
  const QTableWidgetItem* item = existingCell(r, c);
  if (isBooleanCell(r, c)) {
    // A box without a state reads as empty, not as "0". The two texts below go back through
    // setText to the same state.
    if (!item || !item->data(Qt::CheckStateRole).isValid()) return {};
    return item->checkState() == Qt::Checked ? "-1" : "0";
  }
  return item ? item->text().toStdString() : std::string();
}

// The column's type decides, so the header above such a column stays plain text.
bool GridWidget::isBooleanCell(long r, long c) const {
  return r >= fixedRows_ && c >= 0 && c < gridCols() && colInfo[c].dataType == 11;
}

void GridWidget::applyBooleanCells() {
  for (long c = 0; c < gridCols(); ++c) {
    if (colInfo[c].dataType != 11) continue;
    for (long r = fixedRows_; r < gridRows(); ++r) {
      const QTableWidgetItem* item = existingCell(r, c);
      // Only cells without a state get one. A box already checked keeps its mark, which lets this
      // run after each change of size.
      if (!item || !item->data(Qt::CheckStateRole).isValid()) cell(r, c)->setCheckState(Qt::Unchecked);
    }
  }
}

void GridWidget::setText(long r, long c, const std::string& value) {
  if (isBooleanCell(r, c)) {
    // Any text but an empty one, "0" or "False" checks the box, as a boolean column reads it.
    const QString text = QString::fromStdString(value).trimmed();
    const bool checked = !text.isEmpty() && text != "0" && text.compare("False", Qt::CaseInsensitive) != 0;
    QTableWidgetItem* item = cell(r, c);
    item->setText(QString());
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return;
  }
  cell(r, c)->setText(QString::fromStdString(value));
  // A new text can join or break a run of equal cells. The index is in range here because cell()
  // has checked the row.
  if (rowInfo[r].merge) applyMerges(r);
}

// Frozen columns count as data and fixed ones do not. A cursor of -1 fails the test, so startEdit
// needs no check of its own.
bool GridWidget::isDataCell(long r, long c) const {
  return r >= fixedRows_ && r < gridRows() && c >= fixedCols && c < gridCols();
}

// Puts the cursor on r, c and the far end of the range on rs, cs. An unchanged place only redraws
// the selection and raises no events. An open edit is finished first; when its value is refused
// nothing moves, so a caller that goes on with the new cell has to compare the cursor afterwards,
// as mousePressEvent does.
void GridWidget::moveCursor(long r, long c, long rs, long cs) {
  if (r == row && c == col && rs == rowSel && cs == colSel) {
    showSelection();
    return;
  }
  if (editing() && !finishEdit()) return;
  long oldRowSel = rowSel;
  long oldColSel = colSel;
  row = r;
  col = c;
  rowSel = rs;
  colSel = cs;
  // The fields and the table's selection are brought up to date before the handlers run, so a
  // handler that reads them sees the new place.
  showSelection();
  if (events.selChange) events.selChange();
  if (events.afterSelChange) events.afterSelChange(oldRowSel, oldColSel, rowSel, colSel);
}

// The table's selection is a mere picture of the grid's state: it is rebuilt whole from the
// cursor, the range and the rows marked as selected, and replaces what was there.
void GridWidget::showSelection() {
  QItemSelection selection;
  auto add = [&](long r1, long c1, long r2, long c2) {
    // The header has no model index, so a range is cut to begin below it. One that lies wholly in
    // the header, rows 0 to 0, becomes 1 to 0 and is dropped.
    r1 = std::max(r1, fixedRows_);
    if (r2 < r1 || c2 < c1 || c1 < 0) return;
    selection.select(model()->index(static_cast<int>(r1 - fixedRows_), static_cast<int>(c1)),
                     model()->index(static_cast<int>(r2 - fixedRows_), static_cast<int>(c2)));
  };
  if (row >= 0 && col >= 0 && rowSel >= 0 && colSel >= 0) {
    long c1 = std::min(col, colSel);
    long c2 = std::max(col, colSel);
    if (selectionMode == 1) {
      c1 = 0;
      c2 = gridCols() - 1;
    }
    add(std::min(row, rowSel), c1, std::max(row, rowSel), c2);
  }
  for (long r = fixedRows_; r < gridRows(); ++r) {
    if (rowInfo[r].selected) add(r, 0, r, gridCols() - 1);
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (row >= fixedRows_ && col >= 0) {
    // Moves Qt's current cell along with the cursor; NoUpdate keeps that from changing the
    // selection just made.
    selectionModel()->setCurrentIndex(model()->index(static_cast<int>(row - fixedRows_), static_cast<int>(col)),
                                      QItemSelectionModel::NoUpdate);
  }
}

void GridWidget::applyOutline() {
  // Holds the level of the collapsed node whose rows are being hidden, -1 for none. Plain rows
  // count as deeper than any node. After a collapsed node of level 1, a node of level 2 and a
  // plain row are hidden, and the next node of level 1 is shown and ends the hiding.
  long hideDeeper = -1;
  for (long r = fixedRows_; r < gridRows(); ++r) {
    const RowInfo& info = rowInfo[r];
    long level = info.subtotal ? info.level : LONG_MAX;
    bool hidden = hideDeeper >= 0 && level > hideDeeper;
    if (!hidden) hideDeeper = -1;
    setRowHidden(static_cast<int>(r - fixedRows_), hidden);
    // A collapsed node inside a hidden branch is passed over here, but keeps its flag and hides
    // its own rows again once the outer node opens.
    if (!hidden && info.subtotal && info.collapsed) hideDeeper = info.level;
  }
  // The cursor never stays on a hidden row: it goes to the node that hides it.
  if (row >= fixedRows_ && isRowHidden(static_cast<int>(row - fixedRows_))) {
    long node = row;
    while (node > fixedRows_ && isRowHidden(static_cast<int>(node - fixedRows_))) --node;
    moveCursor(node, col, node, colSel);
  }
  viewport()->update();
}

void GridWidget::applyMerges(long r) {
  if (r < fixedRows_) return;
  int tableRow = static_cast<int>(r - fixedRows_);
  for (int c = 0; c < columnCount(); ++c) {
    // Old spans go first, and before the test below, so that a row whose merging has been turned
    // off loses them too.
    if (columnSpan(tableRow, c) > 1) setSpan(tableRow, c, 1, 1);
  }
  if (mergeCells == 0 || !rowInfo[r].merge) return;
  int start = 0;
  while (start < columnCount()) {
    // Equal neighbours join, empty cells do not: A, A, empty, empty, B gives one span of two
    // columns and three single cells.
    std::string value = text(r, start);
    int end = start + 1;
    while (end < columnCount() && !value.empty() && text(r, end) == value) ++end;
    if (end - start > 1) setSpan(tableRow, start, 1, end - start);
    start = end;
  }
}

void GridWidget::applyHeaderAlignment(long c) {
  if (!fixedRows_) return;
  // A negative fixedAlignment means that the title follows its column.
  long code = colInfo[c].fixedAlignment >= 0 ? colInfo[c].fixedAlignment : colInfo[c].alignment;
  QTableWidgetItem* header = cell(0, c);
  header->setTextAlignment(alignmentOf(code, header->text()));
}

void GridWidget::applyRowHeight() {
  int least = twipsToPixels(rowHeightMin);
  verticalHeader()->setMinimumSectionSize(std::max(least, 1));
  // The larger of the two wins: a font 15 pixels high gives 21, which stands against a minimum of
  // 300 twips, 20 pixels at 96 dpi.
  verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 6, least));
}

void GridWidget::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) applyRowHeight();
}

void GridWidget::applyRowSizing() {
  bool userSized = allowUserResizing == 2 || allowUserResizing == 3;
  // Fitting the contents comes before the user's own sizing, since a header section has one resize
  // mode at a time.
  verticalHeader()->setSectionResizeMode(autoSizeMode == 1 ? QHeaderView::ResizeToContents
                                         : userSized        ? QHeaderView::Interactive
                                                            : QHeaderView::Fixed);
}

long GridWidget::topRow() const {
  int top = rowAt(0);
  // rowAt answers -1 when no row lies at the top edge, as in an empty table; the first row below
  // the header then stands in.
  return top < 0 ? fixedRows_ : top + fixedRows_;
}

long GridWidget::leftCol() const {
  int left = columnAt(0);
  return left < 0 ? 0 : left;
}

// There are 1440 twips to an inch, and adding 720 rounds to the nearest pixel: at 96 dpi 100 twips
// give (9600 + 720) / 1440 = 7. pixelsToTwips turns 7 back into 105, so a round trip need not
// return the same number.
int GridWidget::twipsToPixels(long twips) const {
  return static_cast<int>((twips * logicalDpiX() + 720) / 1440);
}

long GridWidget::pixelsToTwips(int pixels) const {
  return static_cast<long>(pixels) * 1440 / logicalDpiX();
}

// The grid's own list goes before the column's. During an edit the edited column counts, wherever
// the cursor is.
GridComboList GridWidget::activeList() const {
  if (!comboList.empty()) return GridComboList(comboList);
  long c = editing() ? editCol_ : col;
  if (c >= 0 && c < gridCols()) return GridComboList(colInfo[c].comboList);
  return {};
}

// Opens an editor over the cursor's cell and answers true when one is open, even from before. Text
// in `typed` takes the place of the cell's text as the editor's first content, and `dropDown`
// opens the list at once. The cell itself stays unchanged until finishEdit.
bool GridWidget::startEdit(const QString& typed, bool dropDown) {
  if (editing()) return true;
  if (!isDataCell(row, col)) return false;
  bool cancel = false;
  // Kept just for the time beforeEdit runs, then cleared whether or not the handler cancels.
  startingText_ = typed;
  if (events.beforeEdit) events.beforeEdit(row, col, cancel);
  startingText_.clear();
  if (cancel) return false;
  editRow_ = row;
  editCol_ = col;
  QModelIndex index = model()->index(static_cast<int>(row - fixedRows_), static_cast<int>(col));
  // Scrolling comes first, because visualRect below gives the cell's place as it is on the screen
  // at that moment.
  scrollTo(index);
  QString current = QString::fromStdString(text(row, col));
  // Read after beforeEdit, so a list that the handler sets counts for this edit.
  GridComboList list = activeList();
  if (!list.empty()) {
    auto* box = new GridComboBox(this, viewport());
    box->setEditable(list.allowsTyping());
    for (const auto& entry : list.entries()) box->addItem(QString::fromStdString(entry.text));
    comboIndex = list.indexOfText(current.toStdString());
    // A cell that shows its choice by name holds the entry's value.
    for (std::size_t i = 0; comboIndex < 0 && i < list.entries().size(); ++i) {
      if (list.entries()[i].value == current.toStdString()) comboIndex = static_cast<long>(i);
    }
    // With "#1;Red|#2;Blue" a cell holding 2 opens on index 1 by its value, but typing R goes to
    // index 0. A key that fits no entry leaves the box without a choice.
    if (!typed.isEmpty() && !list.allowsTyping()) comboIndex = list.indexOfTyped(typed.toStdString());
    box->setCurrentIndex(static_cast<int>(comboIndex));
    if (list.allowsTyping()) box->setEditText(typed.isEmpty() ? current : typed);
    combo_ = box;
    editor_ = box;
    // Typing or a double click on a cell with a list shows the list, as a user expects.
    if (dropDown || (!typed.isEmpty() && !list.allowsTyping())) {
      QPointer<GridComboBox> shown = box;
      // The list opens from the event loop, when the box has been placed and shown by the lines
      // below. The edit may be over by then, hence the checks.
      QTimer::singleShot(0, box, [shown] {
        if (shown && shown->isVisible()) shown->showPopup();
      });
    }
  } else {
    auto* line = new QLineEdit(viewport());
    line->setFrame(false);
    line->setText(typed.isEmpty() ? current : typed);
    comboIndex = -1;
    editor_ = line;
  }
  editor_->setFont(font());
  // Through this filter Enter, Tab, Escape and the loss of focus reach the grid and end the edit.
  editor_->installEventFilter(this);
  editor_->setGeometry(visualRect(index));
  editor_->show();
  editor_->setFocus();
  return true;
}

void GridWidget::setCellChoices(long row, long col, const std::string& list) {
  // An empty list text takes the role away, and the cell shows its plain value again.
  cell(row, col)->setData(choicesRole, list.empty() ? QVariant() : QVariant(QString::fromStdString(list)));
}

// Gives what the delegate draws, while text() gives the value stored: for a cell of value 2 with
// the choices "#2;Blue" that is Blue against 2.
std::string GridWidget::shownText(long row, long col) const {
  const QTableWidgetItem* item = existingCell(row, col);
  if (!item) return {};
  return shownChoice(item->data(choicesRole), item->text()).toStdString();
}

// Selects the whole text, so that the next key replaces it. An edit begun by typing goes to
// startEdit directly, as here the second character would wipe out the first.
bool GridWidget::startEditByClick() {
  if (!startEdit()) return false;
  if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
    line->selectAll();
  } else if (combo_ && combo_->lineEdit()) {
    combo_->lineEdit()->selectAll();
  }
  return true;
}

// Answers true when no edit stands in the way any more, because none was open or because it has
// ended. False means the value was refused, or that this was called from inside validateEdit;
// callers then leave cursor and focus alone.
bool GridWidget::finishEdit() {
  if (!editing()) return true;
  if (finishing_) return false;
  // A validateEdit handler may move the cursor or the focus, which leads back here. The flag stops
  // that second call from validating again.
  finishing_ = true;
  bool cancel = false;
  if (events.validateEdit) events.validateEdit(editRow_, editCol_, cancel);
  finishing_ = false;
  if (cancel) {
    if (editor_) editor_->setFocus();
    return false;
  }
  // The handler may have cancelled the edit itself, and then there is nothing left to store.
  if (!editing()) return true;
  QString value = editorText();
  if (combo_) {
    int index = combo_->currentIndex();
    // In a box that allows typing, the index can stay on an entry whose text has since been
    // changed. Picking Red and adding "der" therefore gives -1.
    comboIndex = index >= 0 && combo_->itemText(index) == value ? index : -1;
  }
  long r = editRow_;
  long c = editCol_;
  // The editor is gone before the value is stored and afterEdit runs, so the handler finds no open
  // edit and can begin another. The cell's place was copied above for use after that.
  closeEditor();
  setText(r, c, value.toStdString());
  if (events.afterEdit) events.afterEdit(r, c);
  return true;
}

void GridWidget::cancelEdit() { closeEditor(); }

void GridWidget::closeEditor() {
  if (!editor_) return;
  // The focus comes back to the grid before the editor is hidden, rather than wander to the next
  // control; a handler of that move may close the editor again (a view that brings its rows up to
  // date), so the grid lets go of it first.
  QWidget* editor = editor_;
  editor_ = nullptr;
  combo_ = nullptr;
  editor->removeEventFilter(this);
  if (editor->hasFocus()) setFocus();
  editor->hide();
  // Deleted later, since this can run inside the editor's own key event or signal, which still
  // needs the object when it returns.
  editor->deleteLater();
}

QString GridWidget::editorText() const {
  if (combo_) return combo_->currentText();
  if (auto* line = qobject_cast<QLineEdit*>(editor_)) return line->text();
  return {};
}

void GridWidget::setEditorText(const QString& value) {
  if (combo_) {
    if (combo_->isEditable()) {
      combo_->setEditText(value);
    } else {
      // A text that is not in the list gives -1, which leaves the box without a choice.
      combo_->setCurrentIndex(combo_->findText(value));
    }
  } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
    line->setText(value);
  }
}

void GridWidget::setEditorComboIndex(long index) {
  if (combo_) combo_->setCurrentIndex(static_cast<int>(index));
}

void GridWidget::comboShown() {
  if (events.comboDropDown) events.comboDropDown(editRow_, editCol_);
}

// A pick ends the edit unless the handler sets `finish` to false. comboClosedWithoutPick starts
// from the opposite answer, so there the edit goes on unless the handler asks for its end.
void GridWidget::comboPicked(int index) {
  comboIndex = index;
  bool finish = true;
  if (events.comboCloseUp) events.comboCloseUp(editRow_, editCol_, finish);
  if (finish) finishEdit();
}

void GridWidget::comboClosedWithoutPick() {
  // The report comes from a timer, and the edit may have ended since the list closed.
  if (!combo_) return;
  bool finish = false;
  if (events.comboCloseUp) events.comboCloseUp(editRow_, editCol_, finish);
  if (finish) finishEdit();
}

// The next row alone decides: a plain row or a deeper node makes this one a parent. A node of
// level 2 followed by another of level 2 has no children and gets no box.
bool GridWidget::hasChildren(long r) const {
  return rowInfo[r].subtotal && r + 1 < gridRows() &&
         (!rowInfo[r + 1].subtotal || rowInfo[r + 1].level > rowInfo[r].level);
}

QRect GridWidget::outlineBox(long r) const {
  QRect rect = visualRect(model()->index(static_cast<int>(r - fixedRows_), static_cast<int>(outlineCol)));
  // Levels below 1 count as 1, as in the delegate's painting. In a row 20 pixels high the box of
  // level 1 stands 2 pixels from the left and (20 - 9) / 2 = 5 from the top.
  long level = std::max(rowInfo[r].level, 1L);
  int size = 9;
  int left = rect.left() + static_cast<int>(level - 1) * outlineStep + 2;
  return QRect(left, rect.top() + (rect.height() - size) / 2, size, size);
}

// Takes a point of the viewport and answers -1, -1 beyond the last row or column. The header is a
// widget of its own, and headerMouse finds its cells.
std::pair<long, long> GridWidget::cellAt(const QPoint& point) const {
  int r = rowAt(point.y());
  int c = columnAt(point.x());
  if (r < 0 || c < 0) return {-1, -1};
  return {r + fixedRows_, c};
}

// A check box opens no editor, so the events of an edit follow one another here, and beforeEdit
// and validateEdit can each stop the change. A cell without a box raises none of them.
void GridWidget::toggleCheck() {
  const QTableWidgetItem* item = existingCell(row, col);
  if (!item || !item->data(Qt::CheckStateRole).isValid()) return;
  bool cancel = false;
  if (events.beforeEdit) events.beforeEdit(row, col, cancel);
  if (cancel) return;
  if (events.validateEdit) events.validateEdit(row, col, cancel);
  if (cancel) return;
  bool checked = item->checkState() == Qt::Checked;
  cell(row, col)->setCheckState(checked ? Qt::Unchecked : Qt::Checked);
  if (events.afterEdit) events.afterEdit(row, col);
}

void GridWidget::mouseArguments(QMouseEvent* event, short& button, short& shift) const {
  // The shift bits add up, 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift with Alt gives 5.
  // Buttons other than the right and middle ones count as 1.
  button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
  Qt::KeyboardModifiers modifiers = event->modifiers();
  shift = static_cast<short>(((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                             ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// Does not call the base class, whose handling would change Qt's selection and current cell apart
// from the grid's cursor. The cell under the pointer is noted before the events, so that their
// handlers can ask for it.
void GridWidget::mousePressEvent(QMouseEvent* event) {
  QPoint point = event->position().toPoint();
  QPoint client = viewport()->mapTo(this, point);
  auto [r, c] = cellAt(point);
  mouseRow = r;
  mouseCol = c;
  short button = 1;
  short shift = 0;
  mouseArguments(event, button, shift);
  bool cancel = false;
  if (events.beforeMouseDown) events.beforeMouseDown(button, shift, client.x(), client.y(), cancel);
  // Leaves before pressed_ is set, so the release of a cancelled press brings neither mouseUp nor
  // click.
  if (cancel) return;
  pressed_ = true;
  if (events.mouseDown) events.mouseDown(button, shift, client.x(), client.y());
  // Beyond the cells r is -1: the handlers have heard of the press, but the cursor and an open
  // edit stay as they are.
  if (r < fixedRows_ || c < 0) return;
  if (editing() && !finishEdit()) return;
  setFocus(Qt::MouseFocusReason);
  // Comes before fixed columns are turned away below, so the tree's boxes also work when the
  // outline stands in one.
  if (outlineBar != 0 && c == outlineCol && hasChildren(r) && outlineBox(r).contains(point)) {
    rowInfo[r].collapsed = !rowInfo[r].collapsed;
    applyOutline();
  }
  if (c < fixedCols) return;
  // Noted before the cursor moves: the first click on a cell only selects it, and a second one
  // opens the editor when `editable` is 2.
  bool wasCurrent = r == row && c == col;
  if ((shift & 1) && allowSelection && row >= 0) {
    moveCursor(row, col, r, c);
  } else {
    moveCursor(r, c, r, c);
  }
  // The cursor can be elsewhere now, because an edit was refused, a handler moved it, or Shift
  // extended the range and left the cursor on its anchor.
  if (event->button() != Qt::LeftButton || row != r || col != c) return;
  const QTableWidgetItem* item = existingCell(r, c);
  QModelIndex index = model()->index(static_cast<int>(r - fixedRows_), static_cast<int>(c));
  if (item && item->data(Qt::CheckStateRole).isValid()) {
    if (editable > 0 && static_cast<GridDelegate*>(itemDelegate())->checkRect(index).contains(point)) toggleCheck();
  } else if (editable == 2 && wasCurrent) {
    startEditByClick();
  }
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  pressed_ = false;
  short button = 1;
  short shift = 0;
  mouseArguments(event, button, shift);
  QPoint client = viewport()->mapTo(this, event->position().toPoint());
  if (events.mouseUp) events.mouseUp(button, shift, client.x(), client.y());
  if (events.click) events.click();
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  auto [r, c] = cellAt(event->position().toPoint());
  mouseRow = r;
  mouseCol = c;
  // Qt sends the double click in place of the second press, so the flag is set here as well, for
  // the release that follows.
  pressed_ = true;
  if (events.dblClick) events.dblClick();
  // The first press has already moved the cursor here, and may have opened the editor if the cell
  // was current before. Cells with a check box are left out, as they have no text to edit.
  if (editable == 2 && r == row && c == col && isDataCell(r, c) && !editing()) {
    const QTableWidgetItem* item = existingCell(r, c);
    if (!item || !item->data(Qt::CheckStateRole).isValid()) startEdit();
  }
}

// Only notes the cell under the pointer. As the base class is not called, dragging selects
// nothing.
void GridWidget::mouseMoveEvent(QMouseEvent* event) {
  auto [r, c] = cellAt(event->position().toPoint());
  mouseRow = r;
  mouseCol = c;
}

// Moves the cursor, or with `extend` the far end of the range while the cursor stays as its
// anchor. Hidden rows are skipped; at the last shown row in that direction the place stays the
// same.
void GridWidget::step(int key, bool extend) {
  long fromRow = extend ? rowSel : row;
  long fromCol = extend ? colSel : col;
  // Without a cursor the key places it on the first data cell instead of moving it.
  if (fromRow < fixedRows_ || fromCol < 0) {
    if (gridRows() > fixedRows_ && gridCols() > fixedCols) moveCursor(fixedRows_, fixedCols, fixedRows_, fixedCols);
    return;
  }
  long r = fromRow;
  long c = fromCol;
  auto visible = [this](long candidate) { return !isRowHidden(static_cast<int>(candidate - fixedRows_)); };
  switch (key) {
    case Qt::Key_Up:
      for (long next = r - 1; next >= fixedRows_; --next) {
        if (visible(next)) {
          r = next;
          break;
        }
      }
      break;
    case Qt::Key_Down:
      for (long next = r + 1; next < gridRows(); ++next) {
        if (visible(next)) {
          r = next;
          break;
        }
      }
      break;
    case Qt::Key_Left:
      c = std::max(fixedCols, c - 1);
      break;
    case Qt::Key_Right:
      c = std::min(gridCols() - 1, c + 1);
      break;
    case Qt::Key_Home:
      c = fixedCols;
      break;
    // This is End, the one key left of those that keyPressEvent passes on.
    default:
      c = gridCols() - 1;
      break;
  }
  if (extend) {
    moveCursor(row, col, r, c);
  } else {
    moveCursor(r, c, r, c);
  }
  scrollTo(model()->index(static_cast<int>(r - fixedRows_), static_cast<int>(c)));
}

// Answers false when the key should carry the focus out of the grid: Tab is set to go between
// controls, there is no cursor, or no shown cell is left in that direction.
bool GridWidget::tabStep(bool next) {
  if (tabBehavior == gridTabControls || row < fixedRows_ || col < 0) return false;
  const long delta = next ? 1 : -1;
  const long firstCol = fixedCols + frozenCols;
  auto nextRow = [this, delta](long from) {
    for (long r = from + delta; r >= fixedRows_ && r < gridRows(); r += delta) {
      if (!isRowHidden(static_cast<int>(r - fixedRows_))) return r;
    }
    return -1L;
  };
  long r = row;
  long c = col;
  if (tabBehavior == gridTabRows) {
    r = nextRow(row);
  } else {
    // The next shown column of the row, the row's labels (fixed and frozen columns) left out;
    // past its end the first one of the next row.
    do {
      c += delta;
      // With one fixed and one frozen column out of five, Tab goes 2, 3, 4 and then to column 2 of
      // the next shown row; going back from 2 leads to column 4 of the row above.
      if (c >= gridCols() || c < firstCol) {
        r = nextRow(r);
        c = next ? firstCol : gridCols() - 1;
      }
    } while (r >= 0 && c >= firstCol && c < gridCols() && isColumnHidden(static_cast<int>(c)));
    // When fixed and frozen columns take up the whole grid, there is no column to stop at and the
    // step fails.
    if (c < firstCol || c >= gridCols()) r = -1;
  }
  if (r < 0) return false;
  moveCursor(r, c, r, c);
  scrollTo(model()->index(static_cast<int>(r - fixedRows_), static_cast<int>(c)));
  return true;
}

// Tab never reaches keyPressEvent: the widget hands it to focusNextPrevChild first, which is
// also asked when the focused grid is hidden, so only the key itself moves the cursor.
bool GridWidget::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* pressed = static_cast<QKeyEvent*>(event);
    const bool tab = pressed->key() == Qt::Key_Tab || pressed->key() == Qt::Key_Backtab;
    // Shift with Tab may come as Backtab or as Tab with the modifier, and both step back.
    // Combinations with Ctrl or Alt go to the base class.
    if (tab && !(pressed->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        tabStep(pressed->key() == Qt::Key_Tab && !(pressed->modifiers() & Qt::ShiftModifier))) {
      event->accept();
      return true;
    }
  }
  return QTableWidget::event(event);
}

// The table's own stepping would move Qt's current cell behind the grid's cursor.
bool GridWidget::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void GridWidget::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  bool extend = (event->modifiers() & Qt::ShiftModifier) && allowSelection;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      step(key, extend);
      return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // When no edit starts, Enter goes on to the end of the function; it is no printable
      // character and is passed on there.
      if (editable >= 1 && startEdit()) return;
      break;
    // F4 opens a cell's list, as it opens a list box's.
    case Qt::Key_F4:
      if (editable >= 1 && !activeList().empty() && startEdit({}, true)) return;
      break;
    case Qt::Key_Space:
      // isDataCell has to come first, because existingCell throws when there is no cursor.
      if (editable >= 1 && isDataCell(row, col) && existingCell(row, col) &&
          existingCell(row, col)->data(Qt::CheckStateRole).isValid()) {
        toggleCheck();
        return;
      }
      break;
    default:
      break;
  }
  QString typed = event->text();
  bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  // The typed character becomes the editor's first content. Space gets here too, on a cell without
  // a check box.
  if (printable && editable >= 1 && startEdit(typed)) return;
  // An ignored key goes on to the parent widget, so Escape, for one, still reaches the window
  // around the grid.
  event->ignore();
}

// Reports the header's mouse events as those of grid row 0. Answering true withholds the event
// from the header, which happens only when a handler cancels the press; otherwise the header goes
// on to its own clicks and resizing.
bool GridWidget::headerMouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  QPoint point = horizontalHeader()->viewport()->mapTo(this, mouse->position().toPoint());
  mouseRow = 0;
  mouseCol = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
  // Right of the last title there is no section, so row and column are both -1.
  if (mouseCol < 0) mouseRow = -1;
  short button = 1;
  short shift = 0;
  mouseArguments(mouse, button, shift);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      bool cancel = false;
      if (events.beforeMouseDown) events.beforeMouseDown(button, shift, point.x(), point.y(), cancel);
      if (cancel) return true;
      pressed_ = true;
      if (events.mouseDown) events.mouseDown(button, shift, point.x(), point.y());
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (!pressed_) return false;
      pressed_ = false;
      if (events.mouseUp) events.mouseUp(button, shift, point.x(), point.y());
      if (events.click) events.click();
      return false;
    case QEvent::MouseButtonDblClick:
      pressed_ = true;
      if (events.dblClick) events.dblClick();
      return false;
    default:
      return false;
  }
}

// Watches two objects: the header's viewport for as long as the grid lives, and the editor while
// an edit is open.
bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return headerMouse(event);
      default:
        return QTableWidget::eventFilter(watched, event);
    }
  }
  if (watched != editor_) return QTableWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The key is used up even when the value is refused, so that it does not go on to a default
      // button.
      finishEdit();
      return true;
    }
    // The edit ends and the cursor moves on as the tab behaviour says; a refused value keeps the
    // editor open where it is.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      if (finishEdit() && !tabStep(key == Qt::Key_Tab)) QWidget::focusNextPrevChild(key == Qt::Key_Tab);
      return true;
    }
    if (key == Qt::Key_Escape) {
      cancelEdit();
      return true;
    }
  } else if (event->type() == QEvent::FocusOut) {
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    // An open list takes the focus from its box, which is part of the edit and not its end.
    bool listOpen = combo_ && combo_->view()->isVisible();
    if (reason != Qt::PopupFocusReason && !listOpen) {
      QPointer<QWidget> editor = editor_;
      // Only a move to another control of the same window ends the edit: a message box shown by
      // ValidateEdit must not ask again when it takes the focus.
      QTimer::singleShot(0, this, [this, editor] {
        QWidget* now = QApplication::focusWidget();
        // Looked at one turn later, when the focus has settled. The same editor must still be
        // open, as another may have taken its place, and a move into a child of the editor, such
        // as the line of an editable box, does not count.
        if (editor && editor == editor_ && now && now->window() == window() && !editor->isAncestorOf(now)) {
          finishEdit();
        }
      });
    }
  }
  return QTableWidget::eventFilter(watched, event);
}

void GridWidget::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  if (editor_ && editRow_ >= fixedRows_) {
    // The editor is placed by coordinates, so it is set back on its cell after each scroll.
    editor_->setGeometry(visualRect(model()->index(static_cast<int>(editRow_ - fixedRows_), static_cast<int>(editCol_))));
  }
  long top = topRow();
  long left = leftCol();
  // Scrolling goes by pixels and can come here many times within one row; the handler hears only
  // of a new top row or left column.
  if (top == scrollTop_ && left == scrollLeft_) return;
  long oldTop = scrollTop_;
  long oldLeft = scrollLeft_;
  // Stored before the handler runs, so that a scroll it causes is compared with the new place.
  scrollTop_ = top;
  scrollLeft_ = left;
  if (events.afterScroll) events.afterScroll(oldTop, oldLeft, top, left);
}

}  // namespace pelna::mfc
