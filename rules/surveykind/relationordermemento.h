#pragma once
// The undo record that puts relation lists back in their order: an undone removal brings each
// relation back at the end of its list (the removed object's own, those of the objects it was
// related to and of those its follow-ups re-lettered), and the order reaches the written
// management files. The tree rows that show an owner's related objects below it come back in
// their order too.

#include <vector>

#include "framework/kernel/mement.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace surveykind {

class RelationOrderMemento : public veltro::Mement {
public:
    // Notes the objects' related objects, and the rows showing them, in their order now.
    explicit RelationOrderMemento(const std::vector<brisco::IPelna*>& owners);

    // Orders the relations noted, and the rows showing them, as they were; any relation made since
    // follows them; an object that is gone leaves nothing to order. The orders it finds are kept
    // as its reverse (CommandUtils::keepNewest); false when they cannot be.
    bool action() override;

private:
    // An owner's id with the ids of its related objects, and of those its node's children show,
    // each in its order.
    struct Noted {
        unsigned owner;
        std::vector<unsigned> related;
        std::vector<unsigned> shown;
    };
    std::vector<Noted> m_orders;
};

// Keeps the record of every object below `survey` that is related to something for the command
// executing now, under every record it holds (CommandUtils::keepOldest): the orders are put back
// last, when the undo has brought back every relation, also after the undo of what the command
// made before (an added entry's undo is its removal, whose follow-ups re-relate the entries beside
// it). False without a survey or when the record cannot be kept.
bool keepRelationOrder(brisco::TreeNode* survey);

// Puts the entries, given in their tree order, in that order in the relation list of every object
// related to two or more of them, and their nodes below that object's node likewise, as a new
// relation would stand (a moved entry's area lists its entries as the kind folder holds them, and
// so does the project file that is read again). True when a node moved.
bool followTreeOrder(const std::vector<brisco::IPelna*>& entries);

// Has the views show the tree anew, for rows moved after they were told of a command's changes.
void showTreeAnew();

}  // namespace surveykind
