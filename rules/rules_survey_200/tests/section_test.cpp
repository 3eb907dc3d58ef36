// The survey section of a SURVEY 2.00 project read back: through the project file the
// management record and the location records come back as they were, numbered by the project;
// a section read or taken into an open project follows the reading and taking rules.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_110/rule.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"
#include "rules/rules_survey_200/tests/testids.h"

using namespace brisco;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_FOLDER;
using rules_survey_100::SURVEY_XML;
using surveytest::PRODUCT;

namespace {

using survey200test::VIRTUAL_REGISTER;
using Texts = std::vector<std::string>;

const Texts AREA_ELEMENTS = {"測量区域番号", "測量区域名", "西側境界座標経度", "東側境界座標経度", "北側境界座標緯度",
                             "南側境界座標緯度"};
const Texts BASE_ELEMENTS = {"適用要領基準", "基準点測量成果格納用フォルダ名", "ドキュメント格納用フォルダ名",
                             "受注者説明文"};

class Reader : public rules_survey_100::AssistFileReader {
public:
    explicit Reader(IRule* rule) : AssistFileReader(rule) {}
};

class SurveySection : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        moreGuidelines = {{SURVEY_FOLDER, "DEF_2004_6"}};
        SurveyFixture::SetUp();
        ASSERT_NE(first(SURVEY_FOLDER), nullptr);
    }

    bool addArea(const Texts& values)
    {
        // Registered under the area's name, which its name element takes.
        auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
        bag->setTarget(new unsigned(first(SURVEY_FOLDER)->getID()));
        bag->setParameter("Rename", new std::string(values[0]), nullptr);
        if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
            return false;
        PelnaXmlData& record = reporttest::recordOf(all(LOCATION_RECORD).back());
        for (std::size_t i = 2; i < AREA_ELEMENTS.size(); ++i)
            record.setData(AREA_ELEMENTS[i], values[i - 1]);
        return true;
    }

    std::vector<Texts> areas()
    {
        std::vector<Texts> found;
        for (IPelna* record : all(LOCATION_RECORD)) {
            Texts values;
            for (const std::string& name : AREA_ELEMENTS)
                values.push_back(reporttest::recordOf(record).getData(name));
            found.push_back(values);
        }
        return found;
    }

    Texts base()
    {
        Texts values;
        for (const std::string& name : BASE_ELEMENTS)
            values.push_back(reporttest::recordOf(first(SURVEY_XML)).getData(name));
        return values;
    }

    // A section document written from text; its root.
    XcsXmlNode section(const std::string& body, const std::string& root = "SURVEY")
    {
        document.reset(XmlDocumentFactory::createDocument());
        const auto file = this->root / "section.xml";
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root + " DTD_version=\"2.0\">" + body + "</" +
                            root + ">");
        std::list<std::string> errors;
        EXPECT_TRUE(document->load(file.string(), errors, false));
        return document->getDocument().getDocumentElement();
    }

    static std::string location(const std::string& number, const std::string& name)
    {
        return "<場所情報><測量区域番号>" + number + "</測量区域番号><測量区域名>" + name +
               "</測量区域名><西側境界座標経度>1</西側境界座標経度><東側境界座標経度>2</東側境界座標経度>"
               "<北側境界座標緯度>3</北側境界座標緯度><南側境界座標緯度>4</南側境界座標緯度></場所情報>";
    }

    std::unique_ptr<XcsXmlDOMDocument> document;
};

TEST_F(SurveySection, theSurveySectionRoundTripsThroughTheProjectFile)
{
    ASSERT_TRUE(addArea({"本町地区", "1393000", "1394500", "0354500", "0353000"}));
    ASSERT_TRUE(addArea({"新町地区", "1395000", "1396500", "0356500", "0355000"}));
    PelnaXmlData& management = reporttest::recordOf(first(SURVEY_XML));
    management.setData("適用要領基準", "土木200406-01");
    management.setData("基準点測量成果格納用フォルダ名", "KITEN");
    management.setData("ドキュメント格納用フォルダ名", "DOC");
    management.setData("受注者説明文", "測量の説明");
    const std::vector<Texts> before = areas();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[1][0], "2");
    const Texts baseBefore = base();

    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_NE(reporttest::readFile(project).find("SURVEY"), std::string::npos);
    removeProject();
    AssistFileOperator reader(PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());

    EXPECT_EQ(areas(), before);
    EXPECT_EQ(base(), baseBefore);
}

TEST_F(SurveySection, anAreaNameKeepsItsSmallLettersInTheRecordAndTheProjectFile)
{
    ASSERT_TRUE(addArea({"Aoba地区", "1393000", "1394500", "0354500", "0353000"}));
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_EQ(reporttest::recordOf(all(LOCATION_RECORD).front()).getData("測量区域名"), "Aoba地区");
    const std::string written = reporttest::readFile(project);
    EXPECT_NE(written.find("Aoba"), std::string::npos);
    EXPECT_EQ(written.find("AOBA"), std::string::npos) << "the name is written as typed, not as a delivery name";
}

TEST_F(SurveySection, readingFollowsTheSectionsRootNamesAndNumbers)
{
    Reader reader(rules_survey_200::Rule::getInstance());
    XcsXmlNode kind = section(location("1", "本町"), "SURV_DATA");
    EXPECT_FALSE(reader.action(kind, true)) << "a kind module's section is not the base's";
    EXPECT_TRUE(all(LOCATION_RECORD).empty());

    XcsXmlNode unnamed = section(location("1", ""));
    EXPECT_TRUE(reader.action(unnamed, true));
    EXPECT_TRUE(all(LOCATION_RECORD).empty()) << "a location without a name makes no record";

    // The file says 3; the project numbers the new record 1 and keeps that.
    XcsXmlNode numbered = section("<基礎情報><適用要領基準>土木200101-01</適用要領基準></基礎情報>" + location("3", "本町"));
    ASSERT_TRUE(reader.action(numbered, true));
    ASSERT_EQ(areas(), (std::vector<Texts>{{"1", "本町", "1", "2", "3", "4"}}));
    ASSERT_EQ(reader.areaRecords().count("3"), 1u);
    EXPECT_EQ(reader.areaRecords().at("3"), &reporttest::recordOf(all(LOCATION_RECORD).front()));
    EXPECT_EQ(reporttest::recordOf(first(SURVEY_XML)).getData("適用要領基準"), "土木200406-01")
        << "the survey section takes the guideline standard of the module's schema";
}

TEST_F(SurveySection, takingIntoTheOpenProjectFollowsTheChosenMode)
{
    struct Case {
        const char* what;
        int mode;
        std::string description;  // 受注者説明文 afterwards; the open project holds "元の説明"
        const char* folder;       // 基準点測量成果格納用フォルダ名 afterwards (the project holds none); null: not asked
    };
    const std::vector<Case> cases = {
        {"overwrite all", 0, "取込んだ説明", "KITEN"},
        {"keep the management values", 1, "元の説明", ""},
        // How the core's copier fills empty values while taking is its own affair.
        {"fill empty values only", 2, "元の説明", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PelnaXmlData& management = reporttest::recordOf(first(SURVEY_XML));
        management.setData("受注者説明文", "元の説明");
        management.setData("基準点測量成果格納用フォルダ名", "");
        const std::size_t held = all(LOCATION_RECORD).size();
        XcsXmlNode taken = section(
            "<基礎情報><適用要領基準>土木200406-01</適用要領基準><基準点測量成果格納用フォルダ名>KITEN</"
            "基準点測量成果格納用フォルダ名></基礎情報>" +
            location("1", "取込地区") + "<その他><受注者説明文>取込んだ説明</受注者説明文></その他>");
        Reader reader(rules_survey_200::Rule::getInstance());
        EXPECT_TRUE(reader.actionTaking(taken, c.mode));
        EXPECT_EQ(management.getData("受注者説明文"), c.description);
        if (c.folder) {
            EXPECT_EQ(management.getData("基準点測量成果格納用フォルダ名"), c.folder);
        }
        EXPECT_EQ(all(LOCATION_RECORD).size(), held + 1) << "the file's location records are added";
    }

    Reader older(rules_survey_110::Rule::getInstance());
    XcsXmlNode taken = section(location("1", "旧地区"));
    const std::size_t held = all(LOCATION_RECORD).size();
    EXPECT_FALSE(older.actionTaking(taken, 0)) << "1.10 takes no survey section over";
    EXPECT_EQ(all(LOCATION_RECORD).size(), held);
}

TEST(SurveySectionTokens, theTokenizerSplitsAtAnyDelimiterAndMarksShortLists)
{
    struct Case {
        std::string text, delimiters;
        std::vector<std::string> tokens;
    };
    const std::vector<Case> cases = {
        {"", ",", {}},
        {"a,b", ",", {"a", "b", "@"}},
        {"a,b;c d", ",; ", {"a", "b", "c", "d"}},
        {",,;", ",;", {"@"}},
        {"whole", "", {"whole"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out = {"left over"};
        EXPECT_EQ(rules_survey_100::AssistFileReader::tokenizer(c.text, c.delimiters, out), c.tokens.size()) << c.text;
        EXPECT_EQ(out, c.tokens) << c.text;
    }
}

}  // namespace
