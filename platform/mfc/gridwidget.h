#pragma once
// The widget of a grid window: a table whose fixed row is the table's header, the grid's own
// cursor and range, the outline tree, merged cells and the cell editor, and the user's input
// turned into the grid's events. CGrid reads and sets its state.

#include "platform/mfc/cgrid.h"
#include "platform/mfc/gridcombolist.h"

#include <QTableWidget>

#include <optional>
#include <vector>

class QComboBox;

namespace pelna::mfc {

class GridWidget : public QTableWidget {
 public:
  struct RowInfo {
    GridValue data;
    bool subtotal = false;
    long level = 0;
    bool collapsed = false;
    bool merge = false;
    bool selected = false;
  };
  struct ColInfo {
    GridValue data;
    std::string comboList;
    long alignment = 9;
    // 11: boolean, each data cell a check box whose text is "-1" (checked) or "0".
    long dataType = 0;
    // -1: as the column.
    long fixedAlignment = -1;
  };

  GridWidget(HWND window, QWidget* parent);
  ~GridWidget() override;

  GridEvents events;
  std::vector<RowInfo> rowInfo;
  std::vector<ColInfo> colInfo;
  long fixedCols = 1;
  long frozenCols = 0;
  long editable = 0;
  long tabBehavior = gridTabControls;
  bool allowSelection = true;
  bool allowBigSelection = true;
  long allowUserResizing = 0;
  long outlineCol = 0;
  long outlineBar = 0;
  long mergeCells = 0;
  long gridLines = 1;
  long gridLinesFixed = 1;
  long fillStyle = 0;
  long selectionMode = 0;
  long autoSizeMode = 0;
  long colWidthMin = 0;
  long rowHeightMin = 0;
  COLORREF backColorFixed;
  COLORREF backColorFrozen = 0xFFFFFF;
  std::string formatString;
  std::string comboList;
  std::string clipSeparators;
  long comboIndex = -1;
  long row = -1;
  long col = -1;
  long rowSel = -1;
  long colSel = -1;
  long mouseRow = -1;
  long mouseCol = -1;

  long fixedRows() const { return fixedRows_; }
  long gridRows() const { return static_cast<long>(rowInfo.size()); }
  long gridCols() const { return columnCount(); }
  void setGridRows(long rows);
  void setGridCols(long cols);
  void setFixedRows(long rows);
  void insertGridRow(long at);
  void removeGridRow(long at);

  void checkRow(long row) const;
  void checkCol(long col) const;
  // The row's or column's own settings, after checking that it exists.
  RowInfo& rowInfoAt(long row);
  const RowInfo& rowInfoAt(long row) const;
  ColInfo& colInfoAt(long col);
  const ColInfo& colInfoAt(long col) const;
  // The item of a cell (a header item in the fixed row), made when missing.
  QTableWidgetItem* cell(long row, long col);
  const QTableWidgetItem* existingCell(long row, long col) const;
  std::string text(long row, long col) const;
  void setText(long row, long col, const std::string& text);
  // A cell given a list of choices ("#value;text|...") shows the text of the entry whose value it
  // holds, as a column's translated list does, while its text stays the value.
  void setCellChoices(long row, long col, const std::string& list);
  std::string shownText(long row, long col) const;
  bool isBooleanCell(long row, long col) const;
  // Gives every data cell of a boolean column its check box.
  void applyBooleanCells();

  // Moves the cursor and the range's far corner; SelChange and AfterSelChange follow a change.
  void moveCursor(long row, long col, long rowSel, long colSel);
  void showSelection();
  // Hides the rows below collapsed nodes and redraws the tree.
  void applyOutline();
  void applyMerges(long row);
  void applyHeaderAlignment(long col);
  // Rows as high as a line of the font (at least RowHeightMin).
  void applyRowHeight();
  // Rows fit their texts with AutoSizeMode 1; otherwise the user may size them as allowed.
  void applyRowSizing();
  long topRow() const;
  long leftCol() const;

  int twipsToPixels(long twips) const;
  long pixelsToTwips(int pixels) const;

  bool editing() const { return editor_ != nullptr; }
  // Opens the editor on the current cell after BeforeEdit; false when refused or impossible.
  // A cell with a choice list opens its list at once when `dropDown`; a typed key picks the first
  // entry whose value is the key or whose text starts with it.
  bool startEdit(const QString& typed = {}, bool dropDown = false);
  // A click on the current cell opens its editor with the value selected, so that typing
  // replaces it as in any grid; a click inside the editor then places the caret.
  bool startEditByClick();
  const QString& startingText() const { return startingText_; }
  // Ends the open edit after ValidateEdit (false: refused, the editor stays open).
  bool finishEdit();
  void cancelEdit();
  QString editorText() const;
  void setEditorText(const QString& text);
  void setEditorComboIndex(long index);
  // The list the cell editor uses or would use.
  GridComboList activeList() const;

  // Called by the editor's list.
  void comboShown();
  void comboPicked(int index);
  void comboClosedWithoutPick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  friend class GridDelegate;
  // The grid cell under a point of the viewport; -1, -1 outside the cells.
  std::pair<long, long> cellAt(const QPoint& point) const;
  bool isDataCell(long row, long col) const;
  bool hasChildren(long row) const;
  QRect outlineBox(long row) const;
  void toggleCheck();
  // A cursor row past the last row moves to the last one (-1 without data rows).
  void keepCursorInRows();
  void closeEditor();
  void mouseArguments(QMouseEvent* event, short& button, short& shift) const;
  void step(int key, bool extend);
  // The cursor moved to the next (or previous) cell as the tab behaviour says; false when there
  // is none, where the focus goes on to the next control.
  bool tabStep(bool next);
  // Mouse input on the fixed row: the mouse events with MouseRow 0 (true: the press is cancelled).
  bool headerMouse(QEvent* event);

  long fixedRows_ = 1;
  QWidget* editor_ = nullptr;
  QComboBox* combo_ = nullptr;
  long editRow_ = -1;
  // The typed text that asks for the editor, while BeforeEdit runs.
  QString startingText_;
  long editCol_ = -1;
  bool pressed_ = false;
  bool finishing_ = false;
  long scrollTop_ = 0;
  long scrollLeft_ = 0;
};

}  // namespace pelna::mfc
