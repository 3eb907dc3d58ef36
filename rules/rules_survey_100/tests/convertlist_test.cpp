// A SURVEY.XML of 1.00 cut by position into its records for the conversion to a newer edition.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "checkfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_survey_100;

namespace {

// Builds a 1.00 management file as text, from blocks that the test can put together in any order
// and number.
class OneHundredCut : public surveytest::CheckFixture {
protected:
    OneHundredCut() : CheckFixture("DEF_2002_7", "V100") {}

    // The counts are fixed at 2 areas and 3 surveys, so they agree with the blocks only when the
    // caller passes that many. The test reads both back from the management record.
    std::string survey(const std::string& areas, const std::string& surveys)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURVEY SYSTEM \"SURV01.DTD\">\n"
               "<SURVEY DTD_version=\"1.0\"><基礎情報><適用要領基準>土木200207-01</適用要領基準></基礎情報>"
               "<ソフトウェア情報><ソフトウェア名>作成ソフト</ソフトウェア名></ソフトウェア情報>"
               "<場所情報><測量区域数>2</測量区域数>" + areas + "</場所情報><測量情報><測量種類数>3</測量種類数>" +
               surveys + "</測量情報><その他><受注者説明文>説明</受注者説明文></その他></SURVEY>\n";
    }

    // The number and name sit one level deeper than 場所情報, inside a block of their own, so the cut
    // has to reach into that block for the values.
    static std::string area(const std::string& number, const std::string& name)
    {
        return "<測量区域情報><測量区域番号>" + number + "</測量区域番号><測量区域名>" + name +
               "</測量区域名><西側境界座標経度>1393000</西側境界座標経度><東側境界座標経度>1394500</東側境界座標経度>"
               "<北側境界座標緯度>0354500</北側境界座標緯度><南側境界座標緯度>0353000</南側境界座標緯度></測量区域情報>";
    }

    // Only the survey class varies, so it alone can account for the differing types of the
    // resulting records.
    static std::string info(const std::string& surveyClass)
    {
        return "<測量種類細部情報><測量区域No>1</測量区域No><測量区分>" + surveyClass +
               "</測量区分><測量細区分>細区分</測量細区分><測量記録フォルダパス名>KITEN/WORK/W01</測量記録フォルダパス名>"
               "</測量種類細部情報>";
    }
};

TEST_F(OneHundredCut, theRecordsComeOutOfTheirBlocksWithTheTypeTheirSurveyClassNames)
{
    const fs::path xml = root / "medium" / "SURVEY" / "SURVEY.XML";
    fs::create_directories(xml.parent_path());
    // The survey classes are given out of their usual order, levelling, topographic and then
    // control point, so a type assigned by position would be noticed.
    reporttest::writeFile(xml, survey(area("1", "本町地区") + area("2", "駅前地区"),
                                      info("水準測量") + info("地形測量") + info("基準点測量")));
    std::unique_ptr<IImageReader> reader(Rule::getInstance()->createImageReader());
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader->createConvertList(xml.string(), list));
    std::vector<unsigned> types;
    for (const auto& entry : list)
        types.push_back(entry.second);
    // One management record comes first, then the two areas and the three surveys in document
    // order.
    EXPECT_EQ(types, (std::vector<unsigned>{SURVEY_XML, LOCATION_RECORD, LOCATION_RECORD, SUIJUN_INFO, CHIKEI_INFO,
                                            KITEN_INFO}));
    // The iterator below is moved on without checking for the end, so the size must be certain
    // before that.
    ASSERT_EQ(list.size(), 6u);
    auto at = list.begin();
    // The values gathered here come from different blocks of the source but are all read from the
    // one management record.
    XcsXmlDOMDocument& management = *at->first;
    EXPECT_EQ(management.getDocument().getDocumentElement().getAttribute("DTD_version"), "1.0");
    for (const auto& [element, value] : std::vector<std::pair<std::string, std::string>>{
             {"適用要領基準", "土木200207-01"}, {"ソフトウェア名", "作成ソフト"}, {"測量区域数", "2"},
             {"測量種類数", "3"}, {"受注者説明文", "説明"}})
        EXPECT_EQ(management.getXmlData(element), value) << element;
    // Each of these lines moves the iterator on by one entry, so they depend on their order: first
    // area, second area, first survey.
    EXPECT_EQ((++at)->first->getXmlData("測量区域名"), "本町地区") << "values nested in 測量区域情報";
    EXPECT_EQ((++at)->first->getXmlData("測量区域番号"), "2");
    EXPECT_EQ((++at)->first->getXmlData("測量区分"), "水準測量");
    // The list holds raw pointers to the documents, and the caller has to delete them.
    for (auto& entry : list)
        delete entry.first;
}

}  // namespace
