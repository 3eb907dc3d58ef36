// The schema (DTD) master dialog (24588, dialog 161) from the main window: it lists the editable
// schemas and their versions in use, shows a version's items, turns cell edits into master
// commands on a stack of its own (undo takes back one, Cancel all), moves a section's
// file-information mark (code 15) as one undo step, and saves the versions on OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/dialogs/schemamasterdlg.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::SchemaMasterOperator;
using veltro::SchemaMasterDlg;

// The grid column with the check boxes for the file-information mark.
constexpr long SPECIAL = 3;

using pelnatest::readFile;

// The text of a list box entry or a combo box entry.
std::vector<std::string> entries(CListBox& list)
{
    // A list box hands out its texts with GetText, while the combo box overload below needs
    // GetLBText; otherwise both work alike.
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        texts.push_back(static_cast<const char*>(text));
    }
    return texts;
}

std::vector<std::string> entries(CComboBox& combo)
{
    std::vector<std::string> texts;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        texts.push_back(static_cast<const char*>(text));
    }
    return texts;
}

// Reads what the control shows at this moment, so the values must be taken while the dialog is
// still open.
std::string textOf(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return static_cast<const char*>(text);
}

// Opens the dialog through the main window's command, drives its controls from inside the modal
// loop and then compares the masters in memory, the saved file and the command stacks. Values seen
// in the dialog are collected into locals of the test, since the dialog no longer exists when run
// returns.
class SchemaMasterDlgTest : public RegistrationFixture {
protected:
    // "報告書ファイル名" carries code 15 after its code 1: the section 2003 has a holder.
    void editMasters(const fs::path& user) override { addSpecialCode(user, "報告書ファイル名", 1, 15); }

    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this check the
        // lines below would work on a half-built fixture.
        if (HasFatalFailure())
            return;
        user = root / "data" / "PELNA" / std::to_string(PRODUCT);
        commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // Sends the command and returns its result. The driver calls drive once the modal dialog is
    // shown, and SendMessage comes back only after the dialog is closed, so drive has to end with
    // a button click or EndDialog.
    LRESULT run(const std::function<void(SchemaMasterDlg&)>& drive)
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (auto* dialog = dynamic_cast<SchemaMasterDlg*>(&shown))
                drive(*dialog);
        });
        return ::SendMessage(frameHandle, WM_USER, 24588, 0);
    }

    // Gives the Qt table behind the grid, for key presses that have to arrive at the widget
    // itself.
    static QTableWidget* table(SchemaMasterDlg& dialog)
    {
        return static_cast<QTableWidget*>(pelna::mfc::widgetOf(dialog.m_grid.m_hWnd));
    }

    // sendEvent delivers the key press at once and directly to the target, so the effect can be
    // checked on the next line without an event loop or keyboard focus.
    static void key(QWidget* target, int code, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }

    // Finds an item by the name in column 1, starting below the header row. It returns -1 when the
    // item is not shown. Rows are looked up again after an undo, because the grid may have been
    // filled anew.
    static long rowOf(SchemaMasterDlg& dialog, const std::string& item)
    {
        for (long row = 1; row < dialog.m_grid.GetRows(); ++row) {
            if (dialog.m_grid.GetTextMatrix(row, 1) == item)
                return row;
        }
        return -1;
    }

    // SetCurSel changes a selection without notifying the parent, so the change messages a user
    // would cause are sent by hand. The schema comes first, because its change handler fills the
    // list in which the version is then searched.
    static void selectVersion(SchemaMasterDlg& dialog, const std::string& schema, const std::string& version)
    {
        dialog.m_schemaCombo.SetCurSel(dialog.m_schemaCombo.FindStringExact(-1, schema.c_str()));
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(SchemaMasterDlg::IDC_SCHEMA, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(dialog.m_schemaCombo.GetSafeHwnd()));
        dialog.m_versionList.SetCurSel(dialog.m_versionList.FindStringExact(-1, version.c_str()));
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(SchemaMasterDlg::IDC_VERSIONS, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(dialog.m_versionList.GetSafeHwnd()));
    }

    // Types a text into a cell as the user does: the editor opens, takes the text and Return ends it.
    static void edit(SchemaMasterDlg& dialog, long row, long col, const std::string& text)
    {
        dialog.m_grid.Select(row, col);
        dialog.m_grid.EditCell();
        // The assertion ends this helper alone; the calling test runs on with the failure
        // recorded.
        ASSERT_NE(dialog.m_grid.GetEditWindow(), nullptr);
        dialog.m_grid.SetEditText(text);
        // Moving to another cell ends the edit.
        dialog.m_grid.Select(row, 0);
        EXPECT_EQ(dialog.m_grid.GetEditWindow(), nullptr);
    }

    // A press of the space bar on a box of column 3.
    static void toggle(SchemaMasterDlg& dialog, long row)
    {
        dialog.m_grid.Select(row, SPECIAL);
        // The key goes to the table widget, so the box changes by the grid's own handling and the
        // dialog hears of it as it would from a user.
        key(table(dialog), Qt::Key_Space, " ");
    }

    // The grid gives a checked box as the text "-1"; another text counts as unchecked.
    static bool checked(SchemaMasterDlg& dialog, long row)
    {
        return dialog.m_grid.GetTextMatrix(row, SPECIAL) == "-1";
    }

    // Asks the dialog's own command handling whether undo is possible. FALSE keeps the state from
    // being disabled merely because no handler exists.
    static bool undoEnabled(SchemaMasterDlg& dialog)
    {
        CCmdUI state;
        state.m_nID = SchemaMasterDlg::ID_EDIT_UNDO;
        state.DoUpdate(&dialog, FALSE);
        return state.enabled();
    }

    // Fetches the master the program itself works with, so edits made in the open dialog are
    // visible through it before anything is saved.
    static brisco::SchemaMaster* reportVersion(const std::string& version)
    {
        auto* schemas = brisco::CoreMain::getSchemaMasterManager(PRODUCT);
        return schemas->getSchema(2)->getSchemaVersion(version);
    }

    // Reads one value through a new operator on each call, so the result reflects the master's
    // present state and not data an earlier operator loaded.
    static std::string field(const std::string& version, const std::string& item, const char* name)
    {
        SchemaMasterOperator items(reportVersion(version), false);
        EXPECT_TRUE(items.initData());
        return items.getElement(item).getParam(name).toString();
    }

    // An item can hold several special codes; they are returned in stored order, including an
    // empty one.
    static std::vector<std::string> specials(const std::string& version, const std::string& item)
    {
        SchemaMasterOperator items(reportVersion(version), false);
        EXPECT_TRUE(items.initData());
        std::list<brisco::MasterItem> values;
        items.getElement(item).getParam(SchemaMasterOperator::SCM_SPECIAL, values);
        std::vector<std::string> texts;
        for (const brisco::MasterItem& value : values)
            texts.push_back(value.toString());
        return texts;
    }

    // setActiveStack returns the stack that was active before, so the active one is found by
    // putting a probe in its place for a moment. It must be put back before the function ends,
    // because the probe is a local object.
    veltro::CommandStack* activeStack()
    {
        veltro::CommandStack probe;
        veltro::CommandStack* active = commands->setActiveStack(&probe);
        commands->setActiveStack(active);
        return active;
    }

    fs::path user;
    veltro::CommandManager* commands = nullptr;
};

TEST_F(SchemaMasterDlgTest, itListsTheEditableSchemasTheirVersionsInUseAndAVersionsShownItems)
{
    std::vector<std::string> schemas;
    std::vector<std::string> versions;
    std::vector<std::string> details;
    std::vector<std::string> headers;
    std::vector<std::string> rows;
    std::vector<long> rowCounts;
    std::vector<std::string> lists;
    bool lockedRefused = false;
    bool holderChecked = false;
    bool otherUnchecked = false;
    // The driver only gathers values. Most are compared after the dialog has closed, and the
    // command itself must return 1 although the dialog is ended with cancel.
    EXPECT_EQ(run([&](SchemaMasterDlg& dialog) {
                  schemas = entries(dialog.m_schemaCombo);
                  selectVersion(dialog, "REPORT", "1.0");
                  versions = entries(dialog.m_versionList);
                  for (int id : {SchemaMasterDlg::IDC_XML_NAME, SchemaMasterDlg::IDC_DTD_NAME, SchemaMasterDlg::IDC_VERSION,
                                 SchemaMasterDlg::IDC_DATE, SchemaMasterDlg::IDC_COMMENT})
                      details.push_back(textOf(dialog, id));
                  CGrid& grid = dialog.m_grid;
                  for (long col = 0; col < grid.GetCols(); ++col)
                      headers.push_back(grid.GetTextMatrix(0, col));
                  for (long row = 1; row < grid.GetRows(); ++row)
                      rows.push_back(grid.GetTextMatrix(row, 0) + "/" + grid.GetTextMatrix(row, 1) + "/" +
                                     grid.GetTextMatrix(row, 2) + "/" + grid.GetTextMatrix(row, 5));
                  lists = {grid.GetColComboList(2), grid.GetColComboList(5)};
                  holderChecked = checked(dialog, rowOf(dialog, "報告書ファイル名"));
                  otherUnchecked = !checked(dialog, rowOf(dialog, "報告書名"));
                  // The items of the first entry's section keep their boxes.
                  const long locked = rowOf(dialog, "適用要領基準");
                  // A box in this section stays unchecked after the space bar, and the dialog's
                  // stack stays empty, so the refused press left no step to undo.
                  toggle(dialog, locked);
                  lockedRefused = !checked(dialog, locked) && !undoEnabled(dialog);
                  // Another version: no stale rows are left from the longer one.
                  rowCounts.push_back(grid.GetRows());
                  // The versions are visited from five items to six and then to four; the last
                  // change is the one that could leave old rows behind.
                  selectVersion(dialog, "REPORT", "3.0");
                  rowCounts.push_back(grid.GetRows());
                  selectVersion(dialog, "REPORT", "2.0");
                  rowCounts.push_back(grid.GetRows());
                  // Adds 1 when the last row has an item name and 0 when it is blank, which makes
                  // a leftover empty row visible in the same comparison.
                  rowCounts.push_back(std::string(grid.GetTextMatrix(grid.GetRows() - 1, 1)).empty() ? 0 : 1);
                  dialog.EndDialog(IDCANCEL);
              }),
              1);
    EXPECT_EQ(schemas, (std::vector<std::string>{"INDEX", "REPORT", "DRAWING", "PHOTO", "SURVEY", "BORING", "CPIC", "GTST", "KITEN", "SUIJUN", "CHIKEI", "ROSEN", "KASEN", "YOUCHI", "TISEKI"}));
    EXPECT_FALSE(versions.empty());
    EXPECT_EQ(versions, (std::vector<std::string>{"1.0", "1.1", "2.0", "3.0"}));
    EXPECT_EQ(details, (std::vector<std::string>{"REPORT.XML", "REP01.DTD", "1.0", "2026-12-17",
                                                 "報告書管理ファイル REPORT.XML 1.0"}));
    EXPECT_EQ(headers, (std::vector<std::string>{"カテゴリー", "項目名", "入力必須項目", "ファイルに関する情報", "初期値",
                                                 "データ表現", "データ長", "記入例"}));
    // Items without a representation or of item type 2 are not shown; the numbers show as texts.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "基礎情報/適用要領基準/必須入力/全角(英数字は半角)",
                        "報告書ファイル情報/報告書名/必須入力/全角(英数字は半角)",
                        "報告書ファイル情報/報告書副題/任意入力/全角(英数字は半角)",
                        "報告書ファイル情報/報告書ファイル名/必須入力/半角英数大文字",
                        "報告書オリジナルファイル情報/報告書オリジナルファイル名/必須入力/半角英数大文字"}));
    // An entry of the column's list has the form "#number;text": the number is what the master
    // stores and the text is what the cell shows.
    EXPECT_EQ(lists[0], "#0;任意入力|#1;必須入力|#2;条件付入力");
    EXPECT_TRUE(holderChecked);
    EXPECT_TRUE(otherUnchecked);
    EXPECT_TRUE(lockedRefused);
    // 1.0 shows five items, 3.0 six and 2.0 four: the header row and one row each, none left over.
    EXPECT_EQ(rowCounts, (std::vector<long>{6, 7, 5, 1}));
}

TEST_F(SchemaMasterDlgTest, cellEditsAreMasterCommandsThatUndoOneByOneAndCancelTakesAllBack)
{
    // The file's content before the dialog opens, to prove at the end that cancel wrote nothing.
    const std::string before = readFile(user / "schema/REPORT/V100/SCHEMAMST.XML");
    std::vector<std::string> seen;
    EXPECT_EQ(run([&](SchemaMasterDlg& dialog) {
                  selectVersion(dialog, "REPORT", "1.0");
                  EXPECT_FALSE(undoEnabled(dialog));
                  const long row = rowOf(dialog, "報告書副題");
                  // Three edits in one row make three steps on the dialog's stack: initial value,
                  // data length and required state.
                  edit(dialog, row, 4, "副題なし");
                  edit(dialog, row, 6, "40");
                  // A picked list entry stores its number.
                  edit(dialog, row, 2, "条件付入力");
                  // The values are read from the master while the dialog is open, because each
                  // edit takes effect there immediately. "条件付入力" is stored as 2.
                  seen.push_back(field("1.0", "報告書副題", SchemaMasterOperator::SCM_DEFAULT) + "," +
                                 field("1.0", "報告書副題", SchemaMasterOperator::SCM_DATALENGTH) + "," +
                                 field("1.0", "報告書副題", SchemaMasterOperator::SCM_REQUIRED));
                  EXPECT_TRUE(undoEnabled(dialog));
                  // The undo command takes back the last edit only, and the grid shows it.
                  dialog.SendMessage(WM_COMMAND, SchemaMasterDlg::ID_EDIT_UNDO, 0);
                  // The required state is back at 0 and its cell shows "任意入力" again, while the two
                  // earlier edits, "副題なし" and 40, remain.
                  seen.push_back(field("1.0", "報告書副題", SchemaMasterOperator::SCM_DEFAULT) + "," +
                                 field("1.0", "報告書副題", SchemaMasterOperator::SCM_DATALENGTH) + "," +
                                 field("1.0", "報告書副題", SchemaMasterOperator::SCM_REQUIRED) + "," +
                                 dialog.m_grid.GetTextMatrix(rowOf(dialog, "報告書副題"), 2));
                  // Delete in column 4 empties the cell as an edit; elsewhere it changes nothing.
                  MSG message{};
                  // The key message is given to PreTranslateMessage directly, where the dialog
                  // looks for Delete before the grid would get it.
                  message.message = WM_KEYDOWN;
                  message.wParam = VK_DELETE;
                  // First with the data length selected, where 40 must survive, then with column
                  // 4, where the initial value becomes empty.
                  dialog.m_grid.Select(row, 6);
                  dialog.PreTranslateMessage(&message);
                  dialog.m_grid.Select(row, 4);
                  dialog.PreTranslateMessage(&message);
                  seen.push_back(field("1.0", "報告書副題", SchemaMasterOperator::SCM_DEFAULT) + "," +
                                 field("1.0", "報告書副題", SchemaMasterOperator::SCM_DATALENGTH) + "," +
                                 dialog.m_grid.GetTextMatrix(row, 4));
                  // Clicking the button runs the dialog's own cancel handling, which takes the
                  // edits back.
                  dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
              }),
              1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "副題なし,40,2");
    EXPECT_EQ(seen[1], "副題なし,40,0,任意入力");
    EXPECT_EQ(seen[2], ",40,");
    // Cancel undid every edit, last first; nothing was written.
    EXPECT_EQ(field("1.0", "報告書副題", SchemaMasterOperator::SCM_DEFAULT), "");
    // 127 is the length from the master file, so the undo brought back the original value and not
    // an empty one.
    EXPECT_EQ(field("1.0", "報告書副題", SchemaMasterOperator::SCM_DATALENGTH), "127");
    EXPECT_EQ(field("1.0", "報告書副題", SchemaMasterOperator::SCM_REQUIRED), "0");
    EXPECT_EQ(readFile(user / "schema/REPORT/V100/SCHEMAMST.XML"), before);
    // The main window's stack is active again and holds nothing of the dialog's.
    EXPECT_TRUE(activeStack()->empty());
}

TEST_F(SchemaMasterDlgTest, theFileInformationMarkMovesWithinItsSectionAsOneUndoStepAndOkSavesIt)
{
    std::vector<std::string> seen;
    // Records the message boxes that come up, so the test can show that neither moving the mark
    // nor saving asked or warned about anything.
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(run([&](SchemaMasterDlg& dialog) {
                  selectVersion(dialog, "REPORT", "1.0");
                  const long holder = rowOf(dialog, "報告書ファイル名");
                  const long title = rowOf(dialog, "報告書名");
                  // Clearing the holder's box checks it again and sends nothing.
                  toggle(dialog, holder);
                  // Expected is "kept no undo": a section keeps its mark until another item takes
                  // it, so clearing the holder's own box has no effect.
                  seen.push_back(std::string(checked(dialog, holder) ? "kept" : "cleared") +
                                 (undoEnabled(dialog) ? " undo" : " no undo"));
                  // Another item of the section receives the mark; the old holder loses it.
                  toggle(dialog, title);
                  // The title is written first and the old holder second, so "10" means that the
                  // mark has moved and the "01" after the undo that it is back.
                  seen.push_back(std::to_string(checked(dialog, title)) + std::to_string(checked(dialog, holder)));
                  EXPECT_TRUE(undoEnabled(dialog));
                  // One undo takes back both halves of the move.
                  dialog.SendMessage(WM_COMMAND, SchemaMasterDlg::ID_EDIT_UNDO, 0);
                  seen.push_back(std::to_string(checked(dialog, rowOf(dialog, "報告書名"))) +
                                 std::to_string(checked(dialog, rowOf(dialog, "報告書ファイル名"))));
                  // The stack is empty after a single undo, which shows that adding the mark here
                  // and removing it there were one step.
                  EXPECT_FALSE(undoEnabled(dialog));
                  // This move is kept. The mark goes from the file name to the subtitle, which is
                  // why the saved state below has 15 at the subtitle and no longer at the file
                  // name.
                  toggle(dialog, rowOf(dialog, "報告書副題"));
                  // A section without a holder: the first mark removes none.
                  toggle(dialog, rowOf(dialog, "報告書オリジナルファイル名"));
                  // A picture of the dialog is saved only when the variable names a directory; the
                  // checks do not depend on it.
                  if (const char* dir = std::getenv("PELNA_SHOT_DIR")) {
                      QWidget* window = pelna::mfc::widgetOf(dialog.m_hWnd);
                      // The new size takes effect in the layout only when events are processed, so
                      // that happens before the picture is taken.
                      window->resize(900, 560);
                      QCoreApplication::processEvents();
                      window->grab().save(QString::fromUtf8(dir) + "/dialog161.png");
                  }
                  // OK closes the dialog through its own handler, which keeps the edits and writes
                  // the version.
                  dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
              }),
              1);
    EXPECT_EQ(seen, (std::vector<std::string>{"kept no undo", "10", "01"}));
    // The file name item loses 15 alone; its code 1 stays.
    EXPECT_EQ(specials("1.0", "報告書ファイル名"), (std::vector<std::string>{"1"}));
    // The empty value an item had keeps its place beside the code.
    EXPECT_EQ(specials("1.0", "報告書副題"), (std::vector<std::string>{"", "15"}));
    EXPECT_EQ(specials("1.0", "報告書名"), (std::vector<std::string>{""}));
    // This section had no holder, so 15 was appended behind the existing code 1 and no other item
    // changed.
    EXPECT_EQ(specials("1.0", "報告書オリジナルファイル名"), (std::vector<std::string>{"1", "15"}));
    EXPECT_TRUE(boxes.shown().empty());
    // OK saved the version's file; the notification of 24588 reached the subjects.
    const std::string saved = readFile(user / "schema/REPORT/V100/SCHEMAMST.XML");
    EXPECT_NE(saved.find("<項目名>報告書副題</項目名>"), std::string::npos);
    // The ids are looked for without regard to their order or to others in between.
    EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 24588u), seenIds.end());
    EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 32843u), seenIds.end());
    // The dialog's stack went with it: undo in the main window has nothing of the dialog's.
    EXPECT_TRUE(activeStack()->empty());
}

// The grid's report (32841) as the dialog sends it: one undo step on the active stack holding the
// append before the remove, also when neither applies.
TEST_F(SchemaMasterDlgTest, aGridReportIsOneUndoStepOfAnAppendAndARemove)
{
    brisco::SchemaMaster* version = reportVersion("1.0");
    SchemaMasterOperator items(version, false);
    ASSERT_TRUE(items.initData());
    // Sends one report with the indexes of the item that receives the mark and of the one that
    // loses it. The bag is local, which works because SendMessage returns only after the report
    // has been handled.
    auto report = [&](int added, int removed) {
        veltro::CommandParameter bag({PRODUCT, 32841, 1});
        bag.setParameter("MasterID", new unsigned(1), nullptr);
        bag.setParameter("MasterIndex_Add", new int(added), nullptr);
        bag.setParameter("MasterIndex_Del", new int(removed), nullptr);
        bag.setParameter("ElementName", new std::string(SchemaMasterOperator::SCM_SPECIAL), nullptr);
        bag.setParameter("ScetionType", new unsigned(version->getParent()->getShemaType()), nullptr);
        bag.setParameter("SchemaVersion", new std::string("1.0"), nullptr);
        // The master is converted to the base type named by the key, so a reader that fetches an
        // IMaster gets a pointer of exactly that type. It is not a copy; the version stays with
        // its manager.
        bag.setParameter("IMaster", static_cast<brisco::IMaster*>(version), nullptr);
        return ::SendMessage(frameHandle, WM_USER, 32841, reinterpret_cast<LPARAM>(&bag));
    };
    // The report names items by their index in the operator's data, so the names are translated
    // first.
    const int title = static_cast<int>(items.getIndexByData(items.getElement("報告書名")));
    const int holder = static_cast<int>(items.getIndexByData(items.getElement("報告書ファイル名")));
    // Sizes are compared with this starting value, so the test does not depend on the stack being
    // empty at the start.
    const std::size_t before = activeStack()->undoSide().size();
    EXPECT_EQ(report(title, holder), 1);
    EXPECT_EQ(activeStack()->undoSide().size(), before + 1);
    EXPECT_EQ(specials("1.0", "報告書名"), (std::vector<std::string>{"", "15"}));
    EXPECT_EQ(specials("1.0", "報告書ファイル名"), (std::vector<std::string>{"1"}));
    // An index of -1 names no item, so neither half changes anything, yet the report still
    // succeeds and adds a step.
    EXPECT_EQ(report(-1, -1), 1);
    EXPECT_EQ(activeStack()->undoSide().size(), before + 2);
    // The first undo takes back the report without effect and the second the real one, so two
    // calls are needed to restore both items.
    EXPECT_TRUE(commands->undo());
    EXPECT_TRUE(commands->undo());
    EXPECT_EQ(specials("1.0", "報告書名"), (std::vector<std::string>{""}));
    EXPECT_EQ(specials("1.0", "報告書ファイル名"), (std::vector<std::string>{"1", "15"}));
}

// 24588 is always enabled; closing the dialog without a shown project leaves it unmodified.
TEST_F(SchemaMasterDlgTest, theCommandIsAlwaysEnabledAndWithoutAShownProjectClearsTheModifiedMark)
{
    // A minimal observer whose mere presence makes the window manager report a shown project.
    struct StandInTree : veltro::Observer {
        bool update(veltro::CommandParameter*) override { return true; }
        unsigned getType() override { return 1; }
    } tree;
    auto* controllers = brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(PRODUCT, veltro::CommandUtils::MANAGER_ID);
    std::vector<bool> modified;
    // The first round runs without a project tree and the second with one; everything else is the
    // same.
    for (veltro::Observer* shown : {static_cast<veltro::Observer*>(nullptr), static_cast<veltro::Observer*>(&tree)}) {
        windows->tree = shown;
        CCmdUI state;
        state.m_nID = 24588;
        controllers->OnCmdMsg(24588, -1, &state, nullptr);
        EXPECT_TRUE(state.enabled());
        // The mark is set before each run, so a false afterwards can only come from the command.
        utils->modified(true);
        run([](SchemaMasterDlg& dialog) { dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
        modified.push_back(utils->modified());
    }
    // The tree observer is a local object, so the window manager must let go of it before the test
    // ends.
    windows->tree = nullptr;
    // Without a tree the mark was cleared; with one it stayed as it had been set.
    EXPECT_EQ(modified, (std::vector<bool>{false, true}));
}

}  // namespace
