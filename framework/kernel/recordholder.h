#pragma once
#include <memory>

#include "framework/kernel/icommand.h"

namespace veltro {

class ExecutingScope;

// An undoable command that runs nothing: marked executing, it takes the undo records of what runs
// nested meanwhile, for its owner to hand on or take back.
class RecordHolder : public ICommand {
public:
    explicit RecordHolder(unsigned productId);
    // It has no work of its own.
    Reciver* createReceiver() override;
};

// Collects the undo records of what runs nested while it lives into one record kept under every
// record of the command executing when it began (CommandUtils::keepOldest), so that they are undone
// after everything that command did, what it ran nested before included.
class OldestRecords {
public:
    OldestRecords();
    // Keeps what was collected and not yet kept; a road that leaves early still hands it over, so
    // that the command's rollback takes it back.
    ~OldestRecords();
    OldestRecords(const OldestRecords&) = delete;
    OldestRecords& operator=(const OldestRecords&) = delete;

    // Ends the collection and keeps the records; true when nothing was collected. False when they
    // cannot be kept: what they would undo is then taken back.
    bool keep();

private:
    std::unique_ptr<RecordHolder> m_holder;
    std::unique_ptr<ExecutingScope> m_scope;
};

}  // namespace veltro
