// The index checker's own rules on the record of a project built from the shipped masters.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/pelnaxmldata.h"
#include "indexfixture.h"

using namespace brisco;
using namespace indextest;

namespace {

// Runs the index module's data checker on the fixture's project, with a new checker for each test.
class IndexChecker : public IndexModule {
protected:
    void SetUp() override
    {
        // The base must come first: it starts the core and builds the project, and without them
        // there is no factory to ask for a checker.
        IndexModule::SetUp();
        checker.reset(factory()->createDataChecker(INDEX));
        ASSERT_NE(checker, nullptr);
    }

    // The findings of a whole-record run on one element.
    std::vector<CheckResult> findingsOf(const std::string& element)
    {
        // The check runs again on each call, so the findings reflect the record as it is now;
        // values must be set before calling this.
        checker->checkData();
        std::vector<CheckResult> found;
        for (const CheckResult& finding : checker->getCheckResults())
            if (finding.item == element)
                found.push_back(finding);
        return found;
    }

    static bool has(const std::vector<CheckResult>& findings, const std::string& kind, const std::string& message = {})
    {
        // An empty message matches any text, so a test can ask for the kind alone.
        for (const CheckResult& finding : findings)
            if (finding.kind == kind && (message.empty() || finding.message == message))
                return true;
        return false;
    }

    std::unique_ptr<IDataChecker> checker;
};

// One value put on one element, with a finding that must appear, one that must not, or both. The
// row with an empty 主な業務の内容 uses both: it must be reported as required but not as wrong content.
struct ValueCase {
    const char* element;
    const char* value;
    const char* kind;     // the finding expected, or null for none of `unexpected`
    const char* message;  // empty: any message
    const char* unexpected;
};

class IndexCheckerValue : public IndexChecker, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(IndexCheckerValue, reportsWhatTheGuidelineAsks)
{
    const ValueCase& c = GetParam();
    // Overwrites the one element under test; the rest of the record stays as the project was
    // built, and findings on other elements are filtered out by findingsOf.
    record().setData(c.element, c.value);
    const std::vector<CheckResult> findings = findingsOf(c.element);
    if (c.kind) {
        EXPECT_TRUE(has(findings, c.kind, c.message)) << c.element << "=" << c.value;
    }
    if (c.unexpected) {
        EXPECT_FALSE(has(findings, c.unexpected)) << c.element << "=" << c.value;
    }
    // Holds for whatever was found on the element, expected or not; with no findings the loop
    // passes.
    for (const CheckResult& finding : findings)
        EXPECT_EQ(finding.mark, "×");
}

constexpr const char* CONTENT = "1から4までのいずれかを入力しなければいけません。";
constexpr const char* DRAWING = "./DRAWINGでなければいけません。";

// The content code is tried on both sides of its range 1 to 4, with 0 and 5, then with two digits,
// a letter and a full-width digit. An empty folder name counts as wrong content, unlike an empty
// content code. Half-width katakana belong to Shift_JIS, so the last row must not be reported. The
// cases are named by their index because test names may hold only ASCII letters, digits and
// underscores, which the Japanese element names would break.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexCheckerValue,
    ::testing::Values(ValueCase{"主な業務の内容", "0", "データ内容", CONTENT, nullptr},
                      ValueCase{"主な業務の内容", "5", "データ内容", CONTENT, nullptr},
                      ValueCase{"主な業務の内容", "12", "データ内容", CONTENT, nullptr},
                      ValueCase{"主な業務の内容", "A", "データ内容", CONTENT, nullptr},
                      ValueCase{"主な業務の内容", "１", "データ内容", CONTENT, nullptr},
                      ValueCase{"主な業務の内容", "4", nullptr, "", "データ内容"},
                      ValueCase{"主な業務の内容", "", "入力必須", "", "データ内容"},
                      ValueCase{"図面フォルダ名", "./drawing", "データ内容", DRAWING, nullptr},
                      ValueCase{"図面フォルダ名", "", "データ内容", DRAWING, nullptr},
                      ValueCase{"図面フォルダ名", "./DRAWING", nullptr, "", "データ内容"},
                      ValueCase{"報告書オリジナルファイルフォルダ名", "REPORT/ORG", "データ内容",
                                "./REPORT/ORGでなければいけません。", nullptr},
                      ValueCase{"履行期間-着手", "2008-13-45", "日付", "", nullptr},
                      ValueCase{"業務名称", "", "入力必須", "必須項目に入力されていません。", nullptr},
                      // A registered name with characters Shift_JIS lacks, named one by one.
                      ValueCase{"受注者名", "㈱髙橋①建設Ⅲ", "禁則文字",
                                "Shift_JISにない文字が含まれています。 \"㈱\" \"髙\" \"①\" \"Ⅲ\"", nullptr},
                      ValueCase{"受注者名", "ｶﾌﾞｼｷｶﾞｲｼｬ建設", nullptr, "", "禁則文字"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(IndexChecker, aRequiredRepeatedElementReportsItsFirstEmptyValueOnce)
{
    // Two empty values are followed by a filled one, so a check that reported each empty value
    // would count 2, and one that looked at the last value alone would count 0.
    ASSERT_TRUE(record().setData("住所コード", std::list<std::string>{"", "", "13101"}));
    const std::vector<CheckResult> findings = findingsOf("住所コード");
    int required = 0;
    for (const CheckResult& finding : findings)
        required += finding.kind == "入力必須" ? 1 : 0;
    EXPECT_EQ(required, 1);
}

// Checking one element by name returns true for these values, although a whole-record run reports
// such content and folder values and the empty name.
TEST_F(IndexChecker, theSingleElementCheckLeavesContentFolderAndRequiredRulesAlone)
{
    // 9 lies outside 1 to 4 and x is not ./DRAWING, so both break a content rule, and the empty
    // name breaks the required rule.
    record().setData("主な業務の内容", "9");
    record().setData("図面フォルダ名", "x");
    record().setData("業務名称", "");
    for (const char* element : {"主な業務の内容", "図面フォルダ名", "業務名称"})
        EXPECT_TRUE(checker->checkXmlData(index, element)) << element;
    for (const CheckResult& finding : checker->getCheckResults()) {
        EXPECT_NE(finding.kind, "データ内容") << finding.item;
        EXPECT_NE(finding.kind, "入力必須") << finding.item;
    }
    // A name the record does not know is the case that returns false.
    EXPECT_FALSE(checker->checkXmlData(index, "無い要素"));
}

TEST_F(IndexChecker, aSecondIndexObjectIsNotVisited)
{
    // Appended under the same parent after the fixture's index object, so it comes second in the
    // tree.
    IPelna* second = create(INDEX, project->getTreeMainRef());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(checker->checkData());
    EXPECT_EQ(checker->getCurrentObject(), index);
    // No object is left to visit, although the tree holds two of the index type.
    EXPECT_FALSE(checker->checkNextData());
}

}  // namespace
