// The 3.00 report section of a project file: stored delivery names renumbered against the names
// the rules give now, files already in the project found instead of registered again, and the
// log entries of what was done.

#include <algorithm>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/mfc/cwinapp.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_300/rule.h"
#include "rules/rules_report_300/tests/testids.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

using report300test::REPORT_NAME;

class Report300Section : public ReportFixture {
protected:
    Report300Section()
    {
        indexTag = "DEF_2008_5";
        reportTag = "DEF_2008_5";
    }

    // Reads a section of `root` holding `inner`: opening the file when `mode` is negative, else
    // taking it over with that mode.
    bool read(const std::string& inner, int mode = -1, const std::string& rootName = "reportdata")
    {
        holder.reset(XmlDocumentFactory::createDocument());
        const fs::path file = root / "section.xml";
        writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rootName + ">" + inner + "</" + rootName + ">");
        EXPECT_TRUE(holder->load(file.string(), false));
        XcsXmlNode section = holder->getDocument().getDocumentElement();
        std::unique_ptr<IAssistFileReader> reader(rules_report_300::Rule::getInstance()->createAssistFileReader());
        EXPECT_NE(dynamic_cast<rules_report_300::AssistFileReader*>(reader.get()), nullptr);
        return mode < 0 ? reader->action(section, true) : reader->actionTaking(section, mode);
    }

    static std::string reportRecord(const fs::path& path, const std::string& title, const std::string& name)
    {
        return "<報告書ファイル情報><filepath>" + path.string() + "</filepath><報告書名>" + title + "</報告書名><"
               + REPORT_NAME + ">" + name + "</" + REPORT_NAME + "></報告書ファイル情報>";
    }

    std::vector<std::string> logged()
    {
        std::vector<std::string> out;
        for (const designtest::LogEntry& entry : window.log)
            out.push_back(entry.title + ": " + entry.content);
        return out;
    }

    // The log entries go to the application's main window.
    CWinApp app;
    designtest::RecordingMainWindow window;
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> holder;
};

struct RenumberCase {
    const char* front;   // the stored name of a report file already in the project; null for none
    const char* stored;  // the name the section holds for the file read
    const char* name;    // the name of the file read afterwards
    std::vector<std::string> log;
};

void PrintTo(const RenumberCase& c, std::ostream* out)
{
    *out << (c.front ? c.front : "-") << " then " << c.stored;
}

class Report300Renumber : public Report300Section, public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(Report300Renumber, aStoredNameTakesTheNumberTheRulesGiveWhenThatIsHigher)
{
    const RenumberCase& c = GetParam();
    if (c.front)
        recordOf(addReportFile(sourceFile("front.pdf"))).setData(REPORT_NAME, c.front);
    ASSERT_TRUE(read(reportRecord(sourceFile("read.pdf"), "読込", c.stored)));
    const std::vector<IPelna*> reports = all(2003);
    ASSERT_EQ(reports.size(), c.front ? 2u : 1u);
    EXPECT_EQ(recordOf(reports.back()).getData("報告書名"), "読込");
    EXPECT_EQ(recordOf(reports.back()).getData(REPORT_NAME), c.name);
    EXPECT_EQ(logged(), c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Report300Renumber,
    ::testing::Values(
        RenumberCase{nullptr, "REPORT01.PDF", "REPORT01.PDF", {}},
        RenumberCase{"REPORT02.PDF", "REPORT01.PDF", "REPORT03.pdf",
                     {"更新: 報告書ファイル名\"REPORT01.PDF\"は\"REPORT03.pdf\"として取込みました。"}},
        RenumberCase{"REPORT02.PDF", "REPORT05.PDF", "REPORT05.PDF", {}},
        RenumberCase{"REPORTZ9.PDF", "REPORT01.PDF", "", {"警告: 報告書ファイル名\"REPORT01.PDF\"は命名できませんでした。"}}));

TEST_F(Report300Section, aSectionOfAnotherNameIsNotRead)
{
    EXPECT_FALSE(read(reportRecord(sourceFile("a.pdf"), "題", "REPORT01.PDF"), -1, "indexdata"));
    EXPECT_TRUE(all(2003).empty());
}

TEST_F(Report300Section, takingFindsARegisteredFileByItsPathAndLogsItInsteadOfRegisteringItAgain)
{
    const fs::path file = sourceFile("a.pdf");
    ASSERT_TRUE(registerFile(file));
    IPelna* held = first(2003);
    const std::string name = recordOf(held).getData(REPORT_NAME);
    window.log.clear();
    EXPECT_TRUE(read(reportRecord(file, "取込んだ題", name), 0));
    ASSERT_EQ(all(2003).size(), 1u);
    EXPECT_EQ(first(2003), held);
    EXPECT_EQ(recordOf(held).getData("報告書名"), "取込んだ題");
    // One entry for the file found (the fixture loads no framework texts, so only its kind shows).
    ASSERT_FALSE(window.log.empty());
    EXPECT_EQ(window.log.size(), 1u);
}

TEST_F(Report300Section, theMakerTagIsReadIntoTheManagementRecordUnlessTakingWithModeOne)
{
    const std::string section = "<基礎情報><適用要領基準>読まない</適用要領基準></基礎情報>"
                                "<ソフトメーカ用TAG>最初</ソフトメーカ用TAG>";
    ASSERT_TRUE(read(section));
    PelnaXmlData& control = recordOf(first(2001));
    EXPECT_EQ(control.getData("ソフトメーカ用TAG"), "最初");
    EXPECT_TRUE(read("<ソフトメーカ用TAG>次</ソフトメーカ用TAG>", 1));
    EXPECT_EQ(control.getData("ソフトメーカ用TAG"), "最初");
    EXPECT_TRUE(read("<ソフトメーカ用TAG>次</ソフトメーカ用TAG>", 0));
    EXPECT_EQ(control.getData("ソフトメーカ用TAG"), "次");
    EXPECT_EQ(window.log.size(), 1u) << "one entry for the replaced value";
}

}  // namespace

namespace {

// Without a maker tag the unrelated originals come first; the report records after them keep
// their own originals.
TEST_F(Report300Section, anOriginalOfAReportRecordAfterTheUnrelatedOnesIsRelatedToItsReport)
{
    const fs::path loose = sourceFile("loose.doc"), report = sourceFile("report.pdf"), own = sourceFile("own.doc");
    const std::string org = "<報告書オリジナルファイル情報><filepath>";
    const std::string end = "</filepath></報告書オリジナルファイル情報>";
    std::string record = reportRecord(report, "題", "REPORT01.PDF");
    record.insert(record.rfind("</報告書ファイル情報>"), org + own.string() + end);
    ASSERT_TRUE(read("<unreg>" + org + loose.string() + end + "</unreg>" + record));

    const std::vector<IPelna*> reports = all(2003);
    ASSERT_EQ(reports.size(), 1u);
    const PelnaRelate::RelateList& related = dynamic_cast<PelnaRelate&>(reports[0]->getRole(ROLE_RELATE)).getRelateList();
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(related.front()->getRole(ROLE_REALFILE)).getPath(), own.string());
    std::vector<std::string> paths;
    for (IPelna* original : all(2005))
        paths.push_back(dynamic_cast<PelnaRealFile&>(original->getRole(ROLE_REALFILE)).getPath());
    EXPECT_EQ(paths.size(), 2u);
    EXPECT_NE(std::find(paths.begin(), paths.end(), loose.string()), paths.end());
    EXPECT_TRUE(logged().empty()) << "nothing was registered twice";
}

}  // namespace

namespace {

using Values = std::list<std::string>;

Values valuesOf(PelnaXmlData& record, const std::string& element)
{
    Values values;
    record.getData(element, values);
    return values;
}

// A project file chosen in the medium read of an open project goes through the image reader,
// which reads its section with this version's section reader: the maker tags of the management
// record, a report file's values before, in and after its group with every run whole, and its
// original file related to it all come back.
TEST_F(Report300Section, aProjectFileReadLikeAMediumKeepsEveryValue)
{
    ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
    IPelna* report = first(2003);
    const fs::path original = sourceFile("a.doc");
    ASSERT_NE(addOriginal(original, report), nullptr);
    // made by hand, the original's path element is the one a registration would fill
    recordOf(all(2005).front()).setData("オリジナルfilepath", original.string());
    PelnaXmlData& written = recordOf(report);
    written.setData("報告書名", "第1編 設計報告書");
    written.setData("受注者説明文", "説明");
    written.setData("予備", Values{"予備A", "予備B"});
    written.setData("報告書ファイル作成ソフトウェア名", "Writer 3.0");
    recordOf(all(2005).front()).setData("報告書オリジナルファイル作成ソフトウェア名", "Word");
    recordOf(first(2001)).setData("ソフトメーカ用TAG", Values{"タグ一", "タグ二"});
    saveProjectFile();
    removeProject();
    buildProject();

    std::unique_ptr<IImageReader> reader(rules_report_300::Rule::getInstance()->createImageReader());
    ASSERT_NE(reader, nullptr);
    READIMAGE_INFO info;
    info.mode = 2;
    info.flag = true;
    ASSERT_TRUE(reader->readImageAssistFile((root / "project.qds").string(), &info));
    ASSERT_EQ(all(2003).size(), 1u);
    PelnaXmlData& read = recordOf(first(2003));
    EXPECT_EQ(read.getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(read.getData("受注者説明文"), "説明");
    EXPECT_EQ(valuesOf(read, "予備"), (Values{"予備A", "予備B"}));
    EXPECT_EQ(read.getData("報告書ファイル作成ソフトウェア名"), "Writer 3.0");
    EXPECT_EQ(valuesOf(recordOf(first(2001)), "ソフトメーカ用TAG"), (Values{"タグ一", "タグ二"}));
    ASSERT_EQ(all(2005).size(), 1u);
    EXPECT_EQ(recordOf(all(2005).front()).getData("報告書オリジナルファイル作成ソフトウェア名"), "Word");
    EXPECT_EQ(dynamic_cast<PelnaRelate&>(first(2003)->getRole(ROLE_RELATE)).getRelateCount(), 1u);
}

}  // namespace
