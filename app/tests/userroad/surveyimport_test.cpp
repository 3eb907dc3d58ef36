// The survey results import as a user walks it, by keyboard and mouse only, in a control-point
// project of SURVEY 2.00: Tools > 測量成果取込 asks for the folder of the exchange files, the
// import sheet reads them with its progress page and shows the report; 適用 keeps the import,
// Cancel answered No on the report takes it all back, and Cancel while the files are read stops
// the reading and takes back what was read. Each step leaves a picture of the screen beside the
// test binary (userroad-import-*.png).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileSystemModel>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "programfixture.h"
#include "userhands.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"
#include "handsfinished.h"

namespace importroad {

namespace fs = std::filesystem;
using namespace apptest;
using userroad::UserHands;
using userroad::screenshot;

// Record types: the tests read 業務名称 from the index record and 測量区域名 from the location record.
constexpr unsigned INDEX_RECORD = 1001;
constexpr unsigned LOCATION_RECORD = 6003;
// Control ids. FINISH and CANCEL are looked up on the sheet itself, the others on one of its
// pages; PROGRESS_BAR and REPORT_TABS also tell pageWith which page is showing.
constexpr int FINISH = 12325;
constexpr int CANCEL = 2;
constexpr int PROGRESS_BAR = 1000;
constexpr int REPORT_TABS = 1002;
constexpr int INDEX_GRID = 1011;
constexpr int ERROR_GRID = 1012;

// The project as the user would compare it: the folder tree, every record's values, the
// application's undo count and the files below the home.
struct ProjectState {
    std::vector<std::string> tree;
    std::vector<std::string> records;
    // Path relative to the home, and size in bytes; contents are not compared.
    std::map<std::string, std::uintmax_t> files;
    unsigned undo = 0;
    // Compares every field in turn, so a field added here takes part in the before-and-after
    // checks by itself.
    bool operator==(const ProjectState&) const = default;
};

// GoogleTest finds this by its name and argument type when a comparison of two states fails, and
// prints these counts instead of raw bytes.
void PrintTo(const ProjectState& state, std::ostream* out)
{
    *out << state.tree.size() << " rows, " << state.records.size() << " records, " << state.files.size()
         << " files, undo " << state.undo;
}

// Holds the steps that the tests below share. A modal dialog keeps the call that opened it from
// returning, so a test first hands its work for each dialog to `hands`, and only then calls
// openImport, whose click sets the chain going: folder browser, import sheet, and a message box
// where one is expected.
class SurveyImportRoad : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-importroad-XXXXXX", {"exchange"});
        ASSERT_NO_FATAL_FAILURE(startProgram());
        // The index record must be made under DEF_2004_6: openImport expects the menu item to be
        // enabled for it.
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_RECORD, "DEF_2004_6"}, {6000, "DEF_2004_6"}, {6004, "DEF_2004_6"}}));
        mainWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
        ASSERT_NE(mainWidget, nullptr);
        // Alt+T in openImport goes to the window with the focus, so the main window has to be
        // active first.
        UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000);
        // Each exchange file names this PDF as its result file, so the name here and the one in
        // exchangeFile must stay the same.
        writeDeliverablePdf(home / "exchange" / "観測手簿.pdf");
    }

    // An exchange file with a work name, a location and one result with its file.
    fs::path exchangeFile(const std::string& name, const std::string& workName, const std::string& area)
    {
        const fs::path path = home / "exchange" / name;
        // The arguments go into the XML unescaped, so they must not contain & or <. The stream is
        // a temporary, closed at the end of this statement, so the file is complete on disk when
        // the path is returned.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SurveyExchangeData version=\"2003_06_18\">"
                               "<softInfo><soft_name>測量ソフト</soft_name><soft_version>1.0</soft_version></softInfo>"
                               "<gyomudata><業務名称>"
                            << workName
                            << "</業務名称></gyomudata><SURVEY><測量場所情報><測量区域番号>1</測量区域番号><測量区域名>"
                            << area
                            << "</測量区域名></測量場所情報><測量成果情報><測量区分>基準点測量</測量区分>"
                               "<測量細区分>基準点測量細区分</測量細区分><測量区域No>1</測量区域No><等級>11</等級>"
                               "<測量成果名称>観測手簿</測量成果名称><測量成果ファイル形式>PDF</測量成果ファイル形式>"
                               "<測量成果作成ソフトウェア名>測量ソフト</測量成果作成ソフトウェア名>"
                               "<測量成果作成ソフトウェアバージョン情報>1.0</測量成果作成ソフトウェアバージョン情報>"
                               "<測量成果作成ソフトウェアメーカ名>測量社</測量成果作成ソフトウェアメーカ名>"
                               "<測量成果作成ソフトウェアメーカ連絡先>03</測量成果作成ソフトウェアメーカ連絡先>"
                               "<測量成果ファイル名>観測手簿.pdf</測量成果ファイル名></測量成果情報></SURVEY>"
                               "</SurveyExchangeData>\n";
        return path;
    }

    // Tools > 測量成果取込 by Alt+T and a click on the item.
    void openImport(const char* shot = nullptr)
    {
        UserHands::key(Qt::Key_T, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the Tools menu opens";
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            // Only the start of the text is compared, so an ellipsis or a shortcut after the name
            // does not matter.
            if (action->text().startsWith(QStringLiteral("測量成果取込")))
                item = action;
        }
        ASSERT_NE(item, nullptr) << "the Tools menu offers 測量成果取込";
        EXPECT_TRUE(item->isEnabled()) << "enabled under DEF_2004_6";
        if (shot)
            screenshot(shot);
        // This click starts the import, so the handlers of its dialogs must already be in place.
        UserHands::click(menu, menu->actionGeometry(item).center());
        settle();
    }

    // The folder browser: the user opens the folder tree down to the exchange folder, each
    // folder scrolled into view, clicked and opened with the Right key, then presses OK.
    void chooseFolder()
    {
        const fs::path folder = home / "exchange";
        // The folder is captured by value because the handler runs during a later openImport, when
        // this function's locals are gone.
        hands.inModal(QStringLiteral("測量成果保管場所指定"), [folder](QWidget* browser) {
            auto* tree = browser->findChild<QTreeView*>();
            ASSERT_NE(tree, nullptr);
            auto* model = qobject_cast<QFileSystemModel*>(tree->model());
            ASSERT_NE(model, nullptr);
            // Grows by one part each round: for /tmp/x/exchange it is /tmp, then /tmp/x, then the
            // whole path.
            fs::path reached("/");
            for (const fs::path& part : folder.relative_path()) {
                reached /= part;
                const QString wanted = QString::fromStdString(reached.string());
                // The folder's children are listed by the model's own thread, and rows may still
                // move while it sorts them in: the user looks again and clicks again.
                std::string seen;
                const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(40);
                // The current item, not the click, decides: a click that landed on another row
                // leaves the paths unequal, and the round is repeated until the limit.
                while (model->filePath(tree->currentIndex()) != wanted && std::chrono::steady_clock::now() < limit) {
                    QModelIndex item;
                    // A row has an empty rectangle until its parent is open and the view has laid
                    // it out.
                    UserHands::waitUntil([&] {
                        item = model->index(wanted);
                        return item.isValid() && !tree->visualRect(item).isEmpty();
                    }, 10000);
                    tree->scrollTo(item);
                    // The condition is never true, so this is a plain pause in which the view can
                    // go on with its scrolling and layout.
                    UserHands::waitUntil([] { return false; }, 300);
                    // Folders that come and go above it (other programs' temporary folders) move
                    // the row out of view meanwhile: the user scrolls it back and clicks it where
                    // it is seen. A press outside the view selects nothing.
                    QPoint at;
                    UserHands::waitUntil([&] {
                        // Looked up afresh at every try, since a model index is not to be kept
                        // while rows are inserted or removed.
                        item = model->index(wanted);
                        tree->scrollTo(item);
                        at = tree->visualRect(item).center();
                        return tree->viewport()->rect().contains(at);
                    }, 5000);
                    // Noted before the click, while the view still stands as it was aimed at; it
                    // becomes the failure message below.
                    seen = "the last click at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + "), in a view "
                        + std::to_string(tree->viewport()->height()) + " high, on \""
                        + model->filePath(tree->indexAt(at)).toStdString() + "\"";
                    UserHands::click(tree->viewport(), at);
                }
                ASSERT_EQ(model->filePath(tree->currentIndex()).toStdString(), wanted.toStdString()) << seen;
                // The Right key opens the current folder, which lets the model list the children
                // needed in the next round. The last folder is only selected.
                if (reached != folder)
                    UserHands::key(Qt::Key_Right);
            }
            screenshot("import-0-folder");
            UserHands::click(buttonOf(browser, QStringLiteral("OK")));
        });
    }

    // The first visible button whose text contains the label, so a mnemonic added to it, as in
    // いいえ(&N), does no harm. Hidden buttons are passed over; null if none fits.
    static QAbstractButton* buttonOf(QWidget* dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().contains(text))
                return button;
        }
        return nullptr;
    }

    // A null parent gives null, so the result of pageWith can be passed straight in and checked
    // once at the end.
    static QWidget* control(HWND parent, int id)
    {
        HWND window = parent ? ::GetDlgItem(parent, id) : nullptr;
        return window ? pelna::mfc::widgetOf(window) : nullptr;
    }

    // The sheet's visible page that holds the control.
    static HWND pageWith(HWND sheet, int id)
    {
        // Only a visible page counts, so the result also tells whether the sheet has reached that
        // page; the waits below poll it for this.
        for (HWND child : pelna::childWindows(sheet)) {
            if (::IsWindowVisible(child) && ::GetDlgItem(child, id))
                return child;
        }
        return nullptr;
    }

    static HWND waitForReport(HWND sheet)
    {
        UserHands::waitUntil([&] { return pageWith(sheet, REPORT_TABS) != nullptr; }, 60000);
        settle();
        // Looked up again after settling rather than kept from the wait; null if the report did
        // not come in time.
        return pageWith(sheet, REPORT_TABS);
    }

    // The report's tabs by position: 0 is the survey tree, 1 the index values and 2 the errors.
    static void clickTab(HWND page, int index)
    {
        auto* bar = control(page, REPORT_TABS) ? control(page, REPORT_TABS)->findChild<QTabBar*>() : nullptr;
        ASSERT_NE(bar, nullptr);
        UserHands::click(bar, bar->tabRect(index).center());
        settle();
    }

    // One string for each row with its cells joined by |, as in 業務名称|基準点測量業務. A cell without an
    // item still gets its separator: a, nothing, c becomes a||c. A null grid or another kind of
    // widget gives an empty list, as does a grid without rows.
    static std::vector<std::string> rowsOf(QWidget* grid)
    {
        std::vector<std::string> rows;
        auto* table = qobject_cast<QTableWidget*>(grid);
        if (!table)
            return rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            std::string line;
            for (int col = 0; col < table->columnCount(); ++col)
                line += (col ? "|" : "") + (table->item(row, col) ? table->item(row, col)->text().toStdString() : "");
            rows.push_back(line);
        }
        return rows;
    }

    void answer(const QString& part, const QString& label, const char* shot)
    {
        // Part and label are copied, but shot is only a pointer kept until the box opens; the
        // callers pass string literals, which last.
        hands.inModal(QString(), [part, label, shot](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            // A fatal assertion in a handler leaves the handler only, not the test.
            ASSERT_NE(message, nullptr);
            EXPECT_TRUE(message->text().contains(part)) << message->text().toStdString();
            screenshot(shot);
            UserHands::click(buttonOf(box, label));
        });
    }

    unsigned undoCount()
    {
        return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID)
            ->getUndoListCount();
    }

    // Read from the live record at each call, so it also shows an import that is not yet kept.
    std::string workName() { return recordOf(first(INDEX_RECORD)).getData("業務名称"); }

    ProjectState state()
    {
        ProjectState out{treeRows(), {}, {}, undoCount()};
        for (brisco::IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_XMLDATA))
                out.records.push_back(recordValues(object));
        }
        // The walk takes in the exchange folder, so an import that deletes the files it read
        // changes the state.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
            // The program's own log is no part of the project.
            if (entry.is_regular_file() && entry.path().filename() != "Pelna.log")
                out.files[fs::relative(entry.path(), home).string()] = entry.file_size();
        }
        return out;
    }

    void finishRoad()
    {
        settle();
        expectFinished(hands);
    }

    QWidget* mainWidget = nullptr;
    UserHands hands;
};

TEST_F(SurveyImportRoad, toolsMenuReadsTheFolderShowsTheReportAndFinishKeepsTheImport)
{
    const fs::path file = exchangeFile("E1.xml", "基準点測量業務", "本町地区");
    chooseFolder();
    hands.inModal(QStringLiteral("取込"), [&](QWidget* dialog) {
        const HWND sheet = pelna::mfc::windowOf(dialog);
        HWND report = waitForReport(sheet);
        ASSERT_NE(report, nullptr) << "the report page follows the reading";
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("取込データビュー"));
        auto* tree = qobject_cast<QTreeWidget*>(control(report, 1003));
        ASSERT_NE(tree, nullptr);
        EXPECT_TRUE(tree->isVisible()) << "a clean import opens on the survey tab";
        ASSERT_GE(tree->topLevelItemCount(), 1) << "the imported location shows in the tree";
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("本町地区"));
        screenshot("import-1-report-tree");
        clickTab(report, 1);
        const std::vector<std::string> index = rowsOf(control(report, INDEX_GRID));
        // The row is matched whole, name and value, in the form rowsOf builds.
        EXPECT_NE(std::find(index.begin(), index.end(), "業務名称|基準点測量業務"), index.end()) << index.size();
        screenshot("import-2-report-index");
        clickTab(report, 2);
        EXPECT_EQ(rowsOf(control(report, ERROR_GRID)), std::vector<std::string>{}) << "no error";
        QWidget* finish = control(sheet, FINISH);
        ASSERT_NE(finish, nullptr);
        EXPECT_TRUE(finish->isVisible() && finish->isEnabled()) << "適用 is offered after a clean import";
        EXPECT_EQ(qobject_cast<QAbstractButton*>(finish)->text(), QStringLiteral("適用"));
        UserHands::click(finish);
    });
    ASSERT_NO_FATAL_FAILURE(openImport("import-tools-menu"));
    finishRoad();
    EXPECT_EQ(workName(), "基準点測量業務");
    // Fatal, because front() on the next line needs at least one location.
    ASSERT_EQ(all(LOCATION_RECORD).size(), 1u);
    EXPECT_EQ(recordOf(all(LOCATION_RECORD).front()).getData("測量区域名"), "本町地区");
    EXPECT_FALSE(fs::exists(file)) << "a kept import deletes the exchange files it read";
    EXPECT_EQ(undoCount(), 0u) << "the import is kept; the older history no longer fits";
    screenshot("import-3-finished");
    // The next import offers the folder read last; cancelling the choice does nothing.
    const ProjectState kept = state();
    const QString folder = QString::fromStdString((home / "exchange").string());
    hands.inModal(QStringLiteral("測量成果保管場所指定"), [folder](QWidget* browser) {
        auto* tree = browser->findChild<QTreeView*>();
        ASSERT_NE(tree, nullptr);
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        ASSERT_NE(model, nullptr);
        // Checked before any click: the browser opens with the folder of the import above as its
        // current item.
        EXPECT_EQ(model->filePath(tree->currentIndex()), folder);
        UserHands::click(buttonOf(browser, QStringLiteral("キャンセル")));
    });
    ASSERT_NO_FATAL_FAILURE(openImport());
    finishRoad();
    EXPECT_EQ(state(), kept);
}

class SurveyImportCancelRoad : public SurveyImportRoad {};

TEST_F(SurveyImportCancelRoad, onTheReportAnsweredNoLeavesTheProjectAsItWas)
{
    exchangeFile("E1.xml", "基準点測量業務", "本町地区");
    // Taken after the exchange file is written, so that file belongs to the state that must come
    // back.
    const ProjectState before = state();
    const std::string nameBefore = workName();
    chooseFolder();
    hands.inModal(QStringLiteral("取込"), [&](QWidget* dialog) {
        const HWND sheet = pelna::mfc::windowOf(dialog);
        ASSERT_NE(waitForReport(sheet), nullptr);
        // Without this, an import that never reached the project would also pass the comparison at
        // the end.
        EXPECT_EQ(workName(), "基準点測量業務") << "the import is in the project while the report shows";
        // Escape never closes the sheet.
        UserHands::key(Qt::Key_Escape);
        settle();
        EXPECT_TRUE(dialog->isVisible());
        // The question this click raises is answered by the handler that the next statement after
        // this one queues; both are in place before openImport starts anything.
        UserHands::click(control(sheet, CANCEL));
    });
    answer(QStringLiteral("データを更新して測量成果取込を終了しますか"), QStringLiteral("いいえ"), "import-4-cancel-question");
    ASSERT_NO_FATAL_FAILURE(openImport());
    finishRoad();
    EXPECT_EQ(workName(), nameBefore);
    EXPECT_EQ(state(), before) << "tree, records, undo count and files on disk as before the import";
}

class SurveyImportStopRoad : public SurveyImportRoad {};

TEST_F(SurveyImportStopRoad, cancelWhileReadingStopsTheWorkerAndUndoesWhatWasRead)
{
    // Enough files that the reading is still at work when the user cancels.
    for (int i = 0; i < 400; ++i)
        exchangeFile("E" + std::to_string(1000 + i) + ".xml", "業務" + std::to_string(i), "地区" + std::to_string(i));
    // The state holds all 400 exchange files, E1000.xml to E1399.xml, so even one deleted by the
    // cancelled import would make the comparison fail.
    const ProjectState before = state();
    chooseFolder();
    bool progressShown = false;
    hands.inModal(QStringLiteral("取込"), [&](QWidget* dialog) {
        const HWND sheet = pelna::mfc::windowOf(dialog);
        UserHands::waitUntil([&] { return pageWith(sheet, PROGRESS_BAR) != nullptr; }, 5000);
        progressShown = pageWith(sheet, PROGRESS_BAR) != nullptr;
        QWidget* bar = control(pageWith(sheet, PROGRESS_BAR), PROGRESS_BAR);
        ASSERT_NE(bar, nullptr);
        // The bar draws itself with its percentage: its range and position are its window's.
        const HWND barWindow = pelna::mfc::windowOf(bar);
        EXPECT_TRUE(UserHands::waitUntil([&] {
            // With FALSE the message returns the upper limit of the range. A progress bar starts
            // with a limit of 100, so a larger one shows that the import has set its own. The
            // second condition asks for one percent: with 800 groups the position must reach 8, as
            // 8 * 100 >= 800.
            const LRESULT groups = ::SendMessage(barWindow, PBM_GETRANGE, FALSE, 0);
            return groups > 100 && ::SendMessage(barWindow, PBM_GETPOS, 0, 0) * 100 >= groups;
        }, 20000)) << "the bar counts the groups of the files once the reading has begun";
        screenshot("import-5-progress");
        UserHands::click(control(sheet, CANCEL));
    });
    answer(QStringLiteral("測量成果取込を中止します"), QStringLiteral("OK"), "import-6-cancelled");
    ASSERT_NO_FATAL_FAILURE(openImport());
    // Stopping the reading and taking it back needs time; the state is compared only when the
    // handlers have run and no dialog is left.
    UserHands::waitUntil([&] { return hands.done() && QApplication::activeModalWidget() == nullptr; }, 60000);
    finishRoad();
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(state(), before) << "the files read before the cancel are taken back";
    // E1399.xml is the last file the loop wrote, 1000 + 399.
    EXPECT_TRUE(fs::exists(home / "exchange" / "E1399.xml")) << "a cancelled import deletes nothing";
}

}  // namespace importroad
