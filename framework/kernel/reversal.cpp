#include "framework/kernel/reversal.h"

#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/recordholder.h"

namespace veltro {

namespace {

// The reversals running on this thread, innermost last.
Reversal*& innermostReversal()
{
    thread_local Reversal* innermost = nullptr;
    return innermost;
}

}  // namespace

Reversal::Reversal(Kind kind, unsigned productId)
    : m_kind(kind), m_recorder(std::make_unique<RecordHolder>(productId)), m_outer(innermostReversal())
{
    innermostReversal() = this;
}

Reversal::~Reversal()
{
    innermostReversal() = m_outer;
    if (m_ended || m_kind != UNDO)
        return;
    try {
        takeBack();
    } catch (...) {
    }
}

Reversal* Reversal::current()
{
    return innermostReversal();
}

bool Reversal::records(const ICommand* command)
{
    const Reversal* reversal = innermostReversal();
    return reversal && command && reversal->m_recorder.get() == command;
}

void Reversal::usedUp(MacroMement& records)
{
    m_usedUp.push_back(&records);
}

// What was recorded goes first: it may name what the lists hold. The lists in the order their
// runs ended, so that a list held as a record of another is emptied before that one deletes it.
void Reversal::complete()
{
    m_ended = true;
    m_recorder.reset();
    for (MacroMement* records : m_usedUp)
        records->deleteData();
    m_usedUp.clear();
}

// Taken back as a failed command is: what the undo changed, newest first, its own changes dropped.
void Reversal::takeBack()
{
    m_ended = true;
    m_usedUp.clear();
    if (!m_recorder->getMement()->empty())
        rollBack(*m_recorder);
}

bool undoWhole(ICommand& command)
{
    Reversal reversal(Reversal::UNDO, command.getType().productId);
    bool done = false;
    try {
        done = command.unexecute();
    } catch (...) {
        done = false;
    }
    if (done)
        reversal.complete();
    return done;
}

}  // namespace veltro
