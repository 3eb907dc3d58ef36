// The 2.00 module in a project of the 2.00 edition: two-character numbers in the delivery names,
// a REPORT.XML read back through the schema master, and the project-file section read back by
// its own reader.

#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

class Report200Test : public ReportFixture {
protected:
    Report200Test()
    {
        indexTag = "DEF_2004_6";
        reportTag = "DEF_2004_6";
    }
    std::string name(IPelna* object) { return naming->getImageFileName(object); }

    std::unique_ptr<INamingRule> naming{rules_report_200::Rule::getInstance()->createNamingRule()};
};

TEST_F(Report200Test, theEditionLoadsThisModule)
{
    auto* factory = fetchManager<RulesFactory>(PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<INamingRule> loaded(factory->createNamingRule(2000));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getIRule(), rules_report_200::Rule::getInstance());
}

TEST_F(Report200Test, numbersGoOnWithACapitalLetterFromOneHundredAndAreEmptyFrom360)
{
    std::vector<IPelna*> reports;
    for (int i = 0; i < 360; ++i)
        reports.push_back(addReportFile(sourceFile("r" + std::to_string(i) + ".pdf", 1)));
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "REPORT01.pdf"}, {99, "REPORT99.pdf"}, {100, "REPORTA0.pdf"},
        {101, "REPORTA1.pdf"}, {359, "REPORTZ9.pdf"}, {360, "REPORT.pdf"},
    };
    for (const auto& [position, expected] : cases)
        EXPECT_EQ(name(reports[position - 1]), expected) << position;
}

TEST_F(Report200Test, originalFilesTakeTheTwoCharacterNumbersWithoutATestForEmptyParts)
{
    addReportFile(sourceFile("first.pdf"));
    IPelna* report = addReportFile(sourceFile("second.pdf"));
    IPelna* one = addOriginal(sourceFile("one.doc"), report);
    IPelna* bare = addOriginal(sourceFile("bare"), report);
    IPelna* alone = addOriginal(sourceFile("alone.doc"), nullptr);
    EXPECT_EQ(name(one), "REP02_01.doc");
    EXPECT_EQ(name(bare), "REP02_02.");
    EXPECT_EQ(name(alone), "");
    EXPECT_EQ(name(first(2001)), "REPORT.XML");
}

// The 2.00 section carries the record's DTD version and of the management record only its
// first block, with the system's version in it.
TEST_F(Report200Test, theSectionHoldsTheDtdVersionAndTheFirstBlockOfTheManagementRecord)
{
    IPelna* report = addReportFile(sourceFile("a.pdf"));
    PelnaXmlData& management = recordOf(first(2001));
    const XcsXmlNode record = management.getXmlDocument()->getDocument().getDocumentElement();
    ASSERT_FALSE(record.getFirstChild().isNull());
    const std::string firstBlock = record.getFirstChild().getValue();
    management.setData("バージョン情報", "0.0-before");
    ASSERT_EQ(management.getData("バージョン情報"), "0.0-before");

    std::unique_ptr<IAssistFileCreater> writer(rules_report_200::Rule::getInstance()->createAssistFileCreater());
    ASSERT_NE(writer, nullptr);
    XcsXmlNode section = writer->action({first(2001), report}, 0);
    std::vector<std::string> order;
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == 1)
            order.push_back(child.getValue());
    }
    EXPECT_EQ(order, (std::vector<std::string>{firstBlock, "報告書ファイル情報", "unreg"}));
    EXPECT_TRUE(section.hasAttribute("DTD_version"));
    EXPECT_EQ(section.getAttribute("DTD_version"), record.getAttribute("DTD_version"));
    EXPECT_NE(management.getData("バージョン情報"), "0.0-before") << "the system's version is written";
}

TEST_F(Report200Test, aMediumOfThisVersionReadsBackWithItsValues)
{
    ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
    IPelna* written = first(2003);
    PelnaXmlData& data = recordOf(written);
    data.setData("報告書名", "第1編 設計報告書");
    data.setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    data.setData("受注者説明文", "説明");
    recordOf(first(2001)).setData("ソフトウェア名", "作成ソフト");
    const fs::path medium = writeImage();
    removeProject();
    buildProject();
    const std::string xml = readFile(medium / "REPORT" / "REPORT.XML");
    EXPECT_NE(xml.find("REP03.DTD"), std::string::npos);

    ASSERT_TRUE(readImage(medium));
    ASSERT_EQ(all(2003).size(), 1u);
    PelnaXmlData& read = recordOf(first(2003));
    EXPECT_EQ(read.getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(read.getData("報告書ファイル名"), "REPORT01.PDF");
    EXPECT_EQ(read.getData("受注者説明文"), "説明");
    EXPECT_EQ(recordOf(first(2001)).getData("ソフトウェア名"), "作成ソフト");
}

using Values = std::list<std::string>;

Values valuesOf(PelnaXmlData& record, const std::string& element)
{
    Values values;
    record.getData(element, values);
    return values;
}

// A repeated element keeps every value through the project file and through the medium: the
// management record's maker tags and a report file's spare values, each a run of two.
TEST_F(Report200Test, aRepeatedElementKeepsEveryValueThroughTheProjectFileAndTheMedium)
{
    ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
    const auto fill = [this] {
        PelnaXmlData& report = recordOf(first(2003));
        report.setData("報告書名", "第1編 設計報告書");
        report.setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
        report.setData("予備", Values{"予備A", "予備B"});
        recordOf(first(2001)).setData("ソフトメーカ用TAG", Values{"タグ一", "タグ二"});
    };
    fill();
    const auto expectBoth = [this](const char* after) {
        ASSERT_EQ(all(2003).size(), 1u) << after;
        EXPECT_EQ(valuesOf(recordOf(first(2003)), "予備"), (Values{"予備A", "予備B"})) << after;
        EXPECT_EQ(valuesOf(recordOf(first(2001)), "ソフトメーカ用TAG"), (Values{"タグ一", "タグ二"})) << after;
    };

    EXPECT_NE(saveProjectFile().find("<reportdata"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(openProjectFile());
    expectBoth("the project file");

    const fs::path medium = writeImage();
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    expectBoth("the medium");
}

class Report200Section : public Report200Test {
protected:
    // Reads a section "reportdata" of the blocks `before`, one report file (a source file) whose
    // record holds `record`, and the blocks `after`.
    void readSection(const std::string& before, const std::string& record, const std::string& after = "<unreg/>")
    {
        const fs::path file = sourceFile("a.pdf");
        holder.reset(XmlDocumentFactory::createDocument());
        const fs::path section = root / "section.xml";
        std::ofstream(section) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reportdata>" << before
                               << "<報告書ファイル情報><filepath>" << file.string() << "</filepath>" << record
                               << "</報告書ファイル情報>" << after << "</reportdata>";
        ASSERT_TRUE(holder->load(section.string(), false));
        std::unique_ptr<IAssistFileReader> reader(rules_report_200::Rule::getInstance()->createAssistFileReader());
        ASSERT_NE(reader, nullptr);
        XcsXmlNode node = holder->getDocument().getDocumentElement();
        reader->action(node, true);
    }

    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> holder;
};

// The software block alone is the management record's base data: a block "基礎情報", which the
// 2.00 record has not, is walked through and stores nothing.
TEST_F(Report200Section, onlyTheSoftwareBlockIsBaseData)
{
    readSection("<ソフトウェア情報><ソフトウェアメーカ名>作成社</ソフトウェアメーカ名></ソフトウェア情報>",
                "<報告書名>題</報告書名>", "<基礎情報><ソフトウェアメーカ名>別の社</ソフトウェアメーカ名></基礎情報>");
    EXPECT_EQ(recordOf(first(2001)).getData("ソフトウェアメーカ名"), "作成社");
    ASSERT_EQ(all(2003).size(), 1u);
    EXPECT_EQ(recordOf(first(2003)).getData("報告書名"), "題");
}

// A project file is outside input: whatever a hand edit put before the report files (a block the
// 2.00 record has not, groups within groups, an empty element), the walk goes on past it to the
// report files and what follows them.
TEST_F(Report200Section, TheRecordsAreReadWhateverStandsBeforeThem)
{
    const char* const before[] = {
        "<基礎情報><ソフトウェアメーカ名>別の社</ソフトウェアメーカ名></基礎情報>",
        "<外側><内側><値>一</値></内側></外側>",
        "<外側><内側><値>一</値></内側><値>二</値></外側><空/>",
        "<空/>",
    };
    for (const char* blocks : before) {
        SCOPED_TRACE(blocks);
        removeProject();
        buildProject();
        readSection(std::string("<ソフトウェア情報><ソフトウェアメーカ名>作成社</ソフトウェアメーカ名></ソフトウェア情報>") + blocks,
                    "<報告書名>題</報告書名>", "<unreg/>");
        EXPECT_EQ(recordOf(first(2001)).getData("ソフトウェアメーカ名"), "作成社");
        ASSERT_EQ(all(2003).size(), 1u);
        EXPECT_EQ(recordOf(first(2003)).getData("報告書名"), "題");
    }
}

// A group ends itself, not the record: the values after it are read, and so are the runs of a
// repeated element, whole and in order, also when an empty element ends one.
TEST_F(Report200Section, aRecordIsReadPastItsGroupsWithEveryRunWhole)
{
    readSection("", "<報告書名>題</報告書名><その他><受注者説明文>説明</受注者説明文><予備>一</予備><予備>二</予備>"
                    "<予備/></その他><報告書ファイル作成ソフトウェア名>Writer</報告書ファイル作成ソフトウェア名>");
    ASSERT_EQ(all(2003).size(), 1u);
    PelnaXmlData& report = recordOf(first(2003));
    EXPECT_EQ(report.getData("報告書名"), "題");
    EXPECT_EQ(report.getData("受注者説明文"), "説明");
    EXPECT_EQ(valuesOf(report, "予備"), (Values{"一", "二"}));
    EXPECT_EQ(report.getData("報告書ファイル作成ソフトウェア名"), "Writer");
}

}  // namespace
