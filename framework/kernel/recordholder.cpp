/*
 * Gathers nested undo records in a command that does no work, then moves them as one record to the
 * old end of the outer command's list.
 */
#include "framework/kernel/recordholder.h"

#include <new>

#include "core/runtime/coremain.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/mement.h"

namespace veltro {

RecordHolder::RecordHolder(unsigned productId) : ICommand({productId, 0, 1}) {}

Reciver* RecordHolder::createReceiver()
{
    return nullptr;
}

OldestRecords::OldestRecords()
    : m_holder(std::make_unique<RecordHolder>(brisco::CoreMain::getActiveProductID())),
      m_scope(std::make_unique<ExecutingScope>(m_holder.get()))
{
}

OldestRecords::~OldestRecords()
{
    try {
        keep();
    } catch (...) {
    }
}

bool OldestRecords::keep()
{
    if (!m_holder)
        return true;
    // The holder must stop executing before the nesting command is looked up, or it could be taken
    // for the outer one.
    m_scope.reset();
    // Emptying m_holder marks the collection as ended, so a second call, the destructor's
    // included, returns true at once.
    const std::unique_ptr<RecordHolder> holder = std::move(m_holder);
    MacroMement& collected = *holder->getMement();
    if (collected.empty())
        return true;
    ICommand* command = CommandUtils::nestingCommand();
    auto* records = new (std::nothrow) MacroMement;
    if (command && records && records->transmit(collected) && command->getMement()->appendOldest(records))
        return true;
    // Given back to the holder, whose rollback takes back what they would undo.
    if (records) {
        collected.transmit(*records);
        delete records;
    }
    rollBack(*holder);
    return false;
}

}  // namespace veltro
