// The PDF tool: joining in list order, a broken input leaving no output, the
// file list (drop, add, order, counts) and the run's messages.

#include <gtest/gtest.h>

#include <poppler/qt6/poppler-qt6.h>

#include <QWidget>
#include <filesystem>
#include <fstream>

#include "addins/frame/addinframe.h"
#include "addins/testsupport/dialogdriver.h"
#include "addins/testsupport/pdfpages.h"
#include "addins/pdfmaker/pdfjoin.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "addins/pdfmaker/pdftooldlg.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/dropfiles.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/scriptedmessagebox.h"

extern "C" brisco::IAddIn* getAddIn();

namespace {

using namespace pdfmaker;
namespace fs = std::filesystem;

// Gives each test a new folder of its own. TearDown also runs after a failed ASSERT, so nothing
// stays behind for the next test.
class PdfTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/pdfmaker-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A PDF whose pages carry the given texts.
    std::string makePdf(const std::string& name, const std::vector<std::string>& pages)
    {
        return addintest::writePdfPages((folder / name).string(), pages);
    }

    // The content is a run of "x", so the result is not a readable PDF whatever its name says. The
    // name may hold subfolders, which are created first.
    std::string makeFile(const std::string& name, std::size_t bytes)
    {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        return path.string();
    }

    // The text of each page as Poppler reads the file; none when it does not open.
    static std::optional<std::vector<std::string>> pageTexts(const std::string& path)
    {
        // Poppler returns a null pointer for a file it cannot open; nullopt keeps that apart from
        // a document without pages.
        auto document = Poppler::Document::load(QString::fromStdString(path));
        if (!document)
            return std::nullopt;
        std::vector<std::string> texts;
        // An empty rectangle asks Poppler for the text of the whole page.
        for (int i = 0; i < document->numPages(); ++i)
            texts.push_back(document->page(i)->text(QRectF()).trimmed().toStdString());
        return texts;
    }

    fs::path folder;
};

// The list order C, A, B is neither alphabetical nor the order in which the files were made, so
// only a join that follows the list passes.
TEST_F(PdfTool, JoinsEveryPageInListOrder)
{
    const std::string a = makePdf("A.PDF", {"A1", "A2", "A3"});
    const std::string b = makePdf("B.PDF", {"B1", "B2"});
    const std::string c = makePdf("C.PDF", {"C1"});
    const std::string target = (folder / "joined.pdf").string();
    ASSERT_TRUE(joinPdfFiles({c, a, b}, target).joined);
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"C1", "A1", "A2", "A3", "B1", "B2"}));
    // One file gives a copy of it; an existing target is replaced.
    ASSERT_TRUE(joinPdfFiles({b}, target).joined);
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"B1", "B2"}));
}

// The readable file comes first, so the join meets the broken one after it has already accepted
// pages, and those must not reach the target.
TEST_F(PdfTool, ABrokenInputIsNamedAndLeavesNoOutput)
{
    const std::string a = makePdf("A.PDF", {"A1"});
    const std::string broken = makeFile("BROKEN.PDF", 100);
    const std::string target = (folder / "joined.pdf").string();
    const JoinResult result = joinPdfFiles({a, broken}, target);
    EXPECT_FALSE(result.joined);
    EXPECT_EQ(result.unreadable, broken);
    EXPECT_FALSE(fs::exists(target));
    // Just the two inputs remain; a working file left behind by the failed join would make it
    // three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    // An older target stays as it was.
    ASSERT_TRUE(joinPdfFiles({a}, target).joined);
    // The target already holds A1 from the join before, and a failed join must not touch it.
    EXPECT_FALSE(joinPdfFiles({broken}, target).joined);
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"A1"}));
    // A target in a folder that does not exist is not written.
    EXPECT_FALSE(joinPdfFiles({a}, (folder / "no" / "joined.pdf").string()).joined);
}

// The expected text is the character that is reported, or empty when the name may pass. "A(1).DOC"
// holds both brackets and reports the first, and in the last case the third character is reported,
// so the search covers more than the start of the name.
TEST(PdfToolNames, CharactersThePrinterCannotTake)
{
    const std::pair<const char*, const char*> cases[] = {
        {"表紙.DOC", "表"}, {"A(1).DOC", "("}, {"B).DOC", ")"}, {"報告書.DOC", ""}, {"能力ソ.DOC", "ソ"},
    };
    for (const auto& [name, character] : cases)
        EXPECT_EQ(CPDFtoolDlg::unconvertibleCharacter(name), character) << name;
    // Only a dot in the last path component counts: the one in the folder "a.b" gives no
    // extension. The result keeps its dot and is in upper case.
    EXPECT_EQ(CPDFtoolDlg::extensionOf("/a.b/report.pdf"), ".PDF");
    EXPECT_EQ(CPDFtoolDlg::extensionOf("/a.b/report"), "");
}

// Runs dialog 102 with `drive` as the user; the add-in's resources are in force.
void runDialog(const std::function<void(CPDFtoolDlg&)>& drive)
{
    addintest::runDialog<CPDFtoolDlg>(getAddIn(), drive);
}

using addintest::click;
using addintest::text;

// Follows one list through a drop, a file chooser and a new list, checking after each step the
// rows, the shown counts and whether Execute can be pressed.
TEST_F(PdfTool, TheListTakesDropsAndAddsOnceAndKeepsItsCounts)
{
    const std::string a = makeFile("docs/a.doc", 1024);
    makeFile("docs/b.pdf", 1025);
    makeFile("docs/noext", 10);
    makeFile("docs/sub/c.pdf", 10);
    runDialog([&](CPDFtoolDlg& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(IDC_EXECUTE)->IsWindowEnabled());
        HDROP drop = pelna::makeDrop({(folder / "docs").string(), (folder / "missing.doc").string()}, {5, 5}, true);
        // WM_DROPFILES carries the drop handle in wParam. Of the dropped folder only a.doc and
        // b.pdf become rows: the file without an extension, the one in the subfolder and the path
        // that does not exist add none.
        dialog.files().SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        ASSERT_EQ(dialog.files().GetItemCount(), 2);
        EXPECT_EQ(text(dialog, IDC_COUNT), "2");
        // 1024 + 1025 = 2049 bytes is one byte more than 2 KB and shows as 3 KB, so a started
        // kilobyte counts as a whole one.
        EXPECT_EQ(text(dialog, IDC_SIZE), "3 KB");
        // The file dialog's path differs only in case: no second row.
        std::string upper = a;
        // toupper is defined only for values of unsigned char and EOF, hence the cast of a
        // possibly negative char.
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // The driver has to be in place before the command is sent, because the chooser runs
        // modally inside that SendMessage and ends only when the driver calls EndDialog.
        pelna::mfc::ModalDriverScope files([&](CDialog& chooser) {
            static_cast<CFileDialog&>(chooser).selectPaths({upper});
            chooser.EndDialog(IDOK);
        });
        dialog.SendMessage(WM_COMMAND, ID_ADD_FILES, 0);
        EXPECT_EQ(dialog.files().GetItemCount(), 2);
        // Rows alone do not enable Execute; one of the boxes must be ticked as well.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_EXECUTE)->IsWindowEnabled());
        static_cast<CButton*>(dialog.GetDlgItem(IDC_JOIN))->SetCheck(BST_CHECKED);
        // Setting a check mark sends no click notification in Windows, so the click follows to let
        // the dialog react to the new state.
        click(dialog, IDC_JOIN);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_EXECUTE)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_BROWSE)->IsWindowEnabled());
        dialog.SendMessage(WM_COMMAND, ID_NEW_LIST, 0);
        EXPECT_EQ(dialog.files().GetItemCount(), 0);
        EXPECT_EQ(text(dialog, IDC_COUNT), "0");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_EXECUTE)->IsWindowEnabled());
    });
}

// Moves rows by command and then joins, so the pages of the output show that the join reads the
// rows as they stand on screen and not in the order they were inserted.
TEST_F(PdfTool, RowsMoveAndTheJoinFollowsTheirOrder)
{
    const std::string a = makePdf("A.PDF", {"A1", "A2", "A3"});
    const std::string b = makePdf("B.PDF", {"B1", "B2"});
    const std::string c = makePdf("C.PDF", {"C1"});
    const std::string target = (folder / "out.pdf").string();
    // Lives outside the dialog run so that the collected messages can be read after the dialog has
    // closed.
    pelna::ScriptedMessageBox answers;
    std::string picture;
    runDialog([&](CPDFtoolDlg& dialog) {
        for (const std::string& path : {a, b, c})
            dialog.files().insertPathItem(path);
        // The rows are inserted directly and not through a command, so the counts are refreshed by
        // hand.
        dialog.updateCounts();
        // C up twice: C, A, B; then A down: C, B, A.
        dialog.files().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        dialog.SendMessage(WM_COMMAND, ID_MOVE_UP, 0);
        dialog.SendMessage(WM_COMMAND, ID_MOVE_UP, 0);
        dialog.SendMessage(WM_COMMAND, ID_MOVE_UP, 0);  // the first row stays
        // The selection has travelled with C to row 0. It is cleared before row 1 is selected, or
        // two rows would be selected when the next move is sent.
        dialog.files().SetItemState(0, 0, LVIS_SELECTED);
        dialog.files().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        dialog.SendMessage(WM_COMMAND, ID_MOVE_DOWN, 0);
        ASSERT_EQ(dialog.files().GetItemCount(), 3);
        EXPECT_EQ(std::string(dialog.files().GetItemText(0, 0).GetString()), "C.PDF");
        EXPECT_EQ(std::string(dialog.files().GetItemText(2, 0).GetString()), "A.PDF");
        static_cast<CButton*>(dialog.GetDlgItem(IDC_JOIN))->SetCheck(BST_CHECKED);
        click(dialog, IDC_JOIN);
        // Joining without a target asks for one and writes nothing.
        click(dialog, IDC_EXECUTE);
        dialog.SetDlgItemText(IDC_TARGET, target.c_str());
        click(dialog, IDC_EXECUTE);
        picture = std::string(PELNA_TEST_BINARY_DIR) + "/pdftool.png";
        pelna::mfc::widgetOf(dialog.GetSafeHwnd())->grab().save(QString::fromStdString(picture));
    });
    const auto shown = answers.shown();
    // The first message belongs to the Execute click without a target, the second to the click
    // after the target was set. A further message, such as one from a move, would break the count.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "PDFファイルの連結先を指定してください。");
    EXPECT_EQ(shown[1].text, "PDFファイルの連結が完了しました。");
    EXPECT_EQ(shown[1].caption, "PDF変換・連結ツール");
    EXPECT_EQ(pageTexts(target), (std::vector<std::string>{"C1", "B1", "B2", "A1", "A2", "A3"}));
}

// The target field takes what is typed while the files are to be joined: a name without an
// extension gets ".pdf" as a chosen one does, and a name without its folder is refused with the
// reason, writing nothing.
TEST_F(PdfTool, ATypedTargetIsJoinedIntoCompletedOrRefusedWithTheReason)
{
    const std::string a = makePdf("A.PDF", {"A1"});
    // typed goes into the target field, shownAfter is what the field holds after the run, and said
    // is the one message expected. written names the file that must exist afterwards and is empty
    // when the run is refused.
    struct Case {
        std::string typed;
        std::string shownAfter;
        std::string said;
        std::string written;
    };
    const std::string base = (folder / "連結").string();
    // The second case loses its blanks before the ending is added, so "  …連結2  " becomes
    // "…連結2.pdf". The third does not start with "/" and is refused with its text left in the
    // field. The last is only blanks, is trimmed to nothing and is treated as a missing target.
    const Case cases[] = {
        {base + ".pdf", base + ".pdf", "PDFファイルの連結が完了しました。", base + ".pdf"},
        {"  " + base + "2  ", base + "2.pdf", "PDFファイルの連結が完了しました。", base + "2.pdf"},
        {"連結3.pdf", "連結3.pdf", "保存先ファイル名は「/」から始まるパスで指定してください。", ""},
        {"   ", "", "PDFファイルの連結先を指定してください。", ""},
    };
    // Each case gets a new message box script and a new dialog, so the expected single message can
    // only come from that case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        pelna::ScriptedMessageBox answers;
        // Starts as true so that the expectation below fails if the driver never runs.
        bool editable = true;
        std::string shown;
        runDialog([&](CPDFtoolDlg& dialog) {
            dialog.files().insertPathItem(a);
            dialog.updateCounts();
            // Read before the box is ticked; afterwards the field is expected to be enabled.
            editable = dialog.GetDlgItem(IDC_TARGET)->IsWindowEnabled() != FALSE;
            static_cast<CButton*>(dialog.GetDlgItem(IDC_JOIN))->SetCheck(BST_CHECKED);
            click(dialog, IDC_JOIN);
            EXPECT_TRUE(dialog.GetDlgItem(IDC_TARGET)->IsWindowEnabled()) << "the join takes a typed target";
            dialog.SetDlgItemText(IDC_TARGET, c.typed.c_str());
            click(dialog, IDC_EXECUTE);
            CString field;
            // Read after Execute, because the run writes the trimmed and completed name back into
            // the field.
            dialog.GetDlgItemText(IDC_TARGET, field);
            shown = field.GetString();
        });
        EXPECT_FALSE(editable) << "no target is typed before the files are to be joined";
        EXPECT_EQ(shown, c.shownAfter);
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text, c.said);
        if (!c.written.empty()) {
            EXPECT_EQ(pageTexts(c.written), (std::vector<std::string>{"A1"}));
        }
        // A relative name resolves against the working directory, which is where a target without
        // its folder would end up.
        EXPECT_FALSE(fs::exists("連結3.pdf")) << "nothing is written where the program was started";
    }
}

// The SIZE case needs a comparison by number, since as text "10 KB" and "100 KB" would come before
// "9 KB". The DATE case needs two-digit years read across the century: 99/12/31 comes before
// 00/01/01. In the two-row case rows that are already ascending are swapped by the first click.
TEST(PdfToolSort, HeaderClicksSortAscendingThenDescending)
{
    struct Case {
        int column;
        std::vector<std::string> texts;
        std::vector<std::string> ascending;
    } cases[] = {
        {CFileDropListCtrl::NAME, {"C.PDF", "A.PDF", "B.PDF"}, {"A.PDF", "B.PDF", "C.PDF"}},
        {CFileDropListCtrl::SIZE, {"10 KB", "9 KB", "100 KB"}, {"9 KB", "10 KB", "100 KB"}},
        {CFileDropListCtrl::DATE, {"04/05/06", "99/12/31", "00/01/01"}, {"99/12/31", "00/01/01", "04/05/06"}},
        // Two rows change places whatever their order.
        {CFileDropListCtrl::NAME, {"A.PDF", "B.PDF"}, {"B.PDF", "A.PDF"}},
    };
    for (const Case& c : cases) {
        // A new dialog for each case makes the first click on the column a true first click, with
        // no sort direction left from the case before.
        runDialog([&](CPDFtoolDlg& dialog) {
            for (std::size_t i = 0; i < c.texts.size(); ++i) {
                CFileDropListCtrl::Row row;
                // The other columns hold the same text in every row, so only the column under test
                // can decide the order.
                for (std::string& text : row.texts)
                    text = "x";
                row.texts[c.column] = c.texts[i];
                dialog.files().insertRow(static_cast<int>(i), row);
            }
            auto column = [&]() {
                std::vector<std::string> texts;
                for (int i = 0; i < dialog.files().GetItemCount(); ++i)
                    texts.push_back(dialog.files().GetItemText(i, c.column).GetString());
                return texts;
            };
            dialog.OnColumnClick(c.column);
            EXPECT_EQ(column(), c.ascending) << c.column;
            if (c.texts.size() > 2) {
                // The second click on the same column, in the same dialog, turns the order round:
                // 9, 10, 100 KB becomes 100, 10, 9 KB.
                dialog.OnColumnClick(c.column);
                EXPECT_EQ(column(), std::vector<std::string>(c.ascending.rbegin(), c.ascending.rend())) << c.column;
            }
        });
    }
}

// Shows the order of the checks. 表紙.DOC is refused for its name without a word about the printer,
// while REPORT.DOC passes the name check and gets as far as the printer that is not set up.
TEST_F(PdfTool, ConversionSaysThePrinterIsMissingAndRefusedNamesComeFirst)
{
    const std::string doc = makeFile("表紙.DOC", 10);
    const std::string plain = makeFile("REPORT.DOC", 10);
    pelna::ScriptedMessageBox answers;
    runDialog([&](CPDFtoolDlg& dialog) {
        static_cast<CButton*>(dialog.GetDlgItem(IDC_CONVERT))->SetCheck(BST_CHECKED);
        dialog.files().insertPathItem(doc);
        click(dialog, IDC_EXECUTE);
        dialog.SendMessage(WM_COMMAND, ID_NEW_LIST, 0);
        // A new list clears the boxes, so the conversion has to be ticked again before the second
        // run.
        static_cast<CButton*>(dialog.GetDlgItem(IDC_CONVERT))->SetCheck(BST_CHECKED);
        dialog.files().insertPathItem(plain);
        click(dialog, IDC_EXECUTE);
    });
    const auto shown = answers.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "「表紙.DOC」に含まれる「表」は、PDFファイルに正しく変換できません。\nファイル名を変えて下さい。");
    // Only this sentence is looked for, so the message may hold more text around it.
    EXPECT_NE(shown[1].text.find("Acrobat Distillerが設定されません。"), std::string::npos);
}

}  // namespace
