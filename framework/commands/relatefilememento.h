#pragma once
#include "framework/kernel/mement.h"

namespace brisco { class IPelna; }

namespace veltro {

// Left by an unrelate (and by a relate that moved a relation): relates the
// pair again (command 32772) and renews the sender's delivery name unless its
// guideline numbers it over its followers.
class RelateFileMemento : public Mement {
public:
    RelateFileMemento(brisco::IPelna* acceptor, brisco::IPelna* sender);
    bool action() override;

private:
    unsigned m_senderId;
    unsigned m_acceptorId;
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
