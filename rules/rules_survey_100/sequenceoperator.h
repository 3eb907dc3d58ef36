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

// Base of the survey kinds' sequence operators: the kind's management data from its kind folder
// down in tree order, each object once. A kind names its management file, the types listed, the
// node the walk starts at and how it walks past the results shown again below their entries.
class KindSequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit KindSequenceOperator(brisco::IRule* rule);
    ~KindSequenceOperator() override;

    // Empties the list and fills it; 0 while the project has no kind folder.
    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    // The types listed.
    virtual void getFindedId(std::set<unsigned>& ids) = 0;

protected:
    // The kind folder's node; null while the project has none.
    virtual brisco::TreeNode* getStartNode() = 0;
    // The objects of the types from the start node into the list.
    virtual unsigned listObjects(brisco::TreeNode* start, const std::set<unsigned>& ids,
                                 std::list<brisco::IPelna*>& out) = 0;
};

// The objects of `types` below `start` into `out` in tree order, each once; a node whose parent is
// of `shownBelow` (a result shown again below its subdivision entry) is passed over. The ids
// listed are kept in a set beside the list: each node asks one look-up, not a walk of the list.
unsigned listKindObjects(brisco::TreeNode* start, const std::set<unsigned>& types, unsigned shownBelow,
                         std::list<brisco::IPelna*>& out);

}  // namespace rules_survey_100
