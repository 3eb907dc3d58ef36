/*
 * Tests the grid control inside a shown dialog, from two sides: through calls on CGrid, and
 * through key and mouse events sent to the Qt table that draws it. The GridTest fixture creates
 * the dialog, binds the grid and fills it, and the tests then compare the grid's answers, the
 * table's state and the order of the raised events. Grid rows count the header as row 0 while the
 * table holds just the data rows, so with one fixed row grid row r is table row r - 1. The parser
 * of combo lists is tested on its own, without a dialog.
 */
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/mfc/gridcombolist.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

using mfctest::settle;

constexpr UINT gridDialog = 276;
constexpr int gridId = 1013;

// Ties the template to the id that GridDialog passes to CDialog. Positions and sizes are in dialog
// units, so the pixel size of the grid depends on the dialog's font.
pelna::DialogResources gridDialogs(
    PELNA_THIS_MODULE(),
    {{gridDialog, pelna::DialogTemplate{WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 0, 260, 150, "設定", "ＭＳ Ｐゴシック", 9,
                                        {{WC_STATIC, "繰り返し要素", 1000, SS_LEFT | WS_VISIBLE, 0, 7, 7, 120, 10},
                                         {WC_GRID, "", gridId, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 20, 246, 104},
                                         {WC_BUTTON, "OK", IDOK, WS_VISIBLE, 0, 149, 130, 50, 14},
                                         {WC_BUTTON, "キャンセル", IDCANCEL, WS_VISIBLE, 0, 203, 130, 50, 14}}}}});

class GridDialog : public CDialog {
 public:
  GridDialog() : CDialog(gridDialog) {}
  // Runs from UpdateData and attaches the member to the control window; a CGrid that is not
  // attached throws when it is called.
  void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, gridId, grid); }
  CGrid grid;
};

// A shown dialog with the grid bound, two columns under a header row and three data rows.
class GridTest : public ::testing::Test {
 protected:
  // The order matters: the control window exists after Create, and the grid can be called only
  // after UpdateData has bound it.
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(gridDialog));
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateData(FALSE);
    grid.SetFixedCols(0);
    // The bar separates the columns, and the < before the second title sets that column's
    // alignment without becoming part of the title.
    grid.SetFormatString("項目名 |<データ");
    // The count includes the header, so 4 means the header and data rows 1 to 3.
    grid.SetRows(4);
    for (long r = 1; r < 4; ++r) {
      grid.SetTextMatrix(r, 0, "要素" + std::to_string(r));
      grid.SetTextMatrix(r, 1, "値" + std::to_string(r));
    }
    // The tests start from this cursor; the old position in "after 1,1>3,0" further down comes
    // from here.
    grid.Select(1, 1);
    settle();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    settle();
  }
  QTableWidget* table() { return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.m_hWnd)); }
  QWidget* focused() { return QApplication::focusWidget(); }
  // sendEvent delivers at once, so the handlers have run when this returns. The target matters: a
  // key for the table can start an edit, while a key for an open editor has to go to the focused
  // widget.
  void key(QWidget* target, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
  }
  // Valid for data rows under one fixed row: grid row 3 is model row 2. The header is not in the
  // model, so row 0 has no place here.
  QPoint centreOf(long row, long col) {
    return table()->visualRect(table()->model()->index(static_cast<int>(row - 1), static_cast<int>(col))).center();
  }
  // A double click is sent as Qt reports one: press, release, double click, release. The second
  // press is replaced by the double click event, so a handler of presses sees just one.
  void click(QPoint point, bool twice = false) {
    QWidget* viewport = table()->viewport();
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
      QMouseEvent press(i ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, point,
                        viewport->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &release);
    }
  }

  GridDialog dialog;
  // Members are initialised in the order of their declaration, so dialog has to stand before this
  // reference to its grid.
  CGrid& grid = dialog.grid;
};

TEST(GridComboList, ReadsValuesTextsAndTheTypingMark) {
  struct Case {
    std::string list;
    bool typing;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  // A leading bar allows typing and is no entry itself. "#1;一" splits into value 1 and text 一, and
  // an entry without the mark serves as both. "#x" has the mark but no semicolon and is kept
  // whole. A gap between two bars is an entry, as in the list with four entries, but a bar at the
  // very end adds none.
  const Case cases[] = {
      {"#1;一|#2;二", false, {{"1", "一"}, {"2", "二"}}},
      {"|#a;甲|乙", true, {{"a", "甲"}, {"乙", "乙"}}},
      {"# ;|", false, {{" ", ""}}},
      {"東|西||南", false, {{"東", "東"}, {"西", "西"}, {"", ""}, {"南", "南"}}},
      {"#x", false, {{"#x", "#x"}}},
      {"|", true, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    pelna::mfc::GridComboList list(c.list);
    EXPECT_EQ(list.allowsTyping(), c.typing) << c.list;
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& entry : list.entries()) read.emplace_back(entry.value, entry.text);
    EXPECT_EQ(read, c.entries) << c.list;
  }
  EXPECT_TRUE(pelna::mfc::GridComboList("").empty());
  // A lone bar has no entries but still says that typing is allowed, so it counts as a list.
  EXPECT_FALSE(pelna::mfc::GridComboList("|").empty());
  // The search goes by text and counts from 0: 二 is found at 1, while "2" is the value of that
  // entry and not its text.
  EXPECT_EQ(pelna::mfc::GridComboList("#1;一|#2;二").indexOfText("二"), 1);
  EXPECT_EQ(pelna::mfc::GridComboList("#1;一|#2;二").indexOfText("2"), -1);
}

TEST_F(GridTest, FormatStringMakesTheHeaderRowAndColumns) {
  EXPECT_EQ(grid.GetCols(), 2);
  EXPECT_EQ(grid.GetRows(), 4);
  // The blank after the title is kept, so code that compares header texts has to include it.
  EXPECT_EQ(grid.GetTextMatrix(0, 0), "項目名 ");
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "データ");
  EXPECT_EQ(grid.GetColAlignment(1), 1);
  EXPECT_EQ(table()->horizontalHeaderItem(1)->text().toStdString(), "データ");
  EXPECT_EQ(table()->rowCount(), 3);
  grid.SetColWidth(0, 2250);
  EXPECT_EQ(grid.GetColWidth(0), 2250);
  // Without a fixed row the header becomes row 0 of the table and counts stay.
  grid.SetFixedRows(0);
  EXPECT_EQ(grid.GetRows(), 4);
  EXPECT_EQ(table()->rowCount(), 4);
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "データ");
  // Giving the header back must move the data up by one row without losing any text: what was
  // table row 1 is table row 0 again and still grid row 1.
  grid.SetFixedRows(1);
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "データ");
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "値1");
}

TEST_F(GridTest, BeforeEditCancelStopsTheEditAndAfterEditFollowsACommittedOne) {
  std::vector<std::string> seen;
  // The handler reads this flag through its reference, so the same handler first refuses an edit
  // and later allows one.
  bool refuse = true;
  grid.Events().beforeEdit = [&](long row, long col, bool& cancel) {
    seen.push_back("before " + std::to_string(row) + "," + std::to_string(col));
    cancel = refuse;
  };
  grid.Events().validateEdit = [&](long, long, bool&) { seen.push_back("validate " + grid.GetEditText()); };
  grid.Events().afterEdit = [&](long row, long col) {
    seen.push_back("after " + std::to_string(row) + "," + std::to_string(col) + " " + grid.GetTextMatrix(row, col));
  };
  grid.SetEditable(1);
  grid.EditCell();
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "値1");

  refuse = false;
  table()->setFocus();
  // A typed character starts the edit and replaces the old value, so the editor holds "x" and not
  // "値1x".
  key(table(), Qt::Key_X, "x");
  ASSERT_NE(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetEditText(), "x");
  grid.SetEditText("新しい値");
  key(focused(), Qt::Key_Return);
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "新しい値");
  // The refused attempt leaves just its first "before" entry. In the allowed one validateEdit
  // still sees the editor's text, and afterEdit runs when the cell already holds the new value.
  EXPECT_EQ(seen, (std::vector<std::string>{"before 1,1", "before 1,1", "validate 新しい値", "after 1,1 新しい値"}));
}

// Tab and Shift+Tab as the tab behaviour says: on to the next cell of the row (the frozen labels
// left out) and the next row, or down the one column; an open edit is committed on the way; the
// cell after the last one is the next control's, and a grid of controls' behaviour hands the
// focus on at once.
TEST_F(GridTest, TabMovesAsItsBehaviourSaysCommittingTheEditAndPastTheLastCellLeavesTheGrid) {
  // With column 0 frozen below, a third column is needed so that Tab has two cells to visit in
  // each row.
  grid.SetCols(3);
  for (long r = 1; r < 4; ++r) grid.SetTextMatrix(r, 2, "備考" + std::to_string(r));
  grid.SetFrozenCols(1);
  grid.SetEditable(1);
  using Cell = std::pair<long, long>;
  struct Case {
    long behaviour;
    Cell from;
    int key;
    std::vector<Cell> cells;  // the cursor after each key, the last one where the grid lets go
  };
  // The last cell of a list repeats the one before it, or the start, because that key moves the
  // focus and not the cursor. In the first case five Tabs go from 1,1 to 3,2, and the sixth leaves
  // the cursor at 3,2 and gives up the focus.
  const Case cases[] = {
      {gridTabCells, {1, 1}, Qt::Key_Tab, {{1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 2}}},
      {gridTabCells, {3, 2}, Qt::Key_Backtab, {{3, 1}, {2, 2}, {2, 1}, {1, 2}, {1, 1}, {1, 1}}},
      {gridTabRows, {1, 1}, Qt::Key_Tab, {{2, 1}, {3, 1}, {3, 1}}},
      {gridTabRows, {3, 1}, Qt::Key_Backtab, {{2, 1}, {1, 1}, {1, 1}}},
      {gridTabControls, {1, 1}, Qt::Key_Tab, {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.behaviour) + " " + std::to_string(c.key));
    grid.SetTabBehavior(c.behaviour);
    grid.Select(c.from.first, c.from.second);
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      // The last key of the previous case moved the focus out of the grid, so it has to be brought
      // back before the next key.
      table()->setFocus();
      settle();
      ASSERT_EQ(focused(), table());
      key(table(), c.key);
      settle();
      EXPECT_EQ(Cell(grid.GetRow(), grid.GetCol()), c.cells[i]) << i;
      // For the third behaviour the list has one cell, so 1 < 1 is false at once and the very
      // first Tab must leave the grid.
      EXPECT_EQ(focused() == table(), i + 1 < c.cells.size()) << i << ": the grid keeps the focus up to its last cell";
    }
  }
  // An edit ends with Tab as with Enter, and the cursor moves on from its cell.
  int after = 0;
  grid.Events().afterEdit = [&](long, long) { ++after; };
  grid.SetTabBehavior(gridTabCells);
  grid.Select(1, 1);
  table()->setFocus();
  key(table(), Qt::Key_X, "x");
  ASSERT_NE(grid.GetEditWindow(), nullptr);
  // The key goes to the editor, which has the focus now; the grid has to commit and then move on
  // from the edited cell, 1,1 to 1,2.
  key(focused(), Qt::Key_Tab);
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "x");
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Cell(grid.GetRow(), grid.GetCol()), Cell(1, 2));
  // A focused grid hidden (its window closing) passes the focus on without moving the cursor.
  int moves = 0;
  grid.Events().afterSelChange = [&](long, long, long, long) { ++moves; };
  table()->setFocus();
  settle();
  ASSERT_EQ(focused(), table());
  // Qt moves the focus off a hidden widget through focusNextPrevChild, which Tab handling uses as
  // well, so the grid must not take this for a Tab and move its cursor.
  table()->hide();
  settle();
  EXPECT_EQ(Cell(grid.GetRow(), grid.GetCol()), Cell(1, 2));
  EXPECT_EQ(moves, 0);
  table()->show();
  EXPECT_THROW(grid.SetTabBehavior(3), GridError);
}

TEST_F(GridTest, ValidateEditCancelKeepsTheEditorAndEscapeDropsTheEdit) {
  bool refuse = true;
  int after = 0;
  grid.Events().validateEdit = [&](long, long, bool& cancel) { cancel = refuse; };
  grid.Events().afterEdit = [&](long, long) { ++after; };
  // This call opens the editor with no SetEditable before it; starting an edit by key is a
  // separate matter, checked at the end.
  grid.EditCell();
  grid.SetEditText("却下");
  // A refused Enter neither closes the editor nor touches the cell, so the user can correct the
  // text.
  key(focused(), Qt::Key_Return);
  EXPECT_NE(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "値1");
  // The handler would still refuse, yet Escape ends the edit: dropping the text needs no
  // validation and raises no afterEdit.
  key(focused(), Qt::Key_Escape);
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "値1");
  EXPECT_EQ(after, 0);
  // Keys do not start an edit while the grid is not editable.
  grid.SetEditable(0);
  key(table(), Qt::Key_A, "a");
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
}

// Hiding the editor of a committed edit moves the focus; a handler of that move that resets the
// grid's rows, as a view bringing itself up to date does, closes the editor again inside the
// close: the commit goes on whole.
TEST_F(GridTest, AFocusHandlerThatResetsTheRowsWhileTheEditorClosesLeavesTheCommitWhole) {
  int after = 0;
  grid.Events().afterEdit = [&](long, long) { ++after; };
  grid.SetEditable(1);
  grid.EditCell();
  ASSERT_NE(grid.GetEditWindow(), nullptr);
  grid.SetEditText("新しい値");
  int resets = 0;
  // The handler runs inside the editor's close. Setting the same number of rows keeps the cell
  // being committed in the grid, but still makes the grid deal with its rows in the middle of the
  // commit.
  const QMetaObject::Connection refresh = QObject::connect(qApp, &QApplication::focusChanged, [&] {
    ++resets;
    grid.SetRows(4);
  });
  key(focused(), Qt::Key_Return);
  // The connection has no receiver object to end it, and its handler refers to locals of this
  // test, so it is cut before they go out of scope.
  QObject::disconnect(refresh);
  EXPECT_GT(resets, 0) << "the focus moved as the editor closed";
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "新しい値");
  // Exactly one: the second close, nested in the first, must not commit the text again.
  EXPECT_EQ(after, 1);
}

TEST_F(GridTest, ComboListShowsTheTextsAndGivesBackTheValues) {
  grid.SetComboList("#1;一|#2;二");
  EXPECT_EQ(grid.GetComboCount(), 2);
  EXPECT_EQ(grid.GetComboData(1), "2");
  // Entries count from 0, so with two of them index 2 is already outside.
  EXPECT_THROW(grid.GetComboData(2), GridError);
  std::vector<std::string> seen;
  grid.Events().comboDropDown = [&](long row, long col) {
    seen.push_back("drop " + std::to_string(row) + "," + std::to_string(col));
    // A handler may set the choice while the list is opening; the box must then stand at entry 0
    // as soon as showPopup returns.
    grid.SetComboIndex(0);
  };
  grid.Events().comboCloseUp = [&](long, long, bool& finish) { seen.push_back(finish ? "close finish" : "close"); };
  grid.Events().afterEdit = [&](long row, long col) {
    // The chosen index has to outlive the editor, because this handler runs after the edit and
    // uses it to swap the shown text for the entry's value: index 1 puts "2" into the cell.
    long picked = grid.GetComboIndex();
    seen.push_back("after " + std::to_string(picked));
    if (picked >= 0) grid.SetTextMatrix(row, col, grid.GetComboData(picked));
  };
  grid.EditCell();
  auto* box = table()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0).toStdString(), "一");
  EXPECT_EQ(box->itemText(1).toStdString(), "二");
  EXPECT_FALSE(box->isEditable());
  // The cell holds "値1", which is no entry of the list, so nothing is selected at first.
  EXPECT_EQ(grid.GetComboIndex(), -1);
  box->showPopup();
  EXPECT_EQ(box->currentIndex(), 0);
  box->hidePopup();
  box->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the test
  // emits it to play that choice.
  emit box->activated(1);
  settle();
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetComboIndex(), 1);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "2");
  // finish already arrives as true when the list closes, and a handler can change it through the
  // reference. The commit belongs to the later choice, so afterEdit comes last.
  EXPECT_EQ(seen, (std::vector<std::string>{"drop 1,1", "close finish", "after 1"}));
}

// F4 on a cell with a list opens the list, as it opens a list box's; on a cell without one it
// starts no edit.
TEST_F(GridTest, F4OpensTheListOfACellThatHasOne) {
  grid.SetEditable(1);
  table()->setFocus();
  key(table(), Qt::Key_F4);
  EXPECT_EQ(grid.GetEditWindow(), nullptr) << "a cell without a list";
  grid.SetColComboList(1, "#1;一|#2;二");
  table()->setFocus();
  key(table(), Qt::Key_F4);
  settle();
  auto* box = table()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->view()->isVisible()) << "the list is open";
  // The list is closed first so that Escape goes to the cell's editor and ends the edit.
  box->hidePopup();
  key(focused(), Qt::Key_Escape);
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
}

TEST_F(GridTest, ColumnListWithALeadingBarLetsTheUserType) {
  grid.SetColComboList(1, "|#1;一|#2;二");
  grid.SetEditable(1);
  table()->setFocus();
  // The key code and the text differ on purpose: the editor has to start with the event's text,
  // not with the letter of the key.
  key(table(), Qt::Key_Z, "自");
  auto* box = table()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isEditable());
  EXPECT_EQ(grid.GetEditText(), "自");
  key(focused(), Qt::Key_Return);
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "自");
  // The typed text matches no entry, so the cell takes it as it is and no index is reported.
  EXPECT_EQ(grid.GetComboIndex(), -1);
  // The grid's own list goes before the column's.
  grid.SetComboList("#9;九");
  EXPECT_EQ(grid.GetComboCount(), 1);
  grid.SetComboList("");
  EXPECT_EQ(grid.GetComboCount(), 2);
}

TEST_F(GridTest, OutlineNodeCollapsesItsDeeperRows) {
  grid.SetOutlineCol(0);
  grid.SetOutlineBar(5);
  grid.SetRows(6);
  // Indexed by grid row, so the first number belongs to the header and is not used. Rows 1 to 5
  // get the levels 1, 2, 3, 2, 1.
  const long levels[] = {0, 1, 2, 3, 2, 1};
  for (long r = 1; r < 6; ++r) {
    grid.SetIsSubtotal(r, true);
    grid.SetRowOutlineLevel(r, levels[r]);
  }
  grid.Select(3, 1);
  // Collapsing hides the rows below until one is at the node's own level or above it. Row 2 has
  // level 2, so row 3 with level 3 goes and row 4 with level 2 stops it. The cursor stood on row 3
  // and moves to the node.
  grid.SetIsCollapsed(2, true);
  auto hidden = [&](long row) { return table()->isRowHidden(static_cast<int>(row - 1)); };
  EXPECT_FALSE(hidden(2));
  EXPECT_TRUE(hidden(3));
  EXPECT_FALSE(hidden(4));
  EXPECT_EQ(grid.GetRow(), 2);
  // Row 1 has level 1, so rows 2 to 4 go and row 5 stays; the cursor on row 2 is hidden in turn
  // and moves up to row 1.
  grid.SetIsCollapsed(1, true);
  for (long r : {2, 3, 4}) EXPECT_TRUE(hidden(r)) << r;
  EXPECT_FALSE(hidden(5));
  EXPECT_EQ(grid.GetRow(), 1);
  // A click on the node's box opens it again; the inner node stays collapsed.
  settle();
  QRect cell = table()->visualRect(table()->model()->index(0, 0));
  // Six pixels in from the left edge falls on the box of a node at the first level; the point must
  // follow if the drawing of the nodes changes.
  click(QPoint(cell.left() + 6, cell.center().y()));
  EXPECT_FALSE(grid.GetIsCollapsed(1));
  EXPECT_FALSE(hidden(2));
  // Opening row 1 must look at the inner nodes too: row 2 is still collapsed, so row 3 may not
  // come back with it.
  EXPECT_TRUE(hidden(3));
  EXPECT_FALSE(hidden(4));
}

TEST_F(GridTest, ClipGivesAndFillsTheSelectedRange) {
  grid.Select(1, 0, 2, 1);
  // Without separators of its own the clip puts a tab between columns and a carriage return
  // between rows; the first character given below is for columns, the second for rows.
  EXPECT_EQ(grid.GetClip(), "要素1\t値1\r要素2\t値2");
  grid.SetClipSeparators("\t\n");
  EXPECT_EQ(grid.GetClip(), "要素1\t値1\n要素2\t値2");
  grid.SetClipSeparators("|;");
  // The range is still rows 1 and 2, columns 0 and 1. The third field and the third row have no
  // cell and are dropped, and the second row brings one field, so cell 2,1 keeps "値2".
  grid.SetClip("甲|乙|余り;丙;余り行");
  EXPECT_EQ(grid.GetTextMatrix(1, 0), "甲");
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "乙");
  EXPECT_EQ(grid.GetTextMatrix(2, 0), "丙");
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "値2");
  EXPECT_EQ(grid.GetTextMatrix(3, 0), "要素3");
}

TEST_F(GridTest, FindRowComparesRowDataByKindAndValue) {
  // Row data keeps its kind: the number 5 here and the text "5" on row 3 are different values, and
  // a search finds just the one of its own kind.
  grid.SetRowData(1, 5L);
  grid.SetRowData(2, std::string("REPORT"));
  grid.SetRowData(3, std::string("5"));
  EXPECT_EQ(grid.FindRow(5L), 1);
  EXPECT_EQ(grid.FindRow(std::string("5")), 3);
  EXPECT_EQ(grid.FindRow(std::string("REPORT")), 2);
  EXPECT_EQ(grid.FindRow(std::string("report")), -1);
  // A search for no value finds nothing, even though the header row has been given no data in this
  // test.
  EXPECT_EQ(grid.FindRow(GridValue{}), -1);
  // The data moves with its row: the text "5" goes from row 3 to row 2 here, and back to 3 when a
  // row is inserted at 1.
  grid.RemoveItem(1);
  EXPECT_EQ(grid.FindRow(5L), -1);
  EXPECT_EQ(grid.FindRow(std::string("5")), 2);
  // A tab separates the cells of the new row, which starts without row data.
  grid.AddItem("追加\t値", 1);
  EXPECT_EQ(grid.GetTextMatrix(1, 0), "追加");
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "値");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(grid.GetRowData(1)));
  EXPECT_EQ(grid.FindRow(std::string("5")), 3);
}

TEST_F(GridTest, CheckBoxTogglesOnlyWhenValidateEditAllows) {
  // The range is first row, first column, last row, last column. Setting a state is what gives
  // these cells a box; column 1 gets none and still answers gridNoCheckbox at the end.
  grid.SetCell(gridCellChecked, 1, 0, 3, 0, static_cast<long>(gridUnchecked));
  grid.SetEditable(1);
  bool refuse = true;
  int after = 0;
  grid.Events().validateEdit = [&](long, long, bool& cancel) { cancel = refuse; };
  grid.Events().afterEdit = [&](long, long) { ++after; };
  grid.Select(2, 0);
  table()->setFocus();
  // The handler refuses this first toggle, so the box stays unchecked and afterEdit is not raised;
  // the count of 1 below comes from the second key alone.
  key(table(), Qt::Key_Space, " ");
  EXPECT_EQ(grid.GetCell(gridCellChecked, 2, 0), GridValue(static_cast<long>(gridUnchecked)));
  refuse = false;
  key(table(), Qt::Key_Space, " ");
  EXPECT_EQ(grid.GetCell(gridCellChecked, 2, 0), GridValue(static_cast<long>(gridChecked)));
  EXPECT_EQ(after, 1);
  EXPECT_EQ(grid.GetCell(gridCellChecked, 2, 1), GridValue(static_cast<long>(gridNoCheckbox)));
}

TEST_F(GridTest, BooleanColumnShowsCheckBoxesWhoseTextFollowsTheirState) {
  grid.SetColDataType(1, 11);
  // Every data cell is a box; the texts set before count by their truth.
  for (long r = 1; r < 4; ++r) EXPECT_NE(grid.GetCell(gridCellChecked, r, 1), GridValue(static_cast<long>(gridNoCheckbox)));
  grid.SetTextMatrix(1, 1, "-1");
  grid.SetTextMatrix(2, 1, "0");
  grid.SetTextMatrix(3, 1, "");
  // The text is derived from the box: checked reads "-1" and unchecked reads "0". The header and
  // the other column keep their own texts.
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "-1");
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "0");
  EXPECT_EQ(grid.GetTextMatrix(3, 1), "0");
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "データ");
  EXPECT_EQ(grid.GetTextMatrix(1, 0), "要素1");
  // A toggle by the user and a check state set by the program read back as text.
  grid.SetEditable(1);
  grid.Select(2, 1);
  table()->setFocus();
  key(table(), Qt::Key_Space, " ");
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "-1");
  grid.SetCell(gridCellChecked, 1, 1, 1, 1, static_cast<long>(gridUnchecked));
  EXPECT_EQ(grid.GetTextMatrix(1, 1), "0");
  // Rows added later and a cleared grid keep their boxes.
  grid.SetRows(6);
  EXPECT_EQ(grid.GetTextMatrix(5, 1), "0");
  grid.Clear(1, 0);
  // The key press above left this cell at "-1", so "0" shows that clearing reset the state, and
  // the check state below shows that the box itself is still there.
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "0");
  EXPECT_EQ(grid.GetCell(gridCellChecked, 2, 1), GridValue(static_cast<long>(gridUnchecked)));
}

TEST_F(GridTest, ClicksMoveTheCursorAndRaiseTheirEvents) {
  std::vector<std::string> seen;
  grid.Events().mouseDown = [&](short button, short, long, long) {
    seen.push_back("down " + std::to_string(button) + " " + std::to_string(grid.GetMouseRow()));
  };
  grid.Events().selChange = [&] { seen.push_back("sel " + std::to_string(grid.GetRowSel())); };
  grid.Events().afterSelChange = [&](long oldRow, long oldCol, long newRow, long newCol) {
    seen.push_back("after " + std::to_string(oldRow) + "," + std::to_string(oldCol) + ">" + std::to_string(newRow) +
                   "," + std::to_string(newCol));
  };
  grid.Events().click = [&] { seen.push_back("click"); };
  grid.Events().dblClick = [&] { seen.push_back("dbl"); };
  click(centreOf(3, 0));
  EXPECT_EQ(grid.GetRow(), 3);
  EXPECT_EQ(grid.GetCol(), 0);
  // mouseDown comes first and already knows the row under the mouse, while the cursor still stands
  // at 1,1. Then the selection changes, and click waits for the release.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 3", "sel 3", "after 1,1>3,0", "click"}));
  // With editing by mouse a double click on the current cell opens the editor.
  seen.clear();
  grid.SetEditable(2);
  click(centreOf(3, 1), true);
  EXPECT_EQ(grid.GetRow(), 3);
  EXPECT_NE(grid.GetEditWindow(), nullptr);
  // The first press moves the cursor from column 0 to column 1. The second is reported as a double
  // click and gives no "down", but its release gives a "click" of its own.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 3", "sel 3", "after 3,0>3,1", "click", "dbl", "click"}));
  // The fixed row is row 0 for the mouse events.
  seen.clear();
  QHeaderView* header = table()->horizontalHeader();
  // A point five pixels into the header of column 1. The header has a viewport of its own, so the
  // event goes there and not to the table's.
  QPoint title(header->sectionViewportPosition(1) + 5, header->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, title, header->viewport()->mapToGlobal(title), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(header->viewport(), &press);
  EXPECT_EQ(grid.GetMouseCol(), 1);
  // A press on the header tells its position but moves no cursor, so no selection event follows.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 0"}));
  // A click on another cell ends the open edit first.
  grid.SetEditText("確定");
  click(centreOf(1, 1));
  EXPECT_EQ(grid.GetEditWindow(), nullptr);
  EXPECT_EQ(grid.GetTextMatrix(3, 1), "確定");
  EXPECT_EQ(grid.GetRow(), 1);
}

// With editing by mouse a click on the current cell opens its editor with the value selected:
// a typed key replaces the value, in a plain cell as in one whose list lets the user type.
TEST_F(GridTest, AClickOnTheCurrentCellOpensItsEditorSoThatTypingReplacesTheValue) {
  for (const char* list : {"", "|#1;一|#2;二"}) {
    SCOPED_TRACE(list);
    grid.SetColComboList(1, list);
    grid.SetTextMatrix(2, 1, "地質調査");
    grid.SetEditable(2);
    click(centreOf(2, 1));
    EXPECT_EQ(grid.GetEditWindow(), nullptr) << "the first click makes the cell current";
    click(centreOf(2, 1));
    ASSERT_NE(grid.GetEditWindow(), nullptr);
    // The editor opens with its whole value selected, so this key replaces it and the next one
    // adds to it, giving "01". Without the selection the old text would still be there.
    key(focused(), Qt::Key_0, "0");
    key(focused(), Qt::Key_1, "1");
    key(focused(), Qt::Key_Return);
    EXPECT_EQ(grid.GetEditWindow(), nullptr);
    EXPECT_EQ(grid.GetTextMatrix(2, 1), "01");
    // Takes the cursor away from row 2, so that in the next round the first click again just makes
    // the cell current.
    grid.Select(1, 1);
  }
}

// A cell given its choices shows the name of the entry whose value it holds, and its text stays
// the value; a value no entry carries shows as it is, and its list opens at the held entry.
TEST_F(GridTest, ACellWithChoicesShowsTheNameOfItsValueAndKeepsTheValue) {
  grid.SetCellChoices(2, 1, "#11;1等水準|#23;3級水準|");
  // A value that is in the choices shows its name, and 99, which is not, shows as it is; the
  // stored text is the same before and after in each case.
  for (const auto& [value, shown] : std::vector<std::pair<std::string, std::string>>{
           {"23", "3級水準"}, {"11", "1等水準"}, {"99", "99"}, {"", ""}}) {
    grid.SetTextMatrix(2, 1, value);
    EXPECT_EQ(grid.GetTextMatrix(2, 1), value);
    EXPECT_EQ(grid.GetShownText(2, 1), shown) << value;
  }
  EXPECT_EQ(grid.GetShownText(1, 1), "値1") << "a cell without choices shows its text";
  grid.SetTextMatrix(2, 1, "23");
  // The choices serve the display, while the editor takes its entries from this list. It must open
  // at the entry for the held 23, not at the first one.
  grid.SetComboList("#11;1等水準|#23;3級水準|");
  grid.Select(2, 1);
  grid.EditCell();
  auto* box = table()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText().toStdString(), "3級水準");
  // Escape leaves the held value alone, so the check below sees "23" once the choices are gone.
  key(focused(), Qt::Key_Escape);
  grid.SetCellChoices(2, 1, "");
  EXPECT_EQ(grid.GetShownText(2, 1), "23");
}

TEST_F(GridTest, FormattingOfCellRangesReadsBack) {
  grid.SetCell(gridCellBackColor, 0, 0, 0, 1, 0xFFC090L);
  grid.SetCell(gridCellFontBold, 0, 0, 0, 1, 1L);
  grid.SetCell(gridCellForeColor, 2, 1, 3, 1, 0x0000FFL);
  EXPECT_EQ(grid.GetCell(gridCellBackColor, 0, 1), GridValue(0xFFC090L));
  EXPECT_EQ(grid.GetCell(gridCellFontBold, 0, 0), GridValue(1L));
  EXPECT_EQ(grid.GetCell(gridCellForeColor, 3, 1), GridValue(0x0000FFL));
  EXPECT_EQ(grid.GetCell(gridCellForeColor, 1, 1), GridValue(0L));
  grid.SetBackColorFrozen(0xE9FFFF);
  grid.SetFrozenCols(1);
  // The cell has no colour of its own, so the answer is the one set for the frozen columns.
  EXPECT_EQ(grid.GetCell(gridCellBackColor, 1, 0), GridValue(0xE9FFFFL));
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::red);
  HICON icon = pelna::mfc::makeIcon(image);
  grid.Select(2, 0);
  // The picture goes to the cursor cell, 2,0, which is item 1,0 of the table. The icon is
  // destroyed before the check, so the cell must not depend on the caller's handle.
  grid.SetCellPicture(icon);
  DestroyIcon(icon);
  EXPECT_TRUE(table()->item(1, 0)->data(Qt::DecorationRole).isValid());
  // These arguments take the texts of the data rows but leave the header and the colours; 0, 0
  // below takes the header, the colours and the picture as well.
  grid.Clear(1, 1);
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "");
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "データ");
  EXPECT_EQ(grid.GetCell(gridCellForeColor, 3, 1), GridValue(0x0000FFL));
  grid.Clear(0, 0);
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "");
  EXPECT_EQ(grid.GetCell(gridCellForeColor, 3, 1), GridValue(0L));
  EXPECT_FALSE(table()->item(1, 0)->data(Qt::DecorationRole).isValid());
}

TEST_F(GridTest, MergedRowSpansCellsOfEqualText) {
  grid.SetMergeCells(1);
  grid.SetTextMatrix(2, 0, "入力オプション");
  grid.SetTextMatrix(2, 1, "入力オプション");
  // The span needs both the grid's merge mode and this row's mark, and it joins neighbours with
  // equal text. It must be worked out again when a text changes, as the next change splits the
  // cells.
  grid.SetMergeRow(2, true);
  EXPECT_EQ(table()->columnSpan(1, 0), 2);
  grid.SetTextMatrix(2, 1, "別");
  EXPECT_EQ(table()->columnSpan(1, 0), 1);
}

TEST_F(GridTest, CallsOutsideTheGridThrowAndChangeNothing) {
  // Rows run from 0 to 3 and columns from 0 to 1, so this call and the next are each one past the
  // end.
  EXPECT_THROW(grid.SetTextMatrix(4, 0, "x"), GridError);
  EXPECT_THROW(grid.SetTextMatrix(1, 2, "x"), GridError);
  // The range starts inside the grid and ends outside. It has to be checked before anything is
  // written, or row 1 would already hold "x" when the call throws.
  EXPECT_THROW(grid.SetCell(gridCellText, 1, 0, 9, 0, std::string("x")), GridError);
  EXPECT_EQ(grid.GetTextMatrix(1, 0), "要素1");
  // The kind of the value must suit the setting: a colour is a number, so a text is refused.
  EXPECT_THROW(grid.SetCell(gridCellBackColor, 1, 0, 1, 0, std::string("red")), GridError);
  EXPECT_THROW(grid.SetCell(99, 1, 0, 1, 0, 0L), GridError);
  // Row 0 is the fixed header and cannot be removed.
  EXPECT_THROW(grid.RemoveItem(0), GridError);
  EXPECT_THROW(grid.SetEditable(3), GridError);
  EXPECT_EQ(grid.GetRows(), 4);
  CGrid unbound;
  EXPECT_THROW(unbound.GetRows(), GridError);
}

TEST_F(GridTest, TopRowScrollsAndAfterScrollTellsOldAndNewCorner) {
  grid.SetRows(60);
  settle();
  std::vector<long> seen;
  grid.Events().afterScroll = [&](long oldTop, long oldLeft, long newTop, long newLeft) {
    // Each event overwrites the last, so seen holds just the latest pair of corners, the old one
    // first.
    seen = {oldTop, oldLeft, newTop, newLeft};
  };
  EXPECT_EQ(grid.GetTopRow(), 1);
  grid.SetTopRow(20);
  EXPECT_EQ(grid.GetTopRow(), 20);
  EXPECT_GT(grid.GetBottomRow(), 20);
  // With 60 rows the last one is 59; a bottom row below that shows that the grid stopped at row 20
  // and did not run on to its end.
  EXPECT_LT(grid.GetBottomRow(), 59);
  EXPECT_EQ(seen, (std::vector<long>{1, 0, 20, 0}));
}

TEST_F(GridTest, RowsFitWrappedTextsInAutoSizeModeOne) {
  grid.SetWordWrap(true);
  grid.SetAutoSizeMode(1);
  grid.SetColWidth(1, 1500);
  grid.SetTextMatrix(2, 1, "長い値の文章が一行には収まらずに折り返されて何行にもなる");
  settle();
  // Table row 1 is grid row 2 with the long text, and table row 0 still has one line, so more than
  // twice its height means the text was wrapped and the row grew with it.
  EXPECT_GT(table()->rowHeight(1), 2 * table()->rowHeight(0));
  EXPECT_THROW(grid.SetAutoSizeMode(2), GridError);
}

TEST_F(GridTest, DialogShowsTheGridWithJapaneseText) {
  grid.SetColWidth(0, 2250);
  grid.SetColWidth(1, 5020);
  grid.SetOutlineBar(5);
  grid.SetOutlineCol(0);
  grid.SetIsSubtotal(1, true);
  grid.SetRowOutlineLevel(1, 1);
  grid.SetIsSubtotal(2, true);
  grid.SetRowOutlineLevel(2, 2);
  grid.SetIsSubtotal(3, true);
  grid.SetRowOutlineLevel(3, 2);
  grid.SetTextMatrix(1, 0, "住所情報");
  grid.SetTextMatrix(1, 1, "");
  grid.SetTextMatrix(2, 0, "住所コード");
  grid.SetTextMatrix(2, 1, "13101");
  grid.SetTextMatrix(3, 0, "住所");
  grid.SetTextMatrix(3, 1, "東京都千代田区");
  grid.SetCell(gridCellBackColor, 1, 0, 1, 1, 0xFFFFCCL);
  grid.SetCell(gridCellChecked, 2, 1, 2, 1, static_cast<long>(gridChecked));
  grid.Select(3, 1);
  settle();
  CRect rect;
  grid.GetWindowRect(&rect);
  // GetWindowRect answers in screen coordinates, so the left edge says something about the
  // dialog's layout only after this conversion.
  dialog.ScreenToClient(&rect);
  EXPECT_GT(rect.Width(), 300);
  EXPECT_GT(rect.left, 0);
  std::string png = mfctest::grab(dialog.m_hWnd, "grid.png");
  // Just the existence of the file is checked; the picture is there to be looked at and is not
  // compared.
  EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
