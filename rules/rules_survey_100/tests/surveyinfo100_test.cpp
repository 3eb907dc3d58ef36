// The survey kinds of a SURVEY 1.00 section read back: each "測量種類細部情報" entry of the
// management record's "測量情報" block becomes a record of its kind folder, related to its area
// and numbered as that is; once all are registered each record's subdivision is its name.

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "kindfixture.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/surveytypes.h"

using namespace brisco;
using rules_survey_100::CHIKEI_INFO;
using rules_survey_100::KITEN_INFO;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_XML;

namespace {

constexpr unsigned KITEN = 6004;
constexpr unsigned CHIKEI = 6034;
using Texts = std::vector<std::string>;

// Builds one entry as text without escaping, so the arguments must hold no markup characters. K01
// gives the folder path /SURVEY/W/K01; an empty subdivision leaves its element empty and the path
// ending in a slash.
std::string kind(const std::string& surveyClass, const std::string& subdivision, const std::string& area)
{
    return "<測量種類細部情報><測量区分>" + surveyClass + "</測量区分><測量細区分>" + subdivision + "</測量細区分><測量区域No>" +
           area + "</測量区域No><測量記録フォルダパス名>/SURVEY/W/" + subdivision +
           "</測量記録フォルダパス名></測量種類細部情報>";
}

class SurveyInfo100 : public surveytest::KindFixture {
protected:
    SurveyInfo100() : KindFixture("DEF_2002_7", "V100") {}
};

TEST_F(SurveyInfo100, eachKindEntryBecomesARecordWhoseSubdivisionIsItsNameOnceAllAreRegistered)
{
    // Takes the name T01A before the read, so that the file's own T01A has to give way and becomes
    // T01B.
    ASSERT_NE(addInfo(CHIKEI, "T01A"), nullptr);
    rules_survey_100::AssistFileReader reader(rules_survey_100::Rule::getInstance());
    // One area, number 3, and three entries: a topographic one whose name is taken, a control
    // point one with a free name, and one with neither a subdivision nor an area that exists.
    XcsXmlNode read = section(
        "<場所情報><測量区域数>1</測量区域数><測量区域情報><測量区域番号>3</測量区域番号><測量区域名>本町</測量区域名>"
        "</測量区域情報></場所情報><測量情報><測量種類数>3</測量種類数>" +
        kind("地形測量", "T01A", "3") + kind("基準点測量", "K01", "3") + kind("基準点測量", "", "9") + "</測量情報>");
    ASSERT_TRUE(reader.action(read, true));

    EXPECT_EQ(reporttest::recordOf(first(SURVEY_XML)).getData("測量種類数"), "3");
    ASSERT_EQ(all(LOCATION_RECORD).size(), 1u);
    IPelna* area = all(LOCATION_RECORD).front();
    // 1.00 keeps the number the file gave its area.
    EXPECT_EQ(reporttest::recordOf(area).getData("測量区域番号"), "3");
    EXPECT_EQ(namesIn(CHIKEI), (Texts{"T01A", "T01B"}));
    const std::vector<IPelna*> kiten = all(KITEN_INFO);
    ASSERT_EQ(kiten.size(), 2u) << "an entry without a subdivision is registered too";
    // The record made by hand comes first in the tree, so the last one is the one that was read.
    IPelna* chikei = all(CHIKEI_INFO).back();
    // For chikei this means the record says T01B, not the T01A of the file: the subdivision is
    // written back from the final name.
    for (IPelna* record : {chikei, kiten[0], kiten[1]})
        EXPECT_EQ(reporttest::recordOf(record).getData("測量細区分"), record->getName());
    EXPECT_EQ(reporttest::recordOf(chikei).getData("測量区域No"), "3");
    // A cast to a reference throws if the role is of another type, so the test fails here and does
    // not go on with a null pointer.
    auto& relations = dynamic_cast<PelnaRelate&>(area->getRole(ROLE_RELATE));
    EXPECT_TRUE(relations.isRelate(chikei));
    EXPECT_TRUE(relations.isRelate(kiten[0]));
    EXPECT_FALSE(relations.isRelate(kiten[1])) << "area 9 has no location record";
    // The area number stays in the record as the file gave it, even though no relation could be
    // made.
    EXPECT_EQ(reporttest::recordOf(kiten[1]).getData("測量区域No"), "9");
    // One for each entry read, the unnamed and unrelated one included; the record made by hand is
    // not counted.
    EXPECT_EQ(reader.recordFolders().size(), 3u);
    EXPECT_EQ(takeLog(), Texts{}) << "1.00 logs nothing";
}

TEST_F(SurveyInfo100, anEntryOfNoKnownKindMakesTheAnswerFalseAndTheWalkGoesOn)
{
    rules_survey_100::AssistFileReader reader(rules_survey_100::Rule::getInstance());
    // The unknown kind stands first, so the record made from the second entry proves that the walk
    // continued past it.
    XcsXmlNode read =
        section("<測量情報>" + kind("河川測量", "R01", "") + kind("地形測量", "T01A", "") + "</測量情報>");
    EXPECT_FALSE(reader.action(read, true));
    EXPECT_EQ(namesIn(CHIKEI), Texts{"T01A"});
    EXPECT_EQ(namesIn(KITEN), Texts{});
}

}  // namespace
