// What the rules_survey_hnb_200 edition shows through the shared edition cases.

#include "rules/rules_survey_100/tests/editioncases.h"
#include "rules/rules_survey_hnb_200/rule.h"

namespace surveytest {

const EditionExpectation& expectation()
{
    static const EditionExpectation expected{
        rules_survey_hnb_200::Rule::getInstance(), &rules_survey_hnb_200::EDITION, "2.01", {6007, 6094, 6123, 6158, 6505}, 10, 10, 9, 24, true, 6999, "地籍調査", {}, {6004, 6019, 6034, 6066, 6073, 6080, 6500, 6087}, false};
    return expected;
}

}  // namespace surveytest
