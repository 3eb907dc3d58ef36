// The 3.00 module in a project of the 3.00 edition: names kept in the records and continued,
// the edit check of their number characters, and a medium read through the section reader.

#include <algorithm>
#include <cstdlib>
#include <list>
#include <memory>
#include <optional>
#include <ostream>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/inamingrule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "platform/mfc/cwinapp.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_300/rule.h"
#include "rules/rules_report_300/tests/testids.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

using report300test::REPORT_NAME;
// These tests follow a delivery name through the 3.00 module: computed or kept by the naming rule,
// checked when edited, written to an image and read back. Each test builds its objects in the
// fixture's project and asks the naming rule for names, so a result depends on the names stored in
// the objects in front and on the order in which files are added. The round trips drop the project
// before reading, so the values can come only from the medium. The last tests compare the written
// XML, the guideline's example and the index files of a split image.
constexpr const char* ORG_NAME = "報告書オリジナルファイル名";

class Report300Test : public ReportFixture {
protected:
    Report300Test()
    {
        indexTag = "DEF_2008_5";
        reportTag = "DEF_2008_5";
    }
    std::string name(IPelna* object) { return naming->getImageFileName(object); }
    // An empty stored name makes the naming rule compute one; a name given here is returned as it
    // stands.
    IPelna* report(const std::string& file, const std::string& stored)
    {
        IPelna* object = addReportFile(sourceFile(file));
        recordOf(object).setData(REPORT_NAME, stored);
        return object;
    }

    std::unique_ptr<INamingRule> naming{rules_report_300::Rule::getInstance()->createNamingRule()};
};

// The steps build on each other: each new file is named from the stored name of the one before it,
// so they cannot be reordered.
TEST_F(Report300Test, aStoredNameIsKeptAndANewOneContinuesTheNumberOfTheFileInFront)
{
    IPelna* first = report("a.pdf", "");
    EXPECT_EQ(name(first), "REPORT01.pdf") << "the first report file";
    recordOf(first).setData(REPORT_NAME, "REPORT07.PDF");
    // The second file has no stored name and takes 07 + 1 = 08, although it is only the second in
    // the project.
    IPelna* second = report("b.pdf", "");
    EXPECT_EQ(name(first), "REPORT07.PDF") << "kept as stored";
    EXPECT_EQ(name(second), "REPORT08.pdf") << "after REPORT07 whatever its position";
    recordOf(second).setData(REPORT_NAME, "REPORT99.PDF");
    // The second character runs through 0-9 only and the first goes on from 9 to A, so 99 is
    // followed by A0 and the last number is Z9.
    EXPECT_EQ(name(report("c.pdf", "")), "REPORTA0.pdf");
    // The back of the list is c.pdf, added just above; storing Z9 there leaves d.pdf without a
    // successor, and its name comes out with no number at all.
    recordOf(all(2003).back()).setData(REPORT_NAME, "REPORTZ9.PDF");
    EXPECT_EQ(name(report("d.pdf", "")), "REPORT.pdf") << "no number after Z9";
    recordOf(second).setData(REPORT_NAME, "ODD.PDF");
    EXPECT_EQ(name(second), "ODD.PDF") << "a stored name that breaks the numbering is still the name";
}

// The report file is second in the project but stores 05, so REP05 shows that the stored name
// counts and not the position. An original without a report file has no number to take and gets an
// empty name.
TEST_F(Report300Test, anOriginalFileTakesTheNumberOfItsReportFilesStoredName)
{
    report("a.pdf", "");
    IPelna* main = report("b.pdf", "REPORT05.PDF");
    IPelna* one = addOriginal(sourceFile("one.doc"), main);
    IPelna* alone = addOriginal(sourceFile("alone.doc"), nullptr);
    EXPECT_EQ(name(one), "REP05_01.doc");
    EXPECT_EQ(name(alone), "");
    // The string goes in as the new name of the file in front and comes back as the name of this
    // file: 09 gives 10, with the extension of b.pdf. The REPORT05.PDF stored in this file plays
    // no part.
    std::string after = "REPORT09.PDF";
    EXPECT_TRUE(naming->getSpecialImageName(main, REPORT_NAME, after));
    EXPECT_EQ(after, "REPORT10.pdf") << "continues the new name of the file in front of it";
}

// The message field has three states: null for an accepted value, an empty string for a refusal
// that logs nothing, and a text for a refusal that logs exactly that text.
struct EditCase {
    const char* element;
    const char* value;
    const char* message;  // null: accepted; "" refused without a message
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.value;
}

class Report300Edit : public Report300Test, public ::testing::WithParamInterface<EditCase> {
protected:
    // The base project is set up first, then the application, then the window that records the
    // log.
    void SetUp() override
    {
        Report300Test::SetUp();
        app = std::make_unique<CWinApp>();
        window = std::make_unique<designtest::RecordingMainWindow>();
    }
    // Taken down in the reverse order of SetUp: the window goes before the application, and the
    // project last.
    void TearDown() override
    {
        window.reset();
        app.reset();
        Report300Test::TearDown();
    }
    // The log entries go to the application's main window.
    std::unique_ptr<CWinApp> app;
    std::unique_ptr<designtest::RecordingMainWindow> window;
};

// The edited report file stands behind REPORT07 and the edited original behind REP08_01, so each
// check has a lower neighbour to compare with. Both edited objects are second in their row; with
// only one of each there would be nothing for a new number to exceed.
TEST_P(Report300Edit, onlyTheTwoNumberCharactersMayChangeAndTheyMustGrow)
{
    report("a.pdf", "REPORT07.PDF");
    IPelna* edited = report("b.pdf", "REPORT08.PDF");
    IPelna* before = addOriginal(sourceFile("one.doc"), edited);
    recordOf(before).setData(ORG_NAME, "REP08_01.DOC");
    IPelna* original = addOriginal(sourceFile("two.doc"), edited);
    recordOf(original).setData(ORG_NAME, "REP08_02.DOC");
    // The tree shows a report file's originals below it.
    for (IPelna* related : {before, original})
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(related, edited->getTreeMainRef());
    std::unique_ptr<IDataEditValidatation> check(rules_report_300::Rule::getInstance()->createDataEditValidation());
    ASSERT_NE(check, nullptr);
    const EditCase& c = GetParam();
    // The element decides which object is edited; every element other than the original's file
    // name, the title included, is tried on the report file.
    IPelna* object = std::string(c.element) == ORG_NAME ? original : edited;
    // Only a null message means acceptance, so the empty name, whose message is an empty string,
    // is expected to return false.
    EXPECT_EQ(check->actionCheck(object, c.element, c.value, nullptr), c.message == nullptr);
    std::vector<std::string> messages;
    for (const designtest::LogEntry& entry : window->log) {
        // Each log entry carries the edited element as its title and the reason as its content.
        EXPECT_EQ(entry.title, c.element);
        messages.push_back(entry.content);
    }
    // The null test must come first, as the second half reads through the pointer. Accepted values
    // and silent refusals share the other branch, where any log entry is a failure.
    if (c.message && *c.message)
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
}

// Expected when something other than the number characters differs, or when these are not a valid
// number.
constexpr const char* FORMAT = "編集できるのは末尾２桁の英数字部分です。";
// Expected when the number is well formed but equal to or lower than that of the file in front.
constexpr const char* REPORT_SIZE = "前のファイルより大きい番号を入力してください。";

// The number is read at offsets 6 and 7: "09" in REPORT09.PDF, "03" in REP08_03.DOC. A0 passes
// because A counts as 10 and so ranks above 9. 0A fails since the second character must be a
// digit, and 00 is no number. Small letters are accepted in report09.pdf but not in REPORTa0.PDF,
// so case is ignored around the number and not within it. REP07_03.DOC fails on its format,
// because the 07 lies outside the two editable characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, Report300Edit,
    ::testing::Values(EditCase{REPORT_NAME, "REPORT09.PDF", nullptr}, EditCase{REPORT_NAME, "REPORTA0.PDF", nullptr},
                      EditCase{REPORT_NAME, "report09.pdf", nullptr}, EditCase{REPORT_NAME, "REPORT0A.PDF", FORMAT},
                      EditCase{REPORT_NAME, "REPORT00.PDF", FORMAT}, EditCase{REPORT_NAME, "REPORTa0.PDF", FORMAT},
                      EditCase{REPORT_NAME, "REPORT09.DOCX", FORMAT}, EditCase{REPORT_NAME, "REPAAA09.PDF", FORMAT},
                      EditCase{REPORT_NAME, "REPORT07.PDF", REPORT_SIZE}, EditCase{REPORT_NAME, "REPORT05.PDF", REPORT_SIZE},
                      EditCase{REPORT_NAME, "REPORTZ9.PDF", nullptr}, EditCase{REPORT_NAME, "", ""},
                      EditCase{ORG_NAME, "REP08_03.DOC", nullptr}, EditCase{ORG_NAME, "REP07_03.DOC", FORMAT},
                      EditCase{ORG_NAME, "REP08_01.DOC", REPORT_SIZE},
                      EditCase{ORG_NAME, "REP08_00.DOC", FORMAT}, EditCase{"報告書名", "何でも", nullptr}));

TEST_F(Report300Test, aMediumReadsBackThroughTheSectionReaderWithItsStoredNames)
{
    ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
    IPelna* written = first(2003);
    PelnaXmlData& data = recordOf(written);
    data.setData("報告書名", "第1編 設計報告書");
    data.setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    data.setData("受注者説明文", "説明");
    // 05 differs from the 01 a single file would be given, so the file name on the medium and the
    // name read back can come only from the stored value.
    data.setData(REPORT_NAME, "REPORT05.PDF");
    const fs::path medium = writeImage();
    ASSERT_TRUE(fs::exists(medium / "REPORT" / "REPORT05.PDF"));
    EXPECT_NE(readFile(medium / "REPORT" / "REPORT.XML").find("REP04.DTD"), std::string::npos);

    // The objects fetched so far belong to the project removed here; everything checked afterwards
    // is fetched again from the new one.
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    ASSERT_EQ(all(2003).size(), 1u);
    IPelna* read = first(2003);
    EXPECT_EQ(recordOf(read).getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(recordOf(read).getData("受注者説明文"), "説明");
    EXPECT_EQ(name(read), "REPORT05.PDF");
    // After reading, the object refers to the file in the medium's own folder.
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(read->getRole(ROLE_REALFILE)).getPath(),
              (medium / "REPORT" / "REPORT05.PDF").string());
}

// The software maker's tags stand last in REPORT 3.00: the section and the image put the report
// files before them, and the image validates against REP04.DTD with the tags filled.
TEST_F(Report300Test, theMakersTagsFollowTheReportFilesInTheSectionAndInAValidImage)
{
    ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
    ASSERT_TRUE(registerFile(sourceFile("b.pdf")));
    for (IPelna* report : all(2003)) {
        recordOf(report).setData("報告書名", "報告書");
        recordOf(report).setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    }
    PelnaXmlData& management = recordOf(first(2001));
    management.setData("ソフトメーカ用TAG", "管理用");
    // A copy taken before the section and the image are written, so that the comparison further
    // down can show a change to the record.
    const std::string version = management.getData("バージョン情報");

    std::unique_ptr<IAssistFileCreater> writer(rules_report_300::Rule::getInstance()->createAssistFileCreater());
    ASSERT_NE(writer, nullptr);
    // The management record is handed over first, yet its maker tag has to come out behind the
    // report files; the order of this list is not the order of the section.
    std::list<IPelna*> objects{first(2001)};
    for (IPelna* report : all(2003))
        objects.push_back(report);
    XcsXmlNode section = writer->action(objects, 0);
    std::vector<std::string> order;
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Node type 1 is an element in the DOM; text and other nodes between the elements are left
        // out of the order.
        if (child.getNodeType() == 1)
            order.push_back(child.getValue());
    }
    // At least two report files, one maker tag and unreg; this also keeps the call to back() below
    // valid.
    ASSERT_GE(order.size(), 4u);
    const auto tag = std::find(order.begin(), order.end(), "ソフトメーカ用TAG");
    ASSERT_NE(tag, order.end());
    // The count stops at the first maker tag, so a report file written after it would lower the
    // result.
    EXPECT_EQ(std::count(order.begin(), tag, "報告書ファイル情報"), 2) << "both report files before the first tag";
    // The unreg element closes the section even though this test adds no unrelated original file.
    EXPECT_EQ(order.back(), "unreg");
    EXPECT_TRUE(section.hasAttribute("DTD_version"));
    EXPECT_EQ(management.getData("バージョン情報"), version) << "3.00 leaves the record as it is";

    const fs::path medium = writeImage();
    const fs::path written = medium / "REPORT" / "REPORT.XML";
    ASSERT_TRUE(fs::exists(written));
    const std::string command = "xmllint --noout --valid '" + written.string() + "' 2>/dev/null";
    // xmllint exits with 0 only for a valid document. Its messages are discarded, so a failure
    // prints the document instead; a machine without xmllint fails here too.
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(written);
    // The image is in cp932 while the literals here are UTF-8, so the text is converted before the
    // search. A failed conversion gives an empty string, in which the tag is not found.
    EXPECT_NE(cp932::toUtf8(readFile(written)).value_or("").find("管理用"), std::string::npos);
}

// The guidelines' example file (stored in UTF-8) in the encoding it declares, with the report
// files and original files it names.
TEST_F(Report300Test, theGuidelinesOwnExampleReadsWithEveryReportFileAndItsValues)
{
    // The conversion gives no value if a character has no place in cp932, hence the assertion
    // before the text is used.
    const std::optional<std::string> example =
        cp932::fromUtf8(readFile(fs::path(PELNA_SOURCE_DIR) / "rules/rules_report_300/tests/data/REPORT.XML"));
    ASSERT_TRUE(example.has_value());
    const fs::path folder = root / "medium" / "REPORT";
    writeFile(folder / "REPORT.XML", *example);
    // The example only names these files; their content does not matter, but they have to exist in
    // the folders the reader looks in.
    for (const char* file : {"REPORT01.PDF", "REPORT02.PDF", "ORG/REP01_01.XXX", "ORG/REP01_02.XXX", "ORG/REP02_01.XXX"})
        writeFile(folder / file, "content");
    // The medium's REPORT.XML in the read folder, as the core's preparation places it.
    const fs::path work = ImageReadDataCreater(PRODUCT).getTemporaryPath();
    // The reader receives both the medium and the work folder, so REPORT.XML is needed in each of
    // them.
    writeFile(work / "REPORT" / "REPORT.XML", *example);
    std::unique_ptr<IImageReader> reader(rules_report_300::Rule::getInstance()->createImageReader());
    ReadFileMap files;
    ASSERT_TRUE(reader->readAllImage((root / "medium").string(), work.string(), files, 1, 1));

    const std::vector<IPelna*> reports = all(2003);
    const std::vector<IPelna*> originals = all(2005);
    // These sizes guard the fixed indexes used in the tables below.
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(originals.size(), 3u);
    struct Value {
        IPelna* object;
        const char* element;
        const char* value;
    };
    // The second report file's 受注者説明文 is expected as an empty string, which shows that the first
    // one's text is not carried over to it.
    const Value values[] = {
        {reports[0], "報告書名", "○○川流域総合治水計画業務"},
        {reports[0], "報告書副題", "第1章氾濫解析"},
        {reports[0], "報告書ファイル日本語名", "報告書(第1章氾濫解析).XXX"},
        {reports[0], "報告書ファイル作成ソフトウェア名", "○□△_PDF作成ソフト_2006"},
        {reports[0], "設計項目", "報告書"},
        {reports[0], "成果品項目", "本報告書"},
        {reports[0], "受注者説明文", "受注者側で特記すべき事項がある場合は記入する。"},
        {reports[0], "予備", "紙の成果品がある場合は資料名を記入する。説明文以外で特記すべき事項があれば記入する。(複数入力可)"},
        {reports[1], "報告書副題", "第2章総合治水計画と総括"},
        {reports[1], "受注者説明文", ""},
        {originals[0], "報告書オリジナルファイル日本語名", "第1章氾濫解析.XXX"},
        {originals[0], "報告書オリジナルファイル作成ソフトウェア名", "□△▽ワープロソフト_2006"},
        {originals[1], "報告書オリジナルファイル日本語名", "第1章氾濫解析P29の表.XXX"},
        {originals[1], "報告書オリジナルファイル作成ソフトウェア名", "△▽○表計算ソフト_2006"},
        {originals[2], "報告書オリジナルファイル日本語名", "第2章総合治水計画と総括.XXX"},
        {first(2001), "ソフトメーカ用TAG", "ソフトウェアメーカが管理のために使用する。(複数入力可)"},
    };
    for (const Value& v : values)
        EXPECT_EQ(recordOf(v.object).getData(v.element), v.value) << v.element;
    // Same order as the objects below: names[i] belongs to objects[i], and the originals of the
    // first report file come before that of the second.
    const char* const names[] = {"REPORT01.PDF", "REPORT02.PDF", "REP01_01.XXX", "REP01_02.XXX", "REP02_01.XXX"};
    IPelna* const objects[] = {reports[0], reports[1], originals[0], originals[1], originals[2]};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(name(objects[i]), names[i]);
    // The path lies in the medium's ORG folder and not in the work folder, where only REPORT.XML
    // was put.
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(originals[1]->getRole(ROLE_REALFILE)).getPath(),
              (folder / "ORG" / "REP01_02.XXX").string());
}

}  // namespace

namespace {

// An image of several media: each medium has its own INDEX_D.XML with its number, and names only
// the guideline folders that medium holds.
TEST_F(Report300Test, eachMediumHasItsOwnIndexFileNamingOnlyItsGuidelineFolders)
{
    // Two files of 4000 bytes each, sized together with the medium size below so that they cannot
    // share a medium.
    ASSERT_TRUE(registerFile(sourceFile("a.pdf", 4000)));
    ASSERT_TRUE(registerFile(sourceFile("b.pdf", 4000)));
    IMAGE_INFO image;
    image.outputFolder = (root / "out").string();
    // REPORT.XML fills the first medium; each report file takes one of its own.
    image.mediaSize = 10000000 + 6000;
    image.charCode = 1;
    image.specIDs = {1001, 2000};
    image.optionIDs = {1, 2};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    // The folder names are built with a fixed "DISK0", which holds for numbers up to 9.
    for (int n = 1; n <= 3; ++n) {
        const fs::path medium = root / "out" / ("DISK0" + std::to_string(n));
        const std::optional<std::string> index = cp932::toUtf8(readFile(medium / "INDEX_D.XML"));
        ASSERT_TRUE(index.has_value()) << medium;
        EXPECT_NE(index->find("<メディア番号>" + std::to_string(n) + "</メディア番号>"), std::string::npos) << *index;
        // Every index, the first included, carries the total of 3, while the medium number follows
        // the loop.
        EXPECT_NE(index->find("<メディア総枚数>3</メディア総枚数>"), std::string::npos) << *index;
        EXPECT_NE(index->find("<報告書フォルダ名>REPORT</報告書フォルダ名>"), std::string::npos) << *index;
        // The project holds no drawings, so their folder element must be left out altogether, not
        // written empty.
        EXPECT_EQ(index->find("図面フォルダ名"), std::string::npos) << *index;
    }
    // The loop alone would not notice a surplus medium after the third.
    EXPECT_FALSE(fs::exists(root / "out" / "DISK04"));
}

}  // namespace
