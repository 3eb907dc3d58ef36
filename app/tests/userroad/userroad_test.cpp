// The main road as a user walks it, by keyboard and mouse only: a new project, its files
// registered through the file dialog, the index and the report typed in their XML input views,
// the project saved through the save-as dialog, the data check with its findings, the image
// dialog with its output folder, and the project closed and opened again from the recent files.
// Each step leaves a picture of the screen beside the test binary.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeView>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QStyleOptionTitleBar>
#include <QStyleOptionViewItem>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "deliveryfiles.h"
#include "handroad.h"
#include "otherprogramdrag.h"
#include "programfixture.h"
#include "serverkeys.h"
#include "userhands.h"
#include "userroadfixture.h"
#include "wizardpages.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/tabsheet.h"
#include "framework/kernel/windowmanager.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/panes/filelistwnd.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/clistview.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "handsfinished.h"
#include "xserver.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;
using userroad::UserHands;
using userroad::screenshot;

// The index's required items as the user types them into its input view.
const std::vector<std::pair<QString, QString>> INDEX_VALUES = [] {
    std::vector<std::pair<QString, QString>> values;
    for (const auto& [element, value] : indexValues(true))
        values.emplace_back(QString::fromStdString(element), QString::fromStdString(value));
    return values;
}();

using userroad::UserRoad;

TEST_F(UserRoad, aNewProjectIsRegisteredTypedSavedCheckedAndReopenedByKeyboardAndMouse)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    screenshot("01-started");
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys("02-guidelines"));
    screenshot("04-new-project");

    // The File menu by Alt+F: a project never saved can be saved as, not saved over.
    std::map<QString, bool> enabled = fileMenu("05-file-menu");
    EXPECT_TRUE(enabled[QStringLiteral("名前を付けて保存")]);
    EXPECT_FALSE(enabled[QStringLiteral("上書き保存")]);
    EXPECT_TRUE(enabled[QStringLiteral("閉じる")]);

    // INDEX_D.XML clicked in the tree, then View > XML input: one row per input item of the index.
    clickInTree(first(INDEX_FOLDER));
    EXPECT_EQ(treeObserver()->getTreeCtrl()->GetSelectedItem(),
              static_cast<veltro::TreeSubject*>(treeObserver()->getSubject())->findData(first(INDEX_FOLDER)->getTreeMainRef()));
    UserHands::key(Qt::Key_V, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    if (auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : view->actions()) {
            if (action->text().startsWith(QStringLiteral("ツール バー"))) {
                EXPECT_TRUE(action->isChecked()) << "the View menu ticks the toolbar that is shown";
            }
        }
    }
    UserHands::key(Qt::Key_X);
    settle();
    screenshot("06-index-input");
    ASSERT_NE(inputGrid(QStringLiteral("業務名称")), nullptr) << "the index's input view has its rows";
    // Repeated elements are typed in their element data dialog, the others in their cell.
    std::vector<std::pair<QString, QString>> single;
    std::vector<std::pair<QString, QString>> repeated;
    for (const auto& [name, value] : INDEX_VALUES) {
        if (recordOf(first(INDEX_FOLDER)).isRepeatData(name.toStdString()))
            repeated.emplace_back(name, value);
        else
            single.emplace_back(name, value);
    }
    ASSERT_FALSE(repeated.empty());
    typeRows(single);
    // The first typed on its cell, the others by a double click on theirs.
    for (const auto& [name, value] : repeated)
        typeRepeated(name, value, name == repeated.front().first ? "07a-repeated-typed-on-its-cell" : nullptr,
                     name == repeated.front().first);
    for (const auto& [name, value] : repeated)
        EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData(name.toStdString()), value.toStdString()) << name.toStdString();
    screenshot("07-index-typed");

    // Two report files registered into REPORT through the file dialog, by typing their paths.
    const fs::path report = writeDeliverablePdf(home / "source" / "設計報告書.pdf");
    const fs::path survey = writeDeliverablePdf(home / "source" / "調査報告書.pdf");
    for (const fs::path& file : {report, survey}) {
        clickInTree(first(REPORT_FOLDER));
        hands.inModal(QStringLiteral("ファイル登録"), [&](QWidget* dialog) {
            expectCentredOnMain(dialog, "the file dialog");
            if (file == report)
                screenshot("08-register-dialog");
            typePath(dialog, file);
        });
        menu(Qt::Key_E, Qt::Key_I);
        EXPECT_TRUE(hands.done()) << hands.pending();
    }
    ASSERT_EQ(all(REPORT_FILE).size(), 2u) << "both files are registered";
    screenshot("09-registered");

    // The report's records typed in the XML input view of the first report file.
    clickInTree(all(REPORT_FILE).front());
    menu(Qt::Key_V, Qt::Key_X);
    ASSERT_NE(inputGrid(QStringLiteral("報告書名")), nullptr) << "the report's input view has its rows";
    // The second report's name is left empty: the check finds that.
    typeRows({{QStringLiteral("適用要領基準"), QStringLiteral("土木201108-01")},
              {QStringLiteral("報告書名"), QStringLiteral("第1編 設計報告書")},
              {QStringLiteral("報告書ファイル作成ソフトウェア名"), QStringLiteral("PDF作成ソフト")}});
    screenshot("10-report-typed");
    EXPECT_EQ(recordOf(first(REPORT_FILE)).getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("業務名称"), "○○川流域治水計画業務");

    // File > Save as: the save dialog takes the typed path.
    const fs::path project = userHome / "治水計画.qds";
    hands.inModal(QStringLiteral("名前を付けて保存"), [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "the save dialog");
        screenshot("11-save-as");
        EXPECT_EQ(englishIn(dialog), std::vector<std::string>{}) << "the save dialog speaks Japanese";
        typePath(dialog, project);
    });
    menu(Qt::Key_F, Qt::Key_A);
    EXPECT_TRUE(hands.done()) << hands.pending();
    ASSERT_TRUE(fs::exists(project));
    EXPECT_NE(readFile(project).find("productID=\"1009\""), std::string::npos);
    enabled = fileMenu("12-file-menu-saved");
    EXPECT_TRUE(enabled[QStringLiteral("上書き保存")]) << "a saved project can be saved over";

    // Data > Data check on the project's root: the check dialog, the PDF settings, the progress,
    // and the findings in the check tab of the result bar.
    clickInTree(first(0));
    const std::size_t before = checkRows();
    hands.inModal(QStringLiteral("データチェック"), [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "dialog 126");
        screenshot("13-check-dialog");
        UserHands::key(Qt::Key_Return);
    });
    // The check asks for its PDF settings while its progress shows.
    hands.inModal(QStringLiteral("データチェック中"), [&](QWidget* dialog) { finishProgress(dialog, "14-checking"); });
    hands.inModal(QStringLiteral("PDFチェックの設定"), [&](QWidget* dialog) { clickButton(dialog, QStringLiteral("OK")); });
    UserHands::key(Qt::Key_D, Qt::ControlModifier);
    settle();
    expectFinished(hands);
    screenshot("15-check-results");
    EXPECT_GT(checkRows(), before) << "the findings show in the result bar";
    EXPECT_EQ(cutCheckCells(), std::vector<std::string>{}) << "every finding's text shows whole";

    // Image > Create image: dialog 180 at the home folder, its output folder chosen by keys; the
    // check runs first, then the image is written once the user goes on.
    hands.inModal(QStringLiteral("イメージ作成"), [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "dialog 180");
        chooseOutputFolder(dialog);
        screenshot("16-image-dialog");
        // The dialog alone, as the README shows it.
        dialog->grab().save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/userroad-dialog180.png"));
        UserHands::key(Qt::Key_Return);
    });
    hands.inModal(QStringLiteral("データチェック中"), [&](QWidget* dialog) { finishProgress(dialog, nullptr); });
    hands.inModal(QStringLiteral("PDFチェックの設定"), [&](QWidget* dialog) { clickButton(dialog, QStringLiteral("OK")); });
    hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* question) {
        EXPECT_TRUE(textOf(question).contains(QStringLiteral("このまま処理を続けますか"))) << textOf(question).toStdString();
        // The project has findings: the question says how many.
        EXPECT_TRUE(textOf(question).contains(QStringLiteral("データチェックでエラーが"))) << textOf(question).toStdString();
        screenshot("16b-go-on");
        clickButton(question, QStringLiteral("はい"));
    });
    hands.inModal(QStringLiteral("イメージ作成中"), [&](QWidget* dialog) { finishProgress(dialog, "16c-writing"); });
    hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* done) {
        EXPECT_TRUE(textOf(done).contains(QStringLiteral("イメージ作成が正常に終了しました"))) << textOf(done).toStdString();
        EXPECT_TRUE(textOf(done).contains(QStringLiteral("データチェックでエラーが"))) << textOf(done).toStdString();
        screenshot("16d-written");
        UserHands::key(Qt::Key_Return);
    });
    clickToolButton(QStringLiteral("イメージ作成"));
    expectFinished(hands);
    const fs::path medium = outputFolder() / "DISK01";
    EXPECT_TRUE(fs::is_regular_file(medium / "INDEX_D.XML"));
    EXPECT_TRUE(fs::is_regular_file(medium / "REPORT" / "REPORT.XML"));
    const std::vector<std::string> shown = opened();
    ASSERT_EQ(shown.size(), 1u) << "the output folder is shown in the file manager";
    EXPECT_EQ(fs::path(shown.front()).lexically_normal().string(), outputFolder().lexically_normal().string());

    // File > Close, then the project again from the recent files.
    closeByKeys();
    screenshot("17-closed");
    UserHands::key(Qt::Key_F, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    screenshot("18-recent-files");
    UserHands::key(Qt::Key_1);
    settle();
    ASSERT_NE(first(REPORT_FILE), nullptr) << "the recent file opens the project";
    EXPECT_EQ(all(REPORT_FILE).size(), 2u);
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("業務名称"), "○○川流域治水計画業務");
    EXPECT_EQ(recordOf(first(REPORT_FILE)).getData("報告書名"), "第1編 設計報告書");
    screenshot("19-reopened");

    // The medium read back through File > 納品媒体読込, its index typed into the file dialog.
    closeByKeys();
    hands.inModal(QStringLiteral("納品媒体読込"), [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "the medium's file dialog");
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->directory().absolutePath().toStdString(), userHome.string())
            << "the file dialog opens in the home folder";
        screenshot("20-read-dialog");
        EXPECT_EQ(englishIn(dialog), std::vector<std::string>{}) << "the medium's file dialog speaks Japanese";
        typePath(dialog, medium / "INDEX_D.XML");
    });
    // The guidelines of the medium are shown before it is read.
    hands.inModal(QStringLiteral("イメージ読込"), [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "the medium's guidelines");
        screenshot("21-medium-guidelines");
        clickButton(dialog, QStringLiteral("OK"));
    });
    menu(Qt::Key_F, Qt::Key_R);
    expectFinished(hands);
    ASSERT_NE(first(REPORT_FILE), nullptr) << "the medium is read into a project";
    EXPECT_EQ(all(REPORT_FILE).size(), 2u);
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("業務名称"), "○○川流域治水計画業務");
    EXPECT_EQ(recordOf(first(REPORT_FILE)).getData("報告書名"), "第1編 設計報告書");
    screenshot("20-read-back");

    // The read project has no file yet but changes to keep: 保存 is enabled, as the close
    // question asks to save, and asks for the file's name.
    const fs::path readProject = userHome / "読込案件.qds";
    hands.inModal(QStringLiteral("名前を付けて保存"), [&](QWidget* dialog) {
        screenshot("20b-read-saved-as");
        typePath(dialog, readProject);
    });
    clickToolButton(QStringLiteral("保存"));
    expectFinished(hands);
    EXPECT_TRUE(fs::is_regular_file(readProject)) << "the read project is saved";
}

// The result bar of a project opened after the first one was closed shows its findings, and
// while the bar is hidden the bottom of the window is no empty strip.
TEST_F(UserRoad, theProjectAfterAClosedOneShowsItsFindingsInItsResultBar)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    closeByKeys();
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    clickInTree(first(0));
    hands.inModal(QStringLiteral("データチェック"), [&](QWidget*) { UserHands::key(Qt::Key_Return); });
    hands.inModal(QStringLiteral("データチェック中"), [&](QWidget* dialog) { finishProgress(dialog, nullptr); });
    UserHands::key(Qt::Key_D, Qt::ControlModifier);
    settle();
    expectFinished(hands);
    screenshot("second-project-results");
    EXPECT_GT(checkRows(), 0u) << "the second project's findings show";
    EXPECT_TRUE(resultsOnScreen()) << "the check tab is drawn where the user sees it";

    // 表示 > 結果表示バー hides the bar: the view below the tree takes the height it had.
    menu(Qt::Key_V, Qt::Key_P);
    settle();
    screenshot("results-hidden");
    EXPECT_EQ(checkRows(), 0u) << "the bar is hidden";
    for (QDockWidget* dock : mainWidget->findChildren<QDockWidget*>()) {
        if (qobject_cast<QMainWindow*>(mainWidget)->dockWidgetArea(dock) == Qt::BottomDockWidgetArea) {
            EXPECT_FALSE(dock->isVisible()) << "no bottom dock stays while it holds nothing shown";
        }
    }
}

// File > 設定 > テンプレート by keys; in dialog 163 the REPORT folder and the add button are
// clicked, the new template's name typed into the add dialog, and OK clicked: the template file is
// made and applied to the report record type.
TEST_F(UserRoad, aTemplateIsMadeInTheTemplateDialogByKeyboardAndMouse)
{
    ASSERT_TRUE(newProject());
    settle();
    hands.inModal("テンプレート設定", [&](QWidget* dialog) {
        auto* shown = CWnd::FromHandleAs<veltro::TemplateDlg>(pelna::mfc::windowOf(dialog));
        ASSERT_NE(shown, nullptr);
        HTREEITEM folder = shown->findTreeItem(REPORT_FOLDER);
        ASSERT_NE(folder, nullptr);
        RECT place{};
        ASSERT_TRUE(shown->m_folderTree.GetItemRect(folder, &place, TRUE));
        UserHands::click(shown->m_folderTree.GetSafeHwnd(),
                         POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
        settle();
        EXPECT_TRUE(shown->m_addButton.IsWindowEnabled());
        screenshot("template-01-folder");
        UserHands::click(pelna::mfc::widgetOf(shown->m_addButton.GetSafeHwnd()));
        settle();
        screenshot("template-03-added");
        EXPECT_EQ(shown->m_templateList.GetItemCount(), 1);
        UserHands::click(pelna::mfc::widgetOf(shown->m_okButton.GetSafeHwnd()));
    });
    hands.inModal("テンプレートの追加", [&](QWidget*) {
        UserHands::key(Qt::Key_Tab);
        UserHands::type(QStringLiteral("標準"));
        screenshot("template-02-name");
        UserHands::key(Qt::Key_Return);
    });
    UserHands::key(Qt::Key_F, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    UserHands::key(Qt::Key_M);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    UserHands::key(Qt::Key_T);
    settle();
    expectFinished(hands, 30000);
    const fs::path made = home / "data" / "PELNA" / "1009" / "template" / ("1009_" + std::to_string(REPORT_FILE) + "_標準.DTP");
    EXPECT_TRUE(fs::exists(made));
}

// What a removal and its undo must leave as it was: the folder tree's rows, every record's values
// with the ids of their objects, and the registered files on disk.
struct RemovalState {
    std::vector<std::string> rows;
    std::vector<std::string> records;
    std::map<std::string, std::string> files;
    bool operator==(const RemovalState&) const = default;
};

void PrintTo(const RemovalState& state, std::ostream* out)
{
    for (const std::string& row : state.rows)
        *out << "\n" << row;
    for (const std::string& record : state.records)
        *out << "\n" << record;
    for (const auto& [file, bytes] : state.files)
        *out << "\n" << file << ": " << bytes.size() << " bytes";
}

class TreeRemoval : public UserRoad {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(UserRoad::SetUp());
        ASSERT_TRUE(newProject());
        for (const char* name : {"設計報告書.pdf", "調査報告書.pdf"}) {
            sources.push_back(writeDeliverablePdf(home / "source" / name));
            auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
            bag->setParameter("Path", new std::string(sources.back().string()), nullptr);
            bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
            ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
            settle();
        }
        ASSERT_EQ(all(REPORT_FILE).size(), 2u);
        ASSERT_TRUE(recordOf(all(REPORT_FILE)[1]).setData("報告書名", "第2編 調査報告書"));
    }

    RemovalState state()
    {
        RemovalState shot{treeRows(), {}, {}};
        for (brisco::IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_XMLDATA))
                shot.records.push_back(std::to_string(object->getID()) + " " + object->getName() + "\n" +
                                       recordValues(object));
        }
        for (const fs::path& file : sources)
            shot.files[file.string()] = fs::exists(file) ? readFile(file) : "(missing)";
        return shot;
    }

    // The removal question for the object is asked and answered.
    void expectRemovalQuestion(brisco::IPelna* object, const QString& answer, const char* shot = nullptr)
    {
        const QString asked = QString::fromStdString(object->getName() + " のデータを削除します。");
        hands.inModal(QStringLiteral("Pelnaアシスト"), [asked, answer, shot](QWidget* question) {
            EXPECT_EQ(textOf(question), asked);
            if (shot)
                screenshot(shot);
            clickButton(question, answer);
        });
    }

    void expectLockQuestion(brisco::IPelna* object, const QString& answer)
    {
        const QString asked = QString::fromStdString(object->getName() + "にはロックがかかっています。\n削除しますか。");
        hands.inModal(QStringLiteral("Pelnaアシスト"), [asked, answer](QWidget* question) {
            EXPECT_EQ(textOf(question), asked);
            screenshot("remove-locked-question");
            clickButton(question, answer);
        });
    }

    void finished()
    {
        expectFinished(hands);
    }

    bool inTree(brisco::IPelna* object)
    {
        for (brisco::IPelna* shown : all(REPORT_FILE)) {
            if (shown == object)
                return true;
        }
        return false;
    }

    std::vector<fs::path> sources;
};

// Edit > ファイル削除 on a file selected in the tree asks with its name; Yes removes it, the file
// on disk stays, and Ctrl+Z brings back the tree, every record and its values. The tree's context
// menu offers the same removal, enabled for a file and disabled for a folder.
TEST_F(TreeRemoval, aFileSelectedInTheTreeIsRemovedByTheEditMenuAndByTheContextMenuAndUndoBringsItBack)
{
    const RemovalState before = state();
    brisco::IPelna* survey = all(REPORT_FILE)[1];
    const std::string name = survey->getName();

    // No answered: nothing changes and nothing goes on the undo stack.
    clickInTree(survey);
    expectRemovalQuestion(survey, QStringLiteral("いいえ"));
    menu(Qt::Key_E, Qt::Key_D);
    finished();
    EXPECT_EQ(state(), before);

    clickInTree(survey);
    expectRemovalQuestion(survey, QStringLiteral("はい"), "remove-question");
    menu(Qt::Key_E, Qt::Key_D);
    finished();
    screenshot("remove-removed");
    ASSERT_EQ(all(REPORT_FILE).size(), 1u) << "the file is removed from the tree";
    EXPECT_NE(all(REPORT_FILE)[0]->getName(), name);
    EXPECT_EQ(state().files, before.files) << "the file on disk is untouched";

    UserHands::key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(state(), before) << "undo brings back the tree, the records and their values";
    ASSERT_EQ(all(REPORT_FILE).size(), 2u);
    survey = all(REPORT_FILE)[1];
    EXPECT_EQ(recordOf(survey).getData("報告書名"), "第2編 調査報告書");

    // The folder's context menu offers no removal.
    bool folderOffers = true;
    inPopup([&](QMenu* shown) {
        folderOffers = false;
        for (QAction* action : shown->actions())
            folderOffers = folderOffers || (action->text().startsWith(QStringLiteral("ファイル削除")) && action->isEnabled());
        UserHands::key(Qt::Key_Escape);
    });
    clickInTree(first(REPORT_FOLDER));
    clickInTree(first(REPORT_FOLDER), false, Qt::RightButton);
    EXPECT_FALSE(folderOffers) << "a folder is not removed from the tree";

    // The file's context menu: ファイル削除 is enabled and chosen by its letter.
    bool offered = false;
    inPopup([&](QMenu* shown) {
        offered = itemEnabled(shown, QStringLiteral("ファイル削除"));
        screenshot("remove-context-menu");
        UserHands::key(Qt::Key_D);
    });
    expectRemovalQuestion(survey, QStringLiteral("はい"));
    clickInTree(survey);
    clickInTree(survey, false, Qt::RightButton);
    finished();
    EXPECT_TRUE(offered);
    ASSERT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(state().files, before.files);

    // Edit > 元に戻す this time.
    menu(Qt::Key_E, Qt::Key_U);
    EXPECT_EQ(state(), before);
}

// Esc on the removal question answers No, as on every question of this desktop: the question is
// gone, the file and its record stay.
TEST_F(TreeRemoval, escOnTheRemovalQuestionAnswersNoAndTheFileStays)
{
    const RemovalState before = state();
    brisco::IPelna* survey = all(REPORT_FILE)[1];
    clickInTree(survey);
    QString asked;
    hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* question) {
        asked = textOf(question);
        screenshot("remove-question-before-esc");
        UserHands::key(Qt::Key_Escape);
    });
    menu(Qt::Key_E, Qt::Key_D);
    finished();
    EXPECT_EQ(asked, QString::fromStdString(survey->getName() + " のデータを削除します。"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Esc closes the question";
    EXPECT_EQ(state(), before) << "Esc answers No: the file stays";
    screenshot("remove-question-escaped");
}

// The Delete key on a file selected in the tree asks as the Edit menu does and removes it; on a
// folder, which the menu does not remove, it asks nothing and changes nothing.
TEST_F(TreeRemoval, theDeleteKeyOnAFileInTheTreeAsksAndRemovesItAsTheMenuDoes)
{
    const RemovalState before = state();
    brisco::IPelna* survey = all(REPORT_FILE)[1];

    clickInTree(survey);
    expectRemovalQuestion(survey, QStringLiteral("いいえ"));
    UserHands::key(Qt::Key_Delete);
    finished();
    EXPECT_EQ(state(), before) << "No keeps the file";

    clickInTree(survey);
    expectRemovalQuestion(survey, QStringLiteral("はい"), "delete-key-question");
    UserHands::key(Qt::Key_Delete);
    finished();
    screenshot("delete-key-removed");
    ASSERT_EQ(all(REPORT_FILE).size(), 1u) << "the Delete key removes the file";
    EXPECT_FALSE(inTree(survey));
    EXPECT_EQ(state().files, before.files) << "the file on disk is untouched";

    UserHands::key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(state(), before);

    const RemovalState restored = state();
    clickInTree(first(REPORT_FOLDER));
    UserHands::key(Qt::Key_Delete);
    settle();
    finished();
    EXPECT_EQ(state(), restored) << "a folder is not removed by the key";
}

// A locked file asks about its lock first: No leaves file and lock; Yes clears the lock, and No to
// the removal that follows leaves the file registered without its lock; Yes to both removes it.
TEST_F(TreeRemoval, aLockedFileAsksAboutItsLockFirstAndStaysWhenTheUserSaysNo)
{
    brisco::IPelna* design = all(REPORT_FILE)[0];
    design->setLock(true);
    const RemovalState before = state();

    clickInTree(design);
    expectLockQuestion(design, QStringLiteral("いいえ"));
    menu(Qt::Key_E, Qt::Key_D);
    finished();
    EXPECT_TRUE(inTree(design));
    EXPECT_TRUE(design->isLock()) << "No keeps the lock";
    EXPECT_EQ(state(), before);

    expectLockQuestion(design, QStringLiteral("はい"));
    expectRemovalQuestion(design, QStringLiteral("いいえ"));
    menu(Qt::Key_E, Qt::Key_D);
    finished();
    EXPECT_TRUE(inTree(design));
    EXPECT_FALSE(design->isLock()) << "Yes to the lock question clears the lock at once";
    EXPECT_EQ(state(), before);

    design->setLock(true);
    expectLockQuestion(design, QStringLiteral("はい"));
    expectRemovalQuestion(design, QStringLiteral("はい"));
    menu(Qt::Key_E, Qt::Key_D);
    finished();
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    UserHands::key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(state(), before);
}

// A right click on a row of the file list opens its context menu for that file, with the commands
// of a real file (no registration among them) and the removal enabled for the selected row; the
// removal chosen there asks with the file's name and removes it, and undo brings it back.
TEST_F(TreeRemoval, aRightClickInTheFileListOpensItsContextMenuWhoseRemovalAsksAndRemovesTheRow)
{
    const RemovalState before = state();
    clickInTree(first(REPORT_FOLDER));
    menu(Qt::Key_V, Qt::Key_W);
    const unsigned folder = first(REPORT_FOLDER)->getID();
    UserHands::waitUntil([&] { return windows()->getWnd(4, folder) != nullptr; }, 5000);
    screenshot("filelist-open");
    CWnd* list = windows()->getWnd(4, folder);
    ASSERT_NE(list, nullptr) << "the file list opens";
    auto* pane = dynamic_cast<veltro::FileListWnd*>(list->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pane, nullptr);
    auto* grid = qobject_cast<QTableWidget*>(pelna::mfc::widgetOf(pane->getGrid().GetSafeHwnd()));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);
    brisco::IPelna* survey = all(REPORT_FILE)[1];

    std::vector<QString> items;
    bool removal = false;
    inPopup([&](QMenu* shown) {
        for (QAction* action : shown->actions()) {
            if (!action->isSeparator())
                items.push_back(action->text().section(QLatin1Char('('), 0, 0));
        }
        removal = itemEnabled(shown, QStringLiteral("ファイル削除"));
        screenshot("filelist-context-menu");
        UserHands::key(Qt::Key_D);
    });
    expectRemovalQuestion(survey, QStringLiteral("はい"), "filelist-remove-question");
    const QPoint cell = grid->visualRect(grid->model()->index(1, 0)).center();
    UserHands::click(grid->viewport(), cell);
    UserHands::rightClick(grid->viewport(), cell);
    finished();
    EXPECT_EQ(items, (std::vector<QString>{QStringLiteral("切り取り"), QStringLiteral("コピー"), QStringLiteral("貼り付け"),
                                           QStringLiteral("属性データをコピー"), QStringLiteral("属性データを貼り付け"),
                                           QStringLiteral("ファイル削除"), QStringLiteral("プレビュー"),
                                           QStringLiteral("アプリケーションから開く"), QStringLiteral("プロパティ"),
                                           QStringLiteral("リンク先の参照")}));
    EXPECT_TRUE(removal) << "the selected row may be removed";
    ASSERT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_FALSE(inTree(survey));
    EXPECT_EQ(state().files, before.files);

    UserHands::key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(state(), before);
}

class ReplaceByHand : public TreeRemoval {};

// In 置換 (Ctrl+H) Enter looks for the next match and changes nothing; 全て置換 clicked with the
// mouse replaces and says how many; one that finds nothing says so and claims no replacement.
TEST_F(ReplaceByHand, enterFindsTheNextMatchAndReplaceAllSaysHowManyItReplaced)
{
    brisco::IPelna* survey = all(REPORT_FILE)[1];
    std::vector<QString> said;
    auto answerOk = [&](const char* shot) {
        hands.inModal(QStringLiteral("Pelnaアシスト"), [&said, shot](QWidget* box) {
            said.push_back(textOf(box));
            if (shot)
                screenshot(shot);
            clickButton(box, QStringLiteral("OK"));
        });
    };
    hands.inModal(QStringLiteral("置換"), [&](QWidget* dialog) {
        // The search field is the top one.
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && (!field || edit->mapTo(dialog, QPoint()).y() < field->mapTo(dialog, QPoint()).y()))
                field = edit;
        }
        ASSERT_NE(field, nullptr);
        UserHands::click(field);
        UserHands::type(QStringLiteral("第2編"));
        UserHands::key(Qt::Key_Tab);
        UserHands::type(QStringLiteral("第3編"));
        screenshot("replace-typed");
        UserHands::key(Qt::Key_Return);
        settle();
        EXPECT_EQ(recordOf(survey).getData("報告書名"), "第2編 調査報告書") << "Enter replaces nothing";
        EXPECT_TRUE(said.empty()) << "the match is found without a box";
        screenshot("replace-found-by-enter");

        // The push button, not the check box 全て置換対象にする beside it.
        QAbstractButton* replaceAll = nullptr;
        for (QAbstractButton* shown : dialog->findChildren<QAbstractButton*>()) {
            if (shown->isVisible() && shown->text().remove(QLatin1Char('&')) == QStringLiteral("全て置換"))
                replaceAll = shown;
        }
        ASSERT_NE(replaceAll, nullptr);
        answerOk("replace-all-done");
        UserHands::click(replaceAll);
        settle();
        EXPECT_EQ(recordOf(survey).getData("報告書名"), "第3編 調査報告書");

        // The search text is gone now: nothing more to replace.
        answerOk(nullptr);
        UserHands::click(replaceAll);
        settle();
        clickButton(dialog, QStringLiteral("閉じる"));
    });
    clickInTree(first(REPORT_FOLDER));
    UserHands::key(Qt::Key_H, Qt::ControlModifier);
    finished();
    EXPECT_EQ(said, (std::vector<QString>{QStringLiteral("全て置換しました。（1件）"),
                                          QStringLiteral("「第2編」は見つかりませんでした。置換したものはありません。")}));
    EXPECT_EQ(recordOf(survey).getData("報告書名"), "第3編 調査報告書");
}

}  // namespace

// The photo guideline 3.10 with the index 3.00, the newest a user picks, and one photo in PIC.
class NewestGuidelines : public UserRoad {
protected:
    static constexpr unsigned PHOTO_FOLDER = 4000;
    static constexpr unsigned PIC_FOLDER = 4003;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(UserRoad::SetUp());
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2008_5"}, {PHOTO_FOLDER, "DEF_2010_9"}}));
        settle();
        ASSERT_NE(first(PIC_FOLDER), nullptr);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const fs::path photo = home / "source" / "現場写真.jpg";
        fs::create_directories(photo.parent_path());
        ASSERT_TRUE(picture.save(QString::fromStdString(photo.string()), "JPG"));
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(photo.string()), nullptr);
        bag->setTarget(new unsigned(first(PIC_FOLDER)->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
        settle();
    }

    // ウィンドウ > すべて閉じる by keys.
    void closeViews()
    {
        menu(Qt::Key_W, Qt::Key_L);
        settle();
    }

    // The window of that kind open for the folder, once it shows.
    CWnd* openedFor(unsigned kind, brisco::IPelna* folder)
    {
        UserHands::waitUntil([&] { return windows()->getWnd(kind, folder->getID()) != nullptr; }, 5000);
        return windows()->getWnd(kind, folder->getID());
    }
};

// 表示 > ファイル一覧 and サムネール表示 on PIC, by the menu and by the tree's context menu: both
// are enabled and open the folder's file list (window kind 4) and its thumbnails (kind 9).
TEST_F(NewestGuidelines, theFileListAndTheThumbnailsOfPicOpenByTheViewMenuAndByTheContextMenu)
{
    brisco::IPelna* pic = first(PIC_FOLDER);
    struct Way {
        Qt::Key letter;
        unsigned kind;
        const char* menuShot;
        const char* contextShot;
    };
    for (const Way& way : {Way{Qt::Key_W, 4, "newest-filelist-by-menu", "newest-filelist-by-context-menu"},
                           Way{Qt::Key_M, 9, "newest-thumbnails-by-menu", "newest-thumbnails-by-context-menu"}}) {
        SCOPED_TRACE(way.kind);
        clickInTree(pic);
        bool enabled = false;
        UserHands::key(Qt::Key_V, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        if (auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            enabled = itemEnabled(view, way.kind == 4 ? QStringLiteral("ファイル一覧") : QStringLiteral("サムネール表示"));
        EXPECT_TRUE(enabled) << "the View menu offers it on PIC";
        UserHands::key(way.letter);
        settle();
        CWnd* shown = openedFor(way.kind, pic);
        screenshot(way.menuShot);
        EXPECT_NE(shown, nullptr) << "the View menu opens it";
        closeViews();
        ASSERT_TRUE(UserHands::waitUntil([&] { return windows()->getWnd(way.kind, pic->getID()) == nullptr; }, 3000));

        bool offered = false;
        inPopup([&](QMenu* popup) {
            offered = itemEnabled(popup, way.kind == 4 ? QStringLiteral("ファイル一覧") : QStringLiteral("サムネール表示"));
            screenshot(way.contextShot);
            UserHands::key(way.letter);
        });
        clickInTree(pic, false, Qt::RightButton);
        settle();
        EXPECT_TRUE(offered) << "the context menu offers it on PIC";
        shown = openedFor(way.kind, pic);
        EXPECT_NE(shown, nullptr) << "the context menu opens it";
        closeViews();
    }
}

// With the photo itself selected in the tree, 表示 > サムネール表示 is enabled and shows the
// thumbnails of its folder.
TEST_F(NewestGuidelines, theThumbnailsOfPicOpenByTheViewMenuWithAPhotoInItSelected)
{
    constexpr unsigned PHOTO_FILE = 4004;
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    clickInTree(all(PHOTO_FILE).front());
    bool enabled = false;
    UserHands::key(Qt::Key_V, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    if (auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        enabled = itemEnabled(view, QStringLiteral("サムネール表示"));
        screenshot("newest-photo-selected-view-menu");
    }
    if (!enabled) {
        UserHands::key(Qt::Key_Escape);
        FAIL() << "the View menu offers the thumbnails of the photo's folder";
    }
    UserHands::key(Qt::Key_M);
    settle();
    EXPECT_NE(openedFor(9, first(PIC_FOLDER)), nullptr) << "the thumbnails of PIC open";
    screenshot("newest-photo-selected-thumbnails");
    closeViews();
}

// The photo clicked in PIC's file list and 表示 > プレビュー: the preview shows the photo itself,
// fitted to the child in its proportions, not a word about a viewer; ウィンドウ > 並べて表示 lays
// the children out anew and the photo is fitted to the preview's new size.
TEST_F(NewestGuidelines, aPhotoSelectedInTheFileListIsPreviewedFittedByTheViewMenu)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    constexpr unsigned PHOTO_FILE = 4004;
    brisco::IPelna* photo = all(PHOTO_FILE).front();
    clickInTree(first(PIC_FOLDER));
    menu(Qt::Key_V, Qt::Key_W);
    CWnd* list = openedFor(4, first(PIC_FOLDER));
    ASSERT_NE(list, nullptr) << "the file list opens";
    auto* pane = dynamic_cast<veltro::FileListWnd*>(list->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pane, nullptr);
    auto* grid = qobject_cast<QTableWidget*>(pelna::mfc::widgetOf(pane->getGrid().GetSafeHwnd()));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 1);
    UserHands::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    settle();
    screenshot("newest-photo-in-file-list");
    menu(Qt::Key_V, Qt::Key_V);
    QMdiSubWindow* sub = nullptr;
    UserHands::waitUntil([&] {
        CWnd* preview = windows()->getWnd(8, photo->getID());
        sub = preview ? qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(preview->GetSafeHwnd())) : nullptr;
        return sub != nullptr;
    }, 5000);
    ASSERT_NE(sub, nullptr) << "the photo's preview opens";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message comes up";
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("現場写真.jpg"));
    // The dark green photo of 64 x 48 fills the narrower fit of the child's client, black beside it.
    const auto expectFitted = [&](const char* shot) {
        settle();
        screenshot(shot);
        const QImage shown = sub->widget()->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        int green = 0;
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, shown.height() / 2);
            green += qGreen(pixel) > 80 && qRed(pixel) < 60 && qBlue(pixel) < 60;
        }
        int tall = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const QRgb pixel = shown.pixel(shown.width() / 2, y);
            tall += qGreen(pixel) > 80 && qRed(pixel) < 60 && qBlue(pixel) < 60;
        }
        EXPECT_GT(green, 0) << shot << ": the photo shows";
        EXPECT_TRUE(std::abs(green - shown.width()) <= 4 || std::abs(tall - shown.height()) <= 4)
            << shot << ": " << green << " x " << tall << " in " << shown.width() << " x " << shown.height();
        EXPECT_NEAR(static_cast<double>(green) / std::max(tall, 1), 4.0 / 3.0, 0.08) << shot;
    };
    expectFitted("newest-photo-preview");
    const QSize before = sub->size();
    menu(Qt::Key_W, Qt::Key_T);
    UserHands::waitUntil([&] { return sub->size() != before; }, 3000);
    EXPECT_NE(sub->size(), before) << "tiling gives the preview another size";
    expectFitted("newest-photo-preview-tiled");
    closeViews();
}

// File > 要領（案）・基準（案）の変更 from INDEX 2.00 / PHOTO 2.00 to 3.00 / 3.00, by keys: the tree
// shows the new versions' DTDs at once, and 表示 > 最新の情報に更新 keeps them.
TEST_F(UserRoad, theTreeShowsTheNewDtdNamesOnceTheGuidelineVersionsAreChanged)
{
    constexpr unsigned PHOTO_FOLDER = 4000;
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2004_6"}, {PHOTO_FOLDER, "DEF_2004_6"}}));
    settle();
    auto shows = [&](const std::string& name) {
        const std::vector<std::string> rows = treeRows();
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(name) != std::string::npos; });
    };
    ASSERT_TRUE(shows("INDE_D02.DTD"));
    ASSERT_TRUE(shows("PHOTO02.DTD"));
    screenshot("versions-before");

    hands.inModal(QStringLiteral("要領（案）・基準（案）の変更"), [&](QWidget* dialog) {
        auto* shown = CWnd::FromHandleAs<CDialog>(pelna::mfc::windowOf(dialog));
        ASSERT_NE(shown, nullptr);
        auto* grid = dynamic_cast<CGrid*>(shown->GetDlgItem(veltro::SelectSpecDlg::IDC_GRID));
        ASSERT_NE(grid, nullptr);
        // The rows of DEF_2008_5 under INDEX (1001) and PHOTO (4000), walked to by the arrow keys
        // and ticked with the space bar.
        std::vector<long> wanted;
        long kind = 0;
        for (long row = 1; row < grid->GetRows(); ++row) {
            const GridValue data = grid->GetRowData(row);
            if (const long* group = std::get_if<long>(&data))
                kind = *group;
            else if (const auto* tag = std::get_if<std::string>(&data);
                     tag && *tag == "DEF_2008_5" && (kind == INDEX_FOLDER || kind == PHOTO_FOLDER))
                wanted.push_back(row);
        }
        ASSERT_EQ(wanted.size(), 2u);
        for (long row : wanted) {
            for (int step = 0; step < 40 && grid->GetRow() < row; ++step)
                UserHands::key(Qt::Key_Down);
            ASSERT_EQ(grid->GetRow(), row);
            UserHands::key(Qt::Key_Left);
            UserHands::key(Qt::Key_Space);
        }
        screenshot("versions-chosen");
        UserHands::key(Qt::Key_Tab);
        UserHands::key(Qt::Key_Return);
    });
    hands.inModal(QString(), [&](QWidget* done) {
        EXPECT_EQ(textOf(done), QStringLiteral("要領案の変更が完了しました。"));
        clickButton(done, QStringLiteral("OK"));
    });
    menu(Qt::Key_F, Qt::Key_T);
    expectFinished(hands, 30000);
    screenshot("versions-changed");
    EXPECT_TRUE(shows("INDE_D03.DTD")) << ::testing::PrintToString(treeRows());
    EXPECT_TRUE(shows("PHOTO03.DTD")) << ::testing::PrintToString(treeRows());
    EXPECT_FALSE(shows("INDE_D02.DTD"));
    EXPECT_FALSE(shows("PHOTO02.DTD"));

    menu(Qt::Key_V, Qt::Key_N);
    screenshot("versions-refreshed");
    EXPECT_TRUE(shows("INDE_D03.DTD")) << ::testing::PrintToString(treeRows());
    EXPECT_TRUE(shows("PHOTO03.DTD")) << ::testing::PrintToString(treeRows());
}

// File > 開く (Ctrl+O) on an XML file that is no project file, on a medium's management file and
// on a project file cut short: the message names the file and says in Japanese what is wrong with
// it, and for the management file how a medium is read.
TEST_F(UserRoad, openingAFileThatIsNoProjectOrIsCutShortNamesTheFileAndWhatIsWrong)
{
    struct Case {
        const char* name;
        const char* bytes;
        QString cause;
        const char* shot;
    };
    const Case cases[] = {
        {"業務管理.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<INDEX><適用要領基準>土木</適用要領基準></INDEX>\n",
         QStringLiteral("Pelnaアシスト文書ではありません。"), "open-no-project"},
        {"INDEX_D.XML", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gyomudata><基礎情報/></gyomudata>\n",
         QStringLiteral("納品媒体の管理ファイルは「ファイル > 納品媒体読込」で読み込みます。"), "open-medium-file"},
        {"途中まで.qds",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" productID=\"1009\">\n<pelnaitem pelnaid=\"0\"",
         QStringLiteral("ファイルが途中で終わっています。"), "open-cut-short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = userHome / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        hands.inModal(QStringLiteral("開く"), [&](QWidget* dialog) { typePath(dialog, file); });
        QString shown;
        hands.inModal(QString(), [&](QWidget* box) {
            shown = textOf(box);
            screenshot(c.shot);
            clickButton(box, QStringLiteral("OK"));
        });
        UserHands::key(Qt::Key_O, Qt::ControlModifier);
        expectFinished(hands, 30000);
        EXPECT_TRUE(shown.contains(QString::fromStdString(file.string()))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.cause)) << shown.toStdString();
        EXPECT_EQ(treeObserver(), nullptr) << "no project is opened";
    }
}

// Esc on the question whether to save the changed project before closing it answers Cancel: the
// project stays open with what was typed, and no file was written.
TEST_F(UserRoad, escOnTheSaveQuestionKeepsTheChangedProjectOpen)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    clickInTree(first(INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    const QString name = QStringLiteral("業務名称");
    const QString value = QStringLiteral("○○川流域治水計画業務");
    ASSERT_NO_FATAL_FAILURE(typeRows({{name, value}}));
    QString question;
    hands.inModal(QString(), [&](QWidget* box) {
        question = textOf(box);
        screenshot("save-question");
        UserHands::key(Qt::Key_Escape);
    });
    menu(Qt::Key_F, Qt::Key_C);
    expectFinished(hands);
    EXPECT_TRUE(question.contains(QStringLiteral("保存"))) << question.toStdString();
    ASSERT_NE(treeObserver(), nullptr) << "the project stays open";
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData(name.toStdString()), value.toStdString());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the question is gone";
    screenshot("save-question-escaped");
}

// The window menu lists the open windows, the active one ticked; its number key brings one to the
// front.
TEST_F(UserRoad, theWindowMenuListsTheOpenWindowsAndBringsTheChosenOneToTheFront)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    clickInTree(first(INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    clickInTree(first(REPORT_FOLDER));
    menu(Qt::Key_V, Qt::Key_W);
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
    ASSERT_NE(mdi, nullptr);
    const std::string listTitle = titleOf(mdi->MDIGetActive());
    ASSERT_NE(listTitle.find("一覧"), std::string::npos) << listTitle;

    UserHands::key(Qt::Key_W, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr) << "Alt+W opens the window menu";
    std::vector<std::string> items;
    for (QAction* action : shown->actions()) {
        if (!action->isSeparator())
            items.push_back(std::string(action->isChecked() ? "*" : "") + action->text().toStdString());
    }
    screenshot("window-menu");
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2], "&1 INDEX_D.XML XML入力");
    EXPECT_EQ(items.back(), "*&2 " + listTitle);
    UserHands::key(Qt::Key_1);
    settle();
    EXPECT_EQ(titleOf(mdi->MDIGetActive()), "INDEX_D.XML XML入力");
    screenshot("window-menu-chosen");
}

// The image dialog's path field below its folder tree, which shows the tree's folder.
static QLineEdit* imagePathField(QWidget* dialog)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly() && edit->text().startsWith(QLatin1Char('/')))
            return edit;
    }
    return nullptr;
}

// In the image dialog the output folder is typed into the path field below the folder tree:
// Enter opens the tree at that folder, however deep, and the field follows the tree.
TEST_F(UserRoad, theImageDialogsOutputFolderIsTypedIntoItsPathField)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    const fs::path typed = userHome / "別の納品" / "2026年度";
    fs::create_directories(typed);
    QString before;
    QString chosen;
    QString field;
    hands.inModal(QStringLiteral("イメージ作成"), [&](QWidget* dialog) {
        auto* folders = dialog->findChild<QTreeWidget*>();
        ASSERT_NE(folders, nullptr);
        QLineEdit* path = imagePathField(dialog);
        ASSERT_NE(path, nullptr) << "a path field shows the tree's folder";
        before = path->text();
        UserHands::click(path);
        UserHands::key(Qt::Key_A, Qt::ControlModifier);
        UserHands::type(QString::fromStdString(typed.string()));
        screenshot("image-path-typed");
        UserHands::key(Qt::Key_Return);
        settle();
        chosen = folders->currentItem() ? folders->currentItem()->text(0) : QString();
        field = path->text();
        screenshot("image-path-chosen");
        clickButton(dialog, QStringLiteral("キャンセル"));
    });
    clickToolButton(QStringLiteral("イメージ作成"));
    expectFinished(hands);
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(chosen, QStringLiteral("2026年度")) << "Enter chose the typed folder in the tree";
    EXPECT_EQ(field, QString::fromStdString(typed.string()));
}

// A typed output folder that is not there is offered to be made: はい makes it and the tree opens
// at it; いいえ leaves nothing made and the field keeps the typing.
TEST_F(UserRoad, aTypedImageFolderThatIsNotThereIsOfferedToBeMade)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    const fs::path refused = userHome / "作らない納品";
    const fs::path typed = userHome / "新しい納品" / "2027年度";
    QString chosen;
    std::vector<QString> questions;
    const auto typeAndEnter = [&](QWidget* dialog, const fs::path& folder) {
        QLineEdit* path = imagePathField(dialog);
        ASSERT_NE(path, nullptr) << "a path field shows the tree's folder";
        UserHands::click(path);
        UserHands::key(Qt::Key_A, Qt::ControlModifier);
        UserHands::type(QString::fromStdString(folder.string()));
        UserHands::key(Qt::Key_Return);
        settle();
    };
    hands.inModal(QStringLiteral("イメージ作成"), [&](QWidget* dialog) {
        typeAndEnter(dialog, refused);
        typeAndEnter(dialog, typed);
        auto* folders = dialog->findChild<QTreeWidget*>();
        chosen = folders && folders->currentItem() ? folders->currentItem()->text(0) : QString();
        screenshot("image-path-made");
        clickButton(dialog, QStringLiteral("キャンセル"));
    });
    for (const char* answer : {"いいえ", "はい"}) {
        hands.inModal(QStringLiteral("Pelnaアシスト"), [&, answer](QWidget* question) {
            questions.push_back(textOf(question));
            screenshot(answer == std::string("はい") ? "image-path-make-yes" : "image-path-make-no");
            clickButton(question, QString::fromUtf8(answer));
        });
    }
    clickToolButton(QStringLiteral("イメージ作成"));
    expectFinished(hands);
    ASSERT_EQ(questions.size(), 2u);
    for (const QString& question : questions)
        EXPECT_TRUE(question.contains(QStringLiteral("作成しますか"))) << question.toStdString();
    EXPECT_FALSE(fs::exists(refused)) << "いいえ makes nothing";
    EXPECT_TRUE(fs::is_directory(typed)) << "はい makes the folder, its parent with it";
    EXPECT_EQ(chosen, QStringLiteral("2027年度")) << "the tree opens at the folder made";
}

// The MDI area as the user sees it: the main window's room beside its docked bars, on screen.
class WindowArea : public userroad::DeliveryByHand {
protected:
    QMdiArea* area()
    {
        auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
        return mdi ? qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(mdi->m_hWndMDIClient)) : nullptr;
    }

    static QRect onScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

    // The widget lies wholly inside what the user sees of the area: the area's viewport as far as
    // the main window's room beside its docked bars shows it.
    void expectInsideArea(const QWidget* widget, const std::string& what)
    {
        QMdiArea* shown = area();
        ASSERT_NE(shown, nullptr);
        auto* main = qobject_cast<QMainWindow*>(mainWidget);
        ASSERT_NE(main, nullptr);
        const QRect room = onScreen(shown->viewport()).intersected(onScreen(main->centralWidget()));
        EXPECT_TRUE(room.contains(onScreen(widget))) << what << ": " << ::testing::PrintToString(onScreen(widget))
                                                     << " outside " << ::testing::PrintToString(room);
    }

    QMdiSubWindow* activeChild()
    {
        auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
        CMDIChildWnd* child = mdi ? mdi->MDIGetActive() : nullptr;
        return child ? qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(child->GetSafeHwnd())) : nullptr;
    }

    // A file of that name and content registered by 編集 > ファイル登録 among the report's original
    // files (which take a file as it was made), clicked in the tree and previewed by 表示 >
    // プレビュー: the preview child, which opens inside the area with no message.
    QMdiSubWindow* previewOfOriginal(const std::string& name, const std::string& content, const char* shot)
    {
        const fs::path file = home / "source" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        registerByHand(ORG_FOLDER, file);
        screenshot((std::string(shot) + "-registered").c_str());
        brisco::IPelna* original = first(rules_report_100::ORG_FILE);
        EXPECT_NE(original, nullptr) << "the file is registered";
        if (!original)
            return nullptr;
        clickInTree(original);
        menu(Qt::Key_V, Qt::Key_V);
        QMdiSubWindow* sub = nullptr;
        UserHands::waitUntil([&] { return (sub = activeChild()) != nullptr; }, 5000);
        EXPECT_NE(sub, nullptr) << "a preview child opens";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message comes up";
        settle();
        screenshot(shot);
        if (sub)
            expectInsideArea(sub, "the preview");
        return sub;
    }

    // The child's maximise button clicked with the mouse, which rests on it first as a hand does.
    static void clickMaximise(QMdiSubWindow* sub)
    {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->windowState();
        option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
        const QPoint button = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarMaxButton, sub).center();
        QTest::mouseMove(sub, button);
        QTest::qWait(50);
        UserHands::click(sub, button);
        settle();
    }

    // The tool tips of every button of the child's bars.
    static std::vector<std::string> toolTips(HWND child)
    {
        std::vector<std::string> tips;
        std::vector<HWND> pending{child};
        while (!pending.empty()) {
            HWND window = pending.back();
            pending.pop_back();
            for (HWND inner : pelna::childWindows(window))
                pending.push_back(inner);
            auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(window));
            if (!bar)
                continue;
            for (int i = 0; i < bar->buttonCount(); ++i) {
                CRect place;
                bar->GetItemRect(i, &place);
                TOOLINFO info;
                if (bar->OnToolHitTest(place.CenterPoint(), &info) != -1)
                    tips.push_back(info.text);
            }
        }
        return tips;
    }
};

// The XML input child maximised by its title bar's button fills the area beside the tree and the
// result bar: its grid with its scroll bar lies inside what the user sees, its last row can be
// scrolled into view, and the record navigator shows every button with a tool tip of its own.
TEST_F(WindowArea, aMaximisedXmlInputChildShowsItsScrollBarItsLastRowAndEveryNavigatorButton)
{
    USERROAD_NEEDS_X_SERVER("a maximised child takes its size, and lays out its bar, from a window on a real screen");
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    clickInTree(first(INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    QMdiSubWindow* sub = activeChild();
    ASSERT_NE(sub, nullptr);
    clickMaximise(sub);
    ASSERT_TRUE(UserHands::waitUntil([&] { return sub->isMaximized(); }, 3000)) << "the button maximises the child";
    settle();
    screenshot("area-maximised-xml-input");
    expectInsideArea(sub, "the maximised child");
    QTableWidget* grid = inputGrid(QStringLiteral("業務名称"));
    ASSERT_NE(grid, nullptr);
    expectInsideArea(grid, "its grid");
    if (grid->verticalScrollBar()->isVisible())
        expectInsideArea(grid->verticalScrollBar(), "the grid's scroll bar");
    const QModelIndex last = grid->model()->index(grid->rowCount() - 1, 0);
    grid->scrollTo(last);
    settle();
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last))) << "the last row comes into view";

    // The navigator's buttons (first, previous, next, last) each show, none behind the overflow
    // button; with the name box between them.
    QToolBar* navigator = nullptr;
    for (QToolBar* bar : sub->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == QStringLiteral("次のファイル"))
                navigator = bar;
        }
    }
    ASSERT_NE(navigator, nullptr);
    for (QAction* action : navigator->actions()) {
        QWidget* button = navigator->widgetForAction(action);
        ASSERT_NE(button, nullptr) << action->text().toStdString();
        EXPECT_TRUE(button->isVisible()) << action->text().toStdString() << " shows in the bar";
        EXPECT_TRUE(navigator->rect().contains(button->geometry())) << action->text().toStdString();
    }
    auto* overflow = navigator->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisible()) << "no button is put away behind the overflow button";
    auto* name = navigator->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("INDEX_D.XML"));
    EXPECT_TRUE(navigator->rect().contains(name->geometry())) << "the name box sits in its place in the bar";
    for (const std::string& tip : toolTips(pelna::mfc::windowOf(sub))) {
        EXPECT_EQ(tip.find('%'), std::string::npos) << tip;
    }
}

// ウィンドウ > 並べて表示 by keys lays every open child out inside the area beside the tree.
TEST_F(WindowArea, tilingLaysEveryChildOutInsideTheArea)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    clickInTree(first(INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    clickInTree(first(REPORT_FOLDER));
    menu(Qt::Key_V, Qt::Key_W);
    ASSERT_EQ(area()->subWindowList().size(), 2);
    menu(Qt::Key_W, Qt::Key_T);
    settle();
    screenshot("area-tiled");
    int width = 0;
    for (QMdiSubWindow* sub : area()->subWindowList()) {
        expectInsideArea(sub, sub->windowTitle().toStdString());
        width += sub->width();
    }
    EXPECT_GE(width, area()->viewport()->width() - 4) << "the children share the area's whole width";
}

// A file's preview opens inside the area, its bottom above the area's bottom.
TEST_F(WindowArea, aPreviewOpensInsideTheArea)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    const fs::path pdf = writeDeliverablePdf(home / "source" / "設計報告書.pdf");
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(pdf.string()), nullptr);
    bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
    settle();
    for (brisco::IPelna* object : {first(REPORT_FILE), first(INDEX_FOLDER)}) {
        SCOPED_TRACE(object->getName());
        clickInTree(object);
        clickToolButton(QStringLiteral("プレビュー"));
        QMdiSubWindow* sub = activeChild();
        ASSERT_NE(sub, nullptr);
        ASSERT_NE(sub->windowTitle().toStdString().find(object == first(INDEX_FOLDER) ? "INDEX" : "設計報告書"), std::string::npos)
            << sub->windowTitle().toStdString();
        screenshot(object == first(INDEX_FOLDER) ? "area-preview-xml" : "area-preview-pdf");
        expectInsideArea(sub, "the preview");
    }
}

// A DXF drawing registered by 編集 > ファイル登録 among the report's originals and previewed by 表示 > プレビュー: the preview
// shows the drawing itself, white lines on black filling the child, not a word that no viewer is here.
TEST_F(WindowArea, aDrawingPreviewByTheViewMenuShowsTheDrawing)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    QMdiSubWindow* sub = nullptr;
    ASSERT_NO_FATAL_FAILURE(sub = previewOfOriginal("平面図.dxf",
                                                    "0\nSECTION\n2\nENTITIES\n"
                                                    "0\nLINE\n8\n0\n62\n7\n10\n0\n20\n0\n11\n200\n21\n100\n"
                                                    "0\nLINE\n8\n0\n62\n7\n10\n0\n20\n100\n11\n200\n21\n0\n"
                                                    "0\nENDSEC\n0\nEOF\n",
                                                    "area-preview-dxf"));
    ASSERT_NE(sub, nullptr);
    // The two diagonals cross in the middle of the child's client area.
    const QImage shown = sub->widget()->grab().toImage();
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    int white = 0, black = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            ((shown.pixel(middle + QPoint(dx, dy)) & 0xFFFFFF) == 0xFFFFFF ? white : black) += 1;
    EXPECT_GT(white, 0) << "the lines cross in the middle";
    EXPECT_EQ(shown.pixel(4, shown.height() / 2) & 0xFFFFFF, 0u) << "the drawing's ground is black";

    // ウィンドウ > 並べて表示 gives the child the area: the drawing is drawn at its new size.
    const QSize before = sub->size();
    menu(Qt::Key_W, Qt::Key_T);
    UserHands::waitUntil([&] { return sub->size() != before; }, 3000);
    EXPECT_NE(sub->size(), before) << "tiling gives the preview another size";
    settle();
    screenshot("area-preview-dxf-resized");
    const QImage resized = sub->widget()->grab().toImage();
    const QPoint centre(resized.width() / 2, resized.height() / 2);
    white = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            white += (resized.pixel(centre + QPoint(dx, dy)) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(white, 0) << "the lines still cross in the middle of the resized child";
    EXPECT_EQ(resized.pixel(4, resized.height() / 2) & 0xFFFFFF, 0u) << "the drawing's ground is black";
}

// An SXF drawing registered among the report's originals: 表示 > プレビュー opens a preview that says
// in its place why it shows nothing (its CAD programs are of another platform), and 表示 >
// アプリケーションから開く, where the desktop has no program for the kind, says that too.
TEST_F(WindowArea, anSxfDrawingSaysInItsPreviewAndWhenOpenedWhyNothingHereShowsIt)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    QMdiSubWindow* sub = nullptr;
    ASSERT_NO_FATAL_FAILURE(sub = previewOfOriginal(
                                "平面図.P21", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n",
                                "area-preview-sxf"));
    ASSERT_NE(sub, nullptr);
    brisco::IPelna* drawing = first(rules_report_100::ORG_FILE);
    QString said;
    for (const QLabel* label : sub->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            said = label->text();
    }
    EXPECT_TRUE(said.startsWith(QStringLiteral("SXF図面はここでは表示できません: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("別のプラットフォームのプログラム"))) << said.toStdString();

    // The desktop's opener as it answers where no program takes the kind.
    const fs::path opener = home / "opener";
    fs::create_directories(opener);
    std::ofstream(opener / "xdg-open") << "#!/bin/sh\nexit 3\n";
    fs::permissions(opener / "xdg-open", fs::perms::owner_all);
    const char* searched = std::getenv("PATH");
    ::setenv("PATH", (opener.string() + ":" + (searched ? searched : "/usr/bin:/bin")).c_str(), 1);
    QString told;
    hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* box) {
        told = textOf(box);
        screenshot("area-open-sxf");
        clickButton(box, QStringLiteral("OK"));
    });
    clickInTree(drawing);
    menu(Qt::Key_V, Qt::Key_A);
    UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
    expectFinished(hands);
    EXPECT_TRUE(told.startsWith(QStringLiteral("アプリケーションを起動できませんでした。\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("この種類のファイル（.P21）を開くアプリケーションが、このシステムには関連付けられていません")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("別のプラットフォームのプログラム"))) << told.toStdString();
}

class SeveralNames : public userroad::DeliveryByHand {};

// In ファイル登録's file dialog several names typed at once, each in quotes as the dialog lists
// them, register every one of them, not only the one the dialog's completion selected.
TEST_F(SeveralNames, everyFileTypedIntoTheRegistrationDialogIsRegistered)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    const fs::path folder = home / "source";
    std::vector<fs::path> reports;
    for (const char* name : {"設計報告書.pdf", "調査報告書.pdf", "参考資料.pdf"})
        reports.push_back(writeDeliverablePdf(folder / name));
    clickInTree(first(REPORT_FOLDER));
    hands.inModal(QStringLiteral("ファイル登録"), [&](QWidget* dialog) {
        typePath(dialog, folder);
        settle();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        UserHands::click(name);
        UserHands::key(Qt::Key_A, Qt::ControlModifier);
        UserHands::type(QStringLiteral("\"設計報告書.pdf\" \"調査報告書.pdf\" \"") +
                        QString::fromStdString(reports[2].string()) + QStringLiteral("\""));
        screenshot("several-names-typed");
        UserHands::key(Qt::Key_Return);
    });
    menu(Qt::Key_E, Qt::Key_I);
    expectFinished(hands);
    settle();
    screenshot("several-names-registered");
    std::vector<std::string> names;
    for (brisco::IPelna* file : all(REPORT_FILE))
        names.push_back(fs::path(dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath()).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"設計報告書.pdf", "調査報告書.pdf", "参考資料.pdf"}));
}

// A typed name of no file among several in ファイル登録's file dialog: the dialog names the
// name it cannot take, stays open with what was typed, and registers nothing until the names
// are right.
TEST_F(SeveralNames, aTypedNameOfNoFileIsNamedAndTheDialogStaysOpen)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByKeys(nullptr));
    const fs::path folder = home / "source";
    const fs::path report = writeDeliverablePdf(folder / "設計報告書.pdf");
    clickInTree(first(REPORT_FOLDER));
    const std::size_t before = all(REPORT_FILE).size();
    QString said;
    bool stillOpen = false;
    hands.inModal(QStringLiteral("ファイル登録"), [&](QWidget* dialog) {
        typePath(dialog, folder);
        settle();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The message box opens over the dialog while Return is still being handled: it is
        // answered from within, by the keys a person presses once it is in front.
        hands.inModal(QStringLiteral("ファイル登録"), [&](QWidget* box) {
            said = textOf(box);
            screenshot("several-names-one-missing");
            UserHands::key(Qt::Key_Return);
        });
        UserHands::click(name);
        UserHands::key(Qt::Key_A, Qt::ControlModifier);
        UserHands::type(QStringLiteral("\"設計報告書.pdf\" \"無い報告書.pdf\""));
        UserHands::key(Qt::Key_Return);
        settle();
        stillOpen = dialog->isVisible();
        EXPECT_EQ(name->text(), QStringLiteral("\"設計報告書.pdf\" \"無い報告書.pdf\"")) << "what was typed stays";
        screenshot("several-names-dialog-open");
        // The wrong name taken away in the name field clicked again: the file that is there is
        // registered.
        UserHands::click(name);
        UserHands::key(Qt::Key_A, Qt::ControlModifier);
        UserHands::type(QStringLiteral("\"設計報告書.pdf\""));
        UserHands::key(Qt::Key_Return);
    });
    menu(Qt::Key_E, Qt::Key_I);
    expectFinished(hands);
    EXPECT_TRUE(said.contains(QStringLiteral("無い報告書.pdf"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("設計報告書.pdf"))) << said.toStdString();
    EXPECT_TRUE(stillOpen) << "the dialog stays open after the message";
    ASSERT_EQ(all(REPORT_FILE).size(), before + 1);
    EXPECT_EQ(fs::path(dynamic_cast<brisco::PelnaRealFile&>(all(REPORT_FILE).back()->getRole(brisco::ROLE_REALFILE)).getPath())
                  .filename(),
              report.filename());
}

// File > 開く by Ctrl+O: the file dialog's columns, the kinds, sizes and dates of its entries, its
// own texts and its context menu are Japanese, and every title and cell shows whole.
TEST_F(UserRoad, theFileDialogSpeaksJapaneseInItsColumnsAndTheKindsOfItsEntries)
{
    fs::create_directories(userHome / "業務資料");
    std::ofstream(userHome / "打合せ.qds") << std::string(300, 'x');
    std::vector<std::string> english;
    QStringList titles;
    QString folderKind;
    QStringList sizes;
    QStringList dates;
    std::vector<std::string> cut;
    hands.inModal(QStringLiteral("開く"), [&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->setDirectory(QString::fromStdString(userHome.string()));
        auto* details = dialog->findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
        if (details)
            UserHands::click(details);
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex folder = model->index(QString::fromStdString((userHome / "業務資料").string()));
        UserHands::waitUntil([&] { return !model->type(folder).isEmpty(); }, 5000);
        folderKind = model->type(folder);
        for (int column = 0; column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal).toString();
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        // What the user reads is the view's rows, once both entries are in and laid out.
        const QAbstractItemModel* shown = view->model();
        const auto fileShown = [&] {
            return !shown->match(shown->index(0, 0, view->rootIndex()), Qt::DisplayRole, QStringLiteral("打合せ.qds")).isEmpty();
        };
        UserHands::waitUntil(fileShown, 5000);
        settle();
        const QAbstractItemView& cells = *view;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            EXPECT_GE(view->columnWidth(column), view->header()->fontMetrics().horizontalAdvance(titles[column]))
                << "the title of column " << column << " shows whole";
            for (int row = 0; row < shown->rowCount(view->rootIndex()); ++row) {
                const QModelIndex cell = shown->index(row, column, view->rootIndex());
                if (view->columnWidth(column) < cells.sizeHintForIndex(cell).width())
                    cut.push_back(cell.data().toString().toStdString());
                if (column == 1)
                    sizes << shown->index(row, 0, view->rootIndex()).data().toString() + QStringLiteral(": ") + cell.data().toString();
                if (column == 3)
                    dates << cell.data().toString();
            }
        }
        screenshot("file-dialog-japanese");
        // The entries' context menu, as the user opens it on the file and leaves it with Esc.
        const QModelIndex file = shown->index(shown->rowCount(view->rootIndex()) - 1, 0, view->rootIndex());
        int menuItems = 0;
        inPopup([&](QMenu* popup) {
            screenshot("file-dialog-context-menu");
            for (const QAction* action : popup->actions()) {
                if (action->isSeparator())
                    continue;
                ++menuItems;
                if (LATIN_WORD.match(action->text()).hasMatch())
                    english.push_back(action->text().toStdString());
            }
            UserHands::key(Qt::Key_Escape);
        });
        UserHands::rightClick(view->viewport(), view->visualRect(file).center());
        UserHands::waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 3000);
        EXPECT_GT(menuItems, 0) << "the file list's context menu opened";
        for (const std::string& text : englishIn(dialog))
            english.push_back(text);
        UserHands::key(Qt::Key_Escape);
    });
    UserHands::key(Qt::Key_O, Qt::ControlModifier);
    UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(folderKind, QStringLiteral("フォルダ"));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("名前"), QStringLiteral("サイズ"), QStringLiteral("タイプ"), QStringLiteral("更新日")}));
    EXPECT_EQ(english, std::vector<std::string>{});
    EXPECT_EQ(cut, std::vector<std::string>{}) << "every cell shows whole";
    // Folders first, then the file; a folder shows no size.
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.constLast().toStdString(), "打合せ.qds: 300 バイト");
    for (qsizetype folder = 0; folder + 1 < sizes.size(); ++folder)
        EXPECT_TRUE(sizes[folder].endsWith(QStringLiteral(": "))) << sizes[folder].toStdString();
    // The dates in the Japanese form, as "2026/12/20 6:19".
    static const QRegularExpression japaneseDate(QStringLiteral("^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{1,2}:[0-9]{2}$"));
    EXPECT_EQ(dates.size(), sizes.size());
    for (const QString& date : dates)
        EXPECT_TRUE(japaneseDate.match(date).hasMatch()) << date.toStdString();
}

using userroad::DeliveryByHand;


// A geotechnical delivery as a consultant makes it by hand: a new project of INDEX 3.00, BORING
// 1.50, GRNDTEST 1.20, COREPIC 1.10 and OTHRFLS 1.10 (which BORING.XML 1.50 depends on) ticked
// with the mouse; the boring's BED file, its log and
// simplified log, a core photo, a data sheet, the soil-test list with its PDF and another file
// registered through the file dialog; the BED file's wrong datum mended and typed into the boring,
// which its data-sheet folder follows; the values typed into their input views; the log, the
// simplified log and the photo related to the boring in the relate dialog; the check naming the
// data sheet's missing exchange file, which is then registered on the sheet's place-holder through
// the file dialog and fills the sheet's test, dates, tester and sample; a further file whose own
// name no medium takes registered into OTHRS, named by the check and delivered under the name
// typed for it; a sample photo registered into the sheet's TESTPIC and related to the sheet, a
// sketch registered on the place-holder the store folder's context menu makes, their items typed
// or picked from their lists; the check without error; the image with the exchange file and its DTDs, every
// XML file on it valid against its DTD; the project saved, closed and opened again; the image read
// back and written again with the same files; the exchange file removed and dropped on the
// place-holder again from the file manager; the data sheet removed, and the check saying that the
// soil-test folder then stays off the medium.
class GeotechnicalDeliveryByHand : public DeliveryByHand {
protected:
    static constexpr unsigned BORING_FOLDER = 5000;
    static constexpr unsigned DATA_FOLDER = 5003;
    static constexpr unsigned BED_FILE = 5005;
    static constexpr unsigned LOG_FOLDER = 5006;
    static constexpr unsigned LOG_FILE = 5007;
    static constexpr unsigned DRA_FOLDER = 5008;
    static constexpr unsigned DRA_FILE = 5009;
    static constexpr unsigned PIC_FOLDER = 5010;
    static constexpr unsigned CORE_PHOTO = 5011;
    static constexpr unsigned TEST_FOLDER = 5012;
    static constexpr unsigned GRNDTST_FILE = 5014;
    static constexpr unsigned SHEET_FOLDER = 5018;
    static constexpr unsigned DATA_SHEET = 5019;
    static constexpr unsigned EXCHANGE_HOLDER = 5029;
    static constexpr unsigned EXCHANGE_FILE = 5032;
    static constexpr unsigned GRAPH_HOLDER = 5034;
    static constexpr unsigned GRAPH_FILE = 5035;
    static constexpr unsigned STORE_FOLDER = 5033;
    static constexpr unsigned SKETCH_HOLDER = 5036;
    static constexpr unsigned SKETCH_FILE = 5037;
    static constexpr unsigned SAMPLE_PHOTO_FOLDER = 5038;
    static constexpr unsigned SAMPLE_PHOTO = 5039;
    static constexpr unsigned OTHRS_FOLDER = 5022;
    static constexpr unsigned OTHER_FILE = 5025;

    void newProjectByMouse()
    {
        DeliveryByHand::newProjectByMouse({INDEX_FOLDER, BORING_FOLDER, TEST_FOLDER, PIC_FOLDER, OTHRS_FOLDER},
                                          GUIDELINE_300, "geo");
    }

    // Another project opened and closed, then the medium's index file chosen through its filter in
    // File > 納品媒体読込: the whole medium is read into a project of its own guidelines, without
    // the other project's PHOTO folder.
    void readBackAfterAnotherProject(const fs::path& medium)
    {
        ASSERT_NO_FATAL_FAILURE(anotherProjectOpenedAndClosed("geo"));
        chooseMediumFile(medium / "INDEX_D.XML", QStringLiteral("業務管理ファイル(INDEX_D.XML)"), "geo-19-medium-chosen");
        hands.inModal(QStringLiteral("イメージ読込"), [&](QWidget* dialog) {
            screenshot("geo-19-medium-guidelines");
            clickButton(dialog, QStringLiteral("OK"));
        });
        readByMenu();
        EXPECT_EQ(first(OTHER_PHOTO_FOLDER), nullptr) << "no folder of the project before";
    }

    // Edit > ファイル削除 on the data sheet, answered はい: the soil-test folder keeps its result
    // lists and no data sheet, and the check of the project says that the image would leave
    // BORING/TEST out with them; the image without the check before it stops, naming them.
    void checkNamesTheSoilTestsWithoutASheet(const fs::path& output)
    {
        ASSERT_NO_FATAL_FAILURE(removeByHand(first(DATA_SHEET)));
        ASSERT_EQ(first(DATA_SHEET), nullptr) << "the data sheet is removed";
        checkByHand(first(0), "geo-23-soil-tests-without-a-sheet");
        const std::vector<std::string> errors = checkErrors();
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& row) {
                                    return row.find("BORING/TESTフォルダは管理ファイルGRNDTST.XMLとともに納品媒体に作成"
                                                    "されません。登録したファイル「STLIST.XML」「STLIST.PDF」「S0010011.JPG」も納品されません。") !=
                                           std::string::npos;
                                }),
                  1)
            << ::testing::PrintToString(errors);
        QString ended;
        const QString said = writeImageByHand(output, "geo-24-soil-tests-refused", &ended, false);
        EXPECT_TRUE(said.contains(QStringLiteral("「STLIST.XML」「STLIST.PDF」「S0010011.JPG」を納品できないため、イメージの作成が出来ません。")))
            << said.toStdString();
        EXPECT_TRUE(ended.startsWith(QStringLiteral("電子納品イメージ作成は正常に終了しませんでした。"))) << ended.toStdString();
        EXPECT_FALSE(fs::exists(output / "DISK01")) << "no medium is left";
    }

    // The items the check's rows name as required and empty, in their order.
    std::vector<std::string> requiredRows()
    {
        std::vector<std::string> items;
        for (const std::string& row : checkErrors()) {
            // the columns: kind, file, check, item, message, mark
            std::vector<std::string> columns;
            for (std::size_t at = 0, bar; (bar = row.find('|', at)) != std::string::npos; at = bar + 1)
                columns.push_back(row.substr(at, bar - at));
            if (columns.size() > 3 && columns[2] == "入力必須")
                items.push_back(columns[3]);
        }
        return items;
    }

    // The data sheet's input view after its exchange file came: the test's dates and tester, the
    // sample and its state, as the file holds them, none of them typed.
    void sheetShowsWhatItsExchangeFileHolds()
    {
        clickInTree(first(DATA_SHEET));
        menu(Qt::Key_V, Qt::Key_X);
        for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("試験名称"), QStringLiteral("土の液性限界・塑性限界試験")},
                 {QStringLiteral("試料番号"), QStringLiteral("T-1")},
                 {QStringLiteral("試料採取情報"), QStringLiteral("0")},
                 {QStringLiteral("試験上端深度"), QStringLiteral("1.00")},
                 {QStringLiteral("試験下端深度"), QStringLiteral("1.80")},
                 {QStringLiteral("試験開始年月日"), QStringLiteral("2004-06-01")},
                 {QStringLiteral("試験終了年月日"), QStringLiteral("2004-06-02")},
                 {QStringLiteral("試験者"), QStringLiteral("試験太郎")}}) {
            QTableWidget* grid = inputGrid(name);
            ASSERT_NE(grid, nullptr) << name.toStdString();
            const int row = rowNamed(grid, name);
            ASSERT_GE(row, 0) << name.toStdString();
            EXPECT_EQ(grid->model()->index(row, 1).data().toString(), value) << name.toStdString();
            // the rows from the test's name on in sight
            if (name == QStringLiteral("試験名称"))
                grid->scrollTo(grid->model()->index(row, 1), QAbstractItemView::PositionAtTop);
        }
        settle();
        screenshot("geo-15-sheet-filled-by-its-exchange-file");
    }

    // Another file whose own name no medium takes, registered into OTHRS: the check names it,
    // and the name typed into its 電子データファイル名 is the one it is delivered under.
    void otherFileDeliveredUnderATypedName(const fs::path& source)
    {
        ASSERT_NO_FATAL_FAILURE(registerByHand(OTHRS_FOLDER, writeDeliverablePdf(source / "othrs" / "report-memo.pdf")));
        brisco::IPelna* memo = nullptr;
        for (brisco::IPelna* other : all(OTHER_FILE))
            if (other->getName() == "report-memo.pdf")
                memo = other;
        ASSERT_NE(memo, nullptr);
        checkByHand(first(0), "geo-15-other-file-misnamed");
        const std::vector<std::string> errors = checkErrors();
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& row) {
                                    return row.find("「REPORT-MEMO.PDF」は納品できるファイル名") != std::string::npos;
                                }),
                  1)
            << ::testing::PrintToString(errors);
        // Its rows in the folder's input view stand below its file name, which the check named.
        clickInTree(memo);
        menu(Qt::Key_V, Qt::Key_X);
        const QString fileName = QStringLiteral("電子データファイル名");
        QTableWidget* grid = inputGrid(fileName);
        ASSERT_NE(grid, nullptr);
        int from = 0;
        while (from < grid->rowCount() &&
               !(grid->item(from, 0) && grid->item(from, 0)->text() == fileName &&
                 grid->model()->index(from, 1).data().toString() == QStringLiteral("REPORT-MEMO.PDF")))
            ++from;
        ASSERT_LT(from, grid->rowCount()) << "the file's name shows in its row";
        const std::vector<std::pair<QString, QString>> values = {
            {fileName, QStringLiteral("MEMO0001.PDF")},
            {QStringLiteral("電子データ用ソフトウェア名"), QStringLiteral("文書ソフト")},
            {QStringLiteral("電子データファイル内容"), QStringLiteral("打合せ記録")}};
        ASSERT_NO_FATAL_FAILURE(typeRows(values, from));
        for (const auto& [name, value] : values)
            EXPECT_EQ(recordOf(memo).getData(name.toStdString()), value.toStdString()) << name.toStdString();
        screenshot("geo-15-other-file-named");
        EXPECT_EQ(memo->getImageName(), "MEMO0001.PDF");
        EXPECT_EQ(recordOf(first(OTHER_FILE)).getData("電子データファイル名"), "KAISEKI.PDF") << "the other file keeps its name";
    }

    // The laboratory's photo of the specimen registered into the sheet folder's TESTPIC through
    // the file dialog, related to the data sheet in the relate dialog and its content typed; a
    // sketch place-holder made on the sheet's store folder by スケッチイメージの登録 of its context
    // menu, the laboratory's sketch registered on it and its kind typed. Each is named as the
    // sheet's folder names its images.
    void samplePhotoAndSketchByHand(const fs::path& source)
    {
        ASSERT_NO_FATAL_FAILURE(registerByHand(SAMPLE_PHOTO_FOLDER, writeSamplePhoto(source / "sample")));
        ASSERT_NE(first(SAMPLE_PHOTO), nullptr) << "TESTPIC takes the photo";
        ASSERT_NO_FATAL_FAILURE(relateByHand(first(DATA_SHEET), "geo-photo"));
        const std::string sheet = first(DATA_SHEET)->getImageName();
        ASSERT_GT(sheet.size(), 6u);
        EXPECT_EQ(first(SAMPLE_PHOTO)->getImageName(), "S" + sheet.substr(2, sheet.size() - 6) + "1.JPG")
            << "the sheet's first photo";
        ASSERT_NO_FATAL_FAILURE(typeValues(first(SAMPLE_PHOTO), {{QStringLiteral("写真内容"), QStringLiteral("試料の全景")}},
                                           "geo-15-sample-photo-typed"));
        EXPECT_EQ(shownValue(QStringLiteral("デジタル試料供試体写真ファイル名")).toStdString(), first(SAMPLE_PHOTO)->getImageName());

        bool offered = false;
        inPopup([&](QMenu* popup) {
            screenshot("geo-15-store-folder-menu");
            for (QAction* action : popup->actions()) {
                if (!action->text().startsWith(QStringLiteral("スケッチイメージの登録")))
                    continue;
                offered = action->isEnabled();
                UserHands::click(popup, popup->actionGeometry(action).center());
                return;
            }
            UserHands::key(Qt::Key_Escape);
        });
        clickInTree(first(STORE_FOLDER), false, Qt::RightButton);
        settle();
        EXPECT_TRUE(offered) << "the store folder's context menu offers スケッチイメージの登録";
        ASSERT_NE(first(SKETCH_HOLDER), nullptr) << "the store folder has a sketch place-holder";
        EXPECT_EQ(first(SKETCH_HOLDER)->getName(), "登録してください（スケッチイメージファイル）");
        ASSERT_NO_FATAL_FAILURE(registerByHand(SKETCH_HOLDER, writeSketchImage(source / "sketch")));
        ASSERT_NE(first(SKETCH_FILE), nullptr) << "the place-holder takes the sketch";
        clickInTree(first(SKETCH_FILE));
        menu(Qt::Key_V, Qt::Key_X);
        // Its rows stand last, below the graph image's.
        ASSERT_NO_FATAL_FAILURE(toLastRow(QStringLiteral("試験者")));
        ASSERT_NE(inputGrid(QStringLiteral("スケッチ種類")), nullptr) << "the sketch's rows";
        // A specimen's sketch, its kind typed as the program's code list has it: only a test-method
        // sketch has a test-method code, of a test whose exchange data has one (this sheet's has none).
        ASSERT_NO_FATAL_FAILURE(typeRows({{QStringLiteral("スケッチ種類"), QStringLiteral("供試体")}}));
        EXPECT_EQ(recordOf(first(SKETCH_FILE)).getData("スケッチ種類"), "供試体");
        EXPECT_EQ(first(SKETCH_FILE)->getImageName(), "SK01.JPG") << "the first sketch of its kind";
        EXPECT_EQ(shownValue(QStringLiteral("スケッチイメージファイル名")).toStdString(), first(SKETCH_FILE)->getImageName());
        screenshot("geo-15-sketch-typed");
    }

    // The sample photo and the sketch as the project holds them; the photo's record in the
    // data sheet's entry of the management file the medium has, and both images on it.
    void samplePhotoAndSketchHeld(const fs::path* medium)
    {
        ASSERT_NE(first(SAMPLE_PHOTO), nullptr) << "the sample photo";
        ASSERT_NE(first(SKETCH_FILE), nullptr) << "the sketch";
        EXPECT_EQ(recordOf(first(SAMPLE_PHOTO)).getData("写真内容"), "試料の全景");
        EXPECT_EQ(recordOf(first(SAMPLE_PHOTO)).getData("デジタル試料供試体写真ファイル名"), first(SAMPLE_PHOTO)->getImageName());
        EXPECT_EQ(recordOf(first(SKETCH_FILE)).getData("スケッチ種類"), "供試体");
        EXPECT_EQ(recordOf(first(SKETCH_FILE)).getData("スケッチイメージファイル名"), first(SKETCH_FILE)->getImageName());
        if (!medium)
            return;
        const fs::path sheetFolder = *medium / "BORING/TEST" / first(SHEET_FOLDER)->getName();
        EXPECT_TRUE(fs::is_regular_file(sheetFolder / "TESTPIC" / first(SAMPLE_PHOTO)->getImageName()));
        // The sketch in the store folder, named as the sheet is without its extension.
        const fs::path store = fs::path(first(DATA_SHEET)->getImageName()).stem();
        EXPECT_TRUE(fs::is_regular_file(sheetFolder / store / first(SKETCH_FILE)->getImageName())) << store;
        const std::string grndtst = cp932::toUtf8(readFile(*medium / "BORING/TEST/GRNDTST.XML")).value_or("");
        const std::string photo = "<試料供試体写真情報><デジタル試料供試体写真ファイル名>" + first(SAMPLE_PHOTO)->getImageName() +
                                  "</デジタル試料供試体写真ファイル名><写真内容>試料の全景</写真内容></試料供試体写真情報>";
        EXPECT_NE(pelnatest::replaced(grndtst, "\\s+<", "<").find(photo), std::string::npos) << grndtst;
    }

    // The check's rows that name the data sheet's missing exchange file.
    long missingExchangeRows()
    {
        const std::vector<std::string> errors = checkErrors();
        return std::count_if(errors.begin(), errors.end(), [](const std::string& row) {
            return row.find("のデータシート交換用データファイルが登録されていません。") != std::string::npos;
        });
    }

    // Edit > ファイル削除 on the exchange file, answered はい; then the file dragged from the
    // desktop's file manager and dropped on the place-holder's row of the tree.
    void exchangeFileDroppedOnThePlaceholder(const fs::path& file)
    {
        ASSERT_NO_FATAL_FAILURE(removeByHand(first(EXCHANGE_FILE)));
        ASSERT_EQ(first(EXCHANGE_FILE), nullptr) << "the exchange file is removed";
        veltro::TreeListCtrl* tree = treeObserver()->getTreeCtrl();
        HTREEITEM item = static_cast<veltro::TreeSubject*>(treeObserver()->getSubject())
                             ->findData(first(EXCHANGE_HOLDER)->getTreeMainRef());
        ASSERT_NE(item, nullptr);
        QPoint onRow;
        QWidget* rows = nullptr;
        ASSERT_TRUE(handroad::treeRowOnScreen(tree, item, onRow, rows));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        userroad::OtherProgramDrag drag(screen.bottomRight() - QPoint(80, 80), {file.string()});
        ASSERT_TRUE(drag.available()) << "the file manager shows its window";
        ASSERT_TRUE(drag.begin()) << "its drag begins";
        handroad::DragMovesSeen seen;
        rows->installEventFilter(&seen);
        drag.moveTo(onRow);
        EXPECT_TRUE(UserHands::waitUntil([&] { return seen.moves > 0; }, 10000)) << "the drag reached the tree";
        screenshot("geo-22-exchange-file-dragged");
        EXPECT_EQ(drag.release(), "dropped") << "the file manager is told that the drop was taken";
        rows->removeEventFilter(&seen);
        UserHands::waitUntil([&] { return first(EXCHANGE_FILE) != nullptr; }, 10000);
        settle();
        ASSERT_NE(first(EXCHANGE_FILE), nullptr) << "the dropped file is registered on the place-holder";
        EXPECT_EQ(objectAbove(first(EXCHANGE_FILE)), first(EXCHANGE_HOLDER));
        screenshot("geo-22-exchange-file-dropped");
    }

    // A file of the consultant's that is no BED file registered into DATA through the file
    // dialog: while the program asks whether to keep it, the tree does not show it; いいえ, and
    // it stays out.
    void registerRefusedBed(const fs::path& source)
    {
        const fs::path memo = source / "memo" / "メモ.xml";
        pelnatest::writeFile(memo, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<memo>調査メモ</memo>\n");
        const auto shownNoMemo = [&] {
            const std::vector<std::string> rows = treeRows();
            return std::none_of(rows.begin(), rows.end(),
                                [](const std::string& row) { return row.find("メモ.xml") != std::string::npos; });
        };
        const std::vector<std::string> before = treeRows();
        clickInTree(first(DATA_FOLDER));
        hands.inModal(QStringLiteral("ファイル登録"), [&](QWidget* dialog) { typePath(dialog, memo); });
        hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* question) {
            settle();
            screenshot("geo-05-not-a-bed-asked");
            EXPECT_TRUE(shownNoMemo()) << "the tree shows the file while the question is open";
            clickButton(question, QStringLiteral("いいえ"));
        });
        menu(Qt::Key_E, Qt::Key_I);
        UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
        ASSERT_TRUE(hands.done()) << hands.pending();
        settle();
        EXPECT_TRUE(shownNoMemo());
        EXPECT_EQ(treeRows(), before);
    }

    // The check's rows that name an image the exchange file refers to and the medium would lack.
    long missingGraphRows()
    {
        const std::vector<std::string> errors = checkErrors();
        return std::count_if(errors.begin(), errors.end(), [](const std::string& row) {
            return row.find("データシート交換用データファイル「TS001001.XML」のグラフイメージファイル『G001.JPG』"
                            "が登録されていません。") != std::string::npos;
        });
    }

    // In the input view in front, the navigator's 次のファイル clicked until its name box shows
    // the file's name.
    void navigateTo(const QString& file)
    {
        auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
        CMDIChildWnd* child = mdi ? mdi->MDIGetActive() : nullptr;
        QWidget* front = child ? pelna::mfc::widgetOf(child->GetSafeHwnd()) : nullptr;
        ASSERT_NE(front, nullptr) << "an input view in front";
        QToolBar* navigator = nullptr;
        QAction* next = nullptr;
        for (QToolBar* bar : front->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == QStringLiteral("次のファイル"))
                    navigator = bar, next = action;
        ASSERT_NE(next, nullptr) << "the record navigator";
        auto* name = navigator->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        for (int click = 0; click < 10 && name->text() != file; ++click) {
            UserHands::click(navigator->widgetForAction(next));
            settle();
        }
        ASSERT_EQ(name->text(), file);
    }

    // In the input grid that has the row, its scroll bar clicked below its handle until the grid
    // shows its last rows.
    void toLastRow(const QString& name)
    {
        QTableWidget* grid = inputGrid(name);
        ASSERT_NE(grid, nullptr) << name.toStdString();
        QScrollBar* bar = grid->verticalScrollBar();
        ASSERT_NE(bar, nullptr);
        for (int page = 0; page < 20 && bar->isVisible() && bar->value() < bar->maximum(); ++page) {
            UserHands::click(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
            settle();
        }
        EXPECT_TRUE(!bar->isVisible() || bar->value() == bar->maximum()) << "the grid shows its last rows";
    }

    // A second boring's BED file, BH-2, its tool's copy of the first one's.
    static fs::path writeSecondBed(const fs::path& folder)
    {
        const fs::path bed = writeBedFrom(folder, "V210/BED210.XML");
        std::string content = readFile(bed);
        for (const auto& [from, to] : {std::pair<const char*, const char*>{"<ボーリング名>BH-1<", "<ボーリング名>BH-2<"},
                                       {"<ボーリング連番>1<", "<ボーリング連番>2<"}}) {
            const std::string old = cp932::fromUtf8(from).value_or("");
            const std::size_t at = content.find(old);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                content.replace(at, old.size(), cp932::fromUtf8(to).value_or(""));
        }
        pelnatest::writeFile(bed, content);
        return bed;
    }

    // A second boring registered and shown in BORING.XML's input view scrolled to its end, then
    // the first one removed by Edit > ファイル削除 with the view open: the view shows at once the
    // rows of what is left, every row in view with its item and value, and so after 最新の情報に更新.
    void removedBoringLeavesTheInputView(const fs::path& source)
    {
        ASSERT_NO_FATAL_FAILURE(registerByHand(DATA_FOLDER, writeSecondBed(source / "data2")));
        brisco::IPelna* second = nullptr;
        for (brisco::IPelna* bed : all(BED_FILE))
            if (recordOf(bed).getData("ボーリング名") == "BH-2")
                second = bed;
        ASSERT_NE(second, nullptr) << "the second boring is registered";
        clickInTree(second);
        menu(Qt::Key_V, Qt::Key_X);
        screenshot("geo-26-second-boring");
        // The rows the grid shows in its window, each with its item and value.
        const auto rowsInView = [&] {
            QTableWidget* grid = inputGrid(QStringLiteral("ボーリング名"));
            std::vector<std::string> rows;
            for (int row = 0; grid && row < grid->rowCount(); ++row) {
                const QRect place = grid->visualRect(grid->model()->index(row, 0));
                if (!grid->viewport()->rect().intersects(place))
                    continue;
                rows.push_back((grid->item(row, 0) ? grid->item(row, 0)->text().toStdString() : std::string("(blank)")) +
                               "=" + (grid->item(row, 1) ? grid->item(row, 1)->text().toStdString() : std::string()));
            }
            return rows;
        };
        const auto named = [](const std::vector<std::string>& rows, const std::string& row) {
            return std::count(rows.begin(), rows.end(), row);
        };
        const auto blanks = [](const std::vector<std::string>& rows) {
            return std::count_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("(blank)", 0) == 0; });
        };
        // The grid scrolled to its end, where the second boring's rows stand.
        ASSERT_NO_FATAL_FAILURE(toLastRow(QStringLiteral("ボーリング名")));
        const std::vector<std::string> before = rowsInView();
        // The second boring's own: its software is not typed.
        EXPECT_EQ(named(before, "ボーリング交換用データ作成ソフトウェア名="), 1) << ::testing::PrintToString(before);
        EXPECT_EQ(blanks(before), 0) << ::testing::PrintToString(before);
        brisco::IPelna* firstBoring = first(BED_FILE);
        ASSERT_NE(firstBoring, second);
        ASSERT_NO_FATAL_FAILURE(removeByHand(firstBoring));
        settle();
        screenshot("geo-27-first-boring-removed");
        // At once, without a scroll or 最新の情報に更新: the rows in view are those of what is left.
        const std::vector<std::string> after = rowsInView();
        EXPECT_EQ(named(after, "ボーリング名=BH-1"), 0) << ::testing::PrintToString(after);
        EXPECT_EQ(blanks(after), 0) << ::testing::PrintToString(after);
        ASSERT_NO_FATAL_FAILURE(toLastRow(QStringLiteral("ボーリング名")));
        const std::vector<std::string> end = rowsInView();
        EXPECT_EQ(named(end, "ボーリング名=BH-1"), 0) << ::testing::PrintToString(end);
        EXPECT_EQ(blanks(end), 0) << ::testing::PrintToString(end);
        // 最新の情報に更新 shows the same.
        menu(Qt::Key_V, Qt::Key_N);
        settle();
        EXPECT_EQ(rowsInView(), end);
        screenshot("geo-27-refreshed");
    }

    // The value the shown input view holds in the row of that name.
    QString shownValue(const QString& name)
    {
        QTableWidget* grid = inputGrid(name);
        const int row = rowNamed(grid, name);
        return row >= 0 && grid->item(row, 1) ? grid->item(row, 1)->text() : QString();
    }

    static brisco::IPelna* objectAbove(brisco::IPelna* object)
    {
        brisco::TreeNode* parent = object ? object->getTreeMainRef()->getParentNode() : nullptr;
        return parent ? parent->getReference() : nullptr;
    }

    // The contract's keywords as a user types them, by real keys of the X server: "地質調査" onto
    // the cell of 業務キーワード in the index's input view, then a second keyword into the row that
    // 追加 makes in the element's dialog, which the first Enter ends and the second confirms.
    void keywordsTypedByHand()
    {
        const QString name = QStringLiteral("業務キーワード");
        QTableWidget* grid = inputGrid(name);
        ASSERT_NE(grid, nullptr);
        const int row = rowNamed(grid, name);
        ASSERT_GE(row, 0);
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->scrollTo(cell);
        settle();
        userroad::ServerKeys keys;
        ASSERT_TRUE(keys.available()) << "the X server has its test extension";
        const auto editing = [] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor ? editor->text() : QString();
        };
        UserHands::click(grid->viewport(), grid->visualRect(cell).center());
        settle();
        ASSERT_TRUE(keys.type(QStringLiteral("地質調査")));
        UserHands::waitUntil([&] { return editing() == QStringLiteral("地質調査"); }, 5000);
        EXPECT_EQ(editing(), QStringLiteral("地質調査")) << "every key reaches the cell";
        screenshot("geo-06a-keyword-typed");
        UserHands::key(Qt::Key_Return);
        settle();
        EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("業務キーワード"), "地質調査");
        hands.inModal(name + QStringLiteral("の編集"), [&](QWidget* dialog) {
            QTableWidget* values = dialog->findChild<QTableWidget*>();
            ASSERT_NE(values, nullptr);
            const int before = values->rowCount();
            clickButton(dialog, QStringLiteral("追加"));
            ASSERT_EQ(values->rowCount(), before + 1) << "追加 makes a row";
            ASSERT_TRUE(keys.type(QStringLiteral("土質試験")));
            UserHands::waitUntil([&] { return editing() == QStringLiteral("土質試験"); }, 5000);
            EXPECT_EQ(editing(), QStringLiteral("土質試験")) << "the added row takes the keys";
            screenshot("geo-06b-keyword-added");
            UserHands::key(Qt::Key_Return);
            UserHands::key(Qt::Key_Return);
        });
        UserHands::click(grid->viewport(), grid->visualRect(cell).center(), true);
        settle();
        EXPECT_TRUE(hands.done()) << hands.pending();
        std::list<std::string> keywords;
        recordOf(first(INDEX_FOLDER)).getData("業務キーワード", keywords);
        EXPECT_EQ(keywords, (std::list<std::string>{"地質調査", "土質試験"}));
    }

    // The consultant's BED file as their tool first wrote it: its datum (測地系) wrong.
    static fs::path writeBedWithWrongDatum(const fs::path& folder)
    {
        const fs::path bed = writeBedFrom(folder, "V210/BED210.XML");
        std::string content = readFile(bed);
        const std::string right = cp932::fromUtf8("<測地系>1</測地系>").value_or("");
        const std::size_t at = content.find(right);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            content.replace(at, right.size(), cp932::fromUtf8("<測地系>0</測地系>").value_or(""));
        pelnatest::writeFile(bed, content);
        return bed;
    }

    // The BED file mended in the consultant's tool (its datum right); the boring's data-sheet
    // folder, which has no input view, still holds what the BED gave it.
    void mendTheBedsDatum(const fs::path& bedFolder)
    {
        writeBedFrom(bedFolder, "V210/BED210.XML");
        EXPECT_EQ(recordOf(first(SHEET_FOLDER)).getData("測地系"), "0");
    }

    // The soil tests' optional items that neither the BED file nor the exchange file fills,
    // typed into their input views: the software that made the exchange file, the comments of the
    // management file, of the sheet's place and of the test, the software maker's tag. A repeated
    // item goes into its element dialog.
    struct TypedItem {
        unsigned type;
        QString element;
        QString value;
        bool repeated;
    };
    static std::vector<TypedItem> optionalSoilTestItems()
    {
        return {{GRNDTST_FILE, QStringLiteral("コメント"), QStringLiteral("土質試験は一件"), true},
                {GRNDTST_FILE, QStringLiteral("ソフトメーカ用TAG"), QStringLiteral("GTST-TAG-1"), true},
                {DATA_SHEET, QStringLiteral("データシート交換用データ作成ソフトウェア名"), QStringLiteral("交換データソフト"), false},
                {SHEET_FOLDER, QStringLiteral("位置情報コメント"), QStringLiteral("孔口で採取"), true},
                {DATA_SHEET, QStringLiteral("各種試験コメント"), QStringLiteral("試料は乱さない"), true}};
    }

    void optionalSoilTestItemsTyped()
    {
        brisco::IPelna* shown = nullptr;
        for (const TypedItem& item : optionalSoilTestItems()) {
            // The data-sheet folder's items stand in its sheet's view.
            brisco::IPelna* view = item.type == SHEET_FOLDER ? first(DATA_SHEET) : first(item.type);
            ASSERT_NE(view, nullptr) << item.element.toStdString();
            if (view != shown) {
                if (shown)
                    screenshot(shown == first(DATA_SHEET) ? "geo-15-sheet-items-typed" : "geo-15-management-items-typed");
                clickInTree(view);
                menu(Qt::Key_V, Qt::Key_X);
                shown = view;
            }
            if (item.repeated)
                ASSERT_NO_FATAL_FAILURE(typeRepeated(item.element, item.value, nullptr));
            else
                ASSERT_NO_FATAL_FAILURE(typeRows({{item.element, item.value}}));
            EXPECT_EQ(recordOf(first(item.type)).getData(item.element.toStdString()), item.value.toStdString())
                << item.element.toStdString();
            EXPECT_EQ(shownValue(item.element), item.value) << item.element.toStdString();
        }
        screenshot("geo-15-sheet-items-typed");
    }

    // Each of them as the project holds it, and in the management file the medium has.
    void optionalSoilTestItemsHeld(const fs::path* medium)
    {
        const std::string grndtst =
            medium ? cp932::toUtf8(readFile(*medium / "BORING/TEST/GRNDTST.XML")).value_or("") : std::string();
        for (const TypedItem& item : optionalSoilTestItems()) {
            ASSERT_NE(first(item.type), nullptr) << item.element.toStdString();
            EXPECT_EQ(recordOf(first(item.type)).getData(item.element.toStdString()), item.value.toStdString())
                << item.element.toStdString();
            if (!medium)
                continue;
            const std::string tag = item.element.toStdString();
            EXPECT_NE(grndtst.find("<" + tag + ">" + item.value.toStdString() + "</" + tag + ">"), std::string::npos)
                << tag;
        }
    }
};

TEST_F(GeotechnicalDeliveryByHand, aBoringDeliveryIsMadeCheckedWrittenAndReadBackByKeyboardAndMouse)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    screenshot("geo-01-started");
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse());
    ASSERT_NE(first(BORING_FOLDER), nullptr) << "the project has its BORING folder";
    screenshot("geo-04-new-project");

    // The consultant's files, registered folder by folder.
    const fs::path source = home / "source";
    ASSERT_NO_FATAL_FAILURE(registerByHand(DATA_FOLDER, writeBedWithWrongDatum(source / "data")));
    ASSERT_NO_FATAL_FAILURE(registerRefusedBed(source));
    ASSERT_NO_FATAL_FAILURE(registerByHand(LOG_FOLDER, writeDeliverablePdf(source / "log" / "柱状図.pdf")));
    ASSERT_NO_FATAL_FAILURE(
        registerByHand(DRA_FOLDER, writeDrawingNamed(source / "dra", "簡略柱状図.P21", "site.tif")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(PIC_FOLDER, writePhoto(source / "core")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(SHEET_FOLDER, writeDeliverablePdf(source / "sheet" / "土粒子の密度試験.pdf")));
    const fs::path list = source / "test" / "STLIST.XML";
    fs::create_directories(list.parent_path());
    pelnatest::writeFile(list, withoutTestCodes(readFile(fs::path(PELNA_SOURCE_DIR) /
                                                         "rules/borecheck/tests/data/ST/V210/STLIST210.XML")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(TEST_FOLDER, list));
    ASSERT_NO_FATAL_FAILURE(registerByHand(TEST_FOLDER, writeDeliverablePdf(source / "test" / "STLIST.PDF")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(OTHRS_FOLDER, writeDeliverablePdf(source / "othrs" / "kaiseki.pdf")));
    screenshot("geo-05-registered");
    ASSERT_NE(first(BED_FILE), nullptr);
    ASSERT_NE(first(LOG_FILE), nullptr);
    ASSERT_NE(first(DRA_FILE), nullptr);
    ASSERT_NE(first(CORE_PHOTO), nullptr);
    ASSERT_NE(first(DATA_SHEET), nullptr);

    // The index: its single items in their cells, the repeated ones in their element dialog.
    clickInTree(first(INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    std::vector<std::pair<QString, QString>> single;
    std::vector<std::pair<QString, QString>> repeated;
    for (const auto& [element, value] : indexValues(false)) {
        const QString name = QString::fromStdString(element);
        (recordOf(first(INDEX_FOLDER)).isRepeatData(element) ? repeated : single)
            .emplace_back(name, QString::fromStdString(value));
    }
    ASSERT_NO_FATAL_FAILURE(typeRows(single));
    for (const auto& [name, value] : repeated)
        typeRepeated(name, value, nullptr);
    screenshot("geo-06-index-typed");
    ASSERT_NO_FATAL_FAILURE(keywordsTypedByHand());

    // The boring, its logs, the photo, the data sheet and the other file.
    ASSERT_NO_FATAL_FAILURE(mendTheBedsDatum(source / "data"));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(BED_FILE),
                                       {{QStringLiteral("測地系"), QStringLiteral("1")},
                                        {QStringLiteral("ボーリング名"), QStringLiteral("BH-1")},
                                        {QStringLiteral("ボーリング連番"), QStringLiteral("1")},
                                        {QStringLiteral("孔口標高"), QStringLiteral("12.50")},
                                        {QStringLiteral("掘進長"), QStringLiteral("20.00")},
                                        {QStringLiteral("柱状図区分"), QStringLiteral("土質")},
                                        {QStringLiteral("ボーリング交換用データ作成ソフトウェア名"), QStringLiteral("柱状図ソフト")}},
                                       "geo-07-boring-typed"));
    // The mended datum typed into the boring reaches its data-sheet folder.
    EXPECT_EQ(recordOf(first(SHEET_FOLDER)).getData("測地系"), "1");
    ASSERT_NO_FATAL_FAILURE(typeValues(first(LOG_FILE), {{QStringLiteral("電子柱状図作成ソフトウェア名"), QStringLiteral("柱状図ソフト")}},
                                       "geo-08-log-typed"));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(DRA_FILE),
                                       {{QStringLiteral("電子簡略柱状図作成ソフトウェア名"), QStringLiteral("作図ソフト")}},
                                       "geo-09-drawing-typed"));
    ASSERT_NO_FATAL_FAILURE(relateByHand(first(BED_FILE), "geo", "BH-1（柱状図データ.xml）"));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(CORE_PHOTO),
                                       {{QStringLiteral("コア上端深度"), QStringLiteral("0.00")},
                                        {QStringLiteral("コア下端深度"), QStringLiteral("5.00")}},
                                       "geo-12-photo-typed"));
    // Of the data sheet only what its exchange file does not hold: the rest comes with that file.
    ASSERT_NO_FATAL_FAILURE(typeValues(first(DATA_SHEET),
                                       {{QStringLiteral("電子データシート作成ソフトウェア名"), QStringLiteral("データシートソフト")},
                                        {QStringLiteral("試験コード"), QStringLiteral("A1205")}},
                                       "geo-13-sheet-typed"));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(OTHER_FILE),
                                       {{QStringLiteral("電子データ用ソフトウェア名"), QStringLiteral("解析ソフト")},
                                        {QStringLiteral("電子データファイル内容"), QStringLiteral("液状化解析結果")}},
                                       "geo-14-other-typed"));

    // Data > Data check on the project's root: the test's exchange data are published, and the
    // data sheet has no exchange file yet, nor what that file gives it.
    checkByHand(first(0), "geo-15-exchange-file-missing");
    EXPECT_EQ(missingExchangeRows(), 1) << ::testing::PrintToString(checkErrors());
    EXPECT_EQ(requiredRows(), (std::vector<std::string>{"試験開始年月日", "試験終了年月日", "試験者"}));
    // and the result list's sample, which no sheet names yet
    EXPECT_EQ(checkErrors().size(), 5u) << ::testing::PrintToString(checkErrors());

    // The exchange file registered on the data sheet's place-holder through the file dialog; its
    // values reach the sheet. Then the check without error.
    const fs::path exchange = writeExchangeFile(source / "exchange", true);
    ASSERT_NE(first(EXCHANGE_HOLDER), nullptr) << "the data sheet has its exchange-file place-holder";
    ASSERT_NO_FATAL_FAILURE(registerByHand(EXCHANGE_HOLDER, exchange));
    ASSERT_NE(first(EXCHANGE_FILE), nullptr) << "the place-holder takes the exchange file";
    EXPECT_EQ(objectAbove(first(EXCHANGE_FILE)), first(EXCHANGE_HOLDER));
    EXPECT_EQ(recordOf(first(EXCHANGE_FILE)).getData("データシート交換用データファイル名"), first(EXCHANGE_FILE)->getImageName());
    EXPECT_EQ(recordOf(first(EXCHANGE_FILE)).getData("datasheet_dtd_filename"), "A1205_02.DTD");
    // Its input view shows what the user may edit: no row of the DTD the program keeps.
    clickInTree(first(EXCHANGE_FILE));
    menu(Qt::Key_V, Qt::Key_X);
    ASSERT_NO_FATAL_FAILURE(toLastRow(QStringLiteral("試験者")));
    screenshot("geo-15-exchange-file-registered");
    ASSERT_NO_FATAL_FAILURE(sheetShowsWhatItsExchangeFileHolds());
    ASSERT_NO_FATAL_FAILURE(otherFileDeliveredUnderATypedName(source));
    QTableWidget* exchangeGrid = inputGrid(QStringLiteral("データシート交換用データファイル名"));
    ASSERT_NE(exchangeGrid, nullptr) << "the exchange file's input view";
    EXPECT_EQ(rowNamed(exchangeGrid, QStringLiteral("datasheet_dtd_filename")), -1);
    // The sheet's graph refers to its image, which the check misses until it is registered on
    // the place-holder the exchange file gave the sheet's store folder.
    checkByHand(first(0), "geo-15-graph-image-missing");
    EXPECT_EQ(missingGraphRows(), 1) << ::testing::PrintToString(checkErrors());
    EXPECT_EQ(checkErrors().size(), 1u) << ::testing::PrintToString(checkErrors());
    ASSERT_NE(first(GRAPH_HOLDER), nullptr) << "the exchange file gave the store folder a graph-image place-holder";
    EXPECT_EQ(first(GRAPH_HOLDER)->getName(), "登録してください（グラフイメージファイル）");
    ASSERT_NO_FATAL_FAILURE(registerByHand(GRAPH_HOLDER, writeGraphImage(source / "graph")));
    ASSERT_NE(first(GRAPH_FILE), nullptr) << "the place-holder takes the graph image";
    EXPECT_EQ(first(GRAPH_FILE)->getImageName(), "G001.JPG") << "the name the exchange file gives it";
    // Its input view shows its items: its kind, which names an image the sheet names none for, and
    // the name it is delivered under.
    clickInTree(first(GRAPH_FILE));
    menu(Qt::Key_V, Qt::Key_X);
    ASSERT_NO_FATAL_FAILURE(toLastRow(QStringLiteral("試験者")));
    EXPECT_NE(inputGrid(QStringLiteral("グラフ種類")), nullptr) << "the graph image's rows";
    EXPECT_EQ(shownValue(QStringLiteral("グラフイメージファイル名")).toStdString(), "G001.JPG");
    screenshot("geo-15-graph-image-registered");
    ASSERT_NO_FATAL_FAILURE(samplePhotoAndSketchByHand(source));
    ASSERT_NO_FATAL_FAILURE(optionalSoilTestItemsTyped());
    checkByHand(first(0), "geo-15-checked");
    EXPECT_EQ(checkErrors(), std::vector<std::string>{});
    // The boring's data-sheet folder names the result lists registered.
    clickInTree(first(DATA_SHEET));
    menu(Qt::Key_V, Qt::Key_X);
    EXPECT_EQ(shownValue(QStringLiteral("電子土質試験結果一覧表ファイル名")).toStdString(), "STLIST.PDF");
    EXPECT_EQ(shownValue(QStringLiteral("土質試験結果一覧表データファイル名")).toStdString(), "STLIST.XML");
    screenshot("geo-15-result-lists-named");

    // The image, every management file valid against the DTD beside it.
    const fs::path image = userHome / "納品";
    const QString written = writeImageByHand(image, "geo-16-image-written");
    EXPECT_TRUE(written.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << written.toStdString();
    const fs::path medium = image / "DISK01";
    const std::string sheetFolder = "BORING/TEST/" + first(SHEET_FOLDER)->getName() + "/";
    for (const std::string& file :
         {std::string("INDEX_D.XML"), std::string("BORING/BORING.XML"), std::string("BORING/DATA/BED0001.XML"),
          std::string("BORING/LOG/BRG0001.PDF"), std::string("BORING/PIC/COREPIC.XML"), std::string("BORING/TEST/GRNDTST.XML"),
          std::string("BORING/TEST/STLIST.XML"), std::string("BORING/TEST/STLIST.PDF"),
          sheetFolder + first(DATA_SHEET)->getImageName(), sheetFolder + first(EXCHANGE_FILE)->getImageName(),
          sheetFolder + "A1205_02.DTD", sheetFolder + "T_IND_02.DTD", sheetFolder + "T_GRP_02.DTD",
          sheetFolder + "TS001001/G001.JPG", std::string("BORING/OTHRS/MEMO0001.PDF")})
        EXPECT_TRUE(fs::is_regular_file(medium / file)) << file;
    EXPECT_EQ(readFile(medium / sheetFolder / "TS001001" / "G001.JPG"), readFile(source / "graph" / "g001.jpg"));
    // GRNDTST.XML names the result lists, the BED file and the exchange file the medium holds, and
    // the standards of the test code typed.
    const std::string grndtst = cp932::toUtf8(readFile(medium / "BORING/TEST/GRNDTST.XML")).value_or("");
    for (const std::string& named :
         {std::string("<電子土質試験結果一覧表ファイル名>STLIST.PDF</"), std::string("<土質試験結果一覧表データファイル名>STLIST.XML</"),
          std::string("<ボーリング交換用データファイル名>BED0001.XML</"),
          "<データシート交換用データファイル名>" + first(EXCHANGE_FILE)->getImageName() + "</",
          std::string("<規格番号>JIS A 1205</"), std::string("<基準番号>JGS 0141</")})
        EXPECT_NE(grndtst.find(named), std::string::npos) << named;
    EXPECT_GE(validatedXmlFiles(image), 7);
    ASSERT_NO_FATAL_FAILURE(optionalSoilTestItemsHeld(&medium));
    ASSERT_NO_FATAL_FAILURE(samplePhotoAndSketchHeld(&medium));

    // File > Save as, closed, and opened again from the recent files.
    const std::vector<std::string> rows = treeRows();
    const fs::path project = userHome / "地質調査.qds";
    hands.inModal(QStringLiteral("名前を付けて保存"), [&](QWidget* dialog) { typePath(dialog, project); });
    menu(Qt::Key_F, Qt::Key_A);
    EXPECT_TRUE(hands.done()) << hands.pending();
    ASSERT_TRUE(fs::exists(project));
    closeByKeys();
    screenshot("geo-17-closed");
    UserHands::key(Qt::Key_F, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    UserHands::key(Qt::Key_1);
    settle();
    ASSERT_NE(first(BED_FILE), nullptr) << "the recent file opens the project";
    EXPECT_EQ(treeRows(), rows);
    EXPECT_EQ(recordOf(first(BED_FILE)).getData("ボーリング名"), "BH-1");
    screenshot("geo-18-reopened");

    // The image read back through File > 納品媒体読込 after another project, and written again.
    closeByKeys();
    ASSERT_NO_FATAL_FAILURE(readBackAfterAnotherProject(medium));
    ASSERT_NE(first(BED_FILE), nullptr) << "the medium is read into a project";
    EXPECT_EQ(recordOf(first(BED_FILE)).getData("ボーリング名"), "BH-1");
    ASSERT_NE(first(GRAPH_FILE), nullptr) << "the graph image is read back into its store folder";
    EXPECT_EQ(first(GRAPH_FILE)->getImageName(), "G001.JPG");
    ASSERT_NO_FATAL_FAILURE(optionalSoilTestItemsHeld(nullptr));
    ASSERT_NO_FATAL_FAILURE(samplePhotoAndSketchHeld(nullptr));
    screenshot("geo-20-read-back");
    const fs::path again = userHome / "再納品";
    const QString rewritten = writeImageByHand(again, "geo-21-written-again");
    EXPECT_TRUE(rewritten.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << rewritten.toStdString();
    EXPECT_EQ(differingFiles(image, again), std::vector<std::string>{}) << "the image read back is written again the same";

    // The exchange file removed, which the check then misses, and dropped on the place-holder.
    ASSERT_NO_FATAL_FAILURE(exchangeFileDroppedOnThePlaceholder(exchange));
    checkByHand(first(0), "geo-22-exchange-file-checked");
    EXPECT_EQ(checkErrors(), std::vector<std::string>{});

    // Without its data sheet the soil-test folder stays off the medium: the check says so.
    ASSERT_NO_FATAL_FAILURE(checkNamesTheSoilTestsWithoutASheet(userHome / "納品なし"));
    ASSERT_NO_FATAL_FAILURE(removedBoringLeavesTheInputView(source));
    closeAskingToSave("geo-28-close-asks");
}

// An older geotechnical project taken to the later guidelines by hand: a new project of INDEX 2.00
// with BORING 1.30 and its soil tests, core photos and other files ticked with the mouse; the BED
// file of exchange data 2.00, the logs, a core photo, a data sheet and another file registered
// through the file dialog, the boring's name typed. ファイル > 要領（案）・基準（案）の変更 to BORING 1.40
// and its folders of that generation: the check names the BED file made for 1.30 and the boring's
// place, which have none in 1.40; the BED file written again for 1.40 by the consultant's tool and
// the place typed, neither is named any more. Then to 1.50, where the soil tests stand as a 1.20
// registration makes them; 編集 > 元に戻す gives back the 1.40 project as it stood, 編集 >
// やり直し the 1.50 one.
class GeotechnicalVersionChangeByHand : public GeotechnicalDeliveryByHand {
protected:
    // The guideline choice of the generation `tag`, ticked with the mouse, and the end message
    // taken.
    void changeVersionByMenu(const std::string& tag, const std::string& shots)
    {
        hands.inModal(QStringLiteral("要領"), [=](QWidget* dialog) {
            tickGuidelines(dialog, {{BORING_FOLDER, tag}, {TEST_FOLDER, tag}, {PIC_FOLDER, tag}, {OTHRS_FOLDER, tag}}, shots);
        });
        hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* box) {
            EXPECT_EQ(textOf(box), QStringLiteral("要領案の変更が完了しました。"));
            screenshot((shots + "-03-changed").c_str());
            clickButton(box, QStringLiteral("OK"));
        });
        menu(Qt::Key_F, Qt::Key_T);
        expectFinished(hands, 60000);
    }

    // What the user has: the tree's rows, and every record's values by its object's name.
    std::vector<std::string> project()
    {
        std::vector<std::string> state = treeRows();
        for (brisco::IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_XMLDATA))
                continue;
            std::string values = std::to_string(object->getType().pelnaID) + " " + object->getName() + ":";
            const std::function<void(const XcsXmlNode&)> walk = [&](const XcsXmlNode& node) {
                for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                    if (child.getNodeType() == XcsXmlNode::TEXT_NODE)
                        values += " " + node.getValue() + "=" + child.getValue();
                    else if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
                        walk(child);
                }
            };
            walk(recordOf(object).getXmlDocument()->getDocument().getDocumentElement());
            state.push_back(values);
        }
        return state;
    }

    // The check's error rows that hold the text.
    long checkRowsWith(const std::string& text)
    {
        const std::vector<std::string> errors = checkErrors();
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
    }
};

TEST_F(GeotechnicalVersionChangeByHand, aBoring130ProjectGoesTo140And150ByTheMenusWithUndoAndRedo)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    ASSERT_NO_FATAL_FAILURE(DeliveryByHand::newProjectByMouse({INDEX_FOLDER, BORING_FOLDER, TEST_FOLDER, PIC_FOLDER, OTHRS_FOLDER},
                                                              "DEF_2004_6", "old"));
    const fs::path source = home / "source";
    const fs::path bed = writeBedFrom(source / "data", "V200/BED200.XML");
    ASSERT_NO_FATAL_FAILURE(registerByHand(DATA_FOLDER, bed));
    ASSERT_NE(first(SHEET_FOLDER), nullptr) << "the boring has its data-sheet folder";
    ASSERT_NO_FATAL_FAILURE(registerByHand(LOG_FOLDER, writeDeliverablePdf(source / "log" / "柱状図.pdf")));
    ASSERT_NO_FATAL_FAILURE(
        registerByHand(DRA_FOLDER, writeDrawingNamed(source / "dra", "簡略柱状図.P21", "site.tif")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(PIC_FOLDER, writePhoto(source / "core")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(SHEET_FOLDER, writeDeliverablePdf(source / "sheet" / "土粒子の密度試験.pdf")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(OTHRS_FOLDER, writeDeliverablePdf(source / "othrs" / "kaiseki.pdf")));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(BED_FILE),
                                       {{QStringLiteral("ボーリング名"), QStringLiteral("BH-1")},
                                        {QStringLiteral("孔口標高"), QStringLiteral("12.50")}},
                                       "old-05-boring-typed"));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(OTHER_FILE),
                                       {{QStringLiteral("電子データ用ソフトウェア名"), QStringLiteral("解析ソフト")},
                                        {QStringLiteral("電子データファイル内容"), QStringLiteral("液状化解析結果")}},
                                       "old-06-other-typed"));
    EXPECT_EQ(recordOf(first(BED_FILE)).getData("経度"), "139.50000000") << "1.30 holds the place in decimal degrees";

    // To 1.40: what has no place there is named by the check.
    ASSERT_NO_FATAL_FAILURE(changeVersionByMenu("DEF_2005_4", "old-140"));
    EXPECT_EQ(recordOf(first(BED_FILE)).getData("ボーリング名"), "BH-1");
    EXPECT_EQ(recordOf(first(BED_FILE)).getData("孔口標高"), "12.50");
    EXPECT_EQ(recordOf(first(OTHER_FILE)).getData("電子データファイル内容"), "液状化解析結果");
    checkByHand(first(0), "old-140-04-checked");
    EXPECT_EQ(checkRowsWith("「BED0200.DTD」を開けません"), 1) << ::testing::PrintToString(checkErrors());
    EXPECT_EQ(checkRowsWith("ボーリング交換用データファイルの「経度」と一致していません"), 1)
        << ::testing::PrintToString(checkErrors());
    // The consultant's tool writes the BED file again for 1.40; its place typed into the boring.
    writeBedFrom(source / "data", "V201/BED201.XML");
    ASSERT_NO_FATAL_FAILURE(typeValues(first(BED_FILE),
                                       {{QStringLiteral("経度_度"), QStringLiteral("139")},
                                        {QStringLiteral("経度_分"), QStringLiteral("30")},
                                        {QStringLiteral("経度_秒"), QStringLiteral("0.0")},
                                        {QStringLiteral("緯度_度"), QStringLiteral("35")},
                                        {QStringLiteral("緯度_分"), QStringLiteral("30")},
                                        {QStringLiteral("緯度_秒"), QStringLiteral("0.0")},
                                        {QStringLiteral("測地系"), QStringLiteral("1")}},
                                       "old-140-05-place-typed"));
    checkByHand(first(0), "old-140-06-checked-again");
    EXPECT_EQ(checkRowsWith("BED0200.DTD"), 0) << ::testing::PrintToString(checkErrors());
    EXPECT_EQ(checkRowsWith("ボーリング交換用データファイルの"), 0) << ::testing::PrintToString(checkErrors());
    const std::vector<std::string> mended = project();

    // To 1.50, then back and forth by the Edit menu.
    ASSERT_NO_FATAL_FAILURE(changeVersionByMenu("DEF_2008_5", "old-150"));
    const std::vector<std::string> changed = project();
    const std::vector<std::string> rows = treeRows();
    for (const char* row : {"ST0210.DTD", "登録してください（データシート交換用データファイル）", "TESTPIC"})
        EXPECT_NE(std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(row) != std::string::npos; }),
                  rows.end())
            << row;
    EXPECT_EQ(recordOf(first(BED_FILE)).getData("経度_度"), "139");
    menu(Qt::Key_E, Qt::Key_U);
    settle();
    screenshot("old-150-04-undone");
    EXPECT_EQ(project(), mended) << "元に戻す gives back the 1.40 project";
    menu(Qt::Key_E, Qt::Key_R);
    settle();
    screenshot("old-150-05-redone");
    EXPECT_EQ(project(), changed) << "やり直し makes the change to 1.50 again";
    closeAskingToSave("old-150-06-close-asks");
}

// A survey delivery as a consultant makes it by hand: a new project of SURVEY 2.00 and KITEN
// 2.00 ticked with the mouse, no index file; the survey wizard walked to its end by clicks and
// keys (the area typed, the control-point class and sub-class ticked, its grade picked from the
// list); a DATA result registered by the Edit menu and its file through the file dialog; its
// name and detail picked from the grid's lists; the check without error; saved, closed and
// opened again; read back and written again; the result's file removed, and the check saying
// that the result would stay out of KITEN.XML.
class SurveyDeliveryByHand : public DeliveryByHand {
protected:
    static constexpr unsigned SURVEY_FOLDER_ID = 6000;
    static constexpr unsigned SURVEY_RECORD = 6001;
    static constexpr unsigned AREA_RECORD = 6003;
    static constexpr unsigned KITEN_FOLDER = 6004;
    static constexpr unsigned KITEN_INFO = 6007;
    static constexpr unsigned KITEN_WORK_FOLDER = 6009;
    static constexpr unsigned KITEN_WORK_RESULT = 6010;
    static constexpr unsigned KITEN_WORK_FILE = 6011;
    static constexpr unsigned KITEN_DATA_FOLDER = 6013;
    static constexpr unsigned KITEN_DATA_RESULT = 6014;
    static constexpr unsigned KITEN_DATA_FILE = 6015;

    // The survey wizard from its welcome page to Finish: the work rules named, the area typed on
    // page 2, 基準点測量 and its first sub-class ticked, one record, its grade picked by typing.
    void wizardByHand()
    {
        using namespace wizardpages;
        hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
            const HWND sheet = pelna::mfc::windowOf(dialog);
            ASSERT_NE(waitForPage(sheet, 2000), nullptr) << "the welcome page shows";
            screenshot("survey-05-wizard-welcome");
            press(sheet, NEXT);
            HWND page1 = waitForPage(sheet, 1015);
            ASSERT_NE(page1, nullptr) << "page 1 shows";
            // SURVEY 2.00 keeps neither input: the page asks for none.
            EXPECT_FALSE(control(page1, 1015)->isEnabled());
            settle();
            screenshot("survey-06-wizard-basic");
            press(sheet, NEXT);
            HWND page2 = waitForPage(sheet, 1011);
            ASSERT_NE(page2, nullptr) << "page 2 shows";
            auto* areas = qobject_cast<QTableWidget*>(control(page2, 1011));
            for (const auto& [name, value] : AREA)
                ASSERT_NO_FATAL_FAILURE(typeCell(areas, name, value));
            for (const auto& [name, value] : AREA)
                EXPECT_EQ(recordOf(first(AREA_RECORD)).getData(name.toStdString()), value.toStdString()) << name.toStdString();
            EXPECT_EQ(recordOf(first(AREA_RECORD)).getData("測量区域番号"), "1");
            screenshot("survey-07-wizard-area");
            press(sheet, NEXT);
            // Page 2's area list bears the id of page 3's class list.
            UserHands::waitUntil([&] { return pageWith(sheet, 1020) && pageWith(sheet, 1020) != page2; }, 5000);
            screenshot("survey-07-wizard-area-next");
            HWND page3 = waitForPage(sheet, 1020);
            ASSERT_NE(page3, page2) << "page 3 follows" << hands.history();
            ASSERT_NE(page3, nullptr) << "page 3 shows";
            auto* classes = qobject_cast<QListWidget*>(control(page3, 1020));
            ASSERT_NE(classes, nullptr);
            const int kiten = rowOf(classes, QStringLiteral("基準点測量"));
            std::string offered;
            for (int row = 0; row < classes->count(); ++row)
                offered += classes->item(row)->text().toStdString() + "|";
            screenshot("survey-08-wizard-classes");
            ASSERT_GE(kiten, 0) << offered;
            tick(classes, kiten);
            screenshot("survey-08-wizard-class");
            press(sheet, NEXT);
            UserHands::waitUntil([&] { return pageWith(sheet, 1021) || pageWith(sheet, 1020) != page3; }, 5000);
            if (HWND page4 = pageWith(sheet, 1020); page4 && page4 != page3) {
                tick(qobject_cast<QListWidget*>(control(page4, 1020)), 0);
                screenshot("survey-09-wizard-subclass");
                press(sheet, NEXT);
            }
            HWND page5 = waitForPage(sheet, 1021);
            ASSERT_NE(page5, nullptr) << "page 5 shows";
            screenshot("survey-10-wizard-count");
            press(sheet, NEXT);
            HWND page6 = waitForPage(sheet, 1011);
            ASSERT_NE(page6, nullptr) << "page 6 shows";
            ASSERT_NE(page6, page2);
            auto* input = qobject_cast<QTableWidget*>(control(page6, 1011));
            grade = pickFromList(input, QStringLiteral("等級"), Opens::byTyping, QStringLiteral("3"),
                                 "survey-11-wizard-grade");
            screenshot("survey-12-wizard-input");
            press(sheet, NEXT);
            ASSERT_NE(waitForPage(sheet, 1022), nullptr) << "page 7 shows";
            screenshot("survey-13-wizard-files");
            press(sheet, NEXT);
            ASSERT_NE(waitForPage(sheet, 2003), nullptr) << "the last page shows";
            screenshot("survey-14-wizard-finish");
            press(sheet, FINISH);
        });
        // The result file is registered later through the Edit menu: page 7 asks, No goes on.
        hands.inModal(QString(), [&](QWidget* box) {
            EXPECT_TRUE(textOf(box).contains(QStringLiteral("ファイルが一つも登録されていません"))) << textOf(box).toStdString();
            screenshot("survey-13-wizard-no-files");
            clickButton(box, QStringLiteral("いいえ"));
        });
        UserHands::key(Qt::Key_T, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Tools menu opens";
        UserHands::key(Qt::Key_S);
        expectFinished(hands, 20000);
    }

    // The title of the input view in front, empty when none is open.
    std::string frontTitle() const
    {
        auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
        CMDIChildWnd* child = mdi ? mdi->MDIGetActive() : nullptr;
        CString title;
        if (child)
            child->GetWindowText(title);
        return std::string(title.GetString());
    }

    static inline const std::vector<std::pair<QString, QString>> AREA = {
        {QStringLiteral("測量区域名"), QStringLiteral("本町地区")},
        {QStringLiteral("西側境界座標経度"), QStringLiteral("1393000")},
        {QStringLiteral("東側境界座標経度"), QStringLiteral("1394500")},
        {QStringLiteral("北側境界座標緯度"), QStringLiteral("0354500")},
        {QStringLiteral("南側境界座標緯度"), QStringLiteral("0353000")}};
    QString grade;
};

TEST_F(SurveyDeliveryByHand, aControlPointDeliveryIsMadeCheckedWrittenAndReadBackByKeyboardAndMouse)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    screenshot("survey-01-started");
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse({SURVEY_FOLDER_ID, KITEN_FOLDER}, "DEF_2004_6", "survey"));
    ASSERT_NE(first(KITEN_FOLDER), nullptr) << "the project has its KITEN folder";
    EXPECT_EQ(first(INDEX_FOLDER), nullptr) << "nothing asked for an index file";
    screenshot("survey-04-new-project");

    ASSERT_NO_FATAL_FAILURE(wizardByHand());
    ASSERT_NE(first(AREA_RECORD), nullptr);
    EXPECT_EQ(recordOf(first(AREA_RECORD)).getData("測量区域名"), "本町地区");
    ASSERT_NE(first(KITEN_INFO), nullptr) << "the wizard made the control-point record";
    EXPECT_FALSE(grade.isEmpty());
    EXPECT_NE(recordOf(first(KITEN_INFO)).getData("等級"), "") << "the grade picked in the wizard";

    // The DATA result by the Edit menu, its file through the file dialog.
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(KITEN_DATA_FOLDER), QStringLiteral("DATA成果の登録"), "survey-15-edit-menu"));
    ASSERT_NE(first(KITEN_DATA_RESULT), nullptr) << "the Edit menu made the DATA result";
    const fs::path source = home / "source";
    fs::create_directories(source);
    const fs::path result = source / "result.csv";
    pelnatest::writeFile(result, "点名,X,Y,H\r\nT1,100.000,200.000,12.345\r\n");
    ASSERT_NO_FATAL_FAILURE(registerByHand(KITEN_DATA_RESULT, result));
    ASSERT_NE(first(KITEN_DATA_FILE), nullptr) << "the file is registered into the DATA result";
    screenshot("survey-16-registered");

    // The result's name by a double click on its list, its detail by F4.
    clickInTree(first(KITEN_DATA_RESULT));
    menu(Qt::Key_V, Qt::Key_X);
    QTableWidget* grid = inputGrid(QStringLiteral("測量成果名称"));
    ASSERT_NE(grid, nullptr) << "the DATA result's input view";
    const QString name = pickFromList(grid, QStringLiteral("測量成果名称"), Opens::byDoubleClick, QString(),
                                      "survey-17-result-names");
    EXPECT_NE(recordOf(first(KITEN_DATA_RESULT)).getData("測量成果名称"), "") << name.toStdString();
    // The record bears the result's name in the tree at once.
    const std::vector<std::string> named = treeRows();
    EXPECT_NE(std::find_if(named.begin(), named.end(),
                           [&](const std::string& row) { return row.find(name.toStdString()) != std::string::npos; }),
              named.end())
        << "the tree shows " << name.toStdString();
    if (rowNamed(grid, QStringLiteral("測量細区分情報")) >= 0 &&
        recordOf(first(KITEN_DATA_RESULT)).getData("測量細区分情報").empty())
        pickFromList(grid, QStringLiteral("測量細区分情報"), Opens::byF4, QString(), "survey-18-result-detail");
    ASSERT_NO_FATAL_FAILURE(typeRows({{QStringLiteral("測量年月日"), QStringLiteral("2004-07-01")}}));
    screenshot("survey-19-result-typed");

    // The check on the survey folder: no error.
    checkByHand(first(SURVEY_FOLDER_ID), "survey-20-checked");
    EXPECT_EQ(checkErrors(), std::vector<std::string>{});

    // File > Save as, closed, and opened again from the recent files.
    const std::vector<std::string> rows = treeRows();
    const std::string gradeCode = recordOf(first(KITEN_INFO)).getData("等級");
    const fs::path project = userHome / "基準点測量.qds";
    hands.inModal(QStringLiteral("名前を付けて保存"), [&](QWidget* dialog) { typePath(dialog, project); });
    menu(Qt::Key_F, Qt::Key_A);
    EXPECT_TRUE(hands.done()) << hands.pending();
    ASSERT_TRUE(fs::exists(project));
    closeByKeys();
    screenshot("survey-22-closed");
    UserHands::key(Qt::Key_F, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    UserHands::key(Qt::Key_1);
    settle();
    ASSERT_NE(first(KITEN_DATA_FILE), nullptr) << "the recent file opens the project";
    EXPECT_EQ(treeRows().size(), rows.size());
    EXPECT_EQ(recordOf(first(AREA_RECORD)).getData("測量区域名"), "本町地区");
    EXPECT_EQ(recordOf(first(KITEN_DATA_RESULT)).getData("測量成果名称"), name.toStdString());
    EXPECT_EQ(recordOf(first(KITEN_INFO)).getData("等級"), gradeCode);
    screenshot("survey-23-reopened");

    // The image without an index file, its management files valid against their DTDs.
    const fs::path image = userHome / "納品";
    const QString written = writeImageByHand(image, "survey-24-image-written");
    EXPECT_TRUE(written.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << written.toStdString();
    const fs::path medium = image / "DISK01";
    for (const char* file : {"SURVEY/SURVEY.XML", "SURVEY/KITEN/KITEN.XML"})
        EXPECT_TRUE(fs::is_regular_file(medium / file)) << file;
    EXPECT_FALSE(fs::exists(medium / "INDEX_D.XML"));
    std::vector<std::string> csv;
    for (const auto& [file, bytes] : filesBelow(medium)) {
        if (fs::path(file).extension() == ".CSV" && file != "PelnaLog.CSV")
            csv.push_back(file);
    }
    ASSERT_EQ(csv.size(), 1u) << "the result file is delivered under its name";
    EXPECT_EQ(readFile(medium / csv.front()), readFile(result));
    EXPECT_GE(validatedXmlFiles(image), 2);

    // The medium read back through File > 納品媒体読込 from its survey file after another
    // project, and written again.
    closeByKeys();
    ASSERT_NO_FATAL_FAILURE(anotherProjectOpenedAndClosed("survey"));
    chooseMediumFile(medium / "SURVEY" / "SURVEY.XML", QStringLiteral("測量管理ファイル(SURVEY.XML)"),
                     "survey-25-medium-chosen");
    // Without an index file the medium is read in part: the management files beside the one
    // chosen, each ticked, then the guidelines they were written to, as offered.
    hands.inModal(QStringLiteral("読込フォルダの選択"), [&](QWidget* dialog) {
        screenshot("survey-25-medium-files");
        clickButton(dialog, QStringLiteral("OK"));
    });
    acceptOfferedGuidelines({{SURVEY_FOLDER_ID, "DEF_2004_6"}, {KITEN_FOLDER, "DEF_2004_6"}}, "survey-26-medium-guidelines");
    // Each file read says which guideline it was written to.
    std::vector<std::string> said;
    readSaysVersions(2, said, "survey-26-read-said-");
    readByMenu();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("測量 : SURVEY 2.00"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("基準点測量 : KITEN 2.00"), std::string::npos) << said[1];
    ASSERT_NE(first(KITEN_DATA_FILE), nullptr) << "the medium is read into a project";
    EXPECT_EQ(first(INDEX_FOLDER), nullptr) << "no folder of the project before";
    EXPECT_EQ(first(OTHER_PHOTO_FOLDER), nullptr) << "no folder of the project before";
    EXPECT_EQ(recordOf(first(KITEN_DATA_RESULT)).getData("測量成果名称"), name.toStdString());
    EXPECT_EQ(recordOf(first(AREA_RECORD)).getData("測量区域名"), "本町地区");
    screenshot("survey-27-read-back");
    const fs::path again = userHome / "再納品";
    const QString rewritten = writeImageByHand(again, "survey-28-written-again");
    EXPECT_TRUE(rewritten.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << rewritten.toStdString();
    EXPECT_EQ(differingFiles(image, again), std::vector<std::string>{}) << "the image read back is written again the same";

    // The result's one file removed by Edit > ファイル削除: the check says that the management
    // file would leave the result out.
    ASSERT_NO_FATAL_FAILURE(removeByHand(first(KITEN_DATA_FILE)));
    ASSERT_EQ(first(KITEN_DATA_FILE), nullptr) << "the result's file is removed";
    ASSERT_NE(first(KITEN_DATA_RESULT), nullptr) << "the result stays";
    checkByHand(first(0), "survey-29-result-without-a-file");
    const std::vector<std::string> errors = checkErrors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [&](const std::string& row) {
                                return row.find("成果「" + first(KITEN_DATA_RESULT)->getName() +
                                                "」にファイルが登録されていません。ファイルのない成果は納品媒体のKITEN.XMLに記載されません。") !=
                                       std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(errors);
    closeAskingToSave("survey-30-close-asks");
}

// A WORK result whose one file was removed beside a DATA result with its file: when the
// check's finding is passed over, the image names the result it cannot write into KITEN.XML and
// makes no medium, where it left the result out without a word.
TEST_F(SurveyDeliveryByHand, anImageNamesAResultWithoutFilesInsteadOfLeavingItOut)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse({SURVEY_FOLDER_ID, KITEN_FOLDER}, "DEF_2004_6", "survey"));
    ASSERT_NO_FATAL_FAILURE(wizardByHand());
    const fs::path source = home / "source";
    fs::create_directories(source);
    const fs::path data = source / "result.csv";
    const fs::path work = source / "observation.csv";
    pelnatest::writeFile(data, "点名,X,Y,H\r\nT1,100.000,200.000,12.345\r\n");
    pelnatest::writeFile(work, "点名,方向角\r\nT1,12.3456\r\n");
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(KITEN_DATA_FOLDER), QStringLiteral("DATA成果の登録")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(KITEN_DATA_RESULT, data));
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(KITEN_WORK_FOLDER), QStringLiteral("WORK成果の登録")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(KITEN_WORK_RESULT, work));
    ASSERT_NE(first(KITEN_WORK_FILE), nullptr) << "the file is registered into the WORK result";
    ASSERT_NO_FATAL_FAILURE(removeByHand(first(KITEN_WORK_FILE)));
    ASSERT_EQ(first(KITEN_WORK_FILE), nullptr) << "the result's file is removed";
    brisco::IPelna* emptied = first(KITEN_WORK_RESULT);
    ASSERT_NE(emptied, nullptr) << "the result stays";
    const std::string named = recordOf(emptied).getData("測量成果名称");
    ASSERT_NE(named, "");

    const fs::path image = userHome / "納品";
    QString ended;
    const QString said = writeImageByHand(image, "survey-31-result-without-a-file-refused", &ended);
    EXPECT_FALSE(ended.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << ended.toStdString();
    EXPECT_TRUE(said.contains(QString::fromStdString("成果「" + named + "」にファイルが登録されていません。"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("KITEN.XML"))) << said.toStdString();
    EXPECT_FALSE(fs::exists(image / "DISK01")) << "no medium without the result";
}

// A location registered by the Edit menu and named in the XML input grid: the tree shows the
// name as it is typed, and Ctrl+Z gives the old name back.
// 表示 > XML入力 shows the file of the record selected in the tree, whichever input view is open
// already: with KITEN.XML's view in front, a location of SURVEY.XML brings SURVEY.XML's view
// to the front again.
TEST_F(SurveyDeliveryByHand, xmlInputShowsTheFileOfTheSelectedRecordWhicheverViewIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse({SURVEY_FOLDER_ID, KITEN_FOLDER}, "DEF_2004_6", "views"));
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(SURVEY_FOLDER_ID), QStringLiteral("場所情報の登録")));
    brisco::IPelna* area = first(AREA_RECORD);
    ASSERT_NE(area, nullptr);
    brisco::IPelna* kitenFile = nullptr;
    for (brisco::IPelna* object : objects())
        if (object->getName() == "KITEN.XML")
            kitenFile = object;
    ASSERT_NE(kitenFile, nullptr);
    // SURVEY.XML's view opened first, then KITEN.XML's in front of it.
    clickInTree(area);
    menu(Qt::Key_V, Qt::Key_X);
    settle();
    const std::string first = frontTitle();
    clickInTree(kitenFile);
    menu(Qt::Key_V, Qt::Key_X);
    settle();
    const std::string kiten = frontTitle();
    screenshot("views-01-kiten");
    clickInTree(area);
    menu(Qt::Key_V, Qt::Key_X);
    settle();
    const std::string survey = frontTitle();
    screenshot("views-02-survey");
    EXPECT_NE(first.find("SURVEY"), std::string::npos) << first;
    EXPECT_NE(kiten.find("KITEN"), std::string::npos) << kiten;
    EXPECT_NE(survey.find("SURVEY"), std::string::npos) << survey << " comes to the front again";
    ASSERT_NE(inputGrid(QStringLiteral("測量区域名")), nullptr) << "the location's rows show";
}

// Each way a user reaches XML入力 with one guideline's view in front shows the view of the
// selected record's own management file: a location of SURVEY.XML by the menu before its view
// was ever open and by the tree's context menu, the menu while the KITEN view has the focus, and
// a KITEN result and the kind's information record (a record of KITEN.XML) while SURVEY.XML's
// view is in front.
TEST_F(SurveyDeliveryByHand, xmlInputShowsTheSelectedRecordsOwnFileEveryWayItIsReached)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse({SURVEY_FOLDER_ID, KITEN_FOLDER}, "DEF_2004_6", "ways"));
    ASSERT_NO_FATAL_FAILURE(wizardByHand());
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(SURVEY_FOLDER_ID), QStringLiteral("場所情報の登録")));
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(KITEN_DATA_FOLDER), QStringLiteral("DATA成果の登録")));
    brisco::IPelna* area = first(AREA_RECORD);
    brisco::IPelna* result = first(KITEN_DATA_RESULT);
    brisco::IPelna* info = first(KITEN_INFO);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(result, nullptr);
    brisco::IPelna* kitenFile = nullptr;
    brisco::IPelna* surveyFile = nullptr;
    for (brisco::IPelna* object : objects()) {
        if (object->getName() == "KITEN.XML")
            kitenFile = object;
        if (object->getName() == "SURVEY.XML")
            surveyFile = object;
    }
    ASSERT_NE(kitenFile, nullptr);
    ASSERT_NE(surveyFile, nullptr);
    ASSERT_EQ(recordOf(info).getSchemaType(), recordOf(kitenFile).getSchemaType()) << "the information record is KITEN.XML's";
    // The grid of the view in front clicked: the keys go to that view.
    const auto focusFrontView = [this] {
        for (QMdiArea* area : mainWidget->findChildren<QMdiArea*>()) {
            QMdiSubWindow* front = area->activeSubWindow();
            if (!front)
                continue;
            for (QTableWidget* grid : front->findChildren<QTableWidget*>()) {
                if (!grid->isVisible() || grid->rowCount() < 2)
                    continue;
                UserHands::click(grid->viewport(), grid->visualItemRect(grid->item(1, 0)).center());
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no grid in front";
    };
    const auto viewOf = [&](brisco::IPelna* file) {
        clickInTree(file);
        menu(Qt::Key_V, Qt::Key_X);
        settle();
    };
    struct Way {
        const char* name;
        brisco::IPelna* before;  // the file whose view is brought to the front first
        std::function<void()> reach;
        const char* shown;
    };
    const std::vector<Way> ways = {
        {"the menu before SURVEY.XML's view was ever open", kitenFile,
         [&] {
             clickInTree(area);
             menu(Qt::Key_V, Qt::Key_X);
         },
         "SURVEY"},
        {"the arrow keys in the tree", kitenFile,
         [&] {
             // From the SURVEY folder's row down to the location's, as the highlight shows.
             clickInTree(first(SURVEY_FOLDER_ID));
             veltro::TreeListCtrl* tree = treeObserver()->getTreeCtrl();
             HTREEITEM row = static_cast<veltro::TreeSubject*>(treeObserver()->getSubject())->findData(area->getTreeMainRef());
             for (int step = 0; step < 12 && tree->GetSelectedItem() != row; ++step)
                 UserHands::key(Qt::Key_Down);
             settle();
             ASSERT_EQ(tree->GetSelectedItem(), row) << "the location's row is reached by the keys";
             menu(Qt::Key_V, Qt::Key_X);
         },
         "SURVEY"},
        {"the tree's context menu", kitenFile,
         [&] {
             inPopup([&](QMenu* shown) {
                 for (QAction* action : shown->actions())
                     if (action->text().startsWith(QStringLiteral("XML入力")))
                         return UserHands::click(shown, shown->actionGeometry(action).center());
                 ADD_FAILURE() << "the context menu has no XML入力";
                 UserHands::key(Qt::Key_Escape);
             });
             clickInTree(area, false, Qt::RightButton);
             settle();
         },
         "SURVEY"},
        {"the menu on the kind's information record, a record of KITEN.XML", surveyFile,
         [&] {
             clickInTree(info);
             menu(Qt::Key_V, Qt::Key_X);
         },
         "KITEN"},
        {"the menu with the focus in the KITEN view", kitenFile,
         [&] {
             clickInTree(area);
             focusFrontView();
             menu(Qt::Key_V, Qt::Key_X);
         },
         "SURVEY"},
        {"the menu on a KITEN result with the focus in the SURVEY view", surveyFile,
         [&] {
             clickInTree(result);
             focusFrontView();
             menu(Qt::Key_V, Qt::Key_X);
         },
         "KITEN"},
    };
    int shot = 1;
    for (const Way& way : ways) {
        viewOf(way.before);
        const std::string before = frontTitle();
        way.reach();
        settle();
        screenshot(("ways-way-" + std::to_string(shot++)).c_str());
        const std::string after = frontTitle();
        EXPECT_NE(after.find(way.shown), std::string::npos) << way.name << ": " << before << " -> " << after;
    }
}

TEST_F(SurveyDeliveryByHand, theAreaNameTypedInTheInputGridNamesTheLocationInTheTreeAndUndoGivesTheOldName)
{
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse({SURVEY_FOLDER_ID}, "DEF_2004_6", "area"));
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(SURVEY_FOLDER_ID), QStringLiteral("場所情報の登録")));
    brisco::IPelna* area = first(AREA_RECORD);
    ASSERT_NE(area, nullptr) << "the Edit menu made the location";
    const std::string made = area->getName();
    EXPECT_EQ(recordOf(area).getData("測量区域名"), made) << "the new location's name element holds its name";
    const auto shown = [this](const std::string& name) {
        const std::vector<std::string> rows = treeRows();
        return std::count_if(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.size() >= name.size() && row.compare(row.size() - name.size(), name.size(), name) == 0;
        });
    };
    EXPECT_EQ(shown(made), 1);

    clickInTree(area);
    menu(Qt::Key_V, Qt::Key_X);
    ASSERT_NE(inputGrid(QStringLiteral("測量区域名")), nullptr) << "the location's input view";
    ASSERT_NO_FATAL_FAILURE(typeRows({{QStringLiteral("測量区域名"), QStringLiteral("本町地区")}}));
    screenshot("area-01-named");
    EXPECT_EQ(area->getName(), "本町地区");
    EXPECT_EQ(shown("本町地区"), 1) << "the tree names the location as typed";
    EXPECT_EQ(shown(made), 0);

    clickInTree(area);
    UserHands::key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    screenshot("area-02-undone");
    EXPECT_EQ(area->getName(), made);
    EXPECT_EQ(recordOf(area).getData("測量区域名"), made);
    EXPECT_EQ(shown(made), 1) << "undo gives the tree row its old name back";
    EXPECT_EQ(shown("本町地区"), 0);
}
