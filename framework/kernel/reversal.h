#pragma once
#include <memory>
#include <vector>

#include "framework/kernel/recordholder.h"

namespace veltro {

class MacroMement;

// The run of undo records in one undo step or in the rollback of one failed command. While it
// lasts, what the records change on the way is recorded with it, not with any command: the
// commands they run hand their records to it as to a command they run in, and a record that
// changes the model itself keeps its own reverse with it (CommandUtils::keepNewest).
//
// An undo is whole or none: the lists of records it runs are emptied only once every record of
// the step has been undone, and one that a record refuses part way takes back what was undone
// before, newest first, so that the project is as the step left it and the step keeps every
// record for a later try. A rollback drops what it recorded and uses its records up as it runs
// them; what its records refuse stays as it is.
class Reversal {
public:
    enum Kind { UNDO, ROLLBACK };

    Reversal(Kind kind, unsigned productId);
    // Ends the reversal: an undo that was not completed is taken back.
    ~Reversal();
    Reversal(const Reversal&) = delete;
    Reversal& operator=(const Reversal&) = delete;

    // The innermost reversal running on this thread; null when none runs.
    static Reversal* current();
    // Whether the command is the one a reversal records with: what it runs in process hands its
    // records to it.
    static bool records(const ICommand* command);

    Kind kind() const { return m_kind; }
    // The command that takes what the records change while they run (CommandUtils::nestingCommand).
    ICommand& recorder() { return *m_recorder; }
    // Notes a list whose records were all undone: it is emptied once the undo is complete.
    void usedUp(MacroMement& records);
    // The undo is complete: the lists it ran are emptied and what it recorded goes.
    void complete();

private:
    void takeBack();

    Kind m_kind;
    std::unique_ptr<RecordHolder> m_recorder;
    std::vector<MacroMement*> m_usedUp;
    Reversal* m_outer;
    bool m_ended = false;
};

// Undoes the command's records as one undo (Reversal::UNDO): true when every one was undone; false
// when one refused, with the project as it was before and the command's records all kept.
bool undoWhole(ICommand& command);

}  // namespace veltro
