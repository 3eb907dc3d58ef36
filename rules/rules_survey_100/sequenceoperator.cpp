#include "rules/rules_survey_100/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/rules/irule.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::HierarchyManager;
using brisco::NodeIterator;
using brisco::PelnaIDFilter;
using brisco::TreeNode;

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return SURVEY_XML;
}

unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>& out)
{
    out.clear();
    auto* hierarchy = brisco::fetchManager<HierarchyManager>(getIRule()->getProductID(), HierarchyManager::MANAGER_ID);
    PelnaIDFilter fileFilter(getSpecFolderID(), true);
    NodeIterator find(hierarchy->getRoot(), true, &fileFilter);
    TreeNode* management = find.getNext();
    if (!management)
        return 0;
    out.push_back(management->getReference());
    // SURVEY.XML has no children, so each walk goes on through everything after it in tree order.
    for (unsigned type : editionOf(getIRule()).recordTypes) {
        PelnaIDFilter filter(type, true);
        NodeIterator walk(management, true, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
            out.push_back(node->getReference());
    }
    return static_cast<unsigned>(out.size());
}

TreeNode* SequenceOperator::getSurveyRoot()
{
    auto* hierarchy = brisco::fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    PelnaIDFilter filter(SURVEY_FOLDER, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

bool SequenceOperator::checkIncluded(std::list<brisco::IPelna*> list, brisco::IPelna* target)
{
    for (brisco::IPelna* object : list) {
        if (object->getID() == target->getID())
            return true;
    }
    return false;
}

KindSequenceOperator::KindSequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

KindSequenceOperator::~KindSequenceOperator() = default;

unsigned KindSequenceOperator::getSequenceList(std::list<brisco::IPelna*>& out)
{
    out.clear();
    TreeNode* start = getStartNode();
    if (!start)
        return 0;
    std::set<unsigned> ids;
    getFindedId(ids);
    return listObjects(start, ids, out);
}

unsigned KindSequenceOperator::getSpecFolderID()
{
    return sequence().managementFile;
}

TreeNode* KindSequenceOperator::getStartNode()
{
    if (!m_kindFolder)
        m_kindFolder = findKindFolder(sequence().kindFolder);
    return m_kindFolder;
}

unsigned KindSequenceOperator::listObjects(TreeNode* start, const std::set<unsigned>& ids,
                                           std::list<brisco::IPelna*>& out)
{
    return listKindObjects(start, ids, sequence().shownBelow, out);
}

TreeNode* findKindFolder(unsigned kindFolderType)
{
    auto* hierarchy = brisco::fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    PelnaIDFilter filter(kindFolderType, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

unsigned listKindObjects(TreeNode* start, const std::set<unsigned>& types, unsigned shownBelow,
                         std::list<brisco::IPelna*>& out)
{
    out.clear();
    std::set<unsigned> listed;
    brisco::PelnaIdSetFilter filter(types);
    NodeIterator walk(start, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        TreeNode* parent = node->getParentNode();
        if (!object || (parent && parent->getReference() && parent->getReference()->getType().pelnaID == shownBelow))
            continue;
        if (listed.insert(object->getID()).second)
            out.push_back(object);
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_survey_100
