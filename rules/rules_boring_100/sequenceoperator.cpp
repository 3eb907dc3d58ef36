/*
 * Fills a list with the BORING objects in the order the tree holds them. getSequenceList first
 * makes sure that the type master and its relation data load, then takes the wanted types from
 * makePelnaIDList and the start from getFindFirstNode, and walks on from there through a filter on
 * those types. Nothing is sorted afterwards. Both steps are virtual, so a subclass can change the
 * types or the start without touching the walk.
 */
#include "rules/rules_boring_100/sequenceoperator.h"

#include <algorithm>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;
using brisco::TreeNode;

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return BORING_FOLDER;
}

void SequenceOperator::makePelnaIDList(std::set<unsigned>& ids)
{
    ids = {BORING_XML, BED_FILE, LOG_FILE, DRA_FILE};
}

// Takes the first node the filter lets through and returns the main node of its object, which need
// not be the node the walk met.
TreeNode* SequenceOperator::getFindFirstNode()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(BORING_FOLDER, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    TreeNode* node = walk.getNext();
    return node ? node->getReference()->getTreeMainRef() : nullptr;
}

bool SequenceOperator::search(const std::list<IPelna*>& list, unsigned id)
{
    return std::any_of(list.begin(), list.end(), [id](IPelna* object) { return object->getID() == id; });
}

// A return of 0 goes with an empty list: the list is cleared before the first check, and the early
// returns come before anything is added.
unsigned SequenceOperator::getSequenceList(std::list<IPelna*>& out)
{
    out.clear();
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE});
    if (!master)
        return 0;
    brisco::RelateMasterOperator relates(master);
    if (!relates.initData())
        return 0;
    std::set<unsigned> ids;
    makePelnaIDList(ids);
    TreeNode* start = getFindFirstNode();
    if (!start || ids.empty())
        return 0;
    brisco::PelnaIdSetFilter filter(ids);
    brisco::NodeIterator walk(start, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        const unsigned type = object->getType().pelnaID;
        // A related log is listed under the boring whose reference node shows it, once.
        const bool relatedLog = (type == LOG_FILE || type == DRA_FILE) && object->hasRole(brisco::ROLE_RELATE)
                                && dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0;
        // With log 7 shown under borings 3 and 5 the list becomes 3, 7, 5: the second meeting is
        // dropped. Objects that are not related logs or drawings are added without this test.
        if (relatedLog && search(out, object->getID()))
            continue;
        out.push_back(object);
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_boring_100
