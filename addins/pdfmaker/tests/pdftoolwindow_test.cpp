// The PDF tool's window: its toolbar (pictures, states that follow the list, commands
// and the Delete key), its window menu with the version dialog and its icon; the run
// with a PDF printer (a test stand-in) that converts and joins; the bookmarks of a join.

#include <gtest/gtest.h>

#include <poppler/qt6/poppler-qt6.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <set>

#include "addins/frame/addinframe.h"
#include "addins/pdfmaker/aboutdlg.h"
#include "addins/pdfmaker/pdfjoin.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "addins/pdfmaker/pdftooldlg.h"
#include "addins/pdfmaker/tests/outlinedpdf.h"
#include "addins/testsupport/dialogdriver.h"
#include "addins/testsupport/pdfpages.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/scriptedmessagebox.h"

extern "C" brisco::IAddIn* getAddIn();

namespace {

using namespace pdfmaker;
namespace fs = std::filesystem;
using addintest::click;
using addintest::text;

// Owns a new folder for the length of a test and deletes it with its contents on leaving the
// scope, also when an ASSERT returns early. It must not be copied, since the destructor of each
// copy would remove the same folder.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/pdftool-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

// A file that does not open gives one marker text instead of an empty list, so a failed comparison
// shows the reason and cannot be confused with a document without pages.
std::vector<std::string> pageTexts(const std::string& path)
{
    std::vector<std::string> texts;
    auto document = Poppler::Document::load(QString::fromStdString(path));
    if (!document)
        return {"(does not open)"};
    for (int i = 0; i < document->numPages(); ++i)
        texts.push_back(document->page(i)->text(QRectF()).trimmed().toStdString());
    return texts;
}

// The outline as Poppler reads it: "title→page" (1-based), children indented by ">".
void collect(const QVector<Poppler::OutlineItem>& items, const std::string& prefix, std::vector<std::string>& out)
{
    for (const Poppler::OutlineItem& item : items) {
        // An item whose target Poppler cannot give has a null destination and is listed as "none".
        const auto destination = item.destination();
        out.push_back(prefix + item.name().toStdString() + "→" +
                      (destination ? std::to_string(destination->pageNumber()) : "none"));
        // Each level adds one ">" to the prefix, so a grandchild would start with ">>". Children
        // come directly after their parent, as in the outline on screen.
        collect(item.children(), prefix + ">", out);
    }
}

// The list is empty both for a document without an outline and for one that does not open, so a
// test expecting no bookmarks first asserts that the join succeeded.
std::vector<std::string> bookmarks(const std::string& path)
{
    std::vector<std::string> out;
    auto document = Poppler::Document::load(QString::fromStdString(path));
    if (document)
        collect(document->outline(), "", out);
    return out;
}

// Joins the same inputs in two orders. A bookmark's page in the result is its 0-based page, plus
// the pages of the inputs before it, plus one because Poppler counts from 1.
TEST(PdfToolBookmarks, TheJoinedFileKeepsTheBookmarksOfEveryInputOnTheirPages)
{
    TempFolder folder;
    const std::string a = addintest::writePdfPages((folder.path / "A.PDF").string(), {"A1", "A2", "A3"});
    const std::string b = addintest::writePdfPages((folder.path / "B.PDF").string(), {"B1", "B2"});
    const std::string c = addintest::writePdfPages((folder.path / "C.PDF").string(), {"C1"});
    ASSERT_TRUE(pdftest::addBookmarks(a, {{"序章", 0, {{"第1節", 2, {}}}}, {"付録", 1, {}}}));
    ASSERT_TRUE(pdftest::addBookmarks(b, {{"B章", 1, {}}}));
    const std::string target = (folder.path / "joined.pdf").string();
    ASSERT_TRUE(joinPdfFiles({a, b, c}, target).joined);
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"A1", "A2", "A3", "B1", "B2", "C1"}));
    // With A first, its bookmarks on pages 0, 2 and 1 show as 1, 3 and 2. B章 is on page 1 of B
    // behind the three pages of A: 3 + 1 + 1 = 5.
    EXPECT_EQ(bookmarks(target), (std::vector<std::string>{"序章→1", ">第1節→3", "付録→2", "B章→5"}));
    // In another order the bookmarks follow their pages.
    ASSERT_TRUE(joinPdfFiles({c, b, a}, target).joined);
    // C and B now put three pages before A, so 序章 moves to 3 + 0 + 1 = 4 and 第1節 to 3 + 2 + 1 = 6.
    // B章 has only the one page of C before it: 1 + 1 + 1 = 3.
    EXPECT_EQ(bookmarks(target), (std::vector<std::string>{"B章→3", "序章→4", ">第1節→6", "付録→5"}));
    // Destinations by name, by a string of the name tree and in a GoTo action; a closed item.
    const std::string named = std::string(PELNA_SOURCE_DIR) + "/addins/pdfmaker/fuzz/corpus/pdfjoin/named.pdf";
    // C supplies page 1, so the bookmarks of the other file are shifted by one page here too. That
    // file is read from the source tree and has to stay at this path.
    ASSERT_TRUE(joinPdfFiles({c, named}, target).joined);
    EXPECT_EQ(bookmarks(target), (std::vector<std::string>{"By name→2", "By string→3", ">Closed kid→3"}));
    // Inputs without bookmarks give a file without an outline.
    ASSERT_TRUE(joinPdfFiles({c, c}, target).joined);
    EXPECT_TRUE(bookmarks(target).empty());
}

// Covers the callback of joinPdfFiles, which is asked about an input that cannot be read: true
// means try again, false means give up.
TEST(PdfToolBookmarks, AnInputStillBeingWrittenIsReadAgainWhileTheCallerWaits)
{
    TempFolder folder;
    const std::string a = addintest::writePdfPages((folder.path / "A.PDF").string(), {"A1"});
    const std::string late = (folder.path / "LATE.PDF").string();
    // The temporary stream is closed at the end of the statement, so the partial content is on
    // disk before the join starts.
    std::ofstream(late) << "%PDF-1.4 partial";
    int asked = 0;
    const std::string target = (folder.path / "joined.pdf").string();
    const JoinResult result = joinPdfFiles({a, late}, target, [&](const std::string& path) {
        EXPECT_EQ(path, late);
        // The file becomes readable during the second question: the first read fails and asks, the
        // second read fails and asks, the third succeeds. The exact count of 2 below also shows
        // that a readable input causes no further question.
        if (++asked == 2)
            addintest::writePdfPages(late, {"L1", "L2"});
        return true;
    });
    ASSERT_TRUE(result.joined);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"A1", "L1", "L2"}));
    // A caller that stops waiting gets the input named and no output.
    fs::remove(target);
    // Opening the stream truncates the file, so the finished two-page PDF is replaced by an
    // unreadable one again.
    std::ofstream(late) << "%PDF-1.4 partial";
    // Refusing at the first question leads to the same result as a broken input without a
    // callback: the path is named and no target appears.
    const JoinResult stopped = joinPdfFiles({a, late}, target, [](const std::string&) { return false; });
    EXPECT_FALSE(stopped.joined);
    EXPECT_EQ(stopped.unreadable, late);
    EXPECT_FALSE(fs::exists(target));
}

// Reaches the Qt widget behind the dialog's toolbar. The result is null if that widget is not a
// QToolBar, which the toolbar test asserts before it looks up buttons.
QToolBar* qtBar(CPDFtoolDlg& dialog)
{
    return qobject_cast<QToolBar*>(pelna::mfc::widgetOf(dialog.toolBar().GetSafeHwnd()));
}

// Finds a button by the command id kept in its action's data. Callers use the result directly, so
// the id has to be one that is on the bar.
QAction* button(CPDFtoolDlg& dialog, unsigned id)
{
    for (QAction* action : qtBar(dialog)->actions())
        if (!action->isSeparator() && action->data().toUInt() == id)
            return action;
    return nullptr;
}

// A left click on a row, as the user makes it.
void clickRow(CPDFtoolDlg& dialog, int row)
{
    auto* tree = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(dialog.files().GetSafeHwnd()));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(tree, nullptr);
    // The rectangle is in viewport coordinates, so the press and release go to the viewport and
    // not to the tree itself.
    const QPointF at = tree->visualItemRect(tree->topLevelItem(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    QApplication::sendEvent(tree->viewport(), &release);
}

// Works through one dialog with four rows. Each part starts from the rows and the selection that
// the part before it left, so the steps cannot be reordered on their own.
TEST(PdfToolWindow, TheToolBarFollowsTheListAndSendsItsCommandsAndDeleteRemovesRows)
{
    TempFolder folder;
    std::vector<std::string> paths;
    for (const char* name : {"A.PDF", "B.PDF", "C.PDF", "D.PDF"})
        paths.push_back(addintest::writePdfPages((folder.path / name).string(), {name}));
    const std::string picture = std::string(PELNA_TEST_BINARY_DIR) + "/pdftool_toolbar.png";
    addintest::runDialog<CPDFtoolDlg>(getAddIn(), [&](CPDFtoolDlg& dialog) {
        QToolBar* bar = qtBar(dialog);
        ASSERT_NE(bar, nullptr);
        // New list, add, a separator, up, down, delete; each with its picture and tool tip.
        std::vector<unsigned> ids;
        for (QAction* action : bar->actions()) {
            // A separator is recorded as 0, which lets the comparison below check its place among
            // the buttons.
            ids.push_back(action->isSeparator() ? 0 : action->data().toUInt());
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->icon().isNull()) << ids.back();
                EXPECT_FALSE(action->text().isEmpty()) << ids.back();
            }
        }
        EXPECT_EQ(ids, (std::vector<unsigned>{ID_NEW_LIST, ID_ADD_FILES, 0, ID_MOVE_UP, ID_MOVE_DOWN, ID_DELETE_FILES}));
        EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
        // With an empty list neither move is possible, yet the delete button is enabled.
        EXPECT_FALSE(button(dialog, ID_MOVE_UP)->isEnabled());
        EXPECT_FALSE(button(dialog, ID_MOVE_DOWN)->isEnabled());
        EXPECT_TRUE(button(dialog, ID_DELETE_FILES)->isEnabled());

        for (const std::string& path : paths)
            dialog.files().insertPathItem(path);
        dialog.updateCounts();
        // Of four rows, the first can only go down, the last only up, and one in between both
        // ways. The step for row 1 has to stay last, because it leaves B selected for the moves
        // that follow.
        struct Step {
            int row;
            bool up;
            bool down;
        } steps[] = {{0, false, true}, {3, true, false}, {1, true, true}};
        for (const Step& step : steps) {
            clickRow(dialog, step.row);
            EXPECT_EQ(button(dialog, ID_MOVE_UP)->isEnabled(), step.up) << step.row;
            EXPECT_EQ(button(dialog, ID_MOVE_DOWN)->isEnabled(), step.down) << step.row;
        }
        // The button sends its command to the dialog: B goes up; the first row can go no higher.
        button(dialog, ID_MOVE_UP)->trigger();
        EXPECT_EQ(std::string(dialog.files().GetItemText(0, 0).GetString()), "B.PDF");
        EXPECT_FALSE(button(dialog, ID_MOVE_UP)->isEnabled());
        EXPECT_TRUE(button(dialog, ID_MOVE_DOWN)->isEnabled());
        // Three moves take B from row 0 over rows 1 and 2 to row 3, the last, where only moving up
        // is left.
        button(dialog, ID_MOVE_DOWN)->trigger();
        button(dialog, ID_MOVE_DOWN)->trigger();
        button(dialog, ID_MOVE_DOWN)->trigger();
        EXPECT_EQ(std::string(dialog.files().GetItemText(3, 0).GetString()), "B.PDF");
        EXPECT_TRUE(button(dialog, ID_MOVE_UP)->isEnabled());
        EXPECT_FALSE(button(dialog, ID_MOVE_DOWN)->isEnabled());
        pelna::mfc::widgetOf(dialog.GetSafeHwnd())->grab().save(QString::fromStdString(picture));

        // The Delete key (the accelerator) takes the selected last row and selects the one before.
        MSG key{dialog.files().GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 1, 0, {0, 0}};
        // MFC handles accelerators in PreTranslateMessage, before a message is dispatched, so the
        // key is given to the dialog there. A true result means the key was used up as a command
        // and does not go on to the list.
        EXPECT_TRUE(static_cast<CWnd&>(dialog).PreTranslateMessage(&key));
        ASSERT_EQ(dialog.files().GetItemCount(), 3);
        // Removing row 3 of four leaves rows 0 to 2, and the selection lands on 2, so a further
        // delete needs no new click.
        EXPECT_EQ(dialog.files().GetNextItem(-1, LVNI_SELECTED), 2);
        EXPECT_EQ(text(dialog, IDC_COUNT), "3");
        // The delete button does the same; deleting from two rows leaves both moves disabled.
        button(dialog, ID_DELETE_FILES)->trigger();
        EXPECT_EQ(dialog.files().GetItemCount(), 2);
        // The selected row is now the last of two and can still move up; after the next delete a
        // single row is left, which can move neither way.
        EXPECT_TRUE(button(dialog, ID_MOVE_UP)->isEnabled());
        button(dialog, ID_DELETE_FILES)->trigger();
        EXPECT_EQ(dialog.files().GetItemCount(), 1);
        EXPECT_FALSE(button(dialog, ID_MOVE_UP)->isEnabled());
        EXPECT_FALSE(button(dialog, ID_MOVE_DOWN)->isEnabled());
        // A new list empties it, says so in both counts and clears the boxes.
        static_cast<CButton*>(dialog.GetDlgItem(IDC_JOIN))->SetCheck(BST_CHECKED);
        // The join box was ticked just before so that its clearing by the new list can be seen.
        button(dialog, ID_NEW_LIST)->trigger();
        EXPECT_EQ(dialog.files().GetItemCount(), 0);
        EXPECT_EQ(text(dialog, IDC_COUNT), "0");
        // The emptied list shows its size without a blank before the unit, unlike the "3 KB" form
        // shown for listed files.
        EXPECT_EQ(text(dialog, IDC_SIZE), "0KB");
        EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(IDC_JOIN))->GetCheck(), BST_UNCHECKED);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_EXECUTE)->IsWindowEnabled());
    });
    EXPECT_TRUE(fs::exists(picture));
}

// Opens the window menu by keyboard, picks the version item and looks at the dialog that appears.
// All three happen inside a single sendEvent call, so the chooser and the modal driver are
// installed beforehand.
TEST(PdfToolWindow, TheWindowMenuShowsTheVersionDialogAndTheWindowHasTheToolsIcon)
{
    // Filled only while the version dialog is open. If that dialog never appears the list stays
    // empty and the comparison at the end fails.
    std::vector<std::string> seen;
    addintest::runDialog<CPDFtoolDlg>(getAddIn(), [&](CPDFtoolDlg& dialog) {
        EXPECT_NE(dialog.GetIcon(TRUE), nullptr);
        EXPECT_NE(dialog.GetIcon(FALSE), nullptr);
        EXPECT_FALSE(pelna::mfc::widgetOf(dialog.GetSafeHwnd())->windowIcon().isNull());
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const auto items = pelna::menuItems(menu->GetSafeHmenu());
        // At least two items are needed, since size() - 2 would wrap around on a shorter list.
        ASSERT_GE(items.size(), 2u);
        EXPECT_TRUE(items[items.size() - 2].flags & MF_SEPARATOR);
        EXPECT_EQ(items.back().id, IDM_ABOUTBOX);
        EXPECT_EQ(items.back().text, "PDF変換・連結ツール のバージョン情報(&A)...");
        // Alt+Space opens the window menu; the version item shows dialog 100.
        auto chooser = pelna::setPopupMenuChooser([&](HMENU shown, int, int, HWND) -> UINT {
            // The chooser stands in for the user: it checks that the menu shown is the window menu
            // and answers with the command to run.
            EXPECT_EQ(shown, menu->GetSafeHmenu());
            return IDM_ABOUTBOX;
        });
        pelna::mfc::ModalDriverScope about([&](CDialog& version) {
            EXPECT_NE(dynamic_cast<CAboutDlg*>(&version), nullptr);
            CString caption;
            version.GetWindowText(caption);
            seen.push_back(caption.GetString());
            CWnd* icon = version.GetDlgItem(IDC_ABOUT_ICON);
            // A missing control and a label without a picture both count as "no icon".
            seen.push_back(icon && !qobject_cast<QLabel*>(pelna::mfc::widgetOf(icon->GetSafeHwnd()))->pixmap().isNull()
                               ? "icon" : "no icon");
            pelna::mfc::widgetOf(version.GetSafeHwnd())
                ->grab()
                .save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/pdftool_about.png"));
            // Without this the modal dialog would not end and the key event below would not
            // return.
            version.EndDialog(IDOK);
        });
        // The key goes to the list, a child of the dialog, so the window menu has to open from a
        // key pressed inside a child window.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "));
        QApplication::sendEvent(pelna::mfc::widgetOf(dialog.files().GetSafeHwnd()), &press);
        // Puts the previous chooser back, because the one installed above refers to local
        // variables of this driver.
        pelna::setPopupMenuChooser(chooser);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"PDF変換・連結ツールのバージョン情報", "icon"}));
}

// The tool with a PDF printer: printing a document writes "<title>.pdf" into the
// printer's folder unless told to leave it out.
class PrintingTool : public CPDFtoolDlg {
public:
    // Static because the dialog is created by the dialog driver, so a test has no object to set up
    // before the run. The values outlive a run: runTool clears printed, while leaveOut and broken
    // are reset by the test that sets them. Both sets hold titles without an extension, such as
    // "b" for b.doc.
    static inline fs::path printerFolder;
    static inline std::vector<std::string> printed;
    static inline std::set<std::string> leaveOut;
    static inline std::set<std::string> broken;

    // A file the printer leaves unreadable is not waited for.
    PrintingTool() { m_waitSeconds = 0; }

    // Takes the place of choosing a real printer: checks which one the tool asks for and reports
    // success with no message.
    bool setDefaultPrinter(const std::string& name, std::string& message) override
    {
        EXPECT_EQ(name, "Acrobat Distiller");
        message.clear();
        return true;
    }
    // Records the file name and writes the output that the title calls for. b.doc gives b.pdf with
    // the pages "b1" and "b2", a title in broken gives an unreadable file, and one in leaveOut
    // gives none. The result does not depend on which of these happened, so a bad or absent output
    // shows up only when the files are joined.
    bool printFile(const std::string& path) override
    {
        printed.push_back(fs::path(path).filename().string());
        const std::string title = fileTitleOf(path);
        const std::string output = (printerFolder / (title + ".pdf")).string();
        if (broken.count(title))
            std::ofstream(output) << "%PDF-1.4 half written";
        else if (!leaveOut.count(title))
            addintest::writePdfPages(output, {title + "1", title + "2"});
        return m_continue;
    }
    // The folder printFile writes to, so the join finds the converted files there.
    std::string distillerFolder() override { return printerFolder.string(); }
};

// The starting values differ from what a finished run is expected to give, progress 0 and Execute
// enabled, so a run whose driver never reaches the end is noticed.
struct ToolRun {
    std::vector<std::string> shown;
    int progress = -1;
    bool executeEnabled = false;
};

// Does one complete run in a new dialog: fills the rows, sets both boxes and the target, presses
// Execute and collects what the user would see. printed is emptied first, so it holds only the
// files of this run afterwards.
ToolRun runTool(const std::vector<std::string>& rows, bool convert, bool join, const std::string& target)
{
    ToolRun run;
    pelna::ScriptedMessageBox answers;
    PrintingTool::printed.clear();
    addintest::runDialog<PrintingTool>(getAddIn(), [&](PrintingTool& dialog) {
        for (const std::string& row : rows)
            dialog.files().insertPathItem(row);
        dialog.updateCounts();
        static_cast<CButton*>(dialog.GetDlgItem(IDC_CONVERT))->SetCheck(convert ? BST_CHECKED : BST_UNCHECKED);
        static_cast<CButton*>(dialog.GetDlgItem(IDC_JOIN))->SetCheck(join ? BST_CHECKED : BST_UNCHECKED);
        // Comes after both marks are set, so the dialog reacts to the final state of the two
        // boxes.
        click(dialog, IDC_JOIN);
        dialog.SetDlgItemText(IDC_TARGET, target.c_str());
        click(dialog, IDC_EXECUTE);
        // Read while the dialog is still open, since its controls go away with it.
        run.progress = static_cast<CProgressCtrl*>(dialog.GetDlgItem(IDC_PROGRESS))->GetPos();
        run.executeEnabled = dialog.GetDlgItem(IDC_EXECUTE)->IsWindowEnabled() != FALSE;
    });
    for (const auto& message : answers.shown())
        run.shown.push_back(message.text);
    return run;
}

// The runs share one printer folder and one target, so output of an earlier run is still there
// unless the test removes it.
TEST(PdfToolConversion, DocumentsArePrintedPdfFilesAreNotAndTheJoinTakesWhatThePrinterWrote)
{
    TempFolder folder;
    PrintingTool::printerFolder = folder.path / "printer";
    fs::create_directories(PrintingTool::printerFolder);
    const std::string a = addintest::writePdfPages((folder.path / "A.PDF").string(), {"A1"});
    const std::string b = (folder.path / "b.doc").string();
    const std::string c = addintest::writePdfPages((folder.path / "C.PDF").string(), {"C1"});
    std::ofstream(b) << "a document";
    const std::string target = (folder.path / "out.pdf").string();

    // Only b.doc is printed; the two rows that are PDF files already are left alone. Afterwards
    // the progress bar is back at 0 and Execute can be pressed again.
    ToolRun converted = runTool({a, b, c}, true, false, "");
    EXPECT_EQ(PrintingTool::printed, std::vector<std::string>{"b.doc"});
    EXPECT_EQ(converted.shown, std::vector<std::string>{"PDFファイルへの変換が完了しました。"});
    EXPECT_EQ(converted.progress, 0);
    EXPECT_TRUE(converted.executeEnabled);

    // Both boxes without a target: asked for it before anything is printed.
    ToolRun noTarget = runTool({a, b}, true, true, "");
    // runTool emptied the list before the run, so an empty list here means that nothing was sent
    // to the printer.
    EXPECT_TRUE(PrintingTool::printed.empty());
    EXPECT_EQ(noTarget.shown, std::vector<std::string>{"PDFファイルの連結先を指定してください。"});

    ToolRun joined = runTool({a, b, c}, true, true, target);
    EXPECT_EQ(joined.shown, std::vector<std::string>{"PDFファイルへの変換及び連結が完了しました。"});
    // The pages of the converted b.pdf stand at the place of the b.doc row, between those of A and
    // C.
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"A1", "b1", "b2", "C1"}));

    // A converted file the printer did not write: the rows before it are saved, the run failed.
    fs::remove(target);
    PrintingTool::leaveOut = {"b"};
    // The b.pdf of the earlier runs would otherwise be joined in place of the one the printer now
    // leaves out.
    fs::remove(PrintingTool::printerFolder / "b.pdf");
    ToolRun missing = runTool({a, b, c}, true, true, target);
    // Reset before the expectations, so the static set does not reach the next run.
    PrintingTool::leaveOut.clear();
    EXPECT_EQ(missing.shown, std::vector<std::string>{"PDFファイルの連結に失敗しました。"});
    // The join ends at the missing file: A1 from the row before it is saved and C1 from the row
    // after it is not. The old target was removed first, so this page was written by this run.
    EXPECT_EQ(pageTexts(target), std::vector<std::string>{"A1"});
    EXPECT_EQ(missing.progress, 0);

    // One that stays unreadable past the wait is named, and nothing is written.
    fs::remove(target);
    // Here the printer does write b.pdf, but with unreadable content. As the wait is 0 seconds in
    // this class, the run gives up at once.
    PrintingTool::broken = {"b"};
    ToolRun broken = runTool({a, b, c}, true, true, target);
    PrintingTool::broken.clear();
    // The indexed checks below need both messages, so a wrong number ends the test here.
    ASSERT_EQ(broken.shown.size(), 2u);
    // The path named is the converted file in the printer's folder, not the b.doc of the list.
    EXPECT_EQ(broken.shown[0], "PDFファイルを開くのに失敗しました。\n" + (PrintingTool::printerFolder / "b.pdf").string());
    EXPECT_EQ(broken.shown[1], "PDFファイルの連結に失敗しました。");
    // Unlike a file that is missing, one that cannot be read keeps even the rows before it from
    // being saved.
    EXPECT_FALSE(fs::exists(target));
}

// Only the part after the last dot of the file name is cut, so a.b.doc keeps "a.b". The dot in the
// folder "docs.2004" plays no part, and README, which has no dot, stays whole.
TEST(PdfToolNames, TheTitleOfAPathIsItsNameWithoutTheExtension)
{
    EXPECT_EQ(CPDFtoolDlg::fileTitleOf("/docs.2004/REPORT.DOC"), "REPORT");
    EXPECT_EQ(CPDFtoolDlg::fileTitleOf("/docs/a.b.doc"), "a.b");
    EXPECT_EQ(CPDFtoolDlg::fileTitleOf("/docs/README"), "README");
}

}  // namespace

namespace {

// The first file is the base of the join: what its catalogue and document information hold
// stays. The file written on the way has a name of its own, so a stray file or folder of any
// fixed name beside the target does not stop the join.
TEST(PdfToolJoin, TheFirstFilesDocumentInformationAndPageLabelsStay)
{
    TempFolder folder;
    const std::string a = addintest::writePdfPages((folder.path / "A.PDF").string(), {"A1"});
    const std::string b = addintest::writePdfPages((folder.path / "B.PDF").string(), {"B1"});
    ASSERT_TRUE(pdftest::addDocumentInformation(a, "報告書", "作成者", "作成ソフト"));
    // B gets different texts and its own page labels, so information taken from the wrong input
    // would show in the comparisons below.
    ASSERT_TRUE(pdftest::addDocumentInformation(b, "別の題", "別の人", "別のソフト"));
    const std::string target = (folder.path / "joined.pdf").string();
    // A folder cannot be opened as an output file, so a join that used this fixed name for its
    // working file would fail here.
    fs::create_directory(folder.path / ".joined.pdf.joining");
    ASSERT_TRUE(joinPdfFiles({a, b}, target).joined);
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"A1", "B1"}));
    EXPECT_EQ(pdftest::documentText(target, "/Title"), "報告書");
    EXPECT_EQ(pdftest::documentText(target, "/Author"), "作成者");
    EXPECT_EQ(pdftest::documentText(target, "/Creator"), "作成ソフト");
    EXPECT_TRUE(pdftest::catalogueHas(target, "/PageLabels"));
    // Both inputs, the target and the folder made above are all that may be here. A working file
    // left by the join would fail the check, with its name in the message.
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "A.PDF" || name == "B.PDF" || name == "joined.pdf" || name == ".joined.pdf.joining") << name;
    }
}

}  // namespace
