#pragma once
#include "framework/kernel/mement.h"

namespace brisco { class IPelna; }

namespace veltro {

// Left by an unrelate (and by a relate that moved a relation): relates the
// pair again (command 32772), the sender back before the acceptor's relation
// and the node under the acceptor it stood before (`following`, `followingNode`;
// none: at the usual place, or last in the acceptor's list when `relationWasLast`
// and last under the acceptor when `nodeWasLast`: the list and the nodes may
// stand in different orders, and the usual place follows the sender's node,
// which may have moved since), and renews the sender's delivery name unless its
// guideline numbers it over its followers.
class RelateFileMemento : public Mement {
public:
    RelateFileMemento(brisco::IPelna* acceptor, brisco::IPelna* sender, brisco::IPelna* following = nullptr,
                      brisco::IPelna* followingNode = nullptr, bool nodeWasLast = false, bool relationWasLast = false);
    bool action() override;

private:
    unsigned m_senderId;
    unsigned m_acceptorId;
    unsigned m_followingId;
    unsigned m_followingNodeId;
    bool m_nodeWasLast;
    bool m_relationWasLast;
};

// Left by a relate: drops the relation again (command 32773).
class UnRelateFileMement : public Mement {
public:
    UnRelateFileMement(brisco::IPelna* acceptor, brisco::IPelna* sender);
    bool action() override;

private:
    unsigned m_senderId;
    unsigned m_acceptorId;
};

}  // namespace veltro
