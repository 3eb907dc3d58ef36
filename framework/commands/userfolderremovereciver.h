#pragma once
#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/mementoex.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IPelna; }

namespace veltro {

// Takes a user folder (or a file) out of the tree, leaving the record that
// brings it back; the object is kept aside for that undo.
class UserFolderRemoveReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool appendFileRegistMemento(brisco::IPelna* object);
    virtual bool appendFolderRegistMemento(brisco::IPelna* object);
    virtual bool createMement(brisco::IPelna* object);

    // The object of "Target"; null when there is none.
    brisco::IPelna* removalTarget();
    // Records the undo record, takes the object's node out of the tree, tells
    // the views and keeps the object aside; false when any step fails.
    bool takeOut(brisco::IPelna* target);
};

// Frees the objects it removed when it is destroyed while its removal stands
// (on the undo side of the stack); undone, it frees nothing.
class UserFolderRemoveCommand : public ICommand {
public:
    explicit UserFolderRemoveCommand(COMMAND_TYPE type) : ICommand(type) {}
    ~UserFolderRemoveCommand() override;
    Reciver* createReceiver() override;
};

// Left by the removal of a user folder: makes it again under its old id and
// name before its old next sibling (command 24683).
class UserFolderRegistMement : public MementoEx {
public:
    explicit UserFolderRegistMement(brisco::IPelna* folder);
    bool action() override;
    virtual void initSetting(brisco::IPelna* folder);

private:
    unsigned m_parentId = 0;
    unsigned m_objectId = 0;
    unsigned m_nextId = 0;
    std::string m_name;
};

}  // namespace veltro
