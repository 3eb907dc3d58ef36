#include "rules/surveykind/relationordermemento.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkids.h"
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

// The children of `main` that show an object related to its owner rather than hold it.
std::vector<brisco::TreeNode*> shownNodesOf(brisco::TreeNode* main)
{
    std::vector<brisco::TreeNode*> nodes;
    for (brisco::TreeNode* child = main ? main->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* shown = child->getReference();
        if (shown && shown->getTreeMainRef() != child)
            nodes.push_back(child);
    }
    return nodes;
}

// Puts the shown children of `main` whose object ranks below `count` in the order of their ranks,
// at the end of the places they take; the others stay where they are. True when a node moved.
template <typename Rank>
bool orderShownNodes(brisco::TreeNode* main, const Rank& rank, std::size_t count)
{
    auto* hierarchy = managerOf<brisco::HierarchyManager>();
    if (!hierarchy)
        return false;
    std::vector<brisco::TreeNode*> nodes = shownNodesOf(main);
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [&](brisco::TreeNode* node) { return rank(node->getReference()) >= count; }),
                nodes.end());
    const auto before = [&](brisco::TreeNode* a, brisco::TreeNode* b) {
        return rank(a->getReference()) < rank(b->getReference());
    };
    if (nodes.size() < 2 || std::is_sorted(nodes.begin(), nodes.end(), before))
        return false;
    brisco::TreeNode* after = nodes.back()->getNextSibling();
    std::stable_sort(nodes.begin(), nodes.end(), before);
    for (brisco::TreeNode* node : nodes) {
        if (after)
            hierarchy->insertBefore(node, after);
        else
            hierarchy->appendChild(main, node);
    }
    return true;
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
        std::vector<unsigned> shown;
        for (brisco::TreeNode* node : shownNodesOf(owner->getTreeMainRef()))
            shown.push_back(node->getReference()->getID());
        m_orders.push_back({owner->getID(), std::move(order), std::move(shown)});
    }
}

bool RelationOrderMemento::action()
{
    auto* objects = managerOf<brisco::ObjectManager>();
    std::vector<IPelna*> owners;
    for (const Noted& noted : m_orders) {
        if (IPelna* owner = objects->getIPelna(noted.owner))
            owners.push_back(owner);
    }
    // The orders as they stand now, for the undo to put back when it is refused later.
    if (!veltro::CommandUtils::keepNewest(new (std::nothrow) RelationOrderMemento(owners)))
        return false;
    bool moved = false;
    for (const Noted& noted : m_orders) {
        IPelna* owner = objects->getIPelna(noted.owner);
        PelnaRelate::RelateList* list = relateListOf(owner);
        if (!list)
            continue;
        const std::vector<unsigned>& order = noted.related;
        const auto rank = [&order](const IPelna* object) {
            return std::find(order.begin(), order.end(), object->getID()) - order.begin();
        };
        // Stable: relations that were not noted keep their order after the noted ones.
        list->sort([&rank](const IPelna* a, const IPelna* b) { return rank(a) < rank(b); });
        // The nodes an undone removal shows again below the owner stand where they stood.
        const std::vector<unsigned>& shown = noted.shown;
        const auto place = [&shown](const IPelna* object) {
            return static_cast<std::size_t>(std::find(shown.begin(), shown.end(), object->getID()) - shown.begin());
        };
        moved = orderShownNodes(owner->getTreeMainRef(), place, shown.size()) || moved;
    }
    // The views placed those rows as the relations came back, before this record ran: they show
    // the tree anew.
    if (moved)
        showTreeAnew();
    return true;
}

void showTreeAnew()
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    if (auto* changes =
            dynamic_cast<veltro::ChangeManager*>(brisco::CoreMain::getManager({product, veltro::ChangeManager::MANAGER_ID}))) {
        veltro::CommandParameter refresh({product, frameworkids::REFRESH, 0});
        changes->change(&refresh);
    }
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

bool followTreeOrder(const std::vector<IPelna*>& entries)
{
    bool moved = false;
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
        moved = orderShownNodes(owner->getTreeMainRef(), rank, entries.size()) || moved;
    }
    return moved;
}

}  // namespace surveykind
