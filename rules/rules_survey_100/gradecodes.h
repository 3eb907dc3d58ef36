#pragma once
// The grade codes ("等級") that the data check accepts on a survey-info record. The code master's
// choice lists of the grade offer the same codes.

#include <set>
#include <string>

namespace rules_survey_100 {

// The accepted codes of the record type (control-point and levelling surveys); null where the
// grade is not checked.
const std::set<std::string>* acceptedGrades(unsigned infoType);

}  // namespace rules_survey_100
