// The data check of a SURVEY 2.00 (HNB) project, and which survey-info records and checks each
// module's data check takes up.

#include <string>
#include <vector>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_110/rule.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_hnb_200/rule.h"
#include "rules/rules_survey_100/tests/checkfixture.h"

using namespace brisco;
using namespace rules_survey_100;

namespace {


// Sets up a project that passes the cadastral check, so each test states only what it breaks and
// every finding comes from that change.
class HnbCheck : public surveytest::CheckFixture {
protected:
    HnbCheck() : CheckFixture("DEF_2005_4", "V201") {}

    void SetUp() override
    {
        CheckFixture::SetUp();
        management = first(SURVEY_XML);
        // A fatal failure here keeps the test body from running, so the tests can use management
        // without a null check.
        ASSERT_NE(management, nullptr);
        set(management, "適用要領基準", "地籍200504-01");
        nameStorageFolders(management, true);
        IPelna* record = area("1", {"1393000", "1394500", "0354500", "0353000"});
        set(record, "測量区域名", "本町地区");
        kind = kindFolder(6004, "KITEN");
    }

    // Runs the data check of the given module on the same project, which lets a test compare
    // editions on identical data.
    std::vector<std::string> check(IRule* rule)
    {
        // The other editions' rules are not the project's: they serve its product here.
        rule->setProductID(surveytest::PRODUCT);
        DataChecker checker(rule);
        return run(checker);
    }

    IPelna* management = nullptr;
    IPelna* kind = nullptr;
};

// An empty item still leaves the closing bar, as in "content|message|".
std::string finding(const std::string& content, const std::string& message, const std::string& item = {})
{
    return content + "|" + message + "|" + item;
}

TEST_F(HnbCheck, theCadastralFolderNameIsCheckedAfterTheOthers)
{
    // The untouched project has to give no finding, or the lists below would prove nothing.
    EXPECT_EQ(check(rules_survey_hnb_200::Rule::getInstance()), std::vector<std::string>{});
    set(management, "地籍調査成果格納用フォルダ名", "");
    set(management, "ドキュメント格納用フォルダ名", "DOCS");
    // One empty entry gives two findings: the required-entry one comes first, and the folder-name
    // one comes after that of the document folder.
    EXPECT_EQ(check(rules_survey_hnb_200::Rule::getInstance()),
              (std::vector<std::string>{finding("入力必須", "必須項目に入力されていません。", "地籍調査成果格納用フォルダ名"),
                                        finding("データ内容", "DOCでなければいけません。", "ドキュメント格納用フォルダ名"),
                                        finding("データ内容", "TISEKIでなければいけません。", "地籍調査成果格納用フォルダ名")}));
    EXPECT_EQ(check(rules_survey_200::Rule::getInstance()),
              (std::vector<std::string>{finding("入力必須", "必須項目に入力されていません。", "地籍調査成果格納用フォルダ名"),
                                        finding("データ内容", "DOCでなければいけません。", "ドキュメント格納用フォルダ名")}))
        << "the 2.00 check knows no cadastral folder (the schema's required entry is reported all the same)";
}

TEST_F(HnbCheck, eachModuleChecksTheSurveyInfoRecordsOfItsKindsAndItsCountsFromTwoHundredOn)
{
    // The records are checked kind by kind in the edition's order, whatever their tree order.
    for (unsigned type : {ROSEN_INFO, TISEKI_INFO})
        info(type, kind, {{"測量区域No", "7"}, {"測量区分", "基準点測量"}, {"等級", "11"}});
    // Area number 1 exists, so the only thing to find in this record is the leading zero of "05".
    info(KITEN_INFO, kind, {{"測量区域No", "1"}, {"測量区分", "基準点測量"}, {"等級", "11"}, {"点数", "05"}});
    const std::string area = finding("場所情報", "場所情報の「測量区域番号」と測量情報の「測量区域No」が一致していません。", "測量区域No");
    const std::string zero = finding("データ内容", "先頭文字に0を付けてはいけません。", "点数");
    struct Row {
        const char* module;
        IRule* rule;
        std::vector<std::string> findings;
    };
    // The area finding appears once per mismatching record a module takes up: once for ROSEN_INFO
    // alone, twice when TISEKI_INFO is read too.
    const std::vector<Row> rows = {
        {"1.10: the route survey, no leading-zero check", rules_survey_110::Rule::getInstance(), {area}},
        {"2.00: the route survey and the leading zero", rules_survey_200::Rule::getInstance(), {zero, area}},
        {"HNB: the cadastral survey too", rules_survey_hnb_200::Rule::getInstance(), {zero, area, area}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.module);
        EXPECT_EQ(check(row.rule), row.findings);
    }
}

}  // namespace
