// The original-file check: the search over text and PDF pages, the findings
// file, the results dialog, and the add-in's registration through the frame.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <poppler/qt6/poppler-qt6.h>

#include <QImage>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "addins/frame/addinframe.h"
#include "addins/testsupport/pdfpages.h"
#include "addins/origcheck/orgcheckdlg.h"
#include "addins/origcheck/orgcheckinfo.h"
#include "addins/origcheck/orgcheckprint.h"
#include "addins/origcheck/orgchecktext.h"
#include "addins/origcheck/pdfpagetexts.h"
#include "addins/origcheck/origcheckcontroller.h"
#include "addins/origcheck/checkaside.h"
#include "addins/origcheck/origcheckids.h"
#include "addins/origcheck/origchecktargets.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/tests/kernelfixture.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/text/cp932.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"

// Both exports have C linkage and are declared here by hand, so neither the compiler nor the
// linker would notice a changed signature in the add-in.
extern "C" brisco::IAddIn* getAddIn();
extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId);

namespace {

using namespace OrgCheck;
namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs and Shift-JIS bytes as they stand. A file that cannot be opened
// gives an empty string.
std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next line, which matters where a script is started soon after.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test a new folder and removes it with its contents afterwards, so fixed names such as
// "output" or "pagetext" cannot meet those of another test.
class OrgCheckFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/origcheck-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A PDF file with one page per text.
    fs::path makePdf(const std::string& name, const std::vector<std::string>& pages)
    {
        return addintest::writePdfPages((folder / name).string(), pages);
    }

    fs::path folder;
};

// Quotes are taken in pairs: two pairs give two entries, an empty pair still gives one empty
// entry, and an empty text gives none.
TEST(OrgCheckOperands, EachQuotedCharacterOfTheAnswerFromPositionOne)
{
    struct Case {
        std::string found;
        std::vector<std::string> characters;
    } cases[] = {
        {"禁則文字 \"①\" \"ｱ\" があります", {"①", "ｱ"}},
        {"x \"①\" \"", {"①"}},     // an unclosed quote ends the list
        {"x \"\"", {""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseOperands(c.found), c.characters) << c.found;
}

// Case does not matter, only the last extension decides, and a name without a dot is no target.
TEST(OrgCheckTargets, TheExtensionsOfTheDocumentsItReads)
{
    const std::pair<const char*, bool> cases[] = {
        {"REPORT01.DOC", true}, {"report.xls", true}, {"memo.JTD", true}, {"notes.txt", true},
        {"REPORT01.PDF", true}, {"drawing.dxf", false}, {"README", false}, {"", false}, {"archive.doc.zip", false},
    };
    for (const auto& [name, target] : cases)
        EXPECT_EQ(isTargetName(name), target) << name;
}

// The same text is checked as UTF-8 and as Shift-JIS, and both must give ① and ｱ from the first
// line and ① from the second. A text file counts as a single page, so the second line is reported
// on page 1 too.
TEST_F(OrgCheckFiles, TextFileFindingsInOrderOnPageOne)
{
    const fs::path utf8 = folder / "utf8.txt";
    writeBytes(utf8, "報告書①の本文ｱ\n二行目①\n");
    const fs::path sjis = folder / "sjis.txt";
    // The result is dereferenced untested, since code page 932 holds each of these characters.
    writeBytes(sjis, *cp932::fromUtf8("報告書①の本文ｱ\n二行目①\n"));
    for (const fs::path& path : {utf8, sjis}) {
        OrgCheckInfoManager results;
        checkDocument("原稿.txt", path.string(), results);
        // A wrong count ends the test here, before getItem is asked for an entry that may not
        // exist.
        ASSERT_EQ(results.getCount(), 3u) << path;
        const char* expected[] = {"①", "ｱ", "①"};
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(results.getItem(i)->character, expected[i]);
            EXPECT_EQ(results.getItem(i)->page, "1");
            EXPECT_EQ(results.getItem(i)->name, "原稿.txt");
            EXPECT_EQ(results.getItem(i)->path, path.string());
        }
    }
}

// Ordinary kanji, kana and the line break must not be reported.
TEST_F(OrgCheckFiles, CleanTextHasNoFinding)
{
    const fs::path path = folder / "clean.txt";
    writeBytes(path, "報告書の本文\n");
    OrgCheckInfoManager results;
    checkDocument("clean.txt", path.string(), results);
    EXPECT_EQ(results.getCount(), 0u);
}

// Only the middle page holds a forbidden character, so a page count starting at 0 would show up.
// The name passed in differs from the file's name on disk, as a registered name may.
TEST_F(OrgCheckFiles, PdfFindingsCarryTheirPage)
{
    const fs::path path = makePdf("report.pdf", {"報告書", "本文②です", "結び"});
    OrgCheckInfoManager results;
    checkDocument("REPORT01.PDF", path.string(), results);
    ASSERT_EQ(results.getCount(), 1u);
    EXPECT_EQ(results.getItem(0)->character, "②");
    EXPECT_EQ(results.getItem(0)->page, "2");
}

// Three ways to fail: a .DOC name, a PDF that breaks off after its header, and a path with no
// file. Each has to add one finding with an empty page, so that an unread document still appears
// in the results.
TEST_F(OrgCheckFiles, DocumentsTheMissingViewerWouldOpenAreNotCheckable)
{
    const fs::path doc = folder / "REP01_02.DOC";
    writeBytes(doc, "not read here");
    const fs::path broken = folder / "broken.pdf";
    writeBytes(broken, "%PDF-1.4 broken");
    OrgCheckInfoManager results;
    checkDocument("REP01_02.DOC", doc.string(), results);
    checkDocument("broken.pdf", broken.string(), results);
    checkDocument("gone.txt", (folder / "gone.txt").string(), results);
    ASSERT_EQ(results.getCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_STREQ(results.getItem(i)->character.c_str(), NOT_CHECKABLE);
        EXPECT_EQ(results.getItem(i)->page, "");
    }
}

// A PDF file of these objects, numbered from 1, with what the trailer holds beside its size and root.
std::string pdfOf(const std::vector<std::string>& objects, const std::string& trailer = "")
{
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The cross-reference table needs the byte offset of each object, so the position is noted
        // before the object is appended.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The table counts the free entry 0 as well: five objects give "0 6" here and /Size 6 in the
    // trailer.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        // An entry is exactly 20 bytes: 10 digits, a space, 5 digits, a space, a letter, a space
        // and a newline. The last byte of the array is for the terminating zero.
        char line[21];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    // /Root names object 1, so the catalog must be the first of the objects passed in.
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R " + trailer +
           ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// A PDF file of one empty page that opens only with a password: the standard security handler
// of revision 2 whose user key no empty password gives.
std::string encryptedPdf()
{
    // Object 4 is the encryption dictionary the trailer points to. /O and /U are 64 hexadecimal
    // digits each, which makes the 32 bytes that revision 2 uses.
    return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                  "<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + std::string(64, '1') + "> /U <" +
                      std::string(64, '2') + "> >>"},
                 "/Encrypt 4 0 R /ID [<" + std::string(32, 'a') + "> <" + std::string(32, 'a') + ">] ");
}

// One page that holds a great deal of text: its reading is stopped as it goes, not only after it.
TEST_F(OrgCheckFiles, AStopEndsTheCheckWhileAPageIsRead)
{
    // Each "(w) Tj" shows one more letter, so the single page carries 20000 separate pieces of
    // text for the layout to work through.
    std::string content = "BT /F1 12 Tf 10 100 Td";
    for (int i = 0; i < 20000; ++i)
        content += " (w) Tj";
    content += " ET";
    const fs::path path = folder / "dense.pdf";
    // /Length is taken from the content itself, so the number of letters can change without
    // spoiling the file.
    writeBytes(path, pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R"
                            " /Resources << /Font << /F1 5 0 R >> >> >>",
                            "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                                "\nendstream",
                            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}));
    OrgCheckInfoManager results;
    // The first question gets false (1 > 1) and the second true (2 > 1). The upper bound below
    // leaves room for code on the way out to ask again.
    int asked = 0;
    // Not yet stopped when the page begins; stopped from the next question on.
    EXPECT_FALSE(checkDocument("dense.pdf", path.string(), results, [&] { return ++asked > 1; }));
    EXPECT_GE(asked, 2) << "asked within the page";
    EXPECT_LT(asked, 10) << "the first stop within the page ends its reading";
    EXPECT_EQ(results.getCount(), 0u);
}

// The page-text program, stood in for by a script: what it writes, and how the reading ends.
TEST_F(OrgCheckFiles, ThePagesOfTheProgramsOutputAndHowTheReadingEnds)
{
    struct Case {
        const char* what;
        std::string output;
        PdfRead read;
        std::vector<std::string> pages;
    };
    // In the first case the header "P 0" follows "abc" directly, because a page's text ends by its
    // byte count and not by a line break. Where the output breaks off, the complete pages before
    // the break are still expected.
    const Case cases[] = {
        {"two pages", "P 3\nabcP 0\nD\n", PdfRead::READ, {"abc", ""}},
        {"encrypted", "E\n", PdfRead::ENCRYPTED, {}},
        {"ended within a page", "P 3\nabcP 9\nab", PdfRead::UNREADABLE, {"abc"}},
        {"ended before its last line", "P 1\na", PdfRead::UNREADABLE, {"a"}},
        {"a line it does not know", "Q\n", PdfRead::UNREADABLE, {}},
        {"nothing, as for a file that is no PDF", "", PdfRead::UNREADABLE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder / "output", c.output);
        const fs::path program = folder / "pagetext";
        // The script ignores its argument and prints the prepared bytes, so "any.pdf" needs no
        // file behind it.
        writeBytes(program, "#!/bin/sh\ncat '" + (folder / "output").string() + "'\n");
        // Without the execute permission the script could not be started, and each case would end
        // as UNREADABLE.
        fs::permissions(program, fs::perms::owner_all);
        std::vector<std::string> pages;
        EXPECT_EQ(readPdfPages("any.pdf", {}, [&](int page, const std::string& text) {
                      // The number must be one more than the pages taken so far, so the pages come
                      // as 1, 2 and so on without a gap.
                      EXPECT_EQ(page, static_cast<int>(pages.size()) + 1);
                      pages.push_back(text);
                  }, program.string()),
                  c.read);
        EXPECT_EQ(pages, c.pages);
    }
    // A missing program may show when posix_spawn returns or only as a child that ends without
    // output; the answer has to be the same.
    EXPECT_EQ(readPdfPages("any.pdf", {}, [](int, const std::string&) {}, (folder / "missing").string()),
              PdfRead::UNREADABLE);
}

// A page whose reading does not end (its text layout may take minutes): a stop asked once the
// page before it was handed on ends the program at once, and it is waited for.
TEST_F(OrgCheckFiles, AStopEndsAPageWhoseReadingDoesNotEnd)
{
    const fs::path program = folder / "pagetext";
    // exec puts sleep in the shell's own process, so the process that gets killed is the sleeping
    // one and no grandchild is left running with the pipe open.
    writeBytes(program, "#!/bin/sh\nprintf 'P 1\\nx'\nexec sleep 100000\n");
    fs::permissions(program, fs::perms::owner_all);
    int pages = 0;
    // The stop turns true only after a page was handed on, so the test covers a child that has
    // already written and then falls silent.
    EXPECT_EQ(readPdfPages("any.pdf", [&] { return pages > 0; },
                           [&](int, const std::string&) { ++pages; }, program.string()),
              PdfRead::STOPPED);
    EXPECT_EQ(pages, 1);
    // Asks about any child of the test process: -1 with ECHILD means there is none left, neither
    // running nor as a zombie. A child left over by another test in the same process would upset
    // this.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the program was ended and waited for";
    EXPECT_EQ(errno, ECHILD);
}

// The answer is true because nobody stopped the check; that the file could not be read shows only
// in the finding, whose text differs from that of other unreadable files.
TEST_F(OrgCheckFiles, AnEncryptedPdfIsNotCheckableBecauseItIsEncrypted)
{
    const fs::path locked = folder / "locked.pdf";
    writeBytes(locked, encryptedPdf());
    OrgCheckInfoManager results;
    EXPECT_TRUE(checkDocument("locked.pdf", locked.string(), results));
    ASSERT_EQ(results.getCount(), 1u);
    EXPECT_STREQ(results.getItem(0)->character.c_str(), NOT_CHECKABLE_ENCRYPTED);
    EXPECT_EQ(results.getItem(0)->page, "");
}

// The check runs beside the caller, which keeps polling (pumping its window) meanwhile; a stop
// it asks for ends the document between two pages.
TEST_F(OrgCheckFiles, ALongDocumentIsCheckedAsideAndAStopEndsItBetweenPages)
{
    // Each page holds one forbidden character, ②, so the number of findings equals the number of
    // pages checked.
    const fs::path path = makePdf("long.pdf", std::vector<std::string>(120, "頁②"));
    {
        OrgCheckInfoManager results;
        // Counts up from 0, so "++polls < 0" stays false and the document is read to its end.
        int polls = 0;
        EXPECT_TRUE(checkAside("long.pdf", path.string(), results, [&] { return ++polls < 0; }));
        EXPECT_EQ(results.getCount(), 120u) << "every page checked when nobody stops it";
        // The EXPECT above does not end the test on a wrong count; this one does, before entry 119
        // is asked for.
        ASSERT_GT(results.getCount(), 119u);
        EXPECT_EQ(results.getItem(119)->page, "120");
    }
    {
        OrgCheckInfoManager results;
        int polls = 0;
        // Asked at once, before the worker can have read the document's pages.
        EXPECT_FALSE(checkAside("long.pdf", path.string(), results, [&] { return ++polls >= 1; }));
        EXPECT_EQ(polls, 1) << "no poll after the stop";
        EXPECT_LT(results.getCount(), 120u) << "the pages after the stop are left";
    }
}

// The finding "," is written bare, which gives the three commas in a row in the second line. The
// last call names a folder that does not exist and has to answer false.
TEST_F(OrgCheckFiles, FindingsFileIsUnquotedShiftJisWithCrLf)
{
    OrgCheckInfoManager results;
    results.add("原稿.txt", "1", "①", "/p/原稿.txt");
    results.add("原稿.txt", "2", ",", "/p/原稿.txt");
    const fs::path path = folder / "out.csv";
    ASSERT_TRUE(OrgCheckOutput(&results).writeTo(path.string()));
    EXPECT_EQ(readBytes(path), *cp932::fromUtf8("原稿.txt,1,①,/p/原稿.txt\r\n原稿.txt,2,,,/p/原稿.txt\r\n"));
    EXPECT_FALSE(OrgCheckOutput(&results).writeTo((folder / "no" / "out.csv").string()));
}

TEST_F(OrgCheckFiles, PrintedListHasTheHeaderOnEveryPage)
{
    OrgCheckInfoManager results;
    // Numbered names make it possible to tell which rows landed on which page; 80 rows are
    // expected to fill two pages.
    for (int i = 1; i <= 80; ++i)
        results.add("原稿" + std::to_string(i) + ".txt", std::to_string(i), "①", "/p/原稿.txt");
    const fs::path pdf = folder / "printed.pdf";
    ASSERT_TRUE(printFindings(results, "オリジナルファイル禁則文字チェック", pdf.string()));
    auto document = Poppler::Document::load(QString::fromStdString(pdf.string()));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->numPages(), 2);
    // An empty rectangle asks Poppler for the text of the whole page.
    const std::string first = document->page(0)->text(QRectF()).toStdString();
    const std::string second = document->page(1)->text(QRectF()).toStdString();
    for (const std::string& page : {first, second})
        EXPECT_NE(page.find("ファイルパス"), std::string::npos);
    // The ".txt" belongs to the search: it keeps 原稿1.txt from matching 原稿10.txt to 原稿19.txt.
    EXPECT_NE(first.find("原稿1.txt"), std::string::npos);
    EXPECT_EQ(first.find("原稿80.txt"), std::string::npos);
    EXPECT_NE(second.find("原稿80.txt"), std::string::npos);
    // The picture is there to be looked at; no check compares it, and a failed save goes
    // unnoticed.
    document->page(0)->renderToImage(72, 72).save(PELNA_TEST_BINARY_DIR "/origcheck_print.png");
    EXPECT_FALSE(printFindings(results, "x", (folder / "no" / "printed.pdf").string()));
}

TEST(OrgCheckDialog, ListsTheFindingsUnderTheHeaderRow)
{
    OrgCheckInfoManager results;
    results.add("a.txt", "1", "①", "/p/a.txt");
    results.add("b.DOC", "", NOT_CHECKABLE, "/p/b.DOC");
    long rows = 0;
    std::string cell;
    bool outputEnabled = false;
    // DoModal returns only when the dialog ends, so this callback reads the controls while they
    // exist, copies the values into the locals and then closes the dialog.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        // The callback gets the base class; the cast holds because COrgCheckDlg is the only dialog
        // opened in this scope.
        auto& shown = static_cast<COrgCheckDlg&>(dialog);
        rows = shown.grid().GetRows();
        // Row 0 is the header, so row 2 is the second finding and column 2 its character text. For
        // the same reason two findings make three rows.
        cell = shown.grid().GetTextMatrix(2, 2);
        outputEnabled = dialog.GetDlgItem(IDC_OUTPUT)->IsWindowEnabled();
        dialog.EndDialog(IDOK);
    });
    // The dialog template belongs to the add-in's module, not to the test program, so this scope
    // has to be in place before the dialog is opened.
    const addinframe::ResourceScope resources(getAddIn()->getModuleHandle());
    COrgCheckDlg dialog(nullptr);
    dialog.setInfoManager(&results);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cell, NOT_CHECKABLE);
    EXPECT_TRUE(outputEnabled);
}

// Refuses each controller, which leads load() down the path where its registration fails.
class RefusingControllers : public veltro::ControllerManager {
public:
    using ControllerManager::ControllerManager;
    bool appendController(veltro::Controller*) override { return false; }
};

// Sets up the kernel, the command managers and the resource manager, but no controller manager.
// Each test installs the kind it needs, or none, before it calls load().
class OrgCheckAddIn : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        resources = install<veltro::ResourceManager>();
        // Opened as the core's loader opens it, so that its exports are looked up in it.
        module = LoadLibrary(PELNA_STAGE "/ADDIN/origcheck.so");
        // The library opened by path has to be the one the test is linked with; otherwise
        // getAddIn() would describe another copy than the one whose exports are looked up.
        ASSERT_EQ(module, getAddIn()->getModuleHandle());
    }
    void TearDown() override
    {
        // In the reverse order of SetUp: the library is released before the kernel is taken down.
        FreeLibrary(module);
        KernelFixture::TearDown();
    }
    // Looks for the id in the first popup of the Tools menu. Each call gets a menu of its own and
    // destroys it, so the answer reflects the resources registered at that moment.
    bool toolsMenuHas(unsigned id)
    {
        HMENU menu = resources->getMenu(addinframe::TOOLS_MENU);
        if (!menu)
            return false;
        HMENU popup = GetSubMenu(menu, 0);
        // GetMenuState answers -1, seen here as an unsigned value, when the popup has no such
        // item.
        const bool found = popup && GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
        DestroyMenu(menu);
        return found;
    }
    veltro::ResourceManager* resources = nullptr;
    HMODULE module = nullptr;
};

TEST_F(OrgCheckAddIn, RegistersCommandControllerAndToolsMenuItem)
{
    install<veltro::ControllerManager>();
    brisco::IAddIn* addIn = getAddIn();
    // Two calls must give the same object, since state set by load() is read through later calls.
    EXPECT_EQ(addIn, getAddIn());
    EXPECT_EQ(addIn->getName(), "origcheck");
    EXPECT_EQ(addIn->getComment(), "オリジナルファイル禁則文字チェックアドイン");
    ASSERT_TRUE(addIn->load(fwtest::PRODUCT));
    EXPECT_EQ(addIn->getVersion(), 1u);
    EXPECT_TRUE(toolsMenuHas(ORGCHECK_COMMAND));
    // An id the add-in does not know gives null, not some default command.
    EXPECT_EQ(createExtentionCommand(ORGCHECK_COMMAND + 1), nullptr);
    // The unique_ptr takes over the command and deletes it at the end of the test.
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(ORGCHECK_COMMAND));
    ASSERT_NE(command, nullptr);
    const veltro::COMMAND_TYPE type = command->getType();
    EXPECT_EQ(type.productId, fwtest::PRODUCT);
    EXPECT_EQ(type.commandId, ORGCHECK_COMMAND);
    EXPECT_EQ(type.flags, 0u);
}

// A refused load must not leave a menu item behind whose command no controller handles.
TEST_F(OrgCheckAddIn, RefusedControllerAnswersFalseAndLeavesTheMenu)
{
    install<RefusingControllers>();
    EXPECT_FALSE(getAddIn()->load(fwtest::PRODUCT));
    EXPECT_FALSE(toolsMenuHas(ORGCHECK_COMMAND));
}

// With no controller manager installed, load() has to throw; false is the answer for a manager
// that refused.
TEST_F(OrgCheckAddIn, MissingControllerManagerThrows)
{
    EXPECT_THROW(getAddIn()->load(fwtest::PRODUCT), brisco::PelnaCoreException);
}

// 0 stands for "not handled". Both the command and the update handler must give it for a foreign
// id, and a null object is simply not startable.
TEST_F(OrgCheckAddIn, OtherIdsAreLeftToTheNextController)
{
    install<veltro::ControllerManager>();
    ASSERT_TRUE(getAddIn()->load(fwtest::PRODUCT));
    origcheckController controller(fwtest::PRODUCT);
    EXPECT_EQ(controller.OnCommand(0, nullptr), 0);
    EXPECT_EQ(controller.OnCommand(ORGCHECK_COMMAND + 1, nullptr), 0);
    // Built by hand with only the id set, so the handler has to turn a foreign id away by its
    // number alone.
    CCmdUI other;
    other.m_nID = ORGCHECK_COMMAND + 1;
    EXPECT_EQ(controller.OnUpdateCmdUI(&other), 0);
    EXPECT_FALSE(controller.canStartOrgCheck(nullptr));
}

}  // namespace
