#pragma once
// What the survey kinds' edit follow-ups share: they follow the survey base's edition, an edit
// without a value follows nothing up, and a replayed edit (undo and redo, "GeneralBool") is taken
// as it is, since the undo records of what the first run did come back in the same step; a kind
// follows up the other edits with the edit's parameter at hand (`m_bag`).

#include <string>

#include "core/rules/idataeditvalidatation.h"
#include "rules/rules_survey_100/surveyfilebase.h"

namespace rules_survey_100 {

class KindDataEditValidatation : public brisco::IDataEditValidatation, public SurveyFileBase {
public:
    ~KindDataEditValidatation() override;

    bool action(brisco::IPelna* object, const std::string& element, veltro::CommandParameter* parameter) override;
    bool action(brisco::IPelna* object, const std::string& element, const std::string& value,
                veltro::CommandParameter* parameter) override;

protected:
    explicit KindDataEditValidatation(brisco::IRule* rule);

    const SurveyEdition& edition() override;
    // The kind's follow-up of an edit that is no replay.
    virtual bool followEdit(brisco::IPelna* object, const std::string& element, const std::string& value) = 0;

    // The parameter of the edit being followed up.
    veltro::CommandParameter* m_bag = nullptr;
};

}  // namespace rules_survey_100
