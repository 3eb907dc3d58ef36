/*
 * Places a newly registered file in the tree's flat row list. The subject creates the filter and
 * passes itself along; the filter then finds the parent's row, looks for the end of its section
 * and inserts the new node there.
 */
#include "design/designtreesubject.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace tarnel {

namespace {

// Gives null for a missing key, an unknown object or an object without a main node, so callers
// need a single test.
brisco::TreeNode* mainNode(brisco::ObjectManager* objects, veltro::CommandParameter* bag, const char* key)
{
    const unsigned* id = veltro::getFirstParameter<unsigned>(bag, key);
    brisco::IPelna* object = id ? objects->getIPelna(*id) : nullptr;
    return object ? object->getTreeMainRef() : nullptr;
}

bool isPlainFolder(const veltro::TreeItemEntry& entry)
{
    brisco::IPelna* object = entry.second ? entry.second->getReference() : nullptr;
    return object && object->hasRole(brisco::ROLE_FOLDER) && !object->hasRole(brisco::ROLE_RELATE);
}

}  // namespace

DesignTreeSubject::DesignTreeSubject(unsigned productId) : TreeSubject(productId) {}

DesignTreeSubject::~DesignTreeSubject() = default;

veltro::SubjectFilter* DesignTreeSubject::createFilter()
{
    return new DesignTreeSubjectFilter(this);
}

// The downcast is unchecked: the subject must be a TreeSubject, as it is when createFilter passes
// this.
DesignTreeSubjectFilter::DesignTreeSubjectFilter(veltro::Subject* subject)
    : TreeSubjectFilter(static_cast<veltro::TreeSubject*>(subject))
{
}

DesignTreeSubjectFilter::~DesignTreeSubjectFilter() = default;

bool DesignTreeSubjectFilter::appendFiles(veltro::CommandParameter* bag)
{
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(bag->getType().productId,
                                                               brisco::ObjectManager::MANAGER_ID);
    brisco::TreeNode* parent = mainNode(objects, bag, "Target");
    if (!parent)
        return false;
    veltro::TreeItemList& items = getTreeSubject()->getItemList();
    auto place = items.begin();
    while (place != items.end() && place->second != parent)
        ++place;
    // The parent has a node but no row, so there is no section to insert into.
    if (place == items.end())
        return false;
    // Starts behind the parent, which would otherwise stop the search itself if it is a plain
    // folder. For the rows P, f1, R, r1, Q, with P as parent, R a related folder and Q a plain
    // one, the place is Q; without Q it is the end of the list.
    for (++place; place != items.end() && !isPlainFolder(*place); ++place) {
    }
    // Looked up before the insertion, so a failure leaves the list unchanged.
    brisco::TreeNode* added = mainNode(objects, bag, "ObjectID");
    if (!added)
        return false;
    // The new row goes in front of the place found, with no tree item handle yet.
    items.insert(place, {nullptr, added});
    return true;
}

}  // namespace tarnel
