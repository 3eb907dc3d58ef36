/*
 * Runs the survey operator helpers under an edition the test picks. The edition() override answers
 * the one passed in, whichever edition the rule itself has. The operator's actions are stubs that
 * report success, since only the helpers are tested.
 */
#pragma once
// The survey file-operator base under a chosen edition, with its protected helpers in reach.

#include <set>

#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveyfileremover.h"

namespace surveytest {

class EditionProbe : public rules_survey_100::SurveyFileRemover {
public:
    // Keeps the address only, so the edition has to outlive the probe.
    EditionProbe(brisco::IRule* rule, const rules_survey_100::SurveyEdition& edition)
        : SurveyFileRemover(rule), m_edition(&edition)
    {
    }

    bool action(brisco::IPelna*, veltro::CommandParameter*) override { return true; }
    bool afterAction(brisco::IPelna*, unsigned, veltro::CommandParameter*) override { return true; }
    bool ActionEx(std::list<brisco::IPelna*>&, unsigned, veltro::CommandParameter*) override { return true; }

    // Starts from an empty set, so a type without a group gives an empty result.
    std::set<unsigned> groupOf(unsigned type)
    {
        std::set<unsigned> ids;
        setSeikaKindPelnaID(type, ids);
        return ids;
    }

    using SurveyFileBase::getIteratorCount;
    using SurveyFileBase::getSurveyNode;
    using SurveyFileBase::isSubFolder;
    using SurveyFileBase::updateSokuryoAreaCount;

protected:
    const rules_survey_100::SurveyEdition& edition() override { return *m_edition; }

private:
    const rules_survey_100::SurveyEdition* m_edition;
};

}  // namespace surveytest
