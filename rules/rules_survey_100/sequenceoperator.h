#pragma once
// The order in which the SURVEY management data is listed, written and checked: SURVEY.XML,
// then its location records, then the survey-info records kind by kind.

#include <list>

#include "core/rules/ipelnasequenceoperator.h"

namespace brisco {
class TreeNode;
}

namespace rules_survey_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;

protected:
    virtual brisco::TreeNode* getSurveyRoot();
    virtual bool checkIncluded(std::list<brisco::IPelna*> list, brisco::IPelna* target);
};

}  // namespace rules_survey_100
