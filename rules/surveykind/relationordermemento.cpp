#include "rules/surveykind/relationordermemento.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "core/runtime/hierarchymanager.h"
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

void followTreeOrder(const std::vector<IPelna*>& entries)
{
    const auto rank = [&entries](const IPelna* object) {
        return static_cast<std::size_t>(std::find(entries.begin(), entries.end(), object) - entries.begin());
    };
    std::vector<IPelna*> owners;
    for (IPelna* entry : entries) {
        if (PelnaRelate::RelateList* list = relateListOf(entry)) {
            for (IPelna* owner : *list) {
                if (std::find(owners.begin(), owners.end(), owner) == owners.end())
                    owners.push_back(owner);
            }
        }
    }
    auto* hierarchy = managerOf<brisco::HierarchyManager>();
    for (IPelna* owner : owners) {
        PelnaRelate::RelateList* list = relateListOf(owner);
        if (!list)
            continue;
        // The entries take the places the list holds them at, in tree order; other relations stay.
        std::vector<IPelna*> held;
        std::copy_if(list->begin(), list->end(), std::back_inserter(held),
                     [&](const IPelna* related) { return rank(related) < entries.size(); });
        if (held.size() < 2)
            continue;
        std::stable_sort(held.begin(), held.end(), [&](const IPelna* a, const IPelna* b) { return rank(a) < rank(b); });
        auto next = held.begin();
        for (IPelna*& related : *list) {
            if (rank(related) < entries.size())
                related = *next++;
        }
        brisco::TreeNode* main = owner->getTreeMainRef();
        if (!main || !hierarchy)
            continue;
        std::vector<brisco::TreeNode*> nodes;
        for (brisco::TreeNode* child = main->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* shown = child->getReference();
            if (shown && rank(shown) < entries.size() && shown->getTreeMainRef() != child)
                nodes.push_back(child);
        }
        if (nodes.size() < 2)
            continue;
        brisco::TreeNode* after = nodes.back()->getNextSibling();
        std::stable_sort(nodes.begin(), nodes.end(), [&](brisco::TreeNode* a, brisco::TreeNode* b) {
            return rank(a->getReference()) < rank(b->getReference());
        });
        for (brisco::TreeNode* node : nodes) {
            if (after)
                hierarchy->insertBefore(node, after);
            else
                hierarchy->appendChild(main, node);
        }
    }
}

}  // namespace surveykind
