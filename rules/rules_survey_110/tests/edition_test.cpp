// What the rules_survey_110 edition shows through the shared edition cases.

#include "rules/rules_survey_100/tests/editioncases.h"
#include "rules/rules_survey_110/rule.h"

namespace surveytest {

const EditionExpectation& expectation()
{
    static const EditionExpectation expected{
        rules_survey_110::Rule::getInstance(), &rules_survey_110::EDITION, "1.1", {6007, 6094, 6123, 6158}, 9, 0, 9, 0, false, 6196, "用地測量", {6000, 6087, 6088}, {}, false};
    return expected;
}

}  // namespace surveytest
