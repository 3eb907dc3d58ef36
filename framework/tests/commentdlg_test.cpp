// The element data dialog (233) driven offscreen over a report file whose
// repeated element holds three values: its rows and information list, the
// choice lists of its cells, adding and deleting rows, the packing of empty
// rows and the rule module's verdict on OK, and what it hands back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "elementdialogs.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/xmlinput/commentdlg.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "framework/tests/testids.h"

namespace {

// What DoModal answers when the driver leaves the dialog open.
using frameworktest::LEFT_OPEN;
using namespace regtest;
using Values = std::list<std::string>;

using frameworktest::REPEATED;

// Fixture for a report file whose REPEATED element holds "a", "b" and "c". A test may change
// `rules` or the record first, then calls show() with a driver that works the open dialog, and
// reads the closed dialog through handedBack().
class CommentDlgTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
        // Has to follow registerFile(), since it picks up the file registered last.
        file = lastRegistered(REPORT_FILE);
        ASSERT_TRUE(record().setData(REPEATED, Values{"a", "b", "c"}));
        // The controller gets the address of the map, which is still empty here. A test can
        // therefore fill in a rule later, as long as it does so before show().
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->appendController(new InputRuleAnswer(&rules));
    }
    void TearDown() override
    {
        ::unsetenv("FIXTURE_REPEAT_REFUSE");
        // The dialog goes first, while the registration that the base class takes down still
        // stands.
        dialog.reset();
        RegistrationFixture::TearDown();
    }

    // The cast is on a reference, so a role of another type throws std::bad_cast instead of giving
    // a null to work on.
    brisco::PelnaXmlData& record() { return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)); }

    // Runs the dialog on the element; `drive` sees it initialised and ends it.
    INT_PTR show(const std::function<void(veltro::CommentDlg&)>& drive, unsigned initial = 0)
    {
        // The dialog is a member and not a local so that its values can still be read after
        // DoModal() has returned. A second show() in the same test replaces it, and the new dialog
        // reads the record afresh.
        dialog = std::make_unique<veltro::CommentDlg>(file->getID(), REPEATED, initial, nullptr);
        // The static_cast relies on the CommentDlg made above being the dialog that reaches the
        // driver. Message boxes are answered separately, by ScriptedMessageBox.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            drive(static_cast<veltro::CommentDlg&>(shown));
        });
        // Both scopes are locals, so they cover DoModal() and end when it returns.
        pelna::ResourceModuleScope resources(veltro::frameworkModule());
        return dialog->DoModal();
    }

    static CGrid& grid(CDialog& shown) { return *dynamic_cast<CGrid*>(shown.GetDlgItem(veltro::CommentDlg::IDC_GRID)); }
    static Values column(CDialog& shown, long col)
    {
        Values texts;
        // Row 0 is not a value row and is skipped. Three values make GetRows() 4, and rows 1 to 3
        // are read; with no value rows left the result is an empty list.
        for (long row = 1; row < grid(shown).GetRows(); ++row)
            texts.push_back(grid(shown).GetTextMatrix(row, col));
        return texts;
    }
    // Needs an earlier show(), because `dialog` is null until then. The count that getCommenData()
    // returns is dropped here; the delete test checks it.
    Values handedBack()
    {
        Values values;
        dialog->getCommenData(values);
        return values;
    }

    brisco::IPelna* file = nullptr;
    // Input rules by element name, read through the pointer given out in SetUp(). TearDown() runs
    // before members are destroyed, so the map is still there during the base cleanup.
    std::map<std::string, InputRule> rules;
    std::unique_ptr<veltro::CommentDlg> dialog;
};

// OK with nothing changed answers IDCANCEL, so a caller sees no edit to take over. The initial
// index counts from 0 and grid rows from 1, so index 1 makes row 2 ("b") current.
TEST_F(CommentDlgTest, itOpensWithOneNumberedRowPerValueAndTheElementDescribedAndUnchangedOkIsACancel)
{
    std::string caption;
    Values numbers;
    Values values;
    std::vector<std::string> info;
    long current = 0;
    // The driver copies what it sees into locals, and the checks run once the dialog has closed.
    EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                  CString text;
                  shown.GetWindowText(text);
                  caption = text.GetString();
                  numbers = column(shown, 0);
                  values = column(shown, 1);
                  current = grid(shown).GetRow();
                  auto* list = dynamic_cast<CListCtrl*>(shown.GetDlgItem(veltro::CommentDlg::IDC_INFO_LIST));
                  // Column 0 holds the label and column 1 its text. They are joined as
                  // "label=text" so that one comparison covers both.
                  for (int row = 0; row < list->GetItemCount(); ++row)
                      info.push_back(std::string(list->GetItemText(row, 0).GetString()) + "=" + list->GetItemText(row, 1).GetString());
                  // The picture has to be taken before OK closes the dialog.
                  shotOf(shown, "commentdlg.png");
                  clickButton(shown, IDOK);
              }, 1),
              IDCANCEL);
    EXPECT_EQ(caption, "予備の編集");
    EXPECT_EQ(numbers, (Values{"1", "2", "3"}));
    EXPECT_EQ(values, (Values{"a", "b", "c"}));
    EXPECT_EQ(current, 2) << "the value of the initial index is current";
    // Has to be an ASSERT, because the lines below index into the vector.
    ASSERT_EQ(info.size(), 6u);
    EXPECT_EQ(info[0], "元ファイル名=" + file->getName());
    EXPECT_EQ(info[1], "項目名=予備");
    // Just the label before the "=" is compared here; the text after it is left open.
    EXPECT_EQ(info[2].substr(0, info[2].find('=')), "入力必須項目");
    // For a repeated element getData() gives the first stored value, hence "a" and not the list.
    EXPECT_EQ(record().getData(REPEATED), "a");
}

// Adding while row 2 is current puts the empty row at 3, giving "a", "b", "", "c". Yes packs it
// away, which leaves the opening values, so the result is IDCANCEL as for an unchanged list. No
// returns to the dialog with the empty row still in place.
TEST_F(CommentDlgTest, anAddedEmptyRowIsPackedAwayOnOkAfterAskingAndNoLeavesTheDialogOpen)
{
    struct Case {
        std::vector<int> answers;
        INT_PTR result;
        // Column 1 as read right after the click on OK, before DoModal() has returned.
        Values rowsAfterOk;
    };
    const Case cases[] = {
        {{IDYES}, IDCANCEL, {"a", "b", "c"}},       // packed back to the opening values
        {{IDNO}, LEFT_OPEN, {"a", "b", "", "c"}},     // still open, nothing changed
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that shown() counts the boxes of this run alone.
        pelna::ScriptedMessageBox boxes(c.answers);
        Values numbers;
        Values rows;
        EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                      clickCell(grid(shown), 2, 1);
                      clickButton(shown, veltro::CommentDlg::IDC_ADD);
                      numbers = column(shown, 0);
                      clickButton(shown, IDOK);
                      rows = column(shown, 1);
                  }),
                  c.result);
        // Read before OK was pressed, so the four numbers are the same for both answers.
        EXPECT_EQ(numbers, (Values{"1", "2", "3", "4"}));
        EXPECT_EQ(rows, c.rowsAfterOk);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "データが空の行は詰めて保存されます。\nよろしいですか？");
    }
}

// After 追加 the new row is current with the keys in the grid: what the user types next, keys
// queued at once or an input method's commit, fills it whole, Enter ends the edit and a second
// Enter presses OK.
TEST_F(CommentDlgTest, theRowThatAddMadeTakesEveryCharacterTypedNext)
{
    // Both ways of typing must end in the same text, since a character lost while the editor opens
    // would show up in one of them.
    for (const Typing how : {Typing::queuedKeys, Typing::inputMethodCommit}) {
        std::string editing;
        EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                      clickCell(grid(shown), 2, 1);
                      clickButton(shown, veltro::CommentDlg::IDC_ADD);
                      EXPECT_EQ(grid(shown).GetRow(), 3) << typingName(how);
                      typeAsUser(tableOf(grid(shown)), QStringLiteral("地質調査"), how);
                      // Read while the editor is still open; the first Enter below ends the edit.
                      editing = grid(shown).GetEditText();
                      // The target is looked up again for each press, because the focus moves when
                      // the first Enter closes the editor. The table serves when no widget has the
                      // focus.
                      for (int enter = 0; enter < 2; ++enter)
                          pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : tableOf(grid(shown)),
                                   Qt::Key_Return);
                  }),
                  IDOK)
            << typingName(how);
        EXPECT_EQ(editing, "地質調査") << typingName(how);
        EXPECT_EQ(handedBack(), (Values{"a", "b", "地質調査", "c"})) << typingName(how);
    }
}

// Two runs of the dialog. The second starts from the record again, so "B2" from the first is gone
// and rows 1 to 3 hold "a", "b" and "c".
TEST_F(CommentDlgTest, anEditedRowIsHandedBackOnOkAndDeletingEveryRowHandsBackOneEmptyValue)
{
    EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                  typeInto(grid(shown), 2, 1, "B2");
                  clickButton(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(handedBack(), (Values{"a", "B2", "c"}));
    EXPECT_EQ(record().getData(REPEATED), "a") << "the dialog never writes the record";

    pelna::ScriptedMessageBox boxes({IDYES});
    Values numbers;
    EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                  // Selects rows 1 to 3 in column 1. A delete over several rows asks once, with a
                  // text that names no row number.
                  grid(shown).Select(1, 1, 3, 1);
                  clickButton(shown, veltro::CommentDlg::IDC_DELETE);
                  numbers = column(shown, 0);
                  clickButton(shown, IDOK);
              }),
              IDOK);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "選択した行を削除します。\nよろしいですか？");
    EXPECT_TRUE(numbers.empty());
    Values values;
    // An emptied list comes back as one empty string with a count of 1, not as an empty list. That
    // differs from the opening values, so OK answers IDOK.
    EXPECT_EQ(dialog->getCommenData(values), 1u);
    EXPECT_EQ(values, Values{""});
}

// The scripted answers are used in order: No keeps the three rows, then Yes removes row 2. The old
// row 3 moves up and becomes number 2, so the numbers stay without a gap.
TEST_F(CommentDlgTest, deletingOneRowAsksWithItsNumberAndRenumbersTheRest)
{
    pelna::ScriptedMessageBox boxes({IDNO, IDYES});
    Values afterNo;
    Values afterYes;
    show([&](veltro::CommentDlg& shown) {
        clickCell(grid(shown), 2, 1);
        clickButton(shown, veltro::CommentDlg::IDC_DELETE);
        afterNo = column(shown, 1);
        clickButton(shown, veltro::CommentDlg::IDC_DELETE);
        afterYes = column(shown, 1) ;
        EXPECT_EQ(column(shown, 0), (Values{"1", "2"}));
    });
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "番号[2] のデータを削除します。\nよろしいですか？");
    EXPECT_EQ(afterNo, (Values{"a", "b", "c"}));
    EXPECT_EQ(afterYes, (Values{"a", "c"}));
}

// A choice that another row holds is left out, while the row's own value stays. With "x" in row 1
// and row 2 empty, row 2 is offered "y"; with "x" and "y" taken, row 1 still lists "x". Forms 0
// and 2 give no list and differ in whether the cell can be edited.
TEST_F(CommentDlgTest, aChoiceListOffersOnlyTheChoicesNoOtherRowShows)
{
    struct Case {
        int form;
        Values values;
        long row;
        std::string list;
        long editable;
    };
    const Case cases[] = {
        {1, {"x"}, 2, "#y;y|", 1},
        {1, {"x", "y"}, 1, "#x;x|", 1},
        {1, {"x", "y"}, 3, "# ;|", 1},   // every choice used: one blank entry
        {3, {"x", "y"}, 3, "|", 1},      // typing still possible
        {0, {"x"}, 1, "", 2},
        {2, {"x"}, 1, "", 0},
    };
    for (const Case& c : cases) {
        // The form comes first, then the choices as pairs of value and text. It is set before
        // show() so that the dialog finds the rule of this case.
        rules[REPEATED] = {c.form, {{"x", "x"}, {"y", "y"}}};
        Values stored = c.values;
        // The extra empty value adds a last row without a choice: {"x", "y"} gives three rows, and
        // row 3 is the empty one.
        stored.push_back("");
        ASSERT_TRUE(record().setData(REPEATED, stored));
        std::string list;
        // No case expects -1, so a driver that did not run would fail the check.
        long editable = -1;
        show([&](veltro::CommentDlg& shown) {
            clickCell(grid(shown), c.row, 1);
            list = grid(shown).GetComboList();
            editable = grid(shown).GetEditable();
        });
        EXPECT_EQ(list, c.list) << c.form << " row " << c.row;
        EXPECT_EQ(editable, c.editable) << c.form << " row " << c.row;
    }
}

// GetTextMatrix() gives the value kept in a cell and GetShownText() the name the user sees. The
// edit ends with the name in the editor, and the cell must still keep the value "02".
TEST_F(CommentDlgTest, aChosenEntryLeavesItsValueInTheCellNotItsText)
{
    rules[REPEATED] = {1, {{"01", "甲種"}, {"02", "乙種"}}};
    ASSERT_TRUE(record().setData(REPEATED, Values{"01", ""}));
    show([&](veltro::CommentDlg& shown) {
        CGrid& cells = grid(shown);
        // It shows by its choice's name from the start, as the input grid shows it.
        EXPECT_EQ(cells.GetShownText(1, 1), "甲種");
        clickCell(cells, 2, 1);
        EXPECT_EQ(cells.GetComboList(), "#01;甲種|#02;乙種|");
        cells.EditCell();
        // The grid's handlers are called directly, with row 2 and column 1: this one once the
        // editor is open, the after-edit one once Enter has ended the edit.
        shown.OnComboDropDownCommentGrid(2, 1);
        // The index counts from 0, so 1 is the second entry, "02".
        cells.SetComboIndex(1);
        cells.SetEditText("乙種");
        pressKey(QApplication::focusWidget(), Qt::Key_Return);
        shown.OnAfterEditCommentGrid(2, 1);
        EXPECT_EQ(cells.GetTextMatrix(2, 1), "02");
        EXPECT_EQ(cells.GetShownText(2, 1), "乙種");
    });
}

// Enter in a cell's editor ends the edit and makes the next row current (on the last row the
// edit ends in place); on the grid with no editor open Enter presses OK and Escape cancels.
TEST_F(CommentDlgTest, enterEndsAnEditOnTheGridAndThenPressesOkAsEscapeCancels)
{
    // `keys` are pressed on the grid after the edit has ended, and `current` is the row expected
    // before them. Editing row 1 moves to row 2, and a further Return there answers IDOK; row 3 is
    // the last, so it stays current.
    struct Case {
        long row;
        std::vector<Qt::Key> keys;
        INT_PTR result;
        long current;
    };
    const Case cases[] = {
        {1, {}, LEFT_OPEN, 2},
        {3, {}, LEFT_OPEN, 3},
        {1, {Qt::Key_Return}, IDOK, 2},
        {1, {Qt::Key_Escape}, IDCANCEL, 2},
    };
    for (const Case& c : cases) {
        long current = 0;
        EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                      CGrid& cells = grid(shown);
                      typeInto(cells, c.row, 1, "A1");
                      // Read before the extra keys, which may close the dialog.
                      current = cells.GetRow();
                      for (Qt::Key key : c.keys)
                          pressKey(tableOf(cells), key);
                  }),
                  c.result)
            << "row " << c.row << ", keys " << c.keys.size();
        EXPECT_EQ(current, c.current) << "row " << c.row;
        if (c.result == IDOK) {
            EXPECT_EQ(handedBack(), (Values{"A1", "b", "c"}));
        }
    }
}

TEST_F(CommentDlgTest, aRuleModuleThatRefusesTheListKeepsTheDialogOpenOnTheReportedRow)
{
    ::setenv("FIXTURE_REPEAT_REFUSE", "21", 1);
    // Forty values, "v0" to "v39", so that the refused row lies far enough down for the grid to
    // have to scroll to it.
    Values many;
    for (int i = 0; i < 40; ++i)
        many.push_back("v" + std::to_string(i));
    ASSERT_TRUE(record().setData(REPEATED, many));
    long current = 0;
    long top = 0;
    EXPECT_EQ(show([&](veltro::CommentDlg& shown) {
                  // The edit matters: an unchanged list would end as a cancel on OK.
                  typeInto(grid(shown), 1, 1, "A1");
                  clickButton(shown, IDOK);
                  current = grid(shown).GetRow();
                  top = grid(shown).GetTopRow();
              }),
              LEFT_OPEN);
    // The module reports index 21, counted from 0, which is grid row 22 with "v21". That row
    // becomes current and is scrolled to the top.
    EXPECT_EQ(current, 22);
    EXPECT_EQ(top, 22);
}

}  // namespace
