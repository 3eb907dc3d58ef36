#pragma once
// The rule of a survey kind module: the skeleton's factory over the operators it lists, the survey
// edition of the base module it links and the kind's folder model. It registers nothing of its own:
// the survey base module of its edition registers the class master and the controllers.

#include "rules/rules_survey_100/surveyedition.h"
#include "rules/skeleton/modulerule.h"
#include "rules/surveykind/kindmodel.h"

namespace surveykind {

template <class Ops>
class KindRule : public rules_skeleton::ModuleRule<Ops>, public rules_survey_100::SurveyEditionSource,
                 public KindModelSource {
protected:
    KindRule() = default;
};

}  // namespace surveykind
