// The dialogs and the edition's file kinds of reading media back, each on its own: the next-medium
// request, the guideline competition, the folder choice and the design edition's media reader.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/runtime/coremain.h"
#include "design/designimagecontroller.h"
#include "framework/dialogs/imagereadselectdlg.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/dialogs/speccompetitiondlg.h"
#include "framework/kernel/frameworkmodule.h"
#include "mediafixture.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace mediatest;

namespace {

// Gives a window's text as a std::string, so that the EXPECT macros compare contents and not
// pointers. The bytes are copied before the local CString goes away.
std::string textOf(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return static_cast<const char*>(text);
}

// With PELNA_SHOT_DIR set, a picture of the dialog as the user sees it.
void shoot(CWnd& dialog, const char* name)
{
    // Does nothing when the variable is unset. The widget is looked up through the dialog's window
    // handle, so a call belongs inside a driver, while the dialog is open.
    if (const char* folder = std::getenv("PELNA_SHOT_DIR"))
        pelna::mfc::widgetOf(dialog.m_hWnd)->grab().save(QString::fromUtf8(folder) + "/" + name);
}

// Runs a dialog of the framework library's templates with `drive` as the user.
template <typename Dialog>
INT_PTR run(Dialog& dialog, const std::function<void(Dialog&)>& drive)
{
    // The driver has to be in place before DoModal, which returns only once the dialog has ended.
    // A dialog of another type is cancelled at once, so an unexpected one ends instead of waiting
    // for input. Callers name the Dialog type explicitly because a lambda does not let the
    // compiler deduce it through std::function.
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* own = dynamic_cast<Dialog*>(&shown))
            drive(*own);
        else
            shown.EndDialog(IDCANCEL);
    });
    // The templates belong to the framework module, so its resources are selected for as long as
    // DoModal runs. Both scopes end when the function returns.
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    return dialog.DoModal();
}

using MediaDialogs = MediaFixture;

TEST_F(MediaDialogs, theNextMediumRequestRefusesAPathThatNamesNothingAndStaysOpen)
{
    // The preset path names a file the test never creates, which shows that the dialog displays
    // its path without checking it first. The check comes with OK.
    veltro::ImageReadSelectDlg dialog;
    dialog.m_mediaNum = 3;
    dialog.m_path = (root / "out" / "DISK02" / "INDEX_D.XML").string();
    std::string prompt;
    std::string shownPath;
    pelna::ScriptedMessageBox boxes;
    const INT_PTR result = run<veltro::ImageReadSelectDlg>(dialog, [&](veltro::ImageReadSelectDlg& d) {
        prompt = textOf(d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_PROMPT));
        shownPath = textOf(d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_PATH));
        shoot(d, "dialog167.png");
        // With the edit emptied, OK has to give a warning and leave the window alive. The Cancel
        // that follows is what ends the modal loop.
        d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_PATH)->SetWindowText("");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        EXPECT_TRUE(d.GetSafeHwnd()) << "the dialog stays open";
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(prompt, "メディア番号[3]のディスクをセットしてください。");
    // shownPath was read before the edit was emptied and m_path is read after the dialog closed,
    // so the match also shows that a refused OK followed by Cancel leaves m_path as it was.
    EXPECT_EQ(shownPath, dialog.m_path);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "ファイルの検索に失敗しました。\n");
    EXPECT_EQ(boxes.shown()[0].caption, "Pelnaアシスト");
    EXPECT_TRUE(boxes.shown()[0].type & MB_ICONWARNING);
}

TEST_F(MediaDialogs, theNextMediumPathIsTakenWithAtMost259BytesAndABrowseCancelledKeepsIt)
{
    // A file whose path is exactly 259 bytes long.
    fs::path file = root / "m";
    // Counts the folder, one separator and the 11 bytes of INDEX_D.XML. The filler folder takes
    // the rest, less one for the second separator. With a folder path of 40 bytes, used is 52 and
    // the filler is 206, and 40 + 1 + 206 + 1 + 11 gives 259. The subtraction is unsigned, so used
    // must stay below 258 for the filler to have a name.
    const std::size_t used = file.string().size() + 1 + std::string("INDEX_D.XML").size();
    file /= std::string(259 - used - 1, 'd');
    file /= "INDEX_D.XML";
    ASSERT_EQ(file.string().size(), 259u);
    writeFile(file, "x");

    veltro::ImageReadSelectDlg dialog;
    dialog.m_mediaNum = 2;
    dialog.m_filter = "XML|*.XML||";
    std::string afterBrowse;
    pelna::ScriptedMessageBox boxes;
    const INT_PTR result = run<veltro::ImageReadSelectDlg>(dialog, [&](veltro::ImageReadSelectDlg& d) {
        // One byte too many: the 260-byte path names no file, so OK can succeed only if the text
        // is cut before the file is looked for.
        d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_PATH)->SetWindowText((file.string() + "x").c_str());
        {
            // The file dialog opens and closes inside the click's SendMessage, so its driver must
            // exist before the click. The inner block ends that driver before OK is pressed on the
            // outer dialog.
            pelna::mfc::ModalDriverScope browse([](CDialog& files) { files.EndDialog(IDCANCEL); });
            d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_BROWSE)->SendMessage(BM_CLICK);
        }
        afterBrowse = textOf(d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_PATH));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDOK);
    // Still 260 bytes here: neither typing nor the cancelled browse shortens the text in the edit.
    // The cut shows only in m_path after OK.
    EXPECT_EQ(afterBrowse, file.string() + "x");
    EXPECT_EQ(dialog.m_path, file.string()) << "the text is cut to 259 bytes before the test";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MediaDialogs, theNextMediumBrowseDialogPutsTheChosenFileIntoTheEdit)
{
    const fs::path file = root / "DISK02" / "INDEX_D.XML";
    writeFile(file, "x");
    veltro::ImageReadSelectDlg dialog;
    std::string title;
    const INT_PTR result = run<veltro::ImageReadSelectDlg>(dialog, [&](veltro::ImageReadSelectDlg& d) {
        {
            // The only dialog this click is expected to open is the file dialog, which is what the
            // static_cast relies on. The path has to be selected before EndDialog, since the
            // caller takes it over once the dialog has returned IDOK.
            pelna::mfc::ModalDriverScope browse([&](CDialog& shown) {
                auto& files = static_cast<CFileDialog&>(shown);
                // A null title is turned into an empty string, because assigning a null pointer to
                // a std::string is undefined. The comparison below then fails cleanly.
                title = files.m_ofn.lpstrTitle ? files.m_ofn.lpstrTitle : "";
                files.selectPath(file.c_str());
                files.EndDialog(IDOK);
            });
            d.GetDlgItem(veltro::ImageReadSelectDlg::IDC_BROWSE)->SendMessage(BM_CLICK);
        }
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, "XMLファイルを開く");
    EXPECT_EQ(dialog.m_path, file.string());
}

// The competing versions of REPORT.XML as the image-load master lists them.
class Competition : public MediaFixture {
protected:
    // Makes the grid reachable for the drivers, which receive this type through the dynamic_cast
    // in run. The title passed here comes back as the beginning of the question asked on cancel.
    class OpenCompetition : public veltro::SpecCompetitionDlg {
    public:
        OpenCompetition() : SpecCompetitionDlg("「要領・基準」の競合", nullptr) {}
        using SpecCompetitionDlg::m_grid;
    };

    // Collects the master's REPORT.XML entry for each given spec, in the order given. findItems
    // adds to the vector, so the size check at the end catches a spec with no entry or with
    // several. The checks are EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    std::vector<brisco::MasterData> reportEntries(const std::vector<std::string>& specs)
    {
        brisco::ImageLoadMasterOperator loads(
            brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, brisco::MT_IMAGELOAD}), false);
        EXPECT_TRUE(loads.initData());
        std::vector<brisco::MasterData> found;
        for (const std::string& spec : specs)
            loads.findItems(found, "REPORT.XML", "", "", "2000", spec, "");
        EXPECT_EQ(found.size(), specs.size());
        return found;
    }

    // The project follows REPORT 2.00.
    void followReport200()
    {
        // Has to run before the dialog is opened, because the offer is limited by the version the
        // project follows. DEF_2004_6 is the entry the grid shows as REPORT 2.00.
        brisco::PelnaTypeMasterInitializer initializer(PRODUCT);
        ASSERT_TRUE(initializer.initData({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2001_8"}, {REPORT_FOLDER, "DEF_2004_6"}}));
        ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    }

    // Reads column 1 from row 1 on; row 0 is left out. In these tests row 1 holds the kind's name
    // and the versions start at row 2, while the tick boxes are in column 0.
    static std::vector<std::string> rows(CGrid& grid)
    {
        std::vector<std::string> texts;
        for (long r = 1; r < grid.GetRows(); ++r)
            texts.push_back(grid.GetTextMatrix(r, 1));
        return texts;
    }

    // Ticks a row the way a user does, with Space on the box in column 0, so the grid's own key
    // handling and whatever the dialog hangs on it run too. sendEvent is synchronous: the new
    // state can be checked as soon as this returns.
    static void tick(CGrid& grid, long row)
    {
        grid.Select(row, 0);
        QWidget* table = pelna::mfc::widgetOf(grid.m_hWnd);
        table->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(table, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(table, &release);
    }
};

TEST_F(Competition, aPartialReadOffersTheVersionsUpToTheProjectsOwnAndOkIsEnabledByATick)
{
    followReport200();
    OpenCompetition dialog;
    // Of the four, DEF_2001_8 and DEF_2008_5 drop out, which leaves DEF_2003_3 in row 2 and
    // DEF_2004_6 in row 3, below the heading in row 1. Ticking row 3 therefore has to answer
    // DEF_2004_6.
    dialog.setCandidates(reportEntries({"DEF_2001_8", "DEF_2003_3", "DEF_2004_6", "DEF_2008_5"}));
    // Mode 2 is the partial read and mode 1 the whole read. The difference shows in what a cancel
    // leaves in m_result.
    dialog.m_mode = 2;
    std::vector<std::string> shown;
    // Starts as true so that the EXPECT_FALSE below also fails if the driver never ran.
    bool okBefore = true;
    std::string prompt;
    const INT_PTR result = run<OpenCompetition>(dialog, [&](OpenCompetition& d) {
        shown = rows(d.m_grid);
        prompt = textOf(d.GetDlgItem(veltro::SpecCompetitionDlg::IDC_PROMPT));
        shoot(d, "dialog234.png");
        okBefore = d.GetDlgItem(IDOK)->IsWindowEnabled();
        tick(d.m_grid, 3);
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDOK);
    // Index 0 (REPORT 1.00) is never offered, REPORT 3.00 is newer than the project's version.
    EXPECT_EQ(shown, (std::vector<std::string>{"報告書", "REPORT 1.10", "REPORT 2.00"}));
    EXPECT_FALSE(okBefore);
    EXPECT_EQ(prompt, "読込んだ管理ファイル（XML)のバージョンが競合しています。\n管理ファイル（読込側）に適用されている要領を選択して下さい。");
    EXPECT_EQ(dialog.m_result.id, REPORT_FOLDER);
    EXPECT_EQ(dialog.m_result.spec, "DEF_2004_6");
}

TEST_F(Competition, aSingleOfferedVersionIsTakenWithoutShowingTheDialog)
{
    for (int mode : {1, 2}) {
        followReport200();
        OpenCompetition dialog;
        // DEF_2008_5 is newer than the project's version, so one candidate remains. DEF_2003_3
        // stands first in this list and is still taken: the index 0 that is never offered is the
        // version's place in the master, not its place among the candidates.
        dialog.setCandidates(reportEntries({"DEF_2003_3", "DEF_2008_5"}));
        dialog.m_mode = mode;
        bool shown = false;
        // IDOK has to come from DoModal without the driver being called. If the dialog did appear,
        // the driver would cancel it, and both the result and the flag would show it.
        EXPECT_EQ(run<OpenCompetition>(dialog, [&](OpenCompetition& d) {
                      shown = true;
                      d.EndDialog(IDCANCEL);
                  }),
                  IDOK)
            << mode;
        EXPECT_FALSE(shown) << mode;
        EXPECT_EQ(dialog.m_result.id, REPORT_FOLDER);
        EXPECT_EQ(dialog.m_result.spec, "DEF_2003_3");
    }
}

TEST_F(Competition, cancelAsksFirstAndAWholeReadCancelledAnswersTheKindWithNone)
{
    for (int mode : {1, 2}) {
        followReport200();
        OpenCompetition dialog;
        // DEF_2003_3 and DEF_2004_6 are both offered. With a single offer the dialog would answer
        // by itself and there would be nothing to cancel.
        dialog.setCandidates(reportEntries({"DEF_2001_8", "DEF_2003_3", "DEF_2004_6"}));
        dialog.m_mode = mode;
        // The answers are used in order: the first Cancel click gets No and the second gets Yes.
        pelna::ScriptedMessageBox boxes({IDNO, IDYES});
        const INT_PTR result = run<OpenCompetition>(dialog, [&](OpenCompetition& d) {
            d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
            EXPECT_TRUE(d.GetSafeHwnd()) << "No keeps the dialog";
            d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(result, IDCANCEL) << mode;
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[0].text, "「要領・基準」の競合の選択をキャンセルしますか？");
        EXPECT_EQ(boxes.shown()[0].caption, "確認");
        // A whole read that is cancelled still names the kind, with the spec NONE, so its answer
        // differs from an untouched one. A partial read leaves m_result as it was constructed.
        if (mode == 1) {
            EXPECT_EQ(dialog.m_result.id, REPORT_FOLDER);
            EXPECT_EQ(dialog.m_result.spec, "NONE");
        } else {
            EXPECT_EQ(dialog.m_result.id, 0u);
            EXPECT_EQ(dialog.m_result.spec, "");
        }
    }
}

// Esc in the grid asks once per press; No keeps the dialog with its tick, Yes cancels.
TEST_F(Competition, escapeInTheGridAsksOnceAndNoKeepsTheTick)
{
    followReport200();
    OpenCompetition dialog;
    dialog.setCandidates(reportEntries({"DEF_2001_8", "DEF_2003_3", "DEF_2004_6"}));
    dialog.m_mode = 2;
    pelna::ScriptedMessageBox boxes({IDNO, IDYES});
    // The states are copied out while the dialog is open, because its window and grid can be asked
    // only then. The checks follow after the loop has ended.
    bool keptOpen = false;
    bool keptTick = false;
    std::size_t asked = 0;
    const INT_PTR result = run<OpenCompetition>(dialog, [&](OpenCompetition& d) {
        tick(d.m_grid, 3);
        // Sends the key to the grid's own widget, not to the dialog, so the press takes the path
        // it has when the user is working in the grid.
        const auto escape = [&d] {
            QWidget* table = pelna::mfc::widgetOf(d.m_grid.m_hWnd);
            table->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(table, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(table, &release);
        };
        escape();
        // Counted between the two presses. Were one press handled by both the grid and the dialog,
        // it would ask twice, use up the Yes meant for the second press and close the dialog
        // early.
        asked = boxes.shown().size();
        keptOpen = d.GetSafeHwnd() != nullptr;
        keptTick = d.m_grid.GetCell(gridCellChecked, 3, 0) == GridValue(static_cast<long>(gridChecked));
        escape();
    });
    EXPECT_EQ(asked, 1u);
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(keptTick);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "「要領・基準」の競合の選択をキャンセルしますか？");
    EXPECT_EQ(dialog.m_result.spec, "") << "a partial read leaves the answer alone";
}

// A medium with INDEX_D.XML and REPORT/REPORT.XML as the image writes them.
class FolderChoice : public MediaFixture {
protected:
    // The order matters: the base fixture prepares the folders, the project is filled, and only
    // then is there something for writeImage to write. medium is the folder that holds
    // INDEX_D.XML.
    void SetUp() override
    {
        MediaFixture::SetUp();
        fillProject();
        medium = writeImage();
    }
    // Puts the tick and the text of a line into one string, so that a single vector comparison
    // covers the order, the wording and the ticks. It needs an open dialog, since it reads the
    // list control itself.
    static std::vector<std::string> lines(CWnd& dialog)
    {
        auto* list = static_cast<CCheckListBox*>(dialog.GetDlgItem(veltro::InsertFromDlg::IDC_LIST_SELECTFOLDER));
        std::vector<std::string> out;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            out.push_back(std::string(list->GetCheck(i) ? "[x] " : "") + static_cast<const char*>(line));
        }
        return out;
    }
    fs::path medium;
};

TEST_F(FolderChoice, aManagementFileChosenByItselfListsOnlyTheFilesBesideItAndTheOptionIsKept)
{
    veltro::InsertFromDlg dialog;
    // The path names the report's file and not INDEX_D.XML, so the index file one folder up must
    // not appear in the list.
    dialog.m_path = (medium / "REPORT" / "REPORT.XML").string();
    dialog.m_info.mode = 1;
    std::vector<std::string> shown;
    const INT_PTR result = run<veltro::InsertFromDlg>(dialog, [&](veltro::InsertFromDlg& d) {
        shown = lines(d);
        shoot(d, "dialog130.png");
        EXPECT_EQ(d.IsDlgButtonChecked(veltro::InsertFromDlg::IDC_RADIO_INSERT1), static_cast<UINT>(BST_CHECKED));
        // The first option is checked on opening. Choosing the second is what turns m_info.flag to
        // false; the next test shows it true when the option is not touched.
        d.GetDlgItem(veltro::InsertFromDlg::IDC_RADIO_INSERT2)->SendMessage(BM_CLICK);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDOK);
    // The master's four report versions name the same file: it is offered and read once.
    EXPECT_EQ(shown, (std::vector<std::string>{"[x] REPORT.XML (報告書)"}));
    EXPECT_FALSE(dialog.m_info.flag) << "only data not yet entered";
    ASSERT_EQ(dialog.m_info.files.size(), 1u);
    EXPECT_EQ(dialog.m_info.files.front(), std::make_pair(REPORT_FOLDER, dialog.m_path));
}

TEST_F(FolderChoice, okWithNothingTickedWarnsAndStaysOpen)
{
    veltro::InsertFromDlg dialog;
    dialog.m_path = (medium / "INDEX_D.XML").string();
    pelna::ScriptedMessageBox boxes;
    const INT_PTR result = run<veltro::InsertFromDlg>(dialog, [&](veltro::InsertFromDlg& d) {
        auto* list = static_cast<CCheckListBox*>(d.GetDlgItem(veltro::InsertFromDlg::IDC_LIST_SELECTFOLDER));
        // The lines start out ticked, so every one has to be cleared to get to the warning.
        for (int i = 0; i < list->GetCount(); ++i)
            list->SetCheck(i, 0);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        EXPECT_TRUE(d.GetSafeHwnd());
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "読込むフォルダが選択されていません。");
    EXPECT_TRUE(boxes.shown()[0].type & MB_ICONWARNING);
    // The files are handed over only by an accepted OK, so neither the refused OK nor the Cancel
    // may leave an entry.
    EXPECT_TRUE(dialog.m_info.files.empty());
    EXPECT_TRUE(dialog.m_info.flag) << "overwrite all unless the user says otherwise";
}

// The list has no selection: moving through it with the keys ticks nothing, and a click on a
// line's box or Space on the current line ticks that line alone.
TEST_F(FolderChoice, movingThroughTheListTicksNothingAndAClickOnABoxTogglesOnlyItsLine)
{
    // Sends a press and a release, like a real keystroke, since a widget may act on either of
    // them.
    const auto key = [](QWidget* list, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &release);
    };
    // Aims at the middle of the tick box, taken to be about as wide as the row is high. For a row
    // 20 pixels high starting at x = 0, the point is x = 12 at half the row's height.
    // visualItemRect gives viewport coordinates, so the events go to the viewport and not to the
    // list. On release the set of held buttons is empty, as Qt reports it for a real click.
    const auto clickBox = [](QListWidget* list, int line) {
        const QRect row = list->visualItemRect(list->item(line));
        const QPoint box(row.left() + row.height() / 2 + 2, row.center().y());
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, box, list->viewport()->mapToGlobal(box), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &event);
        }
    };
    veltro::InsertFromDlg dialog;
    dialog.m_path = (medium / "INDEX_D.XML").string();
    std::vector<std::string> first, moved, clicked, spaced;
    const INT_PTR result = run<veltro::InsertFromDlg>(dialog, [&](veltro::InsertFromDlg& d) {
        auto* list = qobject_cast<QListWidget*>(
            pelna::mfc::widgetOf(d.GetDlgItem(veltro::InsertFromDlg::IDC_LIST_SELECTFOLDER)->m_hWnd));
        ASSERT_NE(list, nullptr);
        first = lines(d);
        list->setFocus();
        // The keys move the current line through the two-line list and back; the ticks must be the
        // same afterwards.
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            key(list, k);
        moved = lines(d);
        clickBox(list, 1);
        clickBox(list, 0);
        clickBox(list, 1);
        clicked = lines(d);
        // Space acts on the current line, so that line is set explicitly instead of relying on
        // where the clicks left it.
        list->setCurrentRow(1);
        key(list, Qt::Key_Space);
        spaced = lines(d);
        clickBox(list, 0);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(first, (std::vector<std::string>{"[x] INDEX_D.XML (業務管理ファイル)", "[x] REPORT.XML (報告書)"}));
    EXPECT_EQ(moved, first);
    std::vector<std::string> expected = first;
    expected[0] = "INDEX_D.XML (業務管理ファイル)";
    EXPECT_EQ(clicked, expected);
    expected[1] = "REPORT.XML (報告書)";
    EXPECT_EQ(spaced, expected) << "Space ticks the current line's box";
    EXPECT_EQ(dialog.m_info.files, (std::list<std::pair<unsigned, std::string>>{{INDEX_FOLDER, (medium / "INDEX_D.XML").string()}}))
        << "unticked lines are not read";
}

// The design edition's file kinds, with a second index-file name in the code master.
class EditionFileKinds : public MediaFixture {
protected:
    // Opens the members under test to the test bodies without changing their behaviour.
    class OpenController : public tarnel::DesignImageController {
    public:
        OpenController() : DesignImageController(PRODUCT) {}
        using DesignImageController::checkFile;
        using DesignImageController::getFileFilter;
        using DesignImageController::getFileType;
        using DesignImageController::getIndexControlFileName;
    };

    // Adds INDEX_C.XML as a second IndexFileName entry directly behind the one for INDEX_D.XML.
    // The order counts: the tests expect INDEX_D.XML as the control file's name and as the first
    // index file in the filter.
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "CODEMASTER.XML";
        std::string text = readFile(master);
        // Matched to the byte, with the line break and the indentation, so that the insertion
        // point falls just behind the closing tag. If the master's layout changes, the assertion
        // stops the edit before a wrong offset is used.
        const std::string entry = "<表示>INDEX_D.XML</表示>\n  </masteritem>";
        const std::size_t at = text.find(entry);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + entry.size(),
                    "\n  <masteritem>\n    <対象>IndexFileName</対象>\n    <条件/>\n    <データ/>\n"
                    "    <表示>INDEX_C.XML</表示>\n  </masteritem>");
        writeFile(master, text);
    }
};

TEST_F(EditionFileKinds, theKindOfAChosenFileFollowsItsName)
{
    OpenController controller;
    // Kind 0 is an index file under either of its names, 2 a .qds file and 1 anything else. Case
    // does not matter, but the whole name or extension has to match: a.qdsx and INDEX_D.XML.BAK
    // both fall to 1. The test creates none of these files, so the name alone decides.
    const struct {
        const char* path;
        unsigned kind;
    } cases[] = {
        {"/m/DISK01/INDEX_D.XML", 0}, {"/m/DISK01/index_d.xml", 0}, {"/m/DISK01/INDEX_C.XML", 0},
        {"/m/a.qds", 2},              {"/m/a.QDS", 2},              {"/m/a.qdsx", 1},
        {"/m/REPORT/REPORT.XML", 1},  {"/m/INDEX_D.XML.BAK", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned>(controller.getFileType(c.path)), c.kind) << c.path;
    EXPECT_EQ(controller.getIndexControlFileName(), "INDEX_D.XML");
}

TEST_F(EditionFileKinds, aPathIsReadDirectlyOnlyWhenItNamesTheIndexFile)
{
    OpenController controller;
    EXPECT_TRUE(controller.checkFile("/m/DISK01/index_d.xml"));
    EXPECT_TRUE(controller.checkFile("INDEX_D.XML"));
    EXPECT_FALSE(controller.checkFile("/m/DISK01/INDEX_D.XML.BAK"));
    // Narrower than getFileType: INDEX_C.XML counts as an index file there, yet only the name
    // given by getIndexControlFileName is accepted here.
    EXPECT_FALSE(controller.checkFile("/m/DISK01/INDEX_C.XML"));
}

// The read's filter opens with one entry that shows every management file a read takes chosen
// by itself, whichever medium it is; then it names each index file, then each other such file
// under its kind's name (a kind that cannot be read without the folder it depends on has none),
// and all management files only with a project open.
TEST_F(EditionFileKinds, theReadFilterNamesEachIndexFileAndAllManagementFilesOnlyWithAProjectOpen)
{
    OpenController controller;
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "a project open" : "no project");
        // Has to come before getFileFilter is called, because the filter depends on whether a
        // project is open at that moment.
        openProject(opened);
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> patterns;
        for (const auto& [text, names] : CFileDialog::parseFilter(controller.getFileFilter().c_str())) {
            texts.push_back(text);
            patterns.emplace_back();
            // Splits an entry's patterns at the semicolons and drops leading blanks, so "A.XML;
            // B.XML" gives A.XML and B.XML. Each piece must hold something other than blanks, or
            // substr throws.
            std::stringstream list(names);
            for (std::string name; std::getline(list, name, ';');)
                patterns.back().push_back(name.substr(name.find_first_not_of(' ')));
        }
        // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
        ASSERT_GE(texts.size(), 5u);
        // rfind with position 0 can match only at the very start, so it tests the prefix and
        // leaves the rest of the list of names open.
        EXPECT_EQ(texts[0].rfind("読込める管理ファイル(INDEX_D.XML;INDEX_C.XML;REPORT.XML;", 0), 0u) << texts[0];
        // The first entry shows what each entry after it shows, but for all the XML files.
        for (std::size_t i = 1; i < patterns.size(); ++i) {
            for (const std::string& name : patterns[i]) {
                if (name != "*.XML") {
                    // Exactly once: a name missing from the first entry fails, and so does one
                    // repeated in it.
                    EXPECT_EQ(std::count(patterns[0].begin(), patterns[0].end(), name), 1) << name;
                }
            }
        }
        // From here on the indexes count from the first entry after the combined one. patterns
        // keeps its old numbering and is not used again.
        texts.erase(texts.begin());
        EXPECT_EQ(texts[0], "業務管理ファイル(INDEX_D.XML)");
        EXPECT_EQ(texts[1], "業務管理ファイル(INDEX_C.XML)");
        EXPECT_EQ(texts[2], "報告書管理ファイル(REPORT.XML)");
        for (const char* kind : {"測量管理ファイル(SURVEY.XML)", "地質・土質調査管理ファイル(BORING.XML)"})
            EXPECT_EQ(std::count(texts.begin(), texts.end(), kind), 1) << kind;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "水準測量管理ファイル(SUIJUN.XML)"), 0)
            << "a levelling file is read only with its survey file";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "各管理ファイル(*.XML)"), opened ? 1 : 0);
        // Fixes the position as well as the presence: with a project open the entry for all XML
        // files comes last.
        EXPECT_EQ(opened, texts.back() == "各管理ファイル(*.XML)");
    }
}

}  // namespace
