// The order of the SURVEY management data: SURVEY.XML, its location records, the survey-info
// records kind by kind; and the kinds' order below their kind folder.

#include <list>
#include <memory>
#include <set>
#include <vector>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/sequenceoperator.h"
#include "surveyfixture.h"

using namespace brisco;

namespace {

// Runs the operator that the 1.00 rule creates over the objects a test has made, and gives the
// result as a vector that compares directly with a literal list in the expected order.
class SequenceTest : public surveytest::SurveyFixture {
protected:
    std::vector<IPelna*> listed()
    {
        IRule* rule = rules_survey_100::Rule::getInstance();
        rule->setProductID(surveytest::PRODUCT);
        std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
        // The list starts with the SURVEY folder in it, so a result without that folder proves
        // that getSequenceList replaces the contents and does not append to them. With no
        // SURVEY.XML the count is 0 and the folder is gone too.
        std::list<IPelna*> out{survey()};
        const unsigned count = sequence->getSequenceList(out);
        EXPECT_EQ(count, out.size());
        return {out.begin(), out.end()};
    }
};

TEST_F(SequenceTest, withoutSurveyXmlTheListIsEmpty)
{
    // A location record alone is not enough: without the management file nothing is listed, even
    // though the record lies in the folder.
    make(6003, ROLE_RELATE, survey());
    EXPECT_TRUE(listed().empty()) << "and what the list held is gone";
}

TEST_F(SequenceTest, surveyXmlAloneIsAListOfOne)
{
    IPelna* xml = make(6001, 0, survey(), "SURVEY.XML");
    EXPECT_EQ(listed(), std::vector<IPelna*>{xml});
}

// The tree is built out of order on purpose. CHIKEI stands before KITEN, yet kitenInfo is expected
// before chikeiInfo, so the kinds follow the edition's order and not the tree's. The two areas
// stand apart with folders between them, yet come together right after SURVEY.XML.
TEST_F(SequenceTest, locationRecordsComeFirstInTreeOrderThenTheKindsOfThisEdition)
{
    IPelna* before = make(6003, ROLE_RELATE, survey(), "before SURVEY.XML");
    IPelna* xml = make(6001, 0, survey(), "SURVEY.XML");
    IPelna* chikei = make(6034, ROLE_FOLDER, survey(), "CHIKEI");
    IPelna* chikeiInfo = make(6037, ROLE_RELATE, chikei);
    IPelna* kiten = make(6004, ROLE_FOLDER, survey(), "KITEN");
    IPelna* kitenInfo = make(6007, ROLE_RELATE, kiten);
    IPelna* firstArea = make(6003, ROLE_RELATE, survey(), "area 1");
    IPelna* route = make(6066, ROLE_FOLDER, survey(), "ROSEN");
    make(6094, ROLE_RELATE, route);
    IPelna* tiseki = make(6500, ROLE_FOLDER, survey(), "TISEKI");
    make(6505, ROLE_RELATE, tiseki);
    IPelna* secondArea = make(6003, ROLE_RELATE, survey(), "area 2");

    EXPECT_EQ(listed(), (std::vector<IPelna*>{xml, firstArea, secondArea, kitenInfo, chikeiInfo}))
        << "1.00 lists no route or cadastral records, and nothing before SURVEY.XML";
    (void)before;
}

// A kind as the kind modules name one: its kind folder, management file and subdivision entry,
// and the types its list holds.
constexpr unsigned PROBE_KIND = 6034;
constexpr unsigned PROBE_XML = 6035;
constexpr unsigned PROBE_ENTRY = 6037;
constexpr unsigned PROBE_RESULT = 6039;
constexpr unsigned PROBE_FILE = 6040;

// The smallest kind operator: it supplies only the listed types and the three IDs of its kind, and
// leaves the walk to the base class under test.
class ProbeSequence : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    // PROBE_ENTRY is left out here, so an entry is not listed itself; it reaches the operator
    // through sequence() instead.
    void getFindedId(std::set<unsigned>& ids) override { ids = {PROBE_XML, PROBE_RESULT, PROBE_FILE}; }

protected:
    rules_survey_100::KindSequence sequence() override { return {PROBE_KIND, PROBE_XML, PROBE_ENTRY}; }
};

class KindSequenceTest : public surveytest::SurveyFixture {
protected:
    std::vector<IPelna*> listed()
    {
        std::list<IPelna*> out{survey()};
        const unsigned count = sequence.getSequenceList(out);
        EXPECT_EQ(count, out.size());
        return {out.begin(), out.end()};
    }

    ProbeSequence sequence{rules_survey_100::Rule::getInstance()};
};

TEST_F(KindSequenceTest, withoutTheKindFolderTheListIsEmptied)
{
    // The file has the right type but the wrong parent. The kind folder is looked for first, so
    // the file is not picked up from SURVEY directly.
    make(PROBE_XML, 0, survey(), "CHIKEI.XML outside its folder");
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(sequence.getSpecFolderID(), PROBE_XML);
}

// Of the objects below the kind folder, xml is listed, entry is not a listed type, and the result
// below it is passed over. WORK is not listed either but is walked through, which yields result
// and then file. As file lies below a listed object, it also shows that nesting does not list an
// object twice.
TEST_F(KindSequenceTest, theKindsObjectsComeInTreeOrderEachOncePastThoseShownBelowAnEntry)
{
    IPelna* kind = make(PROBE_KIND, ROLE_FOLDER, survey(), "CHIKEI");
    IPelna* xml = make(PROBE_XML, 0, kind, "CHIKEI.XML");
    IPelna* entry = make(PROBE_ENTRY, ROLE_RELATE, kind, "TS_A");
    make(PROBE_RESULT, ROLE_RELATE, entry, "shown below its entry");
    IPelna* work = make(6038, ROLE_FOLDER, kind, "WORK");
    IPelna* result = make(PROBE_RESULT, ROLE_RELATE, work, "result");
    IPelna* file = make(PROBE_FILE, 0, result, "file");
    make(6041, 0, work, "of no listed type");

    EXPECT_EQ(listed(), (std::vector<IPelna*>{xml, result, file}));
}

}  // namespace
