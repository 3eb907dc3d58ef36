// What the rules_survey_hnb_200 edition shows through the shared edition cases.

#include "rules/rules_survey_100/tests/editioncases.h"
#include "rules/rules_survey_hnb_200/rule.h"

namespace surveytest {

const EditionExpectation& expectation()
{
    static const EditionExpectation expected{
        rules_survey_hnb_200::Rule::getInstance(), &rules_survey_hnb_200::EDITION, "2.01", {6007, 6094, 6123, 6158, 6505}, 10, 10, 9, 24, true, 6999, "地籍調査"};
    return expected;
}

}  // namespace surveytest
