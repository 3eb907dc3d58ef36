// What the rules_survey_100 edition shows through the shared edition cases.

#include "rules/rules_survey_100/tests/editioncases.h"
#include "rules/rules_survey_100/rule.h"

namespace surveytest {

const EditionExpectation& expectation()
{
    static const EditionExpectation expected{
        rules_survey_100::Rule::getInstance(), &rules_survey_100::EDITION_100, "1.0", {6007}, 9, 0, 0, 0, false, 6065, "用地測量", {6000, 6087, 6088}, {}, true};
    return expected;
}

}  // namespace surveytest
