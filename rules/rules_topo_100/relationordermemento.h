#pragma once
// The undo record that puts an object's relation list back in its order: an undone removal brings
// each relation back at the end of the list, and the order reaches the written management file.

#include <vector>

#include "framework/kernel/mement.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class CommandParameter;
}

namespace rules_topo_100 {

class RelationOrderMemento : public veltro::Mement {
public:
    // Notes the object and its related objects in their order now.
    explicit RelationOrderMemento(brisco::IPelna* owner);

    // Orders the relations noted as they were; any relation made since follows them. Always true:
    // an object that is gone leaves nothing to order.
    bool action() override;

private:
    unsigned m_ownerId = 0;
    std::vector<unsigned> m_order;
};

// Appends the record to the command that owns the bag, before the records its run leaves: the
// order is put back last, when the undo has brought back every relation. False without a command.
bool keepRelationOrder(brisco::IPelna* owner, veltro::CommandParameter* bag);

}  // namespace rules_topo_100
