// What the rules_survey_200 edition shows through the shared edition cases.

#include "rules/rules_survey_100/tests/editioncases.h"
#include "rules/rules_survey_200/rule.h"

namespace surveytest {

const EditionExpectation& expectation()
{
    static const EditionExpectation expected{
        rules_survey_200::Rule::getInstance(), &rules_survey_200::EDITION, "2.0", {6007, 6094, 6123, 6158}, 10, 10, 9, 0, false, 6999, "用地測量", {}, {6004, 6019, 6034, 6066, 6073, 6080, 6087}, false};
    return expected;
}

}  // namespace surveytest
