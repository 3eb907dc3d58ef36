#pragma once
// What the element data dialog and the repetition dialog share: the list that
// describes one element from the schema master, the input rule of a value
// cell, the choice-list events and the keys of their grids.

#include <string>

class CGrid;
class CWnd;
struct MSG;
class CListCtrl;

namespace brisco {
class IPelna;
class SchemaMasterOperator;
}  // namespace brisco

namespace veltro {

class CommandParameter;

namespace elementdlg {

// The two columns and six labels of the information list.
void setupInfoList(CListCtrl& list, int contentWidth);
// The content column for `element`: the record's name and the schema master's entry.
void fillInfoList(CListCtrl& list, brisco::IPelna* object, brisco::SchemaMasterOperator& schema,
                  const std::string& element);

// The text of a cell; empty for row or column -1.
std::string cellText(const CGrid& grid, long row, long col);

// Asks the main window how the element is entered (32788); the answer lands in
// `bag`. -1 when the query did not run, else the form (2, no input, without an answer).
int queryInputForm(unsigned objectId, const std::string& element, CommandParameter& bag);

// The element's input rule applied to the grid for the value cell of `row`:
// the editing mode, and for a choice list the entries whose display text no
// other data row shows yet; the cell shows the name of the choice it holds.
void applyInputRule(CGrid& grid, unsigned objectId, const std::string& element, long row);

// The value cell of `row` shows the name of the choice it holds, as the input grid does,
// where the element is chosen from a list.
void showChoiceNames(CGrid& grid, unsigned objectId, const std::string& element, long row);

// A drop-down opened: the entry that carries the cell's text becomes the chosen one.
void selectEntryOfCell(CGrid& grid, long row, long col);
// After an edit through a choice list: the cell keeps the chosen entry's value, not its text.
void keepChosenValue(CGrid& grid, long row, long col, bool choosing);

// Enter and Escape of the dialog's grid. With a cell editor open, Enter makes
// the next row current, which ends the edit (on the last row the edit ends in
// place), and Escape cancels the edit. With the grid focused and no editor
// open they act as in any dialog: Enter presses OK, Escape cancels. Answers
// true when the key was used up here.
bool gridDialogKey(CWnd& dialog, CGrid& grid, const MSG& message);

}  // namespace elementdlg

}  // namespace veltro
