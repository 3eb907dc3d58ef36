#include "rules/surveykind/relationordermemento.h"

#include <algorithm>
#include <new>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandutils.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::PelnaRelate;

namespace {

PelnaRelate::RelateList* relateListOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    return &dynamic_cast<PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList();
}

}  // namespace

RelationOrderMemento::RelationOrderMemento(const std::vector<IPelna*>& owners)
{
    for (IPelna* owner : owners) {
        std::vector<unsigned> order;
        if (PelnaRelate::RelateList* list = relateListOf(owner)) {
            for (IPelna* related : *list)
                order.push_back(related->getID());
        }
        m_orders.emplace_back(owner->getID(), std::move(order));
    }
}

bool RelationOrderMemento::action()
{
    auto* objects = managerOf<brisco::ObjectManager>();
    for (const auto& noted : m_orders) {
        PelnaRelate::RelateList* list = relateListOf(objects->getIPelna(noted.first));
        const std::vector<unsigned>& order = noted.second;
        if (!list)
            continue;
        const auto rank = [&order](const IPelna* object) {
            return std::find(order.begin(), order.end(), object->getID()) - order.begin();
        };
        // Stable: relations that were not noted keep their order after the noted ones.
        list->sort([&rank](const IPelna* a, const IPelna* b) { return rank(a) < rank(b); });
    }
    return true;
}

bool keepRelationOrder(brisco::TreeNode* survey)
{
    if (!survey)
        return false;
    // A change outside an undoable command has no undo to order.
    if (!veltro::CommandUtils::nestingCommand())
        return true;
    std::vector<IPelna*> owners;
    brisco::NodeIterator walk(survey, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        PelnaRelate::RelateList* list = relateListOf(object);
        if (list && !list->empty() && object->getTreeMainRef() == node)
            owners.push_back(object);
    }
    return veltro::CommandUtils::keepOldest(new (std::nothrow) RelationOrderMemento(owners));
}

}  // namespace surveykind
