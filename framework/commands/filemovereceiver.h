#pragma once
#include "framework/kernel/mement.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IPelna; }

namespace veltro {

class MacroCommand;

// Moves the object of "Target" before "ObjectID", or to the end of
// "ParentObjectID", or before the first folder that follows it, and lets the
// guideline's mover react; what a move means for names is the mover's.
class FileMoveReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor();

private:
    bool askMover(bool after);
};

using FileMoveCommand = ReceiverCommand<FileMoveReceiver, true>;

// Left by a move: moves the object back and renews the delivery names of the
// object, of its related objects and of its neighbours at the place it leaves.
class FileMoveMemento : public Mement {
public:
    FileMoveMemento(unsigned objectId, unsigned oldParentId, unsigned nextSiblingId);
    bool action() override;

protected:
    virtual bool appendRelateImageNameUpdateCommand(MacroCommand* macro, brisco::IPelna* object);

private:
    unsigned m_objectId;
    unsigned m_nextSiblingId;
    unsigned m_oldParentId;
};

}  // namespace veltro
