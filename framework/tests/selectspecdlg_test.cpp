// The guideline choice dialog over the shipped masters: its group and version rows, one tick per
// guideline kind, the dependencies of a ticked version, its keys and its result.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <fstream>
#include <sstream>

#include "framework/tests/settle.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/tests/testids.h"
#include "platform/mfc/cgeometry.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/resource.h"
#include "registrationfixture.h"

namespace {

using frameworktest::INDEX_FOLDER;

// Opens the protected grid to the tests and lets them choose the version that starts ticked. The
// ticked name has to be set before the dialog runs, because fillGrid reads it while the rows are
// being made.
class OpenSpecDlg : public veltro::SelectSpecDlg {
public:
    OpenSpecDlg() : SelectSpecDlg("要領（案）・基準（案）の選択", nullptr) {}
    using SelectSpecDlg::m_grid;
    // The version row ticked in place of the project's own (REPORT 1.00), as a medium names it.
    std::string ticked;

protected:
    // With an empty name the rows stay as the base class ticked them, so the project's own version
    // is the starting choice.
    void fillGrid() override
    {
        // The base call comes first: the loop below reads the row names and kinds that it puts
        // into the grid.
        SelectSpecDlg::fillGrid();
        if (ticked.empty())
            return;
        // Row 0 holds the column titles, so the search starts at 1. Each version row is set or
        // cleared, which also takes away the tick of the project's version; a name that matches no
        // row would leave the list without a tick.
        for (long row = 1; row < m_grid.GetRows(); ++row) {
            const std::string name = m_grid.GetTextMatrix(row, 1);
            if (isSpecRow(row))
                setChecked(row, name == ticked);
        }
    }
};

// Helpers that drive the dialog while it is modal. The grid can be read only in the callback given
// to run, so the tests copy what they need into locals there and check the result and m_selection
// afterwards.
class SelectSpecDlgTest : public regtest::RegistrationFixture {
protected:
    // Runs the dialog from the framework library's templates with `drive` as the user.
    INT_PTR run(OpenSpecDlg& dialog, const std::function<void(OpenSpecDlg&)>& drive)
    {
        // The cast is unchecked and relies on the dialog handed to the driver being the one passed
        // to run. Each callback in these tests finishes with a click on OK or Cancel, which lets
        // DoModal return.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { drive(static_cast<OpenSpecDlg&>(shown)); });
        pelna::ResourceModuleScope resources(veltro::frameworkModule());
        return dialog.DoModal();
    }

    // Turns the grid into one text per row, from the check state in column 0 and the name in
    // column 1. The title row is kept, so an index into the result is also a grid row: "[x] REPORT
    // 1.00" stands at 6 in both.
    static std::vector<std::string> rows(CGrid& grid)
    {
        std::vector<std::string> texts;
        for (long r = 0; r < grid.GetRows(); ++r) {
            const bool checked = grid.GetCell(gridCellChecked, r, 0) == GridValue(static_cast<long>(gridChecked));
            texts.push_back((checked ? "[x] " : "") + grid.GetTextMatrix(r, 1));
        }
        return texts;
    }

    // Compares whole names, so the group "水準測量" is not mistaken for "水準測量 1.00". A missing name is
    // reported as a non-fatal failure, and the caller carries on with -1.
    static long rowOf(CGrid& grid, const std::string& name)
    {
        for (long r = 1; r < grid.GetRows(); ++r) {
            if (grid.GetTextMatrix(r, 1) == name)
                return r;
        }
        ADD_FAILURE() << name;
        return -1;
    }

    // Sends a press and a release straight to the grid's widget. sendEvent delivers at once, so
    // the effect of the key can be read as soon as this returns.
    static void key(CGrid& grid, int code, const QString& text = {})
    {
        QWidget* table = pelna::mfc::widgetOf(grid.m_hWnd);
        table->setFocus();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(table, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(table, &release);
    }

    // The user ticks the box of version `name` with the space bar.
    static void tick(CGrid& grid, const std::string& name)
    {
        // Column 0 has the box; the space bar does nothing while the name column is the current
        // one.
        grid.Select(rowOf(grid, name), 0);
        key(grid, Qt::Key_Space, " ");
    }

    static void replaceInFile(const std::filesystem::path& path, const std::string& from, const std::string& to)
    {
        // Binary mode on reading and writing leaves line ends and encoded text as they were.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        // Only the first occurrence is replaced. The assertion leaves just this helper when the
        // text is absent, so the file is then unchanged and the calling test goes on.
        const size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        content.replace(at, from.size(), to);
        // The whole text is in memory by now; the reader is closed before the same path is opened
        // again and truncated.
        in.close();
        std::ofstream(path, std::ios::binary) << content;
    }

    std::filesystem::path schemaFolder() const { return root / "data" / "PELNA" / "1009" / "schema"; }
};

// The fixture's project follows REPORT 1.00, so that version starts ticked.
const std::vector<std::string> SHIPPED_ROWS = {"要領案名称", "業務管理ファイル", "INDEX 1.00", "INDEX 2.00", "INDEX 3.00",
                                               "報告書", "[x] REPORT 1.00", "REPORT 1.10", "REPORT 2.00", "REPORT 3.00",
                                               "図面", "DRAWING 1.00", "DRAWING 1.10", "DRAWING 2.00", "DRAWING 3.00",
                                               "写真", "PHOTO 1.00", "PHOTO 2.00", "PHOTO 3.00", "PHOTO 3.10",
                                               "地質・土質調査", "BORING 1.00", "BORING 1.20", "BORING 1.30", "BORING 1.40", "BORING 1.50", "土質試験", "GRNDTEST 1.00", "GRNDTEST 1.10", "GRNDTEST 1.20", "コア写真", "COREPIC 1.00", "COREPIC 1.00 (BORING 1.40)", "COREPIC 1.10", "その他電子情報", "OTHRFLS 1.00", "OTHRFLS 1.01", "OTHRFLS 1.10", "測量", "SURVEY 1.00", "SURVEY 1.10", "SURVEY 2.00", "SURVEY 2.00 (HNB)",
                                               "基準点測量", "KITEN 1.00", "KITEN 1.10", "KITEN 2.00",
                                               "水準測量", "水準測量 1.00", "水準測量 1.10", "水準測量 2.00",
                                               "地形測量", "地形測量 1.00", "地形測量 1.10", "地形測量 2.00",
                                               "河川測量", "KASEN 1.00", "KASEN 2.00",
                                               "地籍調査", "TISEKI 2.00 (HNB)", "路線測量", "路線測量 1.00", "路線測量 2.00",
                                               "用地測量", "用地測量 1.00", "用地測量 2.00"};

TEST_F(SelectSpecDlgTest, ShowsOneGroupRowPerGuidelineKindWithItsVersions)
{
    OpenSpecDlg dialog;
    std::vector<std::string> shown;
    std::string caption;
    const INT_PTR result = run(dialog, [&](OpenSpecDlg& d) {
        shown = rows(d.m_grid);
        CString text;
        d.GetWindowText(text);
        caption = static_cast<const char*>(text);
        const long group = rowOf(d.m_grid, "報告書");
        // A group row carries its folder id as row data, while a version row carries the name of
        // its definition as a string. The first version follows its group directly, hence group +
        // 1.
        EXPECT_EQ(d.m_grid.GetRowData(group), GridValue(static_cast<long>(regtest::REPORT_FOLDER)));
        EXPECT_EQ(d.m_grid.GetTextMatrix(group, 0), "報告書");
        EXPECT_EQ(d.m_grid.GetCell(gridCellBackColor, group, 1), GridValue(static_cast<long>(0xFFC090)));
        EXPECT_EQ(d.m_grid.GetRowData(group + 1), GridValue(std::string("DEF_2001_8")));
        EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
        pelna::mfc::widgetOf(d.m_hWnd)->grab().save(QString(PELNA_TEST_BINARY_DIR) + "/selectspecdlg.png");
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Cancel hands back no selection, although REPORT 1.00 was ticked on the screen.
    EXPECT_TRUE(dialog.m_selection.empty());
    EXPECT_EQ(caption, "要領（案）・基準（案）の選択");
    EXPECT_EQ(shown, SHIPPED_ROWS);
}

TEST_F(SelectSpecDlgTest, TickingOneVersionPerKindAndOkGivesThatSelection)
{
    OpenSpecDlg dialog;
    const INT_PTR result = run(dialog, [&](OpenSpecDlg& d) {
        // The second tick in each kind has to replace the first. INDEX moves from 2.00 to 1.00,
        // and REPORT goes from 1.00 to 1.10 and back, so one version per kind is left.
        tick(d.m_grid, "INDEX 2.00");
        tick(d.m_grid, "INDEX 1.00");
        tick(d.m_grid, "REPORT 1.10");
        tick(d.m_grid, "REPORT 1.00");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(dialog.m_selection.size(), 3u);
    // The selection starts with an entry for id 0 that no row stands for. Two ticked versions
    // therefore give three entries.
    EXPECT_EQ(dialog.m_selection[0].id, 0u);
    EXPECT_EQ(dialog.m_selection[0].spec, "DEFAULT");
    EXPECT_EQ(dialog.m_selection[1].id, INDEX_FOLDER);
    EXPECT_EQ(dialog.m_selection[1].spec, "DEF_2001_8");
    EXPECT_EQ(dialog.m_selection[2].id, regtest::REPORT_FOLDER);
    EXPECT_EQ(dialog.m_selection[2].spec, "DEF_2001_8");
}

TEST_F(SelectSpecDlgTest, KeysOnTheGridTickOnlyVersionRows)
{
    // One run of the dialog: the keys to press and the version names that must be ticked
    // afterwards, in grid order.
    struct Case {
        const char* what;
        std::function<void(OpenSpecDlg&)> keys;
        std::vector<std::string> ticked;
    };
    const std::vector<Case> cases = {
        {"space on a ticked box keeps it",
         [](OpenSpecDlg& d) {
             tick(d.m_grid, "REPORT 1.10");
             // The box is not a toggle: the second space finds REPORT 1.10 ticked and leaves it
             // so, which keeps the kind from ending up without a version.
             tick(d.m_grid, "REPORT 1.10");
         },
         {"REPORT 1.10"}},
        {"space in the name column does nothing",
         [](OpenSpecDlg& d) {
             d.m_grid.Select(rowOf(d.m_grid, "INDEX 3.00"), 1);
             key(d.m_grid, Qt::Key_Space, " ");
         },
         {"REPORT 1.00"}},
        {"enter on a group row does nothing",
         [](OpenSpecDlg& d) {
             d.m_grid.Select(rowOf(d.m_grid, "報告書"), 1);
             key(d.m_grid, Qt::Key_Return);
         },
         {"REPORT 1.00"}},
        {"enter on a version row ticks it and clears its kind",
         [](OpenSpecDlg& d) {
             // A tick in another kind is set first, to show that Enter on REPORT 3.00 clears
             // REPORT 1.00 and leaves INDEX 1.00 alone.
             tick(d.m_grid, "INDEX 1.00");
             d.m_grid.Select(rowOf(d.m_grid, "REPORT 3.00"), 1);
             key(d.m_grid, Qt::Key_Return);
         },
         {"INDEX 1.00", "REPORT 3.00"}},
        {"escape neither closes nor ticks",
         [](OpenSpecDlg& d) {
             d.m_grid.Select(rowOf(d.m_grid, "INDEX 2.00"), 0);
             // Had Escape closed the dialog, the result would not be the IDOK that the click below
             // brings.
             key(d.m_grid, Qt::Key_Escape);
         },
         {"REPORT 1.00"}},
    };
    for (const Case& c : cases) {
        // A new dialog for each case starts again from REPORT 1.00, so the cases don't depend on
        // their order.
        OpenSpecDlg dialog;
        std::vector<std::string> ticked;
        const INT_PTR result = run(dialog, [&](OpenSpecDlg& d) {
            c.keys(d);
            for (const std::string& row : rows(d.m_grid)) {
                // rfind at position 0 tests for the prefix, and substr(4) cuts off its four
                // characters: "[x] REPORT 1.10" becomes "REPORT 1.10".
                if (row.rfind("[x] ", 0) == 0)
                    ticked.push_back(row.substr(4));
            }
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(result, IDOK) << c.what;
        EXPECT_EQ(ticked, c.ticked) << c.what;
        // One more than the ticked versions, for the entry with id 0.
        EXPECT_EQ(dialog.m_selection.size(), c.ticked.size() + 1) << c.what;
    }
}

TEST_F(SelectSpecDlgTest, TickingAVersionTicksTheVersionItRequires)
{
    // The search text begins with the end of the tag before the closing DEF_2004_6 tag, so the
    // dependency becomes the last child of that element and the file's own ">" still closes it.
    // The edit is made before the dialog opens, so that it works with the changed schema. The name
    // is in lower case here, yet it must find DEF_2004_6.
    replaceInFile(schemaFolder() / "REPORT" / "STRUCT.XML", "></DEF_2004_6",
                  "><dependency><dep_spec id=\"1001\" defname=\"def_2004_6\"/></dependency\n></DEF_2004_6");
    OpenSpecDlg dialog;
    std::vector<std::string> shown;
    run(dialog, [&](OpenSpecDlg& d) {
        // INDEX already has a tick when REPORT 2.00 asks for INDEX 2.00, so the dependency must
        // move that tick and not merely set one in an empty kind.
        tick(d.m_grid, "INDEX 1.00");
        tick(d.m_grid, "REPORT 2.00");
        shown = rows(d.m_grid);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ASSERT_EQ(dialog.m_selection.size(), 3u);
    EXPECT_EQ(dialog.m_selection[1].id, INDEX_FOLDER);
    EXPECT_EQ(dialog.m_selection[1].spec, "DEF_2004_6");
    EXPECT_EQ(dialog.m_selection[2].spec, "DEF_2004_6");
    EXPECT_EQ(shown[2], "INDEX 1.00");
    EXPECT_EQ(shown[3], "[x] INDEX 2.00");
}

// Made larger, the dialog gives the guideline list the room: the grid grows by as much, the
// buttons keep their place at the bottom right; it is never made smaller than it opened.
TEST_F(SelectSpecDlgTest, TheGuidelineListGrowsWithTheDialog)
{
    OpenSpecDlg dialog;
    // Converts the screen rectangle to the dialog's client coordinates, so places taken before and
    // after the resize compare even if the window itself has moved.
    auto placeOf = [](CWnd& d, CWnd* control) {
        CRect rect;
        control->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        return rect;
    };
    CRect gridBefore, gridAfter, okBefore, okAfter, cancelBefore, cancelAfter, window;
    MINMAXINFO limits {};
    run(dialog, [&](OpenSpecDlg& d) {
        gridBefore = placeOf(d, &d.m_grid);
        okBefore = placeOf(d, d.GetDlgItem(IDOK));
        cancelBefore = placeOf(d, d.GetDlgItem(IDCANCEL));
        d.GetWindowRect(&window);
        // The two flags make the zero position and the null window order count for nothing; only
        // the size changes.
        d.SetWindowPos(nullptr, 0, 0, window.Width() + 200, window.Height() + 150, SWP_NOMOVE | SWP_NOZORDER);
        // Lets pending events run before the new places are measured.
        QCoreApplication::processEvents();
        gridAfter = placeOf(d, &d.m_grid);
        okAfter = placeOf(d, d.GetDlgItem(IDOK));
        cancelAfter = placeOf(d, d.GetDlgItem(IDCANCEL));
        // Asked after the dialog has grown, so the answer must come from the opening size and not
        // the present one. The structure starts as zeros, so a message left unanswered fails the
        // checks below.
        static_cast<CWnd&>(d).SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        pelna::mfc::widgetOf(d.m_hWnd)->grab().save(QString(PELNA_TEST_BINARY_DIR) + "/selectspecdlg-grown.png");
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(gridAfter.TopLeft(), gridBefore.TopLeft());
    EXPECT_EQ(gridAfter.Width(), gridBefore.Width() + 200);
    EXPECT_EQ(gridAfter.Height(), gridBefore.Height() + 150);
    // The whole rectangle is compared, which shows that OK moved by 200 and 150 without changing
    // its own size.
    EXPECT_EQ(okAfter, CRect(okBefore.left + 200, okBefore.top + 150, okBefore.right + 200, okBefore.bottom + 150));
    EXPECT_EQ(cancelAfter.left - cancelBefore.left, 200);
    EXPECT_EQ(cancelAfter.top - cancelBefore.top, 150);
    EXPECT_EQ(limits.ptMinTrackSize.x, window.Width());
    EXPECT_EQ(limits.ptMinTrackSize.y, window.Height());
}

// The list opens at the first ticked version when it lies below what the grid shows, and at its
// top when the ticked version shows there already.
TEST_F(SelectSpecDlgTest, TheFirstTickedVersionShowsWhenTheDialogOpens)
{
    struct Case {
        const char* ticked;
        bool atTop;
    };
    // In the shipped list REPORT 1.00 is row 6, KITEN 2.00 is row 46 and 用地測量 2.00 is the last
    // row, 65. This covers a tick near the top, one in the middle and one at the very end.
    for (const Case& c : {Case{"REPORT 1.00", true}, Case{"用地測量 2.00", false}, Case{"KITEN 2.00", false}}) {
        SCOPED_TRACE(c.ticked);
        OpenSpecDlg dialog;
        dialog.ticked = c.ticked;
        long row = -1, top = -1, bottom = -1;
        run(dialog, [&](OpenSpecDlg& d) {
            settle();
            for (long r = 1; r < d.m_grid.GetRows(); ++r)
                if (d.m_grid.GetTextMatrix(r, 1) == c.ticked)
                    row = r;
            top = d.m_grid.GetTopRow();
            bottom = d.m_grid.GetBottomRow();
            d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        // The row stays -1 if the name is not in the grid, and the comparisons below would then
        // mean nothing.
        ASSERT_GT(row, 0);
        EXPECT_LE(top, row);
        EXPECT_GE(bottom, row) << "rows " << top << " to " << bottom << " show";
        // Row 1 is the first one under the titles. For the lower versions it is enough that they
        // show; their exact place is left open.
        if (c.atTop) {
            EXPECT_EQ(top, 1);
        }
    }
}

TEST_F(SelectSpecDlgTest, WithoutCancelOkTakesCancelsPlace)
{
    OpenSpecDlg dialog;
    // Set before the dialog runs, since it decides how the buttons are laid out and which window
    // style is used.
    dialog.m_canCancel = FALSE;
    CRect cancel;
    CRect ok;
    DWORD style = 0;
    run(dialog, [&](OpenSpecDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
        d.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
        d.GetDlgItem(IDOK)->GetWindowRect(&ok);
        style = d.GetStyle();
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    // The hidden Cancel button still has its rectangle, so the two can be compared directly in
    // screen coordinates.
    EXPECT_EQ(ok, cancel);
    // Without the system menu style the title bar has no close box, which would be another way to
    // cancel.
    EXPECT_EQ(style & WS_SYSMENU, 0u);
    // Nothing was changed, so there are two entries: the one for id 0 and the project's REPORT
    // version.
    ASSERT_EQ(dialog.m_selection.size(), 2u);
    EXPECT_EQ(dialog.m_selection[0].spec, "DEFAULT");
}

}  // namespace
