/*
 * Carries out the grid control's calls on the GridWidget behind the window handle. CGrid keeps no
 * grid state here: nearly every method fetches the widget through grid(), checks its arguments,
 * changes the widget's fields and then asks it to repaint or to work out the affected layout
 * again. Rows and columns are counted from 0 with the fixed ones included, but the Qt table holds
 * only the rows below the fixed ones, so calls into Qt subtract fixedRows() from a row and leave a
 * column as it is. Wrong arguments and a missing window are reported by throwing GridError. The
 * window must therefore be created before any property is read or set.
 */
#include "platform/mfc/cgrid.h"

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gridwidget.h"
#include "platform/mfc/widgetpeer.h"

#include <QHeaderView>
#include <QScrollBar>

IMPLEMENT_DYNAMIC(CGrid, CWnd)

using pelna::mfc::GridWidget;

namespace {

LRESULT gridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Font messages are answered first, with their own result; whatever fontMessage does not take
  // goes to the default procedure.
  if (pelna::mfc::fontMessage(window, message, wParam, result)) return result;
  return ::DefWindowProc(window, message, wParam, lParam);
}

QWidget* makeGrid(HWND window, const CREATESTRUCT&, QWidget* parent) { return new GridWidget(window, parent); }

// The constructor of this static object registers the window class while the program starts up, so
// that CGrid::Create can later name WC_GRID.
struct GridRegistration {
  GridRegistration() { pelna::mfc::registerWindowClass(WC_GRID, gridProc, makeGrid); }
} gridRegistration;

// A COLORREF keeps red in the lowest byte, the reverse of the usual RGB notation: red 255, green
// 128, blue 0 becomes 0x0080FF.
COLORREF fromQColor(const QColor& color) {
  return static_cast<COLORREF>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// Negative values are refused too, so the negative fixedAlignment that GetFixedAlignment reads as
// "not set" cannot be put back through the setters.
void checkAlignment(long alignment) {
  if (alignment < 0 || alignment > 9) throw GridError("grid: alignment " + std::to_string(alignment) + " is unknown");
}

long asLong(const GridValue& value, const char* what) {
  // Only the long alternative is accepted; a text such as "5" is not converted but throws.
  if (const long* number = std::get_if<long>(&value)) return *number;
  throw GridError(std::string("grid: ") + what + " needs a number");
}

// The range from row1, col1 to row2, col2 (-1: row1, col1), in order and inside the grid.
struct Range {
  long r1, c1, r2, c2;
  // Any negative second row or column, not just -1, means the first one. The corners are checked
  // before they are sorted, so they may come in either order: (5, 2) to (3, -1) gives rows 3 to 5
  // in column 2. Both ends belong to the range.
  Range(const GridWidget& grid, long row1, long col1, long row2, long col2) {
    if (row2 < 0) row2 = row1;
    if (col2 < 0) col2 = col1;
    grid.checkRow(row1);
    grid.checkRow(row2);
    grid.checkCol(col1);
    grid.checkCol(col2);
    r1 = std::min(row1, row2);
    r2 = std::max(row1, row2);
    c1 = std::min(col1, col2);
    c2 = std::max(col1, col2);
  }
  template <typename F>
  void each(F f) const {
    for (long r = r1; r <= r2; ++r) {
      for (long c = c1; c <= c2; ++c) f(r, c);
    }
  }
};

// The cells that the current-cell formatting reaches: the cursor's, or the range's (FillStyle 1).
Range fillRange(const GridWidget& grid) {
  // Without this test a missing cursor would reach Range as a negative first row and be reported
  // as a bad row instead.
  if (grid.row < 0 || grid.col < 0) throw GridError("grid: there is no current cell");
  if (grid.fillStyle == 1) return Range(grid, grid.row, grid.col, grid.rowSel, grid.colSel);
  return Range(grid, grid.row, grid.col, grid.row, grid.col);
}

}  // namespace

BOOL CGrid::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // WS_CHILD is added whatever the caller passes, so the grid is created as a child window of the
  // given parent.
  return CWnd::Create(WC_GRID, "", style | WS_CHILD, rect, parent, id);
}

// The gateway for the accessors below. It is const yet hands out a changeable widget, because the
// state belongs to the widget and not to CGrid. The cast is checked, so a CGrid attached to some
// other kind of window throws here instead of reading foreign memory.
GridWidget& CGrid::grid() const {
  if (!m_hWnd) throw GridError("grid: the control has no window");
  auto* widget = dynamic_cast<GridWidget*>(pelna::mfc::widgetOf(m_hWnd));
  if (!widget) throw GridError("grid: the window is not a grid control");
  return *widget;
}

// The events are reached through the widget, so handlers can be attached only once Create has
// succeeded.
GridEvents& CGrid::Events() { return grid().events; }

long CGrid::GetRows() const { return grid().gridRows(); }
void CGrid::SetRows(long rows) { grid().setGridRows(rows); }
long CGrid::GetCols() const { return grid().gridCols(); }
void CGrid::SetCols(long cols) { grid().setGridCols(cols); }
long CGrid::GetFixedRows() const { return grid().fixedRows(); }
void CGrid::SetFixedRows(long rows) { grid().setFixedRows(rows); }
long CGrid::GetFixedCols() const { return grid().fixedCols; }

void CGrid::SetFixedCols(long cols) {
  GridWidget& g = grid();
  // A count equal to the number of columns is still accepted, which leaves no scrolling column.
  if (cols < 0 || cols > g.gridCols()) throw GridError("grid: " + std::to_string(cols) + " fixed columns do not fit");
  g.fixedCols = cols;
  g.viewport()->update();
}

long CGrid::GetFrozenCols() const { return grid().frozenCols; }

void CGrid::SetFrozenCols(long cols) {
  GridWidget& g = grid();
  // Frozen columns follow directly after the fixed ones, so both counts share the total: with 5
  // columns and 1 fixed, at most 4 can be frozen.
  if (cols < 0 || g.fixedCols + cols > g.gridCols()) {
    throw GridError("grid: " + std::to_string(cols) + " frozen columns do not fit");
  }
  g.frozenCols = cols;
  g.viewport()->update();
}

std::string CGrid::GetFormatString() const { return grid().formatString; }

// Splits the format at each bar into one column per part, with an optional leading alignment mark.
// "<Name|>Amount" gives two columns, Name with alignment 1 and Amount with 7. The number of parts
// replaces the column count, so an empty format still leaves one column and a trailing bar adds
// one without a label.
void CGrid::SetFormatString(const std::string& format) {
  GridWidget& g = grid();
  std::vector<std::pair<long, std::string>> columns;
  size_t start = 0;
  while (true) {
    size_t end = format.find('|', start);
    std::string part = format.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // -1 marks a part without an alignment mark; such a column keeps the alignment it already has.
    long alignment = -1;
    if (!part.empty() && (part[0] == '<' || part[0] == '^' || part[0] == '>')) {
      alignment = part[0] == '<' ? 1 : part[0] == '^' ? 4 : 7;
      part.erase(0, 1);
    }
    columns.emplace_back(alignment, part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The columns must exist before the loop below indexes colInfo and sets texts and widths.
  g.setGridCols(static_cast<long>(columns.size()));
  g.formatString = format;
  for (long c = 0; c < g.gridCols(); ++c) {
    const auto& [alignment, text] = columns[c];
    if (alignment >= 0) g.colInfo[c].alignment = alignment;
    QString label = QString::fromStdString(text);
    // The label goes into the top fixed row. In a grid without fixed rows it is not shown, but it
    // still decides the width below.
    if (g.fixedRows()) g.setText(0, c, text);
    g.applyHeaderAlignment(c);
    // The text is measured without its alignment mark, with 12 pixels added as room around it; the
    // minimum column width still wins if it is larger.
    int width = g.fontMetrics().horizontalAdvance(label) + 12;
    g.setColumnWidth(static_cast<int>(c), std::max(width, g.twipsToPixels(g.colWidthMin)));
  }
}

long CGrid::GetColWidth(long col) const {
  GridWidget& g = grid();
  g.checkCol(col);
  // The width is held in whole pixels, so the twips read back may differ slightly from those that
  // were set.
  return g.pixelsToTwips(g.columnWidth(static_cast<int>(col)));
}

void CGrid::SetColWidth(long col, long twips) {
  GridWidget& g = grid();
  g.checkCol(col);
  // Negative twips ask for the header's default width. The minimum is applied afterwards, so it
  // holds for the default as well.
  int pixels = twips < 0 ? g.horizontalHeader()->defaultSectionSize() : g.twipsToPixels(twips);
  g.setColumnWidth(static_cast<int>(col), std::max(pixels, g.twipsToPixels(g.colWidthMin)));
}

long CGrid::GetColWidthMin() const { return grid().colWidthMin; }

void CGrid::SetColWidthMin(long twips) {
  GridWidget& g = grid();
  g.colWidthMin = std::max(twips, 0L);
  // A minimum of 0 twips is allowed, but the header is still given at least 1 pixel.
  g.horizontalHeader()->setMinimumSectionSize(std::max(g.twipsToPixels(g.colWidthMin), 1));
}

long CGrid::GetRowHeightMin() const { return grid().rowHeightMin; }

void CGrid::SetRowHeightMin(long twips) {
  GridWidget& g = grid();
  g.rowHeightMin = std::max(twips, 0L);
  g.applyRowHeight();
}

bool CGrid::GetExtendLastCol() const { return grid().horizontalHeader()->stretchLastSection(); }
void CGrid::SetExtendLastCol(bool extend) { grid().horizontalHeader()->setStretchLastSection(extend); }
bool CGrid::GetWordWrap() const { return grid().wordWrap(); }
void CGrid::SetWordWrap(bool wrap) { grid().setWordWrap(wrap); }

// Works in one of two ways, chosen by autoSizeMode. Mode 1 fits the heights of all rows and uses
// the column arguments only for the checks; mode 0 fits the widths of the columns from col1 to
// col2, in either order. If two columns need 40 and 70 pixels and the extra space is 10, they
// become 50 and 80, or both 80 when equal is set.
void CGrid::AutoSize(long col1, long col2, bool equal, long extraSpace) {
  GridWidget& g = grid();
  if (col2 < 0) col2 = col1;
  g.checkCol(col1);
  g.checkCol(col2);
  long first = std::min(col1, col2);
  long last = std::max(col1, col2);
  int extra = g.twipsToPixels(extraSpace);
  if (g.autoSizeMode == 1) {
    g.resizeRowsToContents();
    return;
  }
  int widest = 0;
  for (long c = first; c <= last; ++c) {
    // Qt first sets the fitted width, which is then read back so that the extra space and the
    // minimum can be applied to it.
    g.resizeColumnToContents(static_cast<int>(c));
    int width = std::max(g.columnWidth(static_cast<int>(c)) + extra, g.twipsToPixels(g.colWidthMin));
    g.setColumnWidth(static_cast<int>(c), width);
    widest = std::max(widest, width);
  }
  // This needs a second pass, because the widest column is known only after the whole range has
  // been measured.
  if (equal) {
    for (long c = first; c <= last; ++c) g.setColumnWidth(static_cast<int>(c), widest);
  }
}

long CGrid::GetAutoSizeMode() const { return grid().autoSizeMode; }

void CGrid::SetAutoSizeMode(long mode) {
  if (mode != 0 && mode != 1) throw GridError("grid: auto-size mode " + std::to_string(mode) + " is unknown");
  GridWidget& g = grid();
  g.autoSizeMode = mode;
  // Row sizing is worked out again here and in SetAllowUserResizing, so a change to either setting
  // takes effect at once.
  g.applyRowSizing();
}

long CGrid::GetColAlignment(long col) const { return grid().colInfoAt(col).alignment; }

// Column -1 sets all columns. Both arguments are checked before the loop, so a refused call leaves
// every column unchanged.
void CGrid::SetColAlignment(long col, long alignment) {
  GridWidget& g = grid();
  checkAlignment(alignment);
  if (col != -1) g.checkCol(col);
  for (long c = 0; c < g.gridCols(); ++c) {
    if (col != -1 && c != col) continue;
    g.colInfo[c].alignment = alignment;
    g.applyHeaderAlignment(c);
  }
  g.viewport()->update();
}

long CGrid::GetFixedAlignment(long col) const {
  GridWidget& g = grid();
  g.checkCol(col);
  // A negative fixedAlignment means that none was set, and the fixed cells then follow the
  // column's ordinary alignment.
  return g.colInfo[col].fixedAlignment >= 0 ? g.colInfo[col].fixedAlignment : g.colInfo[col].alignment;
}

void CGrid::SetFixedAlignment(long col, long alignment) {
  GridWidget& g = grid();
  checkAlignment(alignment);
  if (col != -1) g.checkCol(col);
  for (long c = 0; c < g.gridCols(); ++c) {
    if (col != -1 && c != col) continue;
    g.colInfo[c].fixedAlignment = alignment;
    g.applyHeaderAlignment(c);
  }
}

bool CGrid::GetColHidden(long col) const {
  GridWidget& g = grid();
  g.checkCol(col);
  return g.isColumnHidden(static_cast<int>(col));
}

void CGrid::SetColHidden(long col, bool hidden) {
  GridWidget& g = grid();
  g.checkCol(col);
  g.setColumnHidden(static_cast<int>(col), hidden);
}

long CGrid::GetMergeCells() const { return grid().mergeCells; }

void CGrid::SetMergeCells(long merge) {
  GridWidget& g = grid();
  g.mergeCells = merge;
  // Merges are worked out row by row, so a new mode has to be applied to every row below the fixed
  // ones.
  for (long r = g.fixedRows(); r < g.gridRows(); ++r) g.applyMerges(r);
}

bool CGrid::GetMergeRow(long row) const { return grid().rowInfoAt(row).merge; }

void CGrid::SetMergeRow(long row, bool merge) {
  GridWidget& g = grid();
  g.rowInfoAt(row).merge = merge;
  g.applyMerges(row);
}

long CGrid::GetGridLines() const { return grid().gridLines; }

void CGrid::SetGridLines(long style) {
  GridWidget& g = grid();
  g.gridLines = style;
  // Qt can only switch the lines on or off, so any style other than 0 turns them on; the exact
  // value stays in gridLines.
  g.setShowGrid(style != 0);
}

long CGrid::GetGridLinesFixed() const { return grid().gridLinesFixed; }
void CGrid::SetGridLinesFixed(long style) { grid().gridLinesFixed = style; }
COLORREF CGrid::GetBackColorFixed() const { return grid().backColorFixed; }

void CGrid::SetBackColorFixed(COLORREF color) {
  GridWidget& g = grid();
  g.backColorFixed = color;
  // The header takes its colours from its own palette, so it is changed separately from the cells,
  // which the viewport update repaints. Starting from the current palette keeps the header's other
  // colours.
  QPalette palette = g.horizontalHeader()->palette();
  palette.setColor(QPalette::Button, pelna::mfc::toQColor(color));
  palette.setColor(QPalette::Window, pelna::mfc::toQColor(color));
  g.horizontalHeader()->setPalette(palette);
  g.viewport()->update();
}

COLORREF CGrid::GetBackColorFrozen() const { return grid().backColorFrozen; }

void CGrid::SetBackColorFrozen(COLORREF color) {
  GridWidget& g = grid();
  g.backColorFrozen = color;
  g.viewport()->update();
}

// Reads the top left cell of the fill range, which need not be the cursor's cell: with fill style
// 1, the cursor in row 5 and the selection ending in row 2, the colour comes from row 2.
// std::get<long> relies on GetCell answering this setting with a long.
COLORREF CGrid::GetCellBackColor() const {
  GridWidget& g = grid();
  Range range = fillRange(g);
  return static_cast<COLORREF>(std::get<long>(GetCell(gridCellBackColor, range.r1, range.c1)));
}

void CGrid::SetCellBackColor(COLORREF color) {
  GridWidget& g = grid();
  // The whole fill range is coloured, so fill style 1 reaches the selected block and any other
  // style only the current cell.
  Range range = fillRange(g);
  SetCell(gridCellBackColor, range.r1, range.c1, range.r2, range.c2, static_cast<long>(color));
}

long CGrid::GetFillStyle() const { return grid().fillStyle; }
void CGrid::SetFillStyle(long style) { grid().fillStyle = style; }
long CGrid::GetSelectionMode() const { return grid().selectionMode; }

void CGrid::SetSelectionMode(long mode) {
  GridWidget& g = grid();
  g.selectionMode = mode;
  g.showSelection();
}

bool CGrid::GetIsSubtotal(long row) const { return grid().rowInfoAt(row).subtotal; }

void CGrid::SetIsSubtotal(long row, bool subtotal) {
  GridWidget& g = grid();
  g.rowInfoAt(row).subtotal = subtotal;
  // The outline is rebuilt after each change to a row's subtotal flag, level or collapsed state;
  // when many rows are set up, each call pays for that again.
  g.applyOutline();
}

long CGrid::GetRowOutlineLevel(long row) const { return grid().rowInfoAt(row).level; }

void CGrid::SetRowOutlineLevel(long row, long level) {
  GridWidget& g = grid();
  // The level is tested before the row is touched, so a refused call leaves the outline as it was.
  if (level < 0) throw GridError("grid: an outline level cannot be negative");
  g.rowInfoAt(row).level = level;
  g.applyOutline();
}

long CGrid::GetOutlineCol() const { return grid().outlineCol; }

void CGrid::SetOutlineCol(long col) {
  GridWidget& g = grid();
  g.checkCol(col);
  g.outlineCol = col;
  g.viewport()->update();
}

long CGrid::GetOutlineBar() const { return grid().outlineBar; }

void CGrid::SetOutlineBar(long bar) {
  GridWidget& g = grid();
  g.outlineBar = bar;
  g.viewport()->update();
}

bool CGrid::GetIsCollapsed(long row) const { return grid().rowInfoAt(row).collapsed; }

void CGrid::SetIsCollapsed(long row, bool collapsed) {
  GridWidget& g = grid();
  g.rowInfoAt(row).collapsed = collapsed;
  g.applyOutline();
}

long CGrid::GetEditable() const { return grid().editable; }

void CGrid::SetEditable(long editable) {
  if (editable < 0 || editable > 2) throw GridError("grid: editing mode " + std::to_string(editable) + " is unknown");
  grid().editable = editable;
}

long CGrid::GetTabBehavior() const { return grid().tabBehavior; }

void CGrid::SetTabBehavior(long behavior) {
  if (behavior < gridTabControls || behavior > gridTabRows)
    throw GridError("grid: tab behaviour " + std::to_string(behavior) + " is unknown");
  grid().tabBehavior = behavior;
}

bool CGrid::GetAllowSelection() const { return grid().allowSelection; }
void CGrid::SetAllowSelection(bool allow) { grid().allowSelection = allow; }
bool CGrid::GetAllowBigSelection() const { return grid().allowBigSelection; }
void CGrid::SetAllowBigSelection(bool allow) { grid().allowBigSelection = allow; }
long CGrid::GetAllowUserResizing() const { return grid().allowUserResizing; }

void CGrid::SetAllowUserResizing(long resizing) {
  GridWidget& g = grid();
  g.allowUserResizing = resizing;
  // 1 and 3 let the user drag column borders; with any other value the columns are fixed for the
  // user but can still be resized by code.
  bool columns = resizing == 1 || resizing == 3;
  g.horizontalHeader()->setSectionResizeMode(columns ? QHeaderView::Interactive : QHeaderView::Fixed);
  g.applyRowSizing();
}

bool CGrid::GetRedraw() const { return grid().updatesEnabled(); }
// While updates are off nothing is painted; switching them on again makes Qt repaint the widget.
// Calls do not nest, so a single true ends any number of false calls.
void CGrid::SetRedraw(bool redraw) { grid().setUpdatesEnabled(redraw); }

long CGrid::GetRow() const { return grid().row; }

// Moving the cursor's row also pulls the end of the row selection there, while the column
// selection stays. With row 2 and rowSel 5, SetRow(3) leaves both at 3. To select a block by
// properties, set Row and Col first and RowSel and ColSel afterwards.
void CGrid::SetRow(long row) {
  GridWidget& g = grid();
  g.checkRow(row);
  g.moveCursor(row, g.col, row, g.colSel);
}

long CGrid::GetCol() const { return grid().col; }

void CGrid::SetCol(long col) {
  GridWidget& g = grid();
  g.checkCol(col);
  g.moveCursor(g.row, col, g.rowSel, col);
}

long CGrid::GetRowSel() const { return grid().rowSel; }

// Only the far end of the selection moves; the cursor stays at the other end.
void CGrid::SetRowSel(long row) {
  GridWidget& g = grid();
  g.checkRow(row);
  g.moveCursor(g.row, g.col, row, g.colSel);
}

long CGrid::GetColSel() const { return grid().colSel; }

void CGrid::SetColSel(long col) {
  GridWidget& g = grid();
  g.checkCol(col);
  g.moveCursor(g.row, g.col, g.rowSel, col);
}

long CGrid::GetTopRow() const { return grid().topRow(); }

void CGrid::SetTopRow(long row) {
  GridWidget& g = grid();
  g.checkRow(row);
  // Fixed rows lie outside the scrolling table, so there is nothing to scroll to.
  if (row < g.fixedRows()) return;
  QScrollBar* bar = g.verticalScrollBar();
  // The row's position is measured from the current scroll position, so it is added to the bar's
  // value; a row above the view has a negative position and scrolls back. The bar limits the
  // result to its range, so a row near the end may not reach the top.
  bar->setValue(bar->value() + g.rowViewportPosition(static_cast<int>(row - g.fixedRows())));
}

long CGrid::GetBottomRow() const {
  GridWidget& g = grid();
  int bottom = g.rowAt(g.viewport()->height() - 1);
  // No row lies at the lower edge when the rows end above it, and then the last row is the bottom
  // one. If the table has no rows at all, the result is the last fixed row, or -1 without fixed
  // rows.
  if (bottom < 0) bottom = g.rowCount() - 1;
  return bottom < 0 ? g.fixedRows() - 1 : bottom + g.fixedRows();
}

long CGrid::GetLeftCol() const { return grid().leftCol(); }

void CGrid::SetLeftCol(long col) {
  GridWidget& g = grid();
  g.checkCol(col);
  QScrollBar* bar = g.horizontalScrollBar();
  // Fixed columns are ordinary columns of the Qt table, so unlike the row in SetTopRow the column
  // needs no offset.
  bar->setValue(bar->value() + g.columnViewportPosition(static_cast<int>(col)));
}

void CGrid::ShowCell(long row, long col) {
  GridWidget& g = grid();
  g.checkRow(row);
  g.checkCol(col);
  // A fixed row has no index in the Qt model; the call then returns without scrolling, not even
  // sideways to the column.
  if (row < g.fixedRows()) return;
  g.scrollTo(g.model()->index(static_cast<int>(row - g.fixedRows()), static_cast<int>(col)));
}

long CGrid::GetMouseRow() const { return grid().mouseRow; }
long CGrid::GetMouseCol() const { return grid().mouseCol; }

bool CGrid::GetIsSelected(long row) const { return grid().rowInfoAt(row).selected; }

void CGrid::SetIsSelected(long row, bool selected) {
  GridWidget& g = grid();
  g.rowInfoAt(row).selected = selected;
  g.showSelection();
}

void CGrid::Select(long row1, long col1, long row2, long col2) {
  GridWidget& g = grid();
  // Built only to check the corners. The cursor gets the unsorted values, because the first corner
  // becomes the current cell: Select(5, 1, 2, 3) puts the cursor in row 5 and the selection's end
  // in row 2.
  Range checked(g, row1, col1, row2, col2);
  g.moveCursor(row1, col1, row2 < 0 ? row1 : row2, col2 < 0 ? col1 : col2);
}

void CGrid::GetSelection(long& row1, long& col1, long& row2, long& col2) const {
  GridWidget& g = grid();
  // The corners come out sorted, so the caller cannot tell which one holds the cursor. Without a
  // current row, row1 is negative instead of an error being thrown.
  row1 = std::min(g.row, g.rowSel);
  row2 = std::max(g.row, g.rowSel);
  col1 = std::min(g.col, g.colSel);
  col2 = std::max(g.col, g.colSel);
}

std::string CGrid::GetTextMatrix(long row, long col) const { return grid().text(row, col); }
void CGrid::SetTextMatrix(long row, long col, const std::string& text) { grid().setText(row, col, text); }

// Reads one cell only, the top left of the range; the other cells are checked for being inside the
// grid but do not affect the answer.
GridValue CGrid::GetCell(long setting, long row1, long col1, long row2, long col2) const {
  GridWidget& g = grid();
  Range range(g, row1, col1, row2, col2);
  // Null when the cell has no item yet; the formatting cases below then answer with a default.
  const QTableWidgetItem* item = g.existingCell(range.r1, range.c1);
  switch (setting) {
    case gridCellText:
      return g.text(range.r1, range.c1);
    case gridCellPictureAlignment:
      return item ? static_cast<long>(item->data(Qt::UserRole + 1).toInt()) : 0L;
    case gridCellChecked:
      // The role has to be tested first, because checkState() also reports Unchecked for an item
      // that has no checkbox.
      if (!item || !item->data(Qt::CheckStateRole).isValid()) return static_cast<long>(gridNoCheckbox);
      return static_cast<long>(item->checkState() == Qt::Checked ? gridChecked : gridUnchecked);
    case gridCellBackColor: {
      // A colour set on the cell itself wins over the area colours. Otherwise fixed is tested
      // before frozen: with 1 fixed and 2 frozen columns, column 0 is fixed, columns 1 and 2 are
      // frozen, and the rest are white.
      if (item && item->data(Qt::BackgroundRole).isValid()) return static_cast<long>(fromQColor(item->background().color()));
      bool fixed = range.r1 < g.fixedRows() || range.c1 < g.fixedCols;
      bool frozen = !fixed && range.c1 < g.fixedCols + g.frozenCols;
      return static_cast<long>(fixed ? g.backColorFixed : frozen ? g.backColorFrozen : 0xFFFFFF);
    }
    case gridCellForeColor:
      if (item && item->data(Qt::ForegroundRole).isValid()) return static_cast<long>(fromQColor(item->foreground().color()));
      return 0L;
    case gridCellFontBold:
      return static_cast<long>(item && item->data(Qt::FontRole).isValid() && item->font().bold());
    default:
      throw GridError("grid: cell setting " + std::to_string(setting) + " is unknown");
  }
}

// Sets every cell of the range. The type of the value is checked before the first cell is written,
// so a wrong value throws without leaving a half-changed range. Texts must hold a std::string, all
// other settings a long.
void CGrid::SetCell(long setting, long row1, long col1, long row2, long col2, const GridValue& value) {
  GridWidget& g = grid();
  Range range(g, row1, col1, row2, col2);
  switch (setting) {
    case gridCellText: {
      const std::string* text = std::get_if<std::string>(&value);
      if (!text) throw GridError("grid: a cell text needs a text");
      range.each([&](long r, long c) { g.setText(r, c, *text); });
      return;
    }
    case gridCellPictureAlignment: {
      long alignment = asLong(value, "a picture alignment");
      range.each([&](long r, long c) { g.cell(r, c)->setData(Qt::UserRole + 1, static_cast<int>(alignment)); });
      return;
    }
    case gridCellChecked: {
      long check = asLong(value, "a check state");
      if (check < gridNoCheckbox || check > gridUnchecked) {
        throw GridError("grid: check state " + std::to_string(check) + " is unknown");
      }
      range.each([&](long r, long c) {
        QTableWidgetItem* item = g.cell(r, c);
        if (check == gridNoCheckbox) {
          // An invalid value removes the box itself; Qt draws a box for every valid state,
          // including Unchecked.
          item->setData(Qt::CheckStateRole, QVariant());
        } else {
          item->setCheckState(check == gridChecked ? Qt::Checked : Qt::Unchecked);
        }
      });
      return;
    }
    case gridCellBackColor:
    case gridCellForeColor: {
      QColor color = pelna::mfc::toQColor(static_cast<COLORREF>(asLong(value, "a colour")));
      int role = setting == gridCellBackColor ? Qt::BackgroundRole : Qt::ForegroundRole;
      range.each([&](long r, long c) { g.cell(r, c)->setData(role, QBrush(color)); });
      return;
    }
    case gridCellFontBold: {
      bool bold = asLong(value, "bold") != 0;
      range.each([&](long r, long c) {
        // Starts from the grid's font, so a font the cell had before is replaced. Setting bold to
        // 0 also stores a font in the cell instead of removing it.
        QFont font = g.font();
        font.setBold(bold);
        g.cell(r, c)->setFont(font);
      });
      return;
    }
    default:
      throw GridError("grid: cell setting " + std::to_string(setting) + " is unknown");
  }
}

void CGrid::SetCellPicture(long row1, long col1, long row2, long col2, HGDIOBJ picture) {
  GridWidget& g = grid();
  Range range(g, row1, col1, row2, col2);
  // The image is converted once and the same pixmap goes to all cells. A null picture gives an
  // invalid value, which takes an existing picture away.
  QVariant image = picture ? QVariant(QPixmap::fromImage(picture->image)) : QVariant();
  range.each([&](long r, long c) { g.cell(r, c)->setData(Qt::DecorationRole, image); });
}

void CGrid::SetCellPicture(HGDIOBJ picture) {
  Range range = fillRange(grid());
  SetCellPicture(range.r1, range.c1, range.r2, range.c2, picture);
}

void CGrid::SetCellChoices(long row, long col, const std::string& list) { grid().setCellChoices(row, col, list); }

std::string CGrid::GetShownText(long row, long col) const { return grid().shownText(row, col); }

GridValue CGrid::GetRowData(long row) const { return grid().rowInfoAt(row).data; }

void CGrid::SetRowData(long row, const GridValue& value) { grid().rowInfoAt(row).data = value; }

GridValue CGrid::GetColData(long col) const { return grid().colInfoAt(col).data; }

void CGrid::SetColData(long col, const GridValue& value) { grid().colInfoAt(col).data = value; }

void CGrid::AddItem(const std::string& item, long row) {
  GridWidget& g = grid();
  // Any negative row appends. The count is taken before the insertion, when it is still the index
  // the new row will have.
  long at = row < 0 ? g.gridRows() : row;
  g.insertGridRow(at);
  size_t start = 0;
  // A start equal to the length still counts as a field, so an item ending in a tab clears one
  // more cell: "a" and a tab fill two cells, the second with an empty text. Fields beyond the last
  // column are dropped.
  for (long c = 0; c < g.gridCols() && start <= item.size(); ++c) {
    size_t end = item.find('\t', start);
    if (end == std::string::npos) end = item.size();
    g.setText(at, c, item.substr(start, end - start));
    start = end + 1;
  }
}

void CGrid::RemoveItem(long row) { grid().removeGridRow(row); }

// Area 0 covers the whole grid and area 1 leaves out fixed rows and columns. Kind 0 removes text
// and formatting, kind 1 only the text. Row and column settings, such as the data that FindRow
// looks for, stay untouched.
void CGrid::Clear(long where, long what) {
  GridWidget& g = grid();
  if (where != 0 && where != 1) throw GridError("grid: clear area " + std::to_string(where) + " is unknown");
  if (what != 0 && what != 1) throw GridError("grid: clear kind " + std::to_string(what) + " is unknown");
  for (long r = 0; r < g.gridRows(); ++r) {
    for (long c = 0; c < g.gridCols(); ++c) {
      if (where == 1 && (r < g.fixedRows() || c < g.fixedCols)) continue;
      // Cells without an item hold nothing to clear and are passed over.
      if (!g.existingCell(r, c)) continue;
      QTableWidgetItem* item = g.cell(r, c);
      item->setText(QString());
      if (what == 0) {
        for (int role : {int(Qt::DecorationRole), int(Qt::CheckStateRole), int(Qt::BackgroundRole),
                         int(Qt::ForegroundRole), int(Qt::FontRole), int(Qt::UserRole + 1),
                         int(Qt::UserRole + 2)}) {
          item->setData(role, QVariant());
        }
      }
    }
    // Done once for each row, after all its texts have changed, so that merges are not worked out
    // from a half-cleared row.
    g.applyMerges(r);
  }
  // Has to come after the loop, which also strips check states when formatting is cleared.
  g.applyBooleanCells();
}

// Returns the first row below the fixed ones with this data, or -1. Both type and value must
// match: the number 5 does not find a row that holds the text "5".
long CGrid::FindRow(const GridValue& value) const {
  GridWidget& g = grid();
  for (long r = g.fixedRows(); r < g.gridRows(); ++r) {
    if (g.rowInfo[r].data == value) return r;
  }
  return -1;
}

void CGrid::EditCell(bool dropDown) { grid().startEdit({}, dropDown); }

bool CGrid::FinishEditing(bool cancel) {
  GridWidget& g = grid();
  // Finishing can fail, and then the result is false; cancelling always reports true.
  if (!cancel) return g.finishEdit();
  g.cancelEdit();
  return true;
}

// While a cell is being edited this is the editor's unsaved text, otherwise the text of the
// current cell, or empty when there is none.
std::string CGrid::GetEditText() const {
  GridWidget& g = grid();
  if (g.editing()) return g.editorText().toStdString();
  if (g.row < 0 || g.col < 0) return {};
  return g.text(g.row, g.col);
}

std::string CGrid::GetEditStartText() const { return grid().startingText().toStdString(); }

void CGrid::SetEditText(const std::string& text) {
  GridWidget& g = grid();
  if (g.editing()) {
    g.setEditorText(QString::fromStdString(text));
  } else if (g.row >= 0 && g.col >= 0) {
    g.setText(g.row, g.col, text);
  }
}

// This is the grid's own window, not one of the editor; a handle other than null tells the caller
// that editing is in progress.
HWND CGrid::GetEditWindow() const { return grid().editing() ? m_hWnd : nullptr; }

namespace {

// Only the first two characters count, the column separator and then the row separator. Each
// missing one falls back to its default, so "," separates columns by commas and rows still by
// carriage returns.
std::pair<char, char> separators(const std::string& clipSeparators) {
  return {clipSeparators.size() > 0 ? clipSeparators[0] : '\t', clipSeparators.size() > 1 ? clipSeparators[1] : '\r'};
}

}  // namespace

std::string CGrid::GetClip() const {
  GridWidget& g = grid();
  if (g.row < 0 || g.col < 0) return {};
  auto [colSeparator, rowSeparator] = separators(g.clipSeparators);
  Range range(g, g.row, g.col, g.rowSel, g.colSel);
  std::string clip;
  for (long r = range.r1; r <= range.r2; ++r) {
    // Separators go between rows and cells only, with none at the end, so SetClip with the same
    // selection reads the text back without an extra empty field.
    if (r > range.r1) clip += rowSeparator;
    for (long c = range.c1; c <= range.c2; ++c) {
      if (c > range.c1) clip += colSeparator;
      clip += g.text(r, c);
    }
  }
  return clip;
}

// Fills the selection from its top left corner and never goes beyond it. Surplus text is dropped,
// and cells the text does not reach keep their content: in a block of 2 by 2, "1", tab, "2",
// carriage return, "3" leaves the last cell alone. An empty text still counts as one empty field
// and clears the first cell.
void CGrid::SetClip(const std::string& text) {
  GridWidget& g = grid();
  if (g.row < 0 || g.col < 0) throw GridError("grid: there is no selection to fill");
  auto [colSeparator, rowSeparator] = separators(g.clipSeparators);
  Range range(g, g.row, g.col, g.rowSel, g.colSel);
  long r = range.r1;
  size_t start = 0;
  while (r <= range.r2 && start <= text.size()) {
    size_t end = text.find(rowSeparator, start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    size_t cellStart = 0;
    for (long c = range.c1; c <= range.c2 && cellStart <= line.size(); ++c) {
      size_t cellEnd = line.find(colSeparator, cellStart);
      if (cellEnd == std::string::npos) cellEnd = line.size();
      g.setText(r, c, line.substr(cellStart, cellEnd - cellStart));
      // Steps past the separator. After the last field this lies beyond the line's length, which
      // ends the loop.
      cellStart = cellEnd + 1;
    }
    start = end + 1;
    ++r;
  }
}

std::string CGrid::GetClipSeparators() const { return grid().clipSeparators; }
void CGrid::SetClipSeparators(const std::string& separators) { grid().clipSeparators = separators; }
std::string CGrid::GetComboList() const { return grid().comboList; }
void CGrid::SetComboList(const std::string& list) { grid().comboList = list; }

long CGrid::GetColDataType(long col) const { return grid().colInfoAt(col).dataType; }

void CGrid::SetColDataType(long col, long type) {
  GridWidget& g = grid();
  g.colInfoAt(col).dataType = type;
  // The type has to be stored first, since the cells are then brought in line with it.
  g.applyBooleanCells();
}

std::string CGrid::GetColComboList(long col) const { return grid().colInfoAt(col).comboList; }

void CGrid::SetColComboList(long col, const std::string& list) { grid().colInfoAt(col).comboList = list; }

long CGrid::GetComboCount() const { return static_cast<long>(grid().activeList().entries().size()); }
long CGrid::GetComboIndex() const { return grid().comboIndex; }

void CGrid::SetComboIndex(long index) {
  GridWidget& g = grid();
  // -1 is allowed here and stands for no entry. The index is both stored and passed to the editor,
  // so GetComboIndex and the open list agree.
  if (index < -1 || index >= GetComboCount()) {
    throw GridError("grid: list entry " + std::to_string(index) + " does not exist");
  }
  g.comboIndex = index;
  g.setEditorComboIndex(index);
}

std::string CGrid::GetComboData(long index) const {
  // Held in a local variable so that the entries stay alive until the value has been returned.
  // Unlike in SetComboIndex, -1 is refused, since it has no data to return.
  auto list = grid().activeList();
  if (index < 0 || index >= static_cast<long>(list.entries().size())) {
    throw GridError("grid: list entry " + std::to_string(index) + " does not exist");
  }
  return list.entries()[index].value;
}
