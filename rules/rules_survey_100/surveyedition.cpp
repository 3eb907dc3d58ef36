/*
 * Holds the data of one guideline edition and finds the edition a rule works under, by asking the
 * rule itself through SurveyEditionSource.
 */
#include "rules/rules_survey_100/surveyedition.h"

#include <stdexcept>

#include "core/rules/irule.h"

namespace rules_survey_100 {

// Values are matched to the fields by position, so their order must follow the struct. Fields
// after resultFileTypes keep their defaults, which leaves twoHundredScheme false.
const SurveyEdition EDITION_100 = {
    "conf/surveyclass_def_2002_7.xml",
    "1.0",
    {6003, 6007, 6022, 6037},
    {{6010, 6014, 6017}, {6025, 6029, 6032}, {6040, 6043, 6046, 6049, 6052, 6055, 6058, 6061, 6064}},
    {6017, 6032, 6061, 6064},
    {6016, 6031, 6063},
    1089,
    true,
    false,
    6000,
    6065,
    false,
    {6008, 6010, 6014, 6017, 6023, 6025, 6029, 6032, 6038, 6040, 6043, 6046, 6049, 6052, 6055, 6058, 6061, 6064},
    true,
    {6011, 6015, 6018, 6026, 6030, 6033, 6041, 6044, 6047, 6050, 6053, 6056, 6059, 6062, 6065},
};

const SurveyEdition& editionOf(brisco::IRule* rule)
{
    // Another edition's data in its place would give wrong texts and folders without a word.
    if (const auto* source = dynamic_cast<const SurveyEditionSource*>(rule))
        return source->surveyEdition();
    // A null rule ends here too, as its cast gives null.
    throw std::logic_error("a survey rule must name its edition (SurveyEditionSource)");
}

}  // namespace rules_survey_100
