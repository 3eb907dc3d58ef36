// The PDF preview's drawing, in a library loaded when the first PDF is shown:
// found beside pelnaui.so, and when it cannot be loaded the control says so
// instead of showing pages.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/panes/pdfcontrol.h"
#include "framework/panes/pdfpageslibrary.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"

namespace {

namespace fs = std::filesystem;
using veltro::PdfPagesLibrary;

// Feeds files made in a temporary folder to the PDF drawing library and to the control built on
// it, and compares what comes back: whether the library loads, how many page images it draws and
// which message stands in for them. The fixture makes a new folder for each test and removes it
// afterwards; its helpers write a file there and return the full path. In the case tables an empty
// library name selects the default library, and any other name builds a PdfPagesLibrary of the
// row's own.
class PdfPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/pdfpages-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    std::string write(const std::string& name, const std::string& content)
    {
        const fs::path path = root / name;
        // The unnamed stream is closed at the end of this statement, so the content is in the file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // A document of `pages` A4 pages, each with a line of text.
    std::string writePdf(const std::string& name, int pages)
    {
        const fs::path path = root / name;
        QPdfWriter writer(QString::fromStdString(path.string()));
        // At 72 dots per inch one painter unit is one point, so the coordinates below are in
        // points.
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            // The writer starts with its first page open: three pages take two calls, and a call
            // for the first would put a blank page in front.
            if (i > 0)
                writer.newPage();
            painter.drawText(QPointF(72, 96), QString::fromUtf8("報告書 %1").arg(i + 1));
            painter.drawRect(QRectF(72, 120, 300, 120));
        }
        painter.end();
        return path.string();
    }

    // The full path of the loaded pelnaui.so, a real library for the row whose load has to fail on
    // the missing drawPdfPages and not on the file itself.
    static std::string pelnauiFile() { return pelna::moduleFileName(GetModuleHandle("pelnaui.so")); }

    fs::path root;
};

TEST_F(PdfPages, theLibraryIsLoadedOnlyWhenItIsThereAndDraws)
{
    struct Case {
        const char* what;
        std::string file;
        bool loads;
        const char* said;
    };
    // The text file bears the real library's name, so only its content can make the load fail.
    const std::string text = write("pdfpages.so", "not a library\n");
    const Case cases[] = {
        {"beside pelnaui.so", "", true, ""},
        {"missing", (root / "none" / "pdfpages.so").string(), false, "none/pdfpages.so"},
        {"not a library", text, false, "pdfpages.so"},
        // Found along the search path (pelnaui.so's own folder among it) it would load.
        {"a bare name", "pdfpages.so", false, "pdfpages.so: フルパスではありません"},
        {"a relative path", "./pdfpages.so", false, "./pdfpages.so: フルパスではありません"},
        {"a library without the drawing", pelnauiFile(), false, "drawPdfPages"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        PdfPagesLibrary own(row.file);
        // A reference, so that the row with no name works on the shared library itself; its own
        // object then stays unused.
        PdfPagesLibrary& library = row.file.empty() ? PdfPagesLibrary::beside() : own;
        EXPECT_EQ(library.load(), row.loads);
        // Asked again, the answer stands.
        EXPECT_EQ(library.load(), row.loads);
        EXPECT_EQ(library.problem().empty(), row.loads) << library.problem();
        // For the row that loads, the expected text is empty, which is found in any string; the
        // check bites on the failing rows.
        EXPECT_NE(library.problem().find(row.said), std::string::npos) << library.problem();
        // The path is said once, whether or not the loader's own reason names it.
        if (!row.loads && !row.file.empty()) {
            const std::string& said = library.problem();
            // The second search starts just behind the first hit. For the bare name the hit is at
            // 0 and the search goes on from 11, the length of "pdfpages.so".
            const std::size_t at = said.find(row.file);
            ASSERT_NE(at, std::string::npos) << said;
            EXPECT_EQ(said.find(row.file, at + row.file.size()), std::string::npos) << said;
        }
        if (!row.loads) {
            // The document is a good one, so an empty result comes from the library that did not
            // load.
            EXPECT_TRUE(library.draw(writePdf("one.pdf", 1), 96).isEmpty());
        }
    }
}

TEST_F(PdfPages, everyPageIsDrawnAndWhatIsNoPdfDrawsNothing)
{
    struct Case {
        const char* what;
        std::string file;
        qsizetype pages;
    };
    const Case cases[] = {
        {"one page", writePdf("one.pdf", 1), 1},
        {"three pages", writePdf("three.pdf", 3), 3},
        {"no document", write("broken.pdf", "%PDF-1.4\nnot a document\n"), 0},
        {"empty", write("empty.pdf", ""), 0},
        {"missing", (root / "missing.pdf").string(), 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const QList<QImage> pages = PdfPagesLibrary::beside().draw(row.file, 96);
        ASSERT_EQ(pages.size(), row.pages);
        // A4 at 96 dpi, portrait.
        for (const QImage& page : pages) {
            // 210 mm / 25.4 * 96 is 793.7 and 297 mm / 25.4 * 96 is 1122.5; the tolerance of 2
            // allows for rounding either way.
            EXPECT_NEAR(page.width(), 794, 2);
            EXPECT_NEAR(page.height(), 1123, 2);
        }
    }
}

// The text the control shows in place of pages; "" when it shows none.
std::string shownText(CWnd& control)
{
    // Labels without text are passed over and the first one with text is taken.
    for (const QLabel* label : pelna::mfc::widgetOf(control.m_hWnd)->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            return label->text().toStdString();
    }
    return {};
}

TEST_F(PdfPages, theControlSaysWhenItCannotDraw)
{
    struct Case {
        const char* what;
        std::string library;
        std::string pdf;
        int pages;
        std::string said;
    };
    const std::string missing = (root / "none" / "pdfpages.so").string();
    const std::string broken = write("broken.pdf", "%PDF-1.4\nnot a document\n");
    const Case cases[] = {
        {"drawn", "", writePdf("two.pdf", 2), 2, ""},
        {"no document", "", broken, 0, "PDFファイルを開けません: " + broken},
        {"no library", missing, writePdf("one.pdf", 1), 0, "PDFを表示するライブラリを読み込めません: " + missing},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        CFrameWnd frame;
        ASSERT_TRUE(frame.Create(nullptr, "PDF", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        // Declared before the control that is built on it, so it is destroyed after the control.
        PdfPagesLibrary own(row.library);
        const std::unique_ptr<veltro::CPdf> made =
            row.library.empty() ? std::make_unique<veltro::CPdf>() : std::make_unique<veltro::CPdf>(own);
        veltro::CPdf& control = *made;
        ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &frame, 1));
        EXPECT_EQ(control.LoadFile(row.pdf), row.pages > 0);
        EXPECT_EQ(control.pageCount(), row.pages);
        frame.ShowWindow(SW_SHOW);
        settle();
        // With the variable set, each row's window is also saved, as pdfpages-0.png to
        // pdfpages-2.png by its index in the table; the checks are the same without it.
        if (const char* folder = std::getenv("PELNA_SHOT_DIR")) {
            pelna::mfc::widgetOf(frame.GetSafeHwnd())
                ->grab()
                .save(QString::fromUtf8(folder) + "/pdfpages-" + QString::number(&row - cases) + ".png");
        }
        const std::string shown = shownText(control);
        if (row.said.empty()) {
            EXPECT_EQ(shown, "");
        } else {
            // rfind from position 0 can match only at the start, so the message may go on with a
            // reason behind the path.
            EXPECT_EQ(shown.rfind(row.said, 0), 0u) << shown;
        }
        control.DestroyWindow();
        frame.DestroyWindow();
        settle();
    }
}

}  // namespace
