#pragma once
// The order in which the SURVEY management data is listed, written and checked: SURVEY.XML,
// then its location records, then the survey-info records kind by kind.

#include <list>
#include <set>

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

// The objects of `types` below `start` into `out` in tree order, each once; a node whose parent is
// of `shownBelow` (a result shown again below its subdivision entry) is passed over. The ids
// listed are kept in a set beside the list: each node asks one look-up, not a walk of the list.
unsigned listKindObjects(brisco::TreeNode* start, const std::set<unsigned>& types, unsigned shownBelow,
                         std::list<brisco::IPelna*>& out);

}  // namespace rules_survey_100
