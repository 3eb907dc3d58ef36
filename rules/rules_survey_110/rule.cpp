/*
 * Describes the 1.10 edition as one constant table, which the rule hands out through
 * surveyEdition(). The result file types start from those of 1.00, and the 2.00 edition in turn
 * starts from a copy of this table, so a change here reaches that edition as well.
 */
#include "rules/rules_survey_110/rule.h"

#include <set>

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_survey_110::Rule)

namespace rules_survey_110 {

namespace {

// The 1.00 result files and those of the route, river and land kinds.
std::set<unsigned> resultFiles()
{
    // A copy, so the 1.00 edition's own set stays as it is.
    std::set<unsigned> types = rules_survey_100::EDITION_100.resultFileTypes;
    types.insert({6097, 6100, 6103, 6106, 6109, 6112, 6115, 6118, 6120, 6126, 6129, 6132, 6135, 6138, 6141, 6144, 6147,
                  6150, 6153, 6155, 6161, 6164, 6167, 6170, 6173, 6176, 6179, 6182, 6185, 6188, 6190, 6193, 6196});
    return types;
}

}  // namespace

// The values are matched to the members by position, so neighbouring flags that change places
// would still compile. The order of the result kind groups counts too: 2.00 adds a kind to the
// third by its index.
const rules_survey_100::SurveyEdition EDITION = {
    "conf/surveyclass_def_2003_3.xml",
    "1.1",
    {6003, 6007, 6022, 6037, 6094, 6123, 6158},
    {{6010, 6014, 6017},
     {6025, 6029, 6032},
     {6040, 6043, 6046, 6049, 6052, 6055, 6058, 6061, 6064},
     {6096, 6099, 6102, 6105, 6108, 6111, 6114, 6117, 6119},
     {6125, 6128, 6131, 6134, 6137, 6140, 6143, 6146, 6149, 6152, 6154},
     {6160, 6163, 6166, 6169, 6172, 6175, 6178, 6181, 6184, 6187, 6189, 6192, 6195}},
    {6017, 6032, 6061, 6064, 6119, 6154, 6189},
    {6016, 6031, 6063, 6071, 6078, 6085},
    rules_survey_100::DOCUMENT_KIND,
    false,
    true,
    6000,
    6196,
    true,
    {},
    true,
    resultFiles(),
};

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return EDITION;
}

}  // namespace rules_survey_110
