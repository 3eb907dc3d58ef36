#pragma once
// The rule of a topographic module: the skeleton's factory, the survey edition its base classes
// follow, and the kind's version with the module's global flag. It registers nothing with the
// framework: the survey module of the project does that for the whole SURVEY folder.

#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/skeleton/modulerule.h"

namespace rules_topo_100 {

template <class Ops>
class TopoRule : public rules_skeleton::ModuleRule<Ops>,
                 public rules_survey_100::SurveyEditionSource,
                 public TopoVersionSource {
protected:
    TopoRule() = default;
};

}  // namespace rules_topo_100
