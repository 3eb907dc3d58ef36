#pragma once
// Shared base of the survey file operators (and of the survey kind modules' operators): it finds
// the SURVEY folder once, writes single elements through the XML update command, and keeps the
// count elements of management records in step with the tree.

#include <set>
#include <string>
#include <vector>

#include "core/runtime/nodeiterator.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace rules_survey_100 {

struct SurveyEdition;

class SurveyFileBase {
public:
    SurveyFileBase(const SurveyFileBase&) = default;
    SurveyFileBase& operator=(const SurveyFileBase&) = default;
    virtual ~SurveyFileBase();

protected:
    SurveyFileBase();

    // The number of location records, and of survey-info records, in the SURVEY management record.
    virtual bool updateSokuryoAreaCount();
    virtual bool updateSokuryoKindCount();
    // The nodes the iterator yields whose parent is not of the given type (0 counts them all).
    virtual unsigned getIteratorCount(brisco::NodeIterator iterator, unsigned parentType);
    // The number of result kinds present, in the management record of the type's survey kind.
    virtual bool updateSeikaKindCount(unsigned type);
    virtual brisco::IPelna* getSelfControlFile(unsigned type);
    // Adds the result-kind group of the type, when it is a result kind of this edition.
    virtual void setSeikaKindPelnaID(unsigned type, std::set<unsigned>& ids);
    virtual brisco::TreeNode* getSurveyNode();
    virtual bool isEnableSeikaKindCount(brisco::TreeNode* node);
    // False for the result kinds that lie outside the subdivision folders.
    virtual bool isSubFolder(brisco::IPelna* object);

    bool xmlDataUpdate(brisco::IPelna* target, std::string element, std::string data);
    void setSurveyObjectID();

    // The edition whose rule made the operator.
    virtual const SurveyEdition& edition() = 0;
    // Whether a result kind outside the subdivision folders has an object of its related type.
    bool hasRelatedOfRelatedType(brisco::TreeNode* node);
    // Writes the count into the element of the special id; none leaves an empty count empty.
    void writeCount(brisco::IPelna* file, unsigned special, unsigned count);
    // The objects of the type below the SURVEY folder (main nodes), in tree order.
    std::vector<brisco::IPelna*> surveyObjectsOf(unsigned type);

    unsigned m_surveyId = 0;
    unsigned m_productId = 0;
};

}  // namespace rules_survey_100
