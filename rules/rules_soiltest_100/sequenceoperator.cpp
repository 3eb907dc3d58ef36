/*
 * Finds the first soil-test folder in the active product's tree and collects objects from it in a
 * single walk. getSequenceList applies the type range, the result-list exclusion, the record test
 * and the duplicate test in that order, the first and last through virtual methods that a subclass
 * can change.
 */
#include "rules/rules_soiltest_100/sequenceoperator.h"

#include <algorithm>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return SOILTEST_FOLDER;
}

bool SequenceOperator::search(const std::list<IPelna*>& list, unsigned id)
{
    return std::any_of(list.begin(), list.end(), [id](IPelna* object) { return object->getID() == id; });
}

bool SequenceOperator::isSequenceType(unsigned type)
{
    // The range 5012 to 5021 also admits 5016, the result list, which getSequenceList therefore
    // leaves out by itself.
    return type >= SOILTEST_FOLDER && type <= ORG_FILE;
}

unsigned SequenceOperator::getSequenceList(std::list<IPelna*>& out)
{
    // Cleared before the folder is looked up, so without a folder the caller gets 0 and an empty
    // list.
    out.clear();
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folders(SOILTEST_FOLDER, false);
    brisco::NodeIterator find(hierarchy->getRoot(), true, &folders);
    brisco::TreeNode* folder = find.getNext();
    if (!folder)
        return 0;
    brisco::NodeIterator walk(folder, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        const unsigned type = object->getType().pelnaID;
        if (!isSequenceType(type) || type == STLIST_FILE || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        // An object met again through another node keeps its first position.
        if (!search(out, object->getID()))
            out.push_back(object);
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_soiltest_100
