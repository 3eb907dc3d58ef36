// Delivery names of the SURVEY folder's objects that follow from the tree alone.

#include <memory>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_survey_100/namingrule.h"
#include "rules/rules_survey_100/rule.h"
#include "surveyfixture.h"

using namespace brisco;

namespace {

// Loads the 1.00 rule after the base set-up, with the product id set first. A failed load is fatal
// in SetUp, so the test body is then skipped.
class SurveyNaming : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        IRule* rule = rules_survey_100::Rule::getInstance();
        rule->setProductID(surveytest::PRODUCT);
        ASSERT_TRUE(rule->load());
        loaded.push_back(rule);
    }
};

TEST_F(SurveyNaming, serialPatternsFillTheWholeRunFromTheFirstToTheLastHash)
{
    rules_survey_100::NamingRule naming(rules_survey_100::Rule::getInstance());
    // Everything from the first to the last '#' is replaced, letters between included: in "A#B##"
    // the run "#B##" is four wide, so 7 gives "A0007". A number wider than its run is not cut
    // (1234 in "###"), and a pattern without '#' comes back unchanged.
    const std::tuple<const char*, unsigned, const char*> cases[] = {
        {"MEETS###", 2, "MEETS002"}, {"MEETS###", 1234, "MEETS1234"}, {"MEETS###", 0, "MEETS000"},
        {"A#B##", 7, "A0007"},       {"SPECS.PDF", 3, "SPECS.PDF"},   {"MEETS###.PDF", 12, "MEETS012.PDF"},
    };
    for (auto [pattern, number, expected] : cases)
        EXPECT_EQ(naming.getRegulationString(pattern, number), expected) << pattern << " " << number;
}

TEST_F(SurveyNaming, locationRecordsKeepTheirNamesAndOtherObjectsGetNone)
{
    rules_survey_100::NamingRule naming(rules_survey_100::Rule::getInstance());
    IPelna* doc = make(6087, ROLE_FOLDER, survey(), "DOC");
    // This object's tree name is itself the expected delivery name; the 6007 object also has a
    // name, "info", yet gets an empty one.
    IPelna* area = make(6003, ROLE_RELATE, survey(), "第1区域");
    EXPECT_EQ(naming.getImageFileName(area), "第1区域");
    EXPECT_EQ(naming.getImageFileName(make(6007, 0, survey(), "info")), "");
    EXPECT_EQ(naming.getImageFileName(make(6068, 0, survey(), "route file")), "") << "no record data";
    // The folder names are joined from SURVEY downwards with a slash.
    EXPECT_EQ(naming.getParentFolderName(make(6088, 0, doc, "doc")), "SURVEY/DOC");
    EXPECT_EQ(naming.getParentFolderPathName(area), "");
    EXPECT_TRUE(naming.setImageFileName(area, "anything"));
    EXPECT_EQ(naming.getImageFileName(make(6088, 0, doc, "no kind")), "") << "a document without a kind";
}

}  // namespace
