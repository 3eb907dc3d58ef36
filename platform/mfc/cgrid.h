#pragma once
// CGrid: the grid control (window class WC_GRID) over a table widget. Rows and columns count from
// 0 and include the fixed ones; with one fixed row, row 0 is the header, which stays in view.
// Widths and heights are in twips. Values of rows and columns (RowData, ColData) are empty, a
// number or a text. Drop-down lists use the text form of GridComboList. A call the grid cannot
// carry out throws GridError and changes nothing. The owner binds the grid's events by setting
// the members of Events(); BeforeMouseDown, BeforeEdit, ValidateEdit and ComboCloseUp hand their
// last argument by reference so that the handler can cancel or stop the step.

#include "platform/mfc/cwnd.h"
#include "platform/mfc/gdi.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

#define WC_GRID "PelnaGrid"

using GridValue = std::variant<std::monostate, long, std::string>;

class GridError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings of CGrid::GetCell/SetCell.
enum GridCellSetting : long {
  gridCellText = 0,
  gridCellPictureAlignment = 4,  // 7: at the right edge, centred; anything else: at the left
  gridCellChecked = 5,           // GridCheck
  gridCellBackColor = 6,
  gridCellForeColor = 7,
  gridCellFontBold = 13,
};

enum GridCheck : long { gridNoCheckbox = 0, gridChecked = 1, gridUnchecked = 2 };

// What Tab and Shift+Tab do: move the focus to the next control; move to the next cell of the
// row and on to the next row; or move to the cell below in the same column, for a grid whose one
// column takes the typing. An edit is ended first; past the last cell the focus moves on.
enum GridTabBehavior : long { gridTabControls = 0, gridTabCells = 1, gridTabRows = 2 };

// Mouse arguments: the button (1 left, 2 right, 4 middle), the shift state (1 shift, 2 control,
// 4 alt) and the position in pixels of the grid's client area.
struct GridEvents {
  std::function<void()> selChange;
  std::function<void()> click;
  std::function<void()> dblClick;
  std::function<void(short button, short shift, long x, long y)> mouseDown;
  std::function<void(short button, short shift, long x, long y)> mouseUp;
  std::function<void(short button, short shift, long x, long y, bool& cancel)> beforeMouseDown;
  std::function<void(long oldRowSel, long oldColSel, long newRowSel, long newColSel)> afterSelChange;
  std::function<void(long oldTopRow, long oldLeftCol, long newTopRow, long newLeftCol)> afterScroll;
  std::function<void(long row, long col, bool& cancel)> beforeEdit;
  std::function<void(long row, long col, bool& cancel)> validateEdit;
  std::function<void(long row, long col)> afterEdit;
  std::function<void(long row, long col)> comboDropDown;
  std::function<void(long row, long col, bool& finishEdit)> comboCloseUp;
};

namespace pelna::mfc {
class GridWidget;
}

class CGrid : public CWnd {
  DECLARE_DYNAMIC(CGrid)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  GridEvents& Events();

  // Size and look.
  long GetRows() const;
  void SetRows(long rows);
  long GetCols() const;
  void SetCols(long cols);
  long GetFixedRows() const;
  // 0 or 1.
  void SetFixedRows(long rows);
  long GetFixedCols() const;
  void SetFixedCols(long cols);
  long GetFrozenCols() const;
  void SetFrozenCols(long cols);
  std::string GetFormatString() const;
  // Column headers separated by "|", each optionally led by "<" (left), "^" (centre) or ">"
  // (right): sets the columns, the header texts and the columns' alignments and widths.
  void SetFormatString(const std::string& format);
  long GetColWidth(long col) const;
  void SetColWidth(long col, long twips);
  long GetColWidthMin() const;
  void SetColWidthMin(long twips);
  long GetRowHeightMin() const;
  void SetRowHeightMin(long twips);
  bool GetExtendLastCol() const;
  void SetExtendLastCol(bool extend);
  bool GetWordWrap() const;
  void SetWordWrap(bool wrap);
  // Fits the columns col1..col2 to their texts (AutoSizeMode 0) or the rows' heights (1). With
  // AutoSizeMode 1 the rows also keep fitting their texts as they change.
  void AutoSize(long col1, long col2 = -1, bool equal = false, long extraSpace = 0);
  long GetAutoSizeMode() const;
  void SetAutoSizeMode(long mode);
  // Alignment codes: 0-2 left, 3-5 centre, 6-8 right (top, centre, bottom), 9 general (numbers
  // right, texts left). Column -1 stands for every column.
  long GetColAlignment(long col) const;
  void SetColAlignment(long col, long alignment);
  long GetFixedAlignment(long col) const;
  void SetFixedAlignment(long col, long alignment);
  // 0 any value; 11 boolean: every data cell of the column is a check box, its text "-1" when
  // checked and "0" when not; a text set into it checks the box unless it is empty, "0" or "False".
  long GetColDataType(long col) const;
  void SetColDataType(long col, long type);
  bool GetColHidden(long col) const;
  void SetColHidden(long col, bool hidden);
  // 0: no cells merge; otherwise neighbouring cells of equal text merge in rows marked MergeRow.
  long GetMergeCells() const;
  void SetMergeCells(long merge);
  bool GetMergeRow(long row) const;
  void SetMergeRow(long row, bool merge);
  // 0: no lines; any other style draws plain lines.
  long GetGridLines() const;
  void SetGridLines(long style);
  long GetGridLinesFixed() const;
  void SetGridLinesFixed(long style);
  COLORREF GetBackColorFixed() const;
  void SetBackColorFixed(COLORREF color);
  COLORREF GetBackColorFrozen() const;
  void SetBackColorFrozen(COLORREF color);
  // The back colour of the current cell, or of the selection when FillStyle is 1.
  COLORREF GetCellBackColor() const;
  void SetCellBackColor(COLORREF color);
  long GetFillStyle() const;
  void SetFillStyle(long style);
  // 0 free, 1 by row (the selected rows show whole).
  long GetSelectionMode() const;
  void SetSelectionMode(long mode);

  // Outline: every subtotal row is a node of its level; the tree is drawn in OutlineCol when
  // OutlineBar is not 0, and a collapsed node hides the rows below it of a greater level.
  bool GetIsSubtotal(long row) const;
  void SetIsSubtotal(long row, bool subtotal);
  long GetRowOutlineLevel(long row) const;
  void SetRowOutlineLevel(long row, long level);
  long GetOutlineCol() const;
  void SetOutlineCol(long col);
  long GetOutlineBar() const;
  void SetOutlineBar(long bar);
  bool GetIsCollapsed(long row) const;
  void SetIsCollapsed(long row, bool collapsed);

  // Behaviour. Editable: 0 none, 1 editing started from the keyboard, 2 from keyboard or mouse.
  long GetEditable() const;
  void SetEditable(long editable);
  long GetTabBehavior() const;
  void SetTabBehavior(long behavior);
  bool GetAllowSelection() const;
  void SetAllowSelection(bool allow);
  bool GetAllowBigSelection() const;
  void SetAllowBigSelection(bool allow);
  // 0 none, 1 columns, 2 rows, 3 both.
  long GetAllowUserResizing() const;
  void SetAllowUserResizing(long resizing);
  bool GetRedraw() const;
  void SetRedraw(bool redraw);

  // Cursor and view.
  long GetRow() const;
  void SetRow(long row);
  long GetCol() const;
  void SetCol(long col);
  long GetRowSel() const;
  void SetRowSel(long row);
  long GetColSel() const;
  void SetColSel(long col);
  long GetTopRow() const;
  void SetTopRow(long row);
  long GetBottomRow() const;
  long GetLeftCol() const;
  void SetLeftCol(long col);
  // Scrolls as little as makes the cell visible.
  void ShowCell(long row, long col);
  long GetMouseRow() const;
  long GetMouseCol() const;
  bool GetIsSelected(long row) const;
  void SetIsSelected(long row, bool selected);
  // The cursor at row1, col1 and the range's far corner at row2, col2 (-1: the cursor's).
  void Select(long row1, long col1, long row2 = -1, long col2 = -1);
  // The range's corners, top left first.
  void GetSelection(long& row1, long& col1, long& row2, long& col2) const;

  // Content.
  std::string GetTextMatrix(long row, long col) const;
  void SetTextMatrix(long row, long col, const std::string& text);
  // The setting of the cell row1, col1; a range's last row and column of -1 are row1 and col1.
  GridValue GetCell(long setting, long row1, long col1, long row2 = -1, long col2 = -1) const;
  void SetCell(long setting, long row1, long col1, long row2, long col2, const GridValue& value);
  // The picture of the cell range (copied: the caller keeps its object); null removes it.
  void SetCellPicture(long row1, long col1, long row2, long col2, HGDIOBJ picture);
  // The picture of the current cell, or of the selection when FillStyle is 1.
  void SetCellPicture(HGDIOBJ picture);
  // The cell shows the text of the entry of `list` ("#value;text|...") whose value it holds, as
  // a column's translated list does; its text stays the value. An empty list shows the text.
  void SetCellChoices(long row, long col, const std::string& list);
  // What the cell shows.
  std::string GetShownText(long row, long col) const;
  GridValue GetRowData(long row) const;
  void SetRowData(long row, const GridValue& value);
  GridValue GetColData(long col) const;
  void SetColData(long col, const GridValue& value);
  // A row from texts separated by tabs, before `row` (-1: at the end).
  void AddItem(const std::string& item, long row = -1);
  void RemoveItem(long row);
  // where: 0 every cell, 1 all but the fixed ones; what: 0 texts and formatting, 1 texts only.
  void Clear(long where = 0, long what = 0);
  // The first row below the fixed ones whose RowData equals `value`; -1 when none.
  long FindRow(const GridValue& value) const;
  // Opens the editor on the current cell (whatever Editable says); BeforeEdit may refuse. With
  // `dropDown` a cell with a choice list shows its list at once.
  void EditCell(bool dropDown = false);
  // Ends an open edit, committing it (after ValidateEdit) or dropping it; false when the edit was
  // refused and stays open.
  bool FinishEditing(bool cancel = false);
  // The open editor's text, else the current cell's.
  std::string GetEditText() const;
  // While BeforeEdit runs: the text whose typing asks for the editor ("" when F2, Enter or the
  // mouse asks for it), so that a handler that refuses the editor can still take the keys.
  std::string GetEditStartText() const;
  void SetEditText(const std::string& text);
  // The grid's window while a cell editor is open (the editor is part of it); null otherwise.
  HWND GetEditWindow() const;
  // The texts of the selected range: cells separated by the first clip separator (a tab when
  // none is set), rows by the second (a carriage return when none is set). Setting it fills the
  // range, and what does not fit is left out.
  std::string GetClip() const;
  void SetClip(const std::string& text);
  std::string GetClipSeparators() const;
  void SetClipSeparators(const std::string& separators);

  // Drop-down lists: ComboList for the next edit, else the column's ColComboList.
  std::string GetComboList() const;
  void SetComboList(const std::string& list);
  std::string GetColComboList(long col) const;
  void SetColComboList(long col, const std::string& list);
  // The entries of the open editor's list, else of the list the current cell would get.
  long GetComboCount() const;
  // The entry picked in the open editor or in the last edit; -1 when none.
  long GetComboIndex() const;
  void SetComboIndex(long index);
  std::string GetComboData(long index) const;

 private:
  pelna::mfc::GridWidget& grid() const;
};
