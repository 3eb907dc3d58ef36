// The template dialog (24586, dialog 163) from the main window: templates of a
// record type are created from the default skeleton or copied from another,
// edited in the grid, deleted; OK writes the applied templates and the folder
// into the settings master and the templates into their files, Cancel undoes
// every file the dialog made or removed.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "framework/dialogs/templateadddlg.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/dialogs/templatedlgsubject.h"
#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/resource.h"
#include "platform/win/files.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::CommonMasterOperator;
using veltro::TemplateAddDlg;
using veltro::TemplateDlg;

using pelnatest::readFile;

// One scripted reply to an add dialog. A test queues replies in the order its clicks will open the
// dialogs, and run() takes one from the front for each dialog shown.
struct AddAnswer {
    std::string name;
    std::string source;  // empty: the preselected "(新規作成)"
    // False presses the add dialog's Cancel instead of its OK; the name and source are filled in
    // first either way.
    bool ok = true;
};

// Gives each test an empty template folder and a fresh settings location under the registration
// fixture's root. The tests open the dialog through run(), act on its controls with the static
// helpers, and afterwards compare the files on disk with what settings() and the template manager
// report.
class TemplateDlgTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here; otherwise the steps below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The record types have to be in place before the dialog is opened: the tree is searched
        // for REPORT_FOLDER by its id, and the type master is built from the rows given to
        // initData just before.
        brisco::PelnaTypeMasterInitializer initializer(PRODUCT);
        ASSERT_TRUE(initializer.initData({{0, "DEFAULT"}, {1001, "NONE"}, {REPORT_FOLDER, "DEF_2001_8"}}));
        ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
        folder = root / "templates";
        fs::create_directories(folder);
        templates = brisco::CoreMain::getTemplateMasterManager(PRODUCT);
        // The manager comes from a static accessor and is not built by this fixture, so it is
        // emptied before it is pointed at this test's own folder.
        ASSERT_TRUE(templates->unload());
        templates->setTemplateFolderPath(folder.string());
        // Kept as a path so that tests can read the stored file itself, beside asking the master
        // in memory through settings().
        settingsFile = root / "data" / "PELNA" / std::to_string(PRODUCT) / "TEMPLATEAPPLY.XML";
    }

    // Runs 24586; `drive` gets the template dialog, each add dialog the next answer.
    LRESULT run(const std::function<void(TemplateDlg&)>& drive)
    {
        // The driver is called for each modal dialog shown while the scope lives. It is entered a
        // second time from within itself: drive clicks the add button, the add dialog opens inside
        // that click, and this same function then answers it.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (auto* adding = dynamic_cast<TemplateAddDlg*>(&shown)) {
                // An add dialog that no reply was queued for fails the test here.
                ASSERT_FALSE(answers.empty());
                // Copied, not referenced, because pop_front destroys the element. The reply is
                // taken off before the button is pressed, so a further add dialog finds the next
                // one.
                const AddAnswer answer = answers.front();
                answers.pop_front();
                // The source list is recorded before the reply touches the combo box, so addLists
                // holds what the dialog offered when it opened.
                addLists.push_back(comboTexts(*adding));
                adding->m_nameEdit.SetWindowText(answer.name.c_str());
                if (!answer.source.empty())
                    adding->m_sourceCombo.SetCurSel(adding->m_sourceCombo.FindStringExact(-1, answer.source.c_str()));
                // SendMessage returns after the click has been handled, so the reply is complete
                // when the driver returns.
                shown.GetDlgItem(answer.ok ? IDOK : IDCANCEL)->SendMessage(BM_CLICK);
                return;
            }
            if (auto* dialog = dynamic_cast<TemplateDlg*>(&shown))
                drive(*dialog);
        });
        // The command is sent, not posted, so the call returns once the dialog has closed and its
        // files can be checked. After OK the first test expects the result 1.
        return ::SendMessage(frameHandle, WM_USER, 24586, 0);
    }

    // Returns the source names in the combo box's own order, the entry for a new template
    // included, so a test can check the order as well as the content.
    static std::vector<std::string> comboTexts(TemplateAddDlg& adding)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < adding.m_sourceCombo.GetCount(); ++i) {
            CString text;
            adding.m_sourceCombo.GetLBText(i, text);
            texts.push_back(static_cast<const char*>(text));
        }
        return texts;
    }

    // Selects the tree item of a record type's folder, which the tests do before they add
    // anything. A failed assertion leaves only this helper, not the test that called it.
    static void selectFolder(TemplateDlg& dialog, unsigned pelnaId)
    {
        HTREEITEM item = dialog.findTreeItem(pelnaId);
        ASSERT_NE(item, nullptr);
        dialog.m_folderTree.SelectItem(item);
    }

    // Finds the grid row whose column 0 holds the element's name; column 1 of that row is its
    // value. The search starts at row 1, so row 0 is never a match, and -1 means the element is
    // not shown.
    static long rowOf(TemplateDlg& dialog, const std::string& element)
    {
        for (long row = 1; row < dialog.m_grid.GetRows(); ++row) {
            if (dialog.m_grid.GetTextMatrix(row, 0) == element)
                return row;
        }
        return -1;
    }

    // Types a value into the value cell as the grid reports an edit.
    static void edit(TemplateDlg& dialog, const std::string& element, const std::string& value)
    {
        // The row is looked up at each edit and not remembered, since selecting another template
        // may fill the grid anew.
        const long row = rowOf(dialog, element);
        ASSERT_GT(row, 0) << element;
        // The text goes into the cell before the event is raised, so a handler that reads the cell
        // finds the new value.
        dialog.m_grid.SetTextMatrix(row, 1, value);
        dialog.m_grid.Events().afterEdit(row, 1);
    }

    // Puts check mark and name into one string, such as "[x] 標準", so that a single comparison
    // covers order, names and which template is applied.
    static std::vector<std::string> listTexts(TemplateDlg& dialog)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < dialog.m_templateList.GetItemCount(); ++i)
            texts.push_back(std::string(dialog.m_templateList.GetCheck(i) ? "[x] " : "[ ] ") +
                            static_cast<const char*>(dialog.m_templateList.GetItemText(i, 0)));
        return texts;
    }

    // Selects one item and clears the others. The mask names both state bits, so an item given 0
    // loses its selection and its focus, and just the wanted one is left with them.
    static void selectTemplate(TemplateDlg& dialog, int item)
    {
        for (int i = 0; i < dialog.m_templateList.GetItemCount(); ++i)
            dialog.m_templateList.SetItemState(i, i == item ? LVIS_SELECTED | LVIS_FOCUSED : 0,
                                               LVIS_SELECTED | LVIS_FOCUSED);
    }

    // Reads the settings master through a new operator and returns each entry as
    // "target|display|data". The folder entry has no display part and so reads "テンプレートパス||"
    // followed by the path.
    static std::vector<std::string> settings()
    {
        auto* masters = brisco::CoreMain::getCommonMasterManager(PRODUCT);
        CommonMasterOperator entries(masters->getMaster({PRODUCT, brisco::MT_TEMPLATEAPPLY}), false);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(entries.initData());
        std::vector<std::string> rows;
        // Entries are counted from 1, so the last valid index is getCount() itself.
        for (unsigned i = 1; i <= entries.getCount(); ++i) {
            const brisco::MasterData entry = entries.indexOf(i);
            rows.push_back(entry.getParam(CommonMasterOperator::PRT_TARGET).toString() + "|" +
                           entry.getParam(CommonMasterOperator::PRT_DISP).toString() + "|" +
                           entry.getParam(CommonMasterOperator::PRT_DATA).toString());
        }
        return rows;
    }

    // The file a template of REPORT_FILE is stored in. Underscores part the fields of the name,
    // and the add dialog refuses an underscore in a template's name.
    fs::path templateFile(const std::string& name) const
    {
        return folder / ("1009_" + std::to_string(REPORT_FILE) + "_" + name + ".DTP");
    }

    fs::path folder;
    fs::path settingsFile;
    // Borrowed from CoreMain; the fixture never deletes it.
    brisco::TemplateMasterManager* templates = nullptr;
    // Replies left over after a run mean that fewer add dialogs opened than the test planned.
    std::deque<AddAnswer> answers;
    // One list per add dialog, in the order they were shown.
    std::vector<std::vector<std::string>> addLists;
};

// A template made from the skeleton and one copied from it, a value edited
// into each, the first deleted; OK keeps the copy applied and on disk.
TEST_F(TemplateDlgTest, aTemplateIsCreatedEditedCopiedAndDeletedAndOkStoresWhatIsLeft)
{
    // The first reply leaves the preselected source alone, the second picks the template the first
    // one made, so the order of the two matters.
    answers = {{"標準", ""}, {"写し", "標準"}};
    std::vector<std::string> seen;
    EXPECT_EQ(run([&](TemplateDlg& dialog) {
                  CString shownFolder;
                  dialog.m_folderEdit.GetWindowText(shownFolder);
                  EXPECT_EQ(std::string(static_cast<const char*>(shownFolder)), folder.string());
                  selectFolder(dialog, REPORT_FOLDER);
                  // The grid lists the record type's elements before any template exists; only
                  // deleting has nothing to work on yet.
                  ASSERT_GT(rowOf(dialog, "報告書名"), 0);
                  EXPECT_TRUE(dialog.m_addButton.IsWindowEnabled());
                  EXPECT_FALSE(dialog.m_deleteButton.IsWindowEnabled());

                  dialog.m_addButton.SendMessage(BM_CLICK);
                  // A new template is applied at once and its file is written at once, long before
                  // OK.
                  EXPECT_EQ(listTexts(dialog), (std::vector<std::string>{"[x] 標準"}));
                  EXPECT_TRUE(fs::exists(templateFile("標準")));
                  // Typed before the second add, so that the copy can be seen to take over the
                  // edited value and not the skeleton's.
                  edit(dialog, "報告書名", "第1編 設計報告書");

                  dialog.m_addButton.SendMessage(BM_CLICK);
                  // The check has moved to the copy, since one record type has at most one applied
                  // template.
                  EXPECT_EQ(listTexts(dialog), (std::vector<std::string>{"[ ] 標準", "[x] 写し"}));
                  EXPECT_EQ(dialog.m_grid.GetTextMatrix(rowOf(dialog, "報告書名"), 1), "第1編 設計報告書");
                  // Goes into the copy alone; the empty second value in seen proves that the
                  // source did not change with it.
                  edit(dialog, "報告書ファイル作成ソフトウェア名", "PDF作成ソフト");

                  // Selecting the first shows its own values.
                  selectTemplate(dialog, 0);
                  seen.push_back(dialog.m_grid.GetTextMatrix(rowOf(dialog, "報告書名"), 1));
                  seen.push_back(dialog.m_grid.GetTextMatrix(rowOf(dialog, "報告書ファイル作成ソフトウェア名"), 1));
                  dialog.m_deleteButton.SendMessage(BM_CLICK);
                  EXPECT_EQ(listTexts(dialog), (std::vector<std::string>{"[x] 写し"}));
                  // Deleting removes the file at once too. OK therefore only has to leave things
                  // as they are, while Cancel has to restore them.
                  EXPECT_FALSE(fs::exists(templateFile("標準")));
                  dialog.m_okButton.SendMessage(BM_CLICK);
              }),
              1);
    EXPECT_EQ(seen, (std::vector<std::string>{"第1編 設計報告書", ""}));
    // The first dialog could offer only the skeleton; the second lists the existing template in
    // front of it.
    EXPECT_EQ(addLists, (std::vector<std::vector<std::string>>{{"(新規作成)"}, {"標準", "(新規作成)"}}));
    EXPECT_EQ(settings(), (std::vector<std::string>{"テンプレートパス||" + folder.string(),
                                                    "テンプレート適用|" + std::to_string(REPORT_FILE) + "|写し"}));
    // The copy's file must hold its own name, the value taken over from its source and the value
    // typed into it afterwards.
    const std::string copy = readFile(templateFile("写し"));
    EXPECT_NE(copy.find("<templatename>写し</templatename>"), std::string::npos) << copy;
    EXPECT_NE(copy.find("<itemdata>第1編 設計報告書</itemdata>"), std::string::npos) << copy;
    EXPECT_NE(copy.find("<itemdata>PDF作成ソフト</itemdata>"), std::string::npos) << copy;
    EXPECT_FALSE(fs::exists(templateFile("標準")));
    EXPECT_NE(readFile(settingsFile).find("<データ>写し</データ>"), std::string::npos);
    EXPECT_TRUE(::GetFileAttributes(settingsFile.string().c_str()) & FILE_ATTRIBUTE_READONLY);
}

// Cancel takes back the template made in the dialog and brings back the one
// deleted there; the settings master stays as it was.
TEST_F(TemplateDlgTest, cancelUndoesTheCreatedAndTheDeletedTemplateAndWritesNoSetting)
{
    // The first run, closed with OK, makes the stored state that the second run changes and then
    // cancels.
    answers = {{"既存", ""}};
    run([&](TemplateDlg& dialog) {
        selectFolder(dialog, REPORT_FOLDER);
        dialog.m_addButton.SendMessage(BM_CLICK);
        edit(dialog, "報告書名", "残る値");
        dialog.m_okButton.SendMessage(BM_CLICK);
    });
    ASSERT_TRUE(fs::exists(templateFile("既存")));
    // Both files are read between the runs. The settings are compared whole afterwards; the
    // template's text is only printed if its check fails.
    const std::string kept = readFile(templateFile("既存"));
    const std::string before = readFile(settingsFile);

    answers = {{"新規", ""}};
    run([&](TemplateDlg& dialog) {
        selectFolder(dialog, REPORT_FOLDER);
        // The second dialog starts from what the first one stored: the same template, applied,
        // with its edited value.
        EXPECT_EQ(listTexts(dialog), (std::vector<std::string>{"[x] 既存"}));
        EXPECT_EQ(dialog.m_grid.GetTextMatrix(rowOf(dialog, "報告書名"), 1), "残る値");
        dialog.m_addButton.SendMessage(BM_CLICK);
        ASSERT_TRUE(fs::exists(templateFile("新規")));
        // The new template stands behind the old one, so item 0 is 既存. It has to be selected
        // first, as the delete button works on the selection.
        selectTemplate(dialog, 0);
        dialog.m_deleteButton.SendMessage(BM_CLICK);
        // Checked while the dialog is still open, so that finding the file after Cancel shows it
        // was brought back and not merely left.
        EXPECT_FALSE(fs::exists(templateFile("既存")));
        dialog.m_cancelButton.SendMessage(BM_CLICK);
    });
    EXPECT_FALSE(fs::exists(templateFile("新規")));
    ASSERT_TRUE(fs::exists(templateFile("既存")));
    EXPECT_NE(readFile(templateFile("既存")).find("<itemdata>残る値</itemdata>"), std::string::npos) << kept;
    EXPECT_EQ(readFile(settingsFile), before);
    std::vector<std::string> names;
    // The manager's list in memory must be undone as well as the folder, or the removed template
    // would still be offered.
    for (brisco::TemplateMaster* each : *templates->getMasterList())
        names.push_back(each->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"既存"}));
}

// The add dialog's refusals: a name already listed (in any case, "(新規作成)"
// included) or holding a character a file name cannot hold or "_"; an empty
// name is asked for again by the template dialog.
TEST_F(TemplateDlgTest, theAddDialogRefusesTakenAndUnfitNamesAndAnEmptyNameIsAskedAgain)
{
    const std::string taken = "既に同じ名前のテンプレートが存在します。名前を変更してください。";
    const std::string unfit = "ファイル名には次の文字は使用できません。\n\\/:*?\"<>|_";
    struct Case {
        const char* name;
        std::string message;
    };
    // "Abc" meets the listed "abc" and so shows that case is ignored. "(新規作成)" is refused although
    // it is not in m_templateNames.
    const Case cases[] = {
        {"Abc", taken}, {"(新規作成)", taken}, {"a_b", unfit}, {"a/b", unfit}, {"a?", unfit},
    };
    for (const Case& each : cases) {
        TemplateAddDlg adding(nullptr);
        // The dialog is opened on its own here, so the test supplies the list of taken names
        // before DoModal.
        adding.m_templateNames = {"abc"};
        // Made anew for each case, so the count of shown boxes starts from zero.
        pelna::ScriptedMessageBox boxes;
        INT_PTR answer = 0;
        {
            pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
                adding.m_nameEdit.SetWindowText(each.name);
                // A refused OK leaves the dialog open, and the Cancel behind it closes it. The
                // answer IDCANCEL therefore proves that OK did not get through.
                shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
            });
            // No main window command opens this dialog, so the framework module is named as the
            // source of its resources for as long as DoModal runs.
            pelna::ResourceModuleScope resources(veltro::frameworkModule());
            answer = adding.DoModal();
        }
        EXPECT_EQ(answer, IDCANCEL) << each.name;
        // Fatal, because the next check reads the first box.
        ASSERT_EQ(boxes.shown().size(), 1u) << each.name;
        EXPECT_EQ(boxes.shown()[0].text, each.message) << each.name;
        // The refused text must not reach the caller as the chosen name.
        EXPECT_EQ(adding.m_templateName, "") << each.name;
    }

    // One click on the add button uses up both replies: the empty name brings the message and a
    // second add dialog, whose name is then taken.
    answers = {{"", ""}, {"後で", ""}};
    pelna::ScriptedMessageBox boxes;
    run([&](TemplateDlg& dialog) {
        selectFolder(dialog, REPORT_FOLDER);
        dialog.m_addButton.SendMessage(BM_CLICK);
        EXPECT_EQ(listTexts(dialog), (std::vector<std::string>{"[x] 後で"}));
        dialog.m_cancelButton.SendMessage(BM_CLICK);
    });
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "テンプレート名を入力して下さい。");
    EXPECT_TRUE(answers.empty());
}

// One check per record type: checking another moves the application, checking
// the applied one again withdraws it.
TEST_F(TemplateDlgTest, theSubjectKeepsAtMostOneAppliedTemplatePerRecordType)
{
    // One call of setSelectedMap and the name that must be applied to REPORT_FILE after it.
    struct Step {
        unsigned type;
        const char* name;
        const char* applied;  // to REPORT_FILE afterwards
    };
    // A is applied, then B takes its place. A for type 2005 leaves REPORT_FILE at B, and B given
    // again withdraws it, which leaves the empty name.
    const Step steps[] = {{REPORT_FILE, "A", "A"}, {REPORT_FILE, "B", "B"}, {2005, "A", "B"}, {REPORT_FILE, "B", ""}};
    veltro::TemplateDlgSubject subject(PRODUCT);
    for (const Step& step : steps) {
        subject.setSelectedMap(step.type, step.name);
        EXPECT_EQ(subject.getSelectedName(REPORT_FILE), step.applied) << step.name;
    }
    EXPECT_EQ(subject.getSelectedName(2005), "A");
    // Maps a folder's type to the type of the records whose templates it holds. A record type
    // passed in place of a folder gives 0.
    EXPECT_EQ(veltro::templateRecordType(PRODUCT, REPORT_FOLDER), REPORT_FILE);
    EXPECT_EQ(veltro::templateRecordType(PRODUCT, ORG_FOLDER), 2005u);
    EXPECT_EQ(veltro::templateRecordType(PRODUCT, REPORT_FILE), 0u);
}

}  // namespace
