// The settings dialogs from the main window: the environment dialog (24587)
// checks its media sizes and writes the environment master on OK only; the
// application-master dialog (24589) records its edits on a stack of its own,
// which a cancel undoes, and saves both masters on OK.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/dialogs/appmasterdlg.h"
#include "framework/dialogs/environmentdlg.h"
#include "framework/kernel/commandmanager.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::CommonMasterOperator;

using pelnatest::readFile;

// Finds a control by id as the class the test expects. The reference is to the dialog's own
// object, so it must not be used after the dialog has ended.
template <typename T>
T& control(CDialog& dialog, int id)
{
    // dynamic_cast gives null for a null pointer as well as for another class, so an absent
    // control and one of the wrong kind both end in the exception that names the id.
    auto* found = dynamic_cast<T*>(dialog.GetDlgItem(id));
    if (!found)
        throw std::runtime_error("no control " + std::to_string(id));
    return *found;
}

// SendMessage returns when the click has been handled, so its effects, message boxes included, can
// be checked on the next line. The id must belong to a control of the dialog.
void click(CDialog& dialog, int id)
{
    dialog.GetDlgItem(id)->SendMessage(BM_CLICK);
}

// Starts the dialogs through the main window's commands and reads what they leave behind in two
// places: the masters in memory, through master and environment, and the XML files under user.
class SettingsDlgTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it is asked for here
        // before the root folder and the managers are used.
        if (HasFatalFailure())
            return;
        user = root / "data" / "PELNA" / std::to_string(PRODUCT);
        stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // Sends the command to the main frame, as its menu would, and comes back when the dialog has
    // ended. The result does not tell OK from Cancel: the environment dialog gives 1 for both, so
    // the tests look at the masters and files instead.
    LRESULT run(unsigned command, const std::function<void(CDialog&)>& drive)
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { drive(shown); });
        return ::SendMessage(frameHandle, WM_USER, command, 0);
    }

    // Gives the product's master of that type as the manager holds it, so a change shows here
    // whether or not it was saved to a file.
    static brisco::IMaster* master(unsigned type)
    {
        return brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, type});
    }

    // Collects one column of the entries under a target, in master order. Calls for the same
    // target with different columns give lists that match by index: in the media sizes "CD-R
    // 700MB" goes with "700".
    static std::vector<std::string> environment(const char* target, const char* column)
    {
        CommonMasterOperator entries(master(brisco::MT_CODE), false);
        EXPECT_TRUE(entries.initData());
        std::vector<brisco::MasterData> found;
        entries.getData(found, target, "");
        std::vector<std::string> values;
        for (const brisco::MasterData& entry : found)
            values.push_back(entry.getParam(column).toString());
        return values;
    }

    // Ends a label edit of the media size list as the list reports it.
    static void endLabelEdit(CDialog& dialog, int row, const char* text)
    {
        auto& list = control<CListCtrl>(dialog, veltro::EnvironmentDlg::IDC_MEDIA_SIZES);
        // Filled in as a list control would for its parent, with handle, id and code, so the
        // dialog treats it as the end of a real edit.
        NMLVDISPINFO info{};
        info.hdr.hwndFrom = list.GetSafeHwnd();
        info.hdr.idFrom = veltro::EnvironmentDlg::IDC_MEDIA_SIZES;
        info.hdr.code = LVN_ENDLABELEDIT;
        info.item.iItem = row;
        // pszText is a pointer to writable characters, so the text is copied into a string that
        // lives until the message has been handled.
        std::string edited = text;
        info.item.pszText = edited.data();
        // The notification goes to the dialog and not to the list. It is then the dialog that
        // takes the text into the row or refuses it.
        dialog.SendMessage(WM_NOTIFY, veltro::EnvironmentDlg::IDC_MEDIA_SIZES, reinterpret_cast<LPARAM>(&info));
    }

    fs::path user;
    // The main window's undo stack, borrowed from its manager; the fixture doesn't free it.
    veltro::CommandManager* stack = nullptr;
};

TEST_F(SettingsDlgTest, theEnvironmentDialogRefusesBadMediaSizesAndWritesOnlyOnOk)
{
    // The whole file is kept for comparison, so that any write that changes it shows, not only one
    // to the media sizes.
    const std::string before = readFile(user / "CODEMASTER.XML");
    pelna::ScriptedMessageBox boxes;
    // Cleared so that the id found at the end comes from this run and not from an earlier command.
    seenIds.clear();
    std::vector<std::string> rows;
    EXPECT_EQ(run(24587,
                  [&](CDialog& dialog) {
                      auto& list = control<CListCtrl>(dialog, veltro::EnvironmentDlg::IDC_MEDIA_SIZES);
                      for (int i = 0; i < list.GetItemCount(); ++i)
                          rows.push_back(static_cast<const char*>(list.GetItemText(i, 0)));
                      click(dialog, veltro::EnvironmentDlg::IDC_MEDIA_ADD);
                      // The new row goes to the end of the three delivered sizes, so this is row
                      // 3.
                      const int added = list.GetItemCount() - 1;
                      // The first four texts are refused in turn: 229 is under the lower limit of
                      // 230, 0650 has a leading zero, 65 0 has a space, and 5000 is over the upper
                      // limit of 4480. Only 800 is accepted, and the row shows it.
                      for (const char* text : {"229", "0650", "65 0", "5000", "800"})
                          endLabelEdit(dialog, added, text);
                      // The fixed size can be neither deleted nor edited.
                      list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                      click(dialog, veltro::EnvironmentDlg::IDC_MEDIA_DELETE);
                      endLabelEdit(dialog, 0, "999");
                      rows.push_back(static_cast<const char*>(list.GetItemText(0, 0)));
                      rows.push_back(std::to_string(list.GetItemCount()));
                      rows.push_back(static_cast<const char*>(list.GetItemText(added, 0)));
                      click(dialog, veltro::EnvironmentDlg::IDC_CANCEL);
                  }),
              1);
    // The three delivered sizes come first, followed by what was read after the edits: row 0 still
    // unchanged, four rows in all, and the accepted 800 in the new one.
    EXPECT_EQ(rows, (std::vector<std::string>{"CD-R 650MB", "CD-R 700MB", "DVD-R 4.7GB", "CD-R 650MB", "4", "800"}));
    std::vector<std::string> texts;
    for (const auto& box : boxes.shown())
        texts.push_back(box.text);

    // Four boxes for four refused texts. The attempts to delete and edit the fixed size are turned
    // down without a message.
    EXPECT_EQ(texts, (std::vector<std::string>{"230MB以上を入力して下さい。", "数値のみを入力して下さい。",
                                               "数値のみを入力して下さい。", "4480MB以下で入力して下さい。"}));
    EXPECT_EQ(readFile(user / "CODEMASTER.XML"), before);
    EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 24587u), seenIds.end());
}

TEST_F(SettingsDlgTest, theEnvironmentDialogNeedsACheckedSizeAndOnOkSavesTheSizesAndTheirChoice)
{
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(run(24587,
                  [&](CDialog& dialog) {
                      auto& list = control<CListCtrl>(dialog, veltro::EnvironmentDlg::IDC_MEDIA_SIZES);
                      // With every box cleared, OK must show a message and leave the dialog open,
                      // which the steps after it depend on.
                      for (int i = 0; i < list.GetItemCount(); ++i)
                          list.SetCheck(i, FALSE);
                      click(dialog, veltro::EnvironmentDlg::IDC_OK);
                      // The assertion returns from the callback only, so the test itself would go
                      // on to its checks after run.
                      ASSERT_EQ(boxes.shown().size(), 1u);
                      EXPECT_EQ(boxes.shown()[0].text, "メディアサイズを選択してください。");
                      click(dialog, veltro::EnvironmentDlg::IDC_MEDIA_ADD);
                      endLabelEdit(dialog, list.GetItemCount() - 1, "800");
                      list.SetCheck(2, TRUE);
                      // Checking row 1 must take the check from row 2, since one size at a time
                      // can be the chosen one.
                      list.SetCheck(1, TRUE);
                      EXPECT_FALSE(list.GetCheck(2));
                      // Row 2 is the DVD-R size. Once it is deleted, the added 800 moves up into
                      // its place.
                      list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
                      click(dialog, veltro::EnvironmentDlg::IDC_MEDIA_DELETE);
                      click(dialog, veltro::EnvironmentDlg::IDC_OK);
                  }),
              1);
    EXPECT_EQ(environment("メディアサイズ", CommonMasterOperator::PRT_DISP),
              (std::vector<std::string>{"CD-R 650MB", "CD-R 700MB", "800"}));
    // The checked size carries "default" in its condition column. The other entries, the new one
    // among them, have an empty condition.
    EXPECT_EQ(environment("メディアサイズ", CommonMasterOperator::PRT_CONDITION),
              (std::vector<std::string>{"", "default", ""}));
    // A delivered size has a number of its own beside the text shown, 650 for "CD-R 650MB"; a
    // typed size uses its number for both.
    EXPECT_EQ(environment("メディアサイズ", CommonMasterOperator::PRT_DATA),
              (std::vector<std::string>{"650", "700", "800"}));
    EXPECT_NE(readFile(user / "CODEMASTER.XML").find("<表示>800</表示>"), std::string::npos);
}

// The sizes show whole beside their check boxes: the list's one column makes room for its
// longest text, and for a size the user types.
TEST_F(SettingsDlgTest, theEnvironmentDialogShowsEverySizeWholeBesideItsCheckBox)
{
    pelna::ScriptedMessageBox boxes;
    std::vector<std::string> cut;
    int width = 0;
    run(24587, [&](CDialog& dialog) {
        auto& list = control<CListCtrl>(dialog, veltro::EnvironmentDlg::IDC_MEDIA_SIZES);
        QWidget* shown = pelna::mfc::widgetOf(list.GetSafeHwnd());
        ASSERT_NE(shown, nullptr);
        click(dialog, veltro::EnvironmentDlg::IDC_MEDIA_ADD);
        // A four-digit size within the limits is added, so the check covers a typed row as well as
        // the delivered ones.
        endLabelEdit(dialog, list.GetItemCount() - 1, "4000");
        // The width of the check box is asked from the widget's style, since it depends on the
        // platform and theme.
        const int box = shown->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, shown);
        width = list.GetColumnWidth(0);
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const std::string text = static_cast<const char*>(list.GetItemText(i, 0));
            // A row counts as cut when the column is no wider than its text and the box together.
            // The texts are gathered so that a failure names the rows concerned.
            if (width <= shown->fontMetrics().horizontalAdvance(QString::fromStdString(text)) + box)
                cut.push_back(text);
        }
        // The picture is saved only if the environment variable is set, and no check depends on
        // it.
        if (const char* dir = std::getenv("PELNA_SHOT_DIR"))
            pelna::mfc::widgetOf(dialog.GetSafeHwnd())->grab().save(QString::fromUtf8(dir) + "/environmentdlg.png");
        click(dialog, veltro::EnvironmentDlg::IDC_CANCEL);
    });
    EXPECT_EQ(cut, std::vector<std::string>{}) << "column width " << width;
    EXPECT_GT(width, 80) << "\"DVD-R 4.7GB\" and a check box need more than the list's given width";
}

TEST_F(SettingsDlgTest, enterInTheCharacterCodeBoxEndsTheEnvironmentDialogWithOkAndWritesNothingOfIt)
{
    pelna::ScriptedMessageBox boxes;
    int added = 0;
    // OK has the receiver save the master; a cancel would leave the file alone.
    const fs::path codes = user / "CODEMASTER.XML";
    // The file's time is put back by an hour, so a save shows as a later time even where file
    // times are coarse. Comparing the content would not do, since the saved master may hold the
    // same data.
    const auto old = fs::last_write_time(codes) - std::chrono::hours(1);
    fs::last_write_time(codes, old);
    EXPECT_EQ(run(24587,
                  [&](CDialog& dialog) {
                      auto& list = control<CListCtrl>(dialog, veltro::EnvironmentDlg::IDC_MEDIA_SIZES);
                      click(dialog, veltro::EnvironmentDlg::IDC_MEDIA_ADD);
                      added = list.GetItemCount() - 1;
                      endLabelEdit(dialog, added, "800");
                      QWidget* combo = pelna::mfc::widgetOf(
                          dialog.GetDlgItem(veltro::EnvironmentDlg::IDC_CHARACTER_CODE)->GetSafeHwnd());
                      ASSERT_NE(combo, nullptr);
                      // The key goes to the combo box itself, as if it had the focus. No button is
                      // clicked in this test.
                      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                      QCoreApplication::sendEvent(combo, &enter);
                  }),
              1);
    EXPECT_GT(added, 0);
    // The later time shows that the master was saved, so Enter ended the dialog as OK does.
    EXPECT_GT(fs::last_write_time(codes), old);
    EXPECT_TRUE(boxes.shown().empty());
    // The accepted 800 is in neither the master nor the file. A click on the OK button does store
    // it, so the two ways to end the dialog differ here.
    EXPECT_EQ(environment("メディアサイズ", CommonMasterOperator::PRT_DISP),
              (std::vector<std::string>{"CD-R 650MB", "CD-R 700MB", "DVD-R 4.7GB"}));
    EXPECT_EQ(readFile(user / "CODEMASTER.XML").find("<表示>800</表示>"), std::string::npos);
}

// Adds a type master for the dialog's tree, and readers for the extension and application masters
// that the dialog edits.
class AppMasterDlgTest : public SettingsDlgTest {
protected:
    // The delivery root's own type is listed, as a project's guideline choice lists it.
    void SetUp() override
    {
        SettingsDlgTest::SetUp();
        if (HasFatalFailure())
            return;
        // The type master is built before any dialog runs, because the tests look up their folder
        // type in the tree shown there.
        brisco::PelnaTypeMasterInitializer initializer(PRODUCT);
        ASSERT_TRUE(initializer.initData({{0, "DEFAULT"}, {1001, "NONE"}, {REPORT_FOLDER, "DEF_2001_8"}}));
        ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    }

    // Searches from the given item through its later siblings, looking into the children of each
    // before going on to the next. A null start, as for an item without children, gives null,
    // which also ends the recursion.
    static HTREEITEM itemOf(CTreeCtrl& tree, HTREEITEM from, DWORD_PTR data)
    {
        for (HTREEITEM item = from; item; item = tree.GetNextSiblingItem(item)) {
            if (tree.GetItemData(item) == data)
                return item;
            if (HTREEITEM found = itemOf(tree, tree.GetChildItem(item), data))
                return found;
        }
        return nullptr;
    }

    // Lists the extensions allowed in a folder type, each followed by a semicolon: a single DOC
    // gives "DOC;", and none gives an empty string.
    static std::string extensionsOf(unsigned pelnaId)
    {
        brisco::ExtMasterOperator entries(master(brisco::MT_EXTENSION), false);
        EXPECT_TRUE(entries.initData());
        std::list<brisco::MasterItem> items;
        entries.getExtList(pelnaId, items);
        std::string joined;
        for (const auto& item : items)
            joined += item.toString() + ";";
        return joined;
    }

    // Gives one row as extension=application. The index counts from 1, so with a single entry 1
    // gives that entry and 2 gives "-".
    static std::string applicationOf(unsigned index)
    {
        brisco::AppMasterOperator entries(master(brisco::MT_APPLICATION), false);
        EXPECT_TRUE(entries.initData());
        if (index > entries.getCount())
            return "-";
        const brisco::MasterData entry = entries.indexOf(index);
        return entry.getParam(brisco::AppMasterOperator::APP_EXT).toString() + "=" +
               entry.getParam(brisco::AppMasterOperator::APP_NAME).toString();
    }

    // Registers "doc" as a new row, renames its application and allows it in
    // the ORG folder type; then `finish` ends the dialog.
    void editAndEnd(int finish, std::vector<int> answers)
    {
        // The scripted boxes must exist for as long as the dialog runs, since registering a row
        // asks for a confirmation.
        pelna::ScriptedMessageBox boxes(std::move(answers));
        run(24589, [&](CDialog& dialog) {
            auto& list = control<CListCtrl>(dialog, veltro::AppMasterDlg::IDC_LIST);
            auto& tree = control<CTreeCtrl>(dialog, veltro::AppMasterDlg::IDC_TREE);
            // A fresh list has just the row for new entries. It stays last, so the registered row
            // is found at 0 with its extension in capitals.
            ASSERT_EQ(list.GetItemCount(), 1);
            EXPECT_EQ(std::string(list.GetItemText(0, 0)), "<新規作成>");
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_EXTENSION)->SetWindowText("doc");
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_APPLICATION)->SetWindowText("Writer");
            click(dialog, veltro::AppMasterDlg::IDC_REGISTER);
            ASSERT_EQ(list.GetItemCount(), 2);
            EXPECT_EQ(std::string(list.GetItemText(0, 0)), "DOC");

            // The selection moves from the row for new entries to DOC, so the second registration
            // changes that row and does not add another.
            list.SetItemState(1, 0, LVIS_SELECTED);
            list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_APPLICATION)->SetWindowText("Editor");
            click(dialog, veltro::AppMasterDlg::IDC_REGISTER);
            EXPECT_EQ(std::string(list.GetItemText(0, 1)), "Editor");

            HTREEITEM folder = itemOf(tree, tree.GetRootItem(), ORG_FOLDER);
            ASSERT_NE(folder, nullptr);
            tree.SelectItem(folder);
            // Adding takes the extension from the selected list row and the folder type from the
            // selected tree item, so both are selected before the click.
            list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            click(dialog, veltro::AppMasterDlg::IDC_ADD);
            ASSERT_NE(tree.GetChildItem(folder), nullptr);
            EXPECT_EQ(std::string(tree.GetItemText(tree.GetChildItem(folder))), "DOC");
            click(dialog, finish);
        });
    }
};

TEST_F(AppMasterDlgTest, cancelUndoesTheRecordedEditsSavesNothingAndGivesTheMainStackBack)
{
    const std::string applications = readFile(user / "APPMASTER.XML");
    const std::string extensions = readFile(user / "EXTMASTER.XML");
    const unsigned undoBefore = stack->getUndoListCount();
    editAndEnd(IDCANCEL, {IDOK, IDOK});
    // Adding DOC to the folder type was a recorded command, so the cancel takes it back in memory
    // too.
    EXPECT_EQ(extensionsOf(ORG_FOLDER), "");
    // A row registered as new is no command: it stays in the master in memory.
    EXPECT_EQ(applicationOf(1), "DOC=Writer");
    // Neither file may change, although the registered row is still in the application master in
    // memory.
    EXPECT_EQ(readFile(user / "APPMASTER.XML"), applications);
    EXPECT_EQ(readFile(user / "EXTMASTER.XML"), extensions);
    EXPECT_EQ(stack->getUndoListCount(), undoBefore);
    // The main stack has nothing to undo, so no command of the dialog has ended up on it.
    EXPECT_FALSE(stack->undo());
}

TEST_F(AppMasterDlgTest, okSavesBothMastersAndTheMainUndoDoesNotSeeTheDialogsCommands)
{
    const unsigned undoBefore = stack->getUndoListCount();
    editAndEnd(IDOK, {IDOK, IDOK});
    // The same edits as in the cancel case, now kept: DOC stays allowed and the new application
    // name replaces Writer.
    EXPECT_EQ(extensionsOf(ORG_FOLDER), "DOC;");
    EXPECT_EQ(applicationOf(1), "DOC=Editor");
    EXPECT_NE(readFile(user / "APPMASTER.XML").find("<appname>Editor</appname>"), std::string::npos);
    EXPECT_NE(readFile(user / "EXTMASTER.XML").find("<EX>DOC</EX>"), std::string::npos);
    // The dialog's commands stay on its own stack, so the count is the same even though the edits
    // were kept.
    EXPECT_EQ(stack->getUndoListCount(), undoBefore);
}

TEST_F(AppMasterDlgTest, aNewExtensionIsCheckedForItsLengthsAndForAnExistingOneInAnyCase)
{
    pelna::ScriptedMessageBox boxes({IDOK});
    run(24589, [&](CDialog& dialog) {
        auto& list = control<CListCtrl>(dialog, veltro::AppMasterDlg::IDC_LIST);
        auto registerRow = [&](const char* extension, const char* application) {
            // The order matters while the list has one row: row 0 is then also the last, and
            // clearing it after selecting it would leave nothing selected.
            list.SetItemState(0, 0, LVIS_SELECTED);
            list.SetItemState(list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_EXTENSION)->SetWindowText(extension);
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_APPLICATION)->SetWindowText(application);
            click(dialog, veltro::AppMasterDlg::IDC_REGISTER);
        };
        // Eleven letters, one over the limit of ten.
        registerRow("ABCDEFGHIJK", "x");
        // Six characters are refused by a limit of ten, so a wide character counts for more than
        // one; at two each they already make 12.
        registerRow("あいうえおか", "x");
        // The application name has 16 wide characters. At two each that makes 32, over its limit
        // of 30.
        registerRow("pdf", "一二三四五六七八九十一二三四五六");
        // Passes both length checks, so the box it brings is the question whether to register,
        // which the one scripted answer confirms.
        registerRow("pdf", "Reader");
        // The extension was stored as PDF, and the comparison ignores case, so this one is refused
        // as already there.
        registerRow("Pdf", "Other");
        // PDF and the row for new entries; none of the refused entries left a row behind.
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(std::string(list.GetItemText(0, 0)), "PDF");
        click(dialog, IDCANCEL);
    });
    std::vector<std::string> texts;
    for (const auto& box : boxes.shown())
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"拡張子は10文字以内で入力してください。", "拡張子は10文字以内で入力してください。",
                                               "アプリケーション名は30文字以内で入力してください。", "新規に登録をしますか？",
                                               "入力した拡張子は既に存在します。"}));
}

TEST_F(AppMasterDlgTest, deletingRowsRemovesTheHighestFirstWithTheirExtensionsFromEveryFolderType)
{
    // Three answers confirm the new rows and the fourth confirms the deletion. Adding an extension
    // to a folder type asks nothing.
    pelna::ScriptedMessageBox boxes({IDOK, IDOK, IDOK, IDOK});
    run(24589, [&](CDialog& dialog) {
        auto& list = control<CListCtrl>(dialog, veltro::AppMasterDlg::IDC_LIST);
        auto& tree = control<CTreeCtrl>(dialog, veltro::AppMasterDlg::IDC_TREE);
        // Selects one row and clears all others, so that a selection left from an earlier step
        // does not join in.
        auto only = [&](int row) {
            for (int i = 0; i < list.GetItemCount(); ++i)
                list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
        };
        for (const char* extension : {"AAA", "BBB", "CCC"}) {
            // The row for new entries is always the last, so each registration puts its extension
            // just above it: AAA, BBB and CCC become rows 0 to 2.
            only(list.GetItemCount() - 1);
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_EXTENSION)->SetWindowText(extension);
            dialog.GetDlgItem(veltro::AppMasterDlg::IDC_APPLICATION)->SetWindowText("x");
            click(dialog, veltro::AppMasterDlg::IDC_REGISTER);
        }
        ASSERT_EQ(list.GetItemCount(), 4);
        HTREEITEM folder = itemOf(tree, tree.GetRootItem(), ORG_FOLDER);
        ASSERT_NE(folder, nullptr);
        tree.SelectItem(folder);
        // Row 2 is CCC. With a folder type selected in the tree it can be added but not removed,
        // as removal needs an extension item to be selected there.
        only(2);
        EXPECT_TRUE(dialog.GetDlgItem(veltro::AppMasterDlg::IDC_ADD)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(veltro::AppMasterDlg::IDC_REMOVE)->IsWindowEnabled());
        click(dialog, veltro::AppMasterDlg::IDC_ADD);
        tree.SelectItem(tree.GetChildItem(folder));
        EXPECT_TRUE(dialog.GetDlgItem(veltro::AppMasterDlg::IDC_REMOVE)->IsWindowEnabled());

        // AAA and CCC are selected with BBB between them, so the order of deletion matters. If row
        // 0 went first, CCC would move up to 1 and row 2 would be the row for new entries; from
        // the highest down, both numbers stay right.
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        click(dialog, veltro::AppMasterDlg::IDC_DELETE);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(std::string(list.GetItemText(0, 0)), "BBB");
        // CCC was allowed in this folder type, and deleting its row takes it out of the tree as
        // well.
        EXPECT_EQ(tree.GetChildItem(folder), nullptr);
        click(dialog, IDOK);
    });
    // BBB has moved up to be the first application, and the "-" at 2 shows that no other entry is
    // left.
    EXPECT_EQ(applicationOf(1), "BBB=x");
    EXPECT_EQ(applicationOf(2), "-");
    EXPECT_EQ(extensionsOf(ORG_FOLDER), "");
    // Three questions for the registrations come first, so the one about deleting is at index 3;
    // it is asked once for both rows.
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[3].text, "選択された行を削除しますか？");
}

}  // namespace
