// The data check of a SURVEY 1.00 project: the counts of SURVEY.XML, the texts of this
// edition, and what it leaves to the later editions.

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "checkfixture.h"

using namespace brisco;
using namespace rules_survey_100;

namespace {

// Prepares a 1.00 project with its management file and a control-point folder. The tests add
// records and then compare the complete list of findings, so an unexpected finding fails them just
// as a missing one does.
class OneHundredCheck : public surveytest::CheckFixture {
protected:
    OneHundredCheck() : CheckFixture("DEF_2002_7", "V100") {}

    void SetUp() override
    {
        CheckFixture::SetUp();
        management = first(SURVEY_XML);
        // The management file comes with the project; without it the lines after this would write
        // to a null record.
        ASSERT_NE(management, nullptr);
        set(management, "適用要領基準", "測量200207-01");
        kind = kindFolder(6004, "KITEN");
    }

    // Gives an area that causes no findings: west is smaller than east and north is larger than
    // south.
    IPelna* goodArea(const std::string& number)
    {
        IPelna* record = area(number, {"1393000", "1394500", "0354500", "0353000"});
        set(record, "測量区域名", "本町地区");
        return record;
    }

    // Gives a control-point record that passes the check as long as areaNumber names an existing
    // area.
    IPelna* goodInfo(const std::string& areaNumber, unsigned type = KITEN_INFO)
    {
        return info(type, kind, {{"測量区域No", areaNumber}, {"測量区分", "基準点測量"}, {"等級", "11"}});
    }

    // The counts are texts, so an empty string can stand for a value that was not entered.
    void counts(const std::string& areas, const std::string& surveys)
    {
        set(management, "測量区域数", areas);
        set(management, "測量種類数", surveys);
    }

    std::vector<std::string> check()
    {
        // Each call makes a new checker, so one project can be checked again after its values
        // change.
        DataChecker checker(Rule::getInstance());
        return run(checker);
    }

    IPelna* management = nullptr;
    IPelna* kind = nullptr;
};

// Joins the parts just as CheckFixture::text does, so both must change together.
std::string finding(const std::string& content, const std::string& message, const std::string& item = {})
{
    return content + "|" + message + "|" + item;
}

// The project holds two areas and one survey throughout, and only the stated counts vary. With "3"
// and "1" the area count alone is reported; an empty area count is reported twice, as a missing
// entry and as a mismatch.
TEST_F(OneHundredCheck, theManagementFileCountsItsLocationAndSurveyRecords)
{
    goodArea("1");
    goodArea("2");
    goodInfo("2");
    struct Row {
        const char* areas;
        const char* surveys;
        std::vector<std::string> findings;
    };
    const std::vector<Row> rows = {
        {"2", "1", {}},
        {"3", "1", {finding("測量区域数", "登録数が一致していません。", "測量区域数")}},
        {"2", "2", {finding("測量種類数", "登録数が一致していません。", "測量種類数")}},
        {"", "1",
         {finding("入力必須", "必須項目に入力されていません。", "測量区域数"),
          finding("測量区域数", "登録数が一致していません。", "測量区域数")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.areas) + "/" + row.surveys);
        counts(row.areas, row.surveys);
        EXPECT_EQ(check(), row.findings);
    }
}

// Zero agrees with the number of records, so no mismatch is reported, only that nothing is
// registered. The first finding names no item.
TEST_F(OneHundredCheck, aManagementFileWithoutRecordsSaysSoInThisEditionsWords)
{
    counts("0", "0");
    EXPECT_EQ(check(), (std::vector<std::string>{
                           finding("区域情報", "区域情報が１つも登録されていません。"),
                           finding("測量種類数", "測量細区分情報が１つも登録されていません。", "測量種類数")}));
}

TEST_F(OneHundredCheck, theSurveyRecordsAreCheckedInThisEditionsWordsAndOnlyForItsThreeKinds)
{
    goodArea("1");
    counts("1", "1");
    // Area 4 does not exist, which gives the second finding. The point count "012" adds none.
    info(KITEN_INFO, kind, {{"測量区域No", "4"}, {"測量区分", "KITEN"}, {"等級", "11"}, {"点数", "012"}});
    // Not a kind of this edition: passed over, faults and all.
    info(ROSEN_INFO, kind, {{"測量区域No", "9"}});
    // The survey count is 1 although two survey records exist, and no mismatch appears, so the
    // route record is left out of the count too.
    EXPECT_EQ(check(), (std::vector<std::string>{
                           finding("測量細区分情報", "「等級」か「地図情報レベル」の何れも入力されていません。", "測量区分"),
                           finding("測量細区分情報",
                                   "測量区域情報の「測量区域番号」と測量細区分情報の「測量区域No」が一致していません。",
                                   "測量区域No")}));
}

}  // namespace
