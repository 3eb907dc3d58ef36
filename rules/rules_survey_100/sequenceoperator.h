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

// Where a kind's sequence walks: its kind folder and management file, and the type of the
// subdivision entry below which its results stand again.
struct KindSequence {
    unsigned kindFolder = 0;
    unsigned managementFile = 0;
    unsigned shownBelow = 0;
};

// Base of the survey kinds' sequence operators: the kind's management data from its kind folder
// down in tree order, each object once, none of those shown again below a subdivision entry.
class KindSequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit KindSequenceOperator(brisco::IRule* rule);
    ~KindSequenceOperator() override;

    // Empties the list and fills it; 0 while the project has no kind folder.
    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    // The kind's management file.
    unsigned getSpecFolderID() override;
    // The types listed.
    virtual void getFindedId(std::set<unsigned>& ids) = 0;

protected:
    virtual KindSequence sequence() = 0;
    // The kind folder's main node below the active project's root, found once; null while the
    // project has none.
    virtual brisco::TreeNode* getStartNode();
    // The objects of the types from the start node into the list.
    virtual unsigned listObjects(brisco::TreeNode* start, const std::set<unsigned>& ids,
                                 std::list<brisco::IPelna*>& out);

private:
    brisco::TreeNode* m_kindFolder = nullptr;
};

// The objects of `types` below `start` into `out` in tree order, each once; a node whose parent is
// of `shownBelow` (a result shown again below its subdivision entry) is passed over. The ids
// listed are kept in a set beside the list: each node asks one look-up, not a walk of the list.
unsigned listKindObjects(brisco::TreeNode* start, const std::set<unsigned>& types, unsigned shownBelow,
                         std::list<brisco::IPelna*>& out);

// The node of the first kind folder of the type below the active project's root; null when there
// is none. Raises PelnaCoreException without hierarchy manager.
brisco::TreeNode* findKindFolder(unsigned kindFolderType);

}  // namespace rules_survey_100
