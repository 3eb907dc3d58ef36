/*
 * Notes the ids of an object's relations when the record is made and sorts the live list by them
 * when the record is run. Create it while the list still has the order to be restored.
 */
#include "rules/rules_topo_100/relationordermemento.h"

#include <algorithm>
#include <new>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/icommand.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::PelnaRelate;

RelationOrderMemento::RelationOrderMemento(IPelna* owner) : m_ownerId(owner->getID())
{
    for (IPelna* related : dynamic_cast<PelnaRelate&>(owner->getRole(brisco::ROLE_RELATE)).getRelateList())
        m_order.push_back(related->getID());
}

bool RelationOrderMemento::action()
{
    // Looked up by id because the object may be gone by the time of the undo.
    IPelna* owner = surveykind::managerOf<brisco::ObjectManager>()->getIPelna(m_ownerId);
    if (!owner || !owner->hasRole(brisco::ROLE_RELATE))
        return true;
    PelnaRelate::RelateList& list = dynamic_cast<PelnaRelate&>(owner->getRole(brisco::ROLE_RELATE)).getRelateList();
    const auto rank = [this](const IPelna* object) {
        // An id that was not noted ranks behind the noted ones: with 7, 3, 9 noted, the list 3,
        // 12, 9, 7 has ranks 1, 3, 2, 0 and becomes 7, 3, 9, 12.
        return std::find(m_order.begin(), m_order.end(), object->getID()) - m_order.begin();
    };
    // Stable: relations that were not noted keep their order after the noted ones.
    list.sort([&rank](const IPelna* a, const IPelna* b) { return rank(a) < rank(b); });
    return true;
}

bool keepRelationOrder(IPelna* owner, veltro::CommandParameter* bag)
{
    veltro::ICommand* command = bag ? bag->getCommand() : nullptr;
    if (!command || !owner->hasRole(brisco::ROLE_RELATE))
        return false;
    auto* record = new (std::nothrow) RelationOrderMemento(owner);
    if (!record)
        return false;
    if (!command->getMement()->appendMement(record)) {
        // A refused record still belongs to this function.
        delete record;
        return false;
    }
    return true;
}

}  // namespace rules_topo_100
