#include "rules/rules_survey_100/kinddataeditvalidatation.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_survey_100/surveyedition.h"

namespace rules_survey_100 {

using brisco::IPelna;

KindDataEditValidatation::KindDataEditValidatation(brisco::IRule* rule) : IDataEditValidatation(rule) {}

KindDataEditValidatation::~KindDataEditValidatation() = default;

const SurveyEdition& KindDataEditValidatation::edition()
{
    return editionOf(getIRule());
}

bool KindDataEditValidatation::action(IPelna*, const std::string&, veltro::CommandParameter*)
{
    return true;
}

bool KindDataEditValidatation::action(IPelna* object, const std::string& element, const std::string& value,
                                      veltro::CommandParameter* parameter)
{
    m_bag = parameter;
    // An undo replays the value the element held before, in the same step as the undo records of
    // what followed the edit up: following it up again would make objects no undo takes back, and
    // a refused replay would be undone by replaying the newer value, and so on without end.
    if (const bool* replay = veltro::getFirstParameter<bool>(parameter, "GeneralBool"); replay && *replay)
        return true;
    return followEdit(object, element, value);
}

}  // namespace rules_survey_100
