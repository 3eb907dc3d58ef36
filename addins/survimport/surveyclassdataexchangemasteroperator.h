#pragma once
// The survey class master of the exchange definition (common master 110, loaded for the length
// of one import): the classification of the survey guideline the results are filed under.

#include "rules/rules_survey_100/surveyclassmasteroperator.h"

namespace survimport {

class SurveyClassDataExchangeMasterOperator : public rules_survey_100::SurveyClassMasterOperator {
public:
    static constexpr unsigned MASTER_ID = 110;

    SurveyClassDataExchangeMasterOperator(brisco::IMaster* master, bool lock)
        : SurveyClassMasterOperator(master, MASTER_ID, lock)
    {
    }
};

}  // namespace survimport
