#include "framework/kernel/mement.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/reversal.h"

namespace veltro {

MacroMement::~MacroMement()
{
    deleteData();
}

// The records run newest first inside the reversal running on the thread, which takes what
// they change meanwhile. A record that refuses ends the run. In an undo the list is emptied only
// once the whole undo is complete, and one refused keeps every record for the next try; in a
// rollback the records are used up as they run and the refused one and the older ones stay. A
// record's undo may move records between lists, so the run goes over the records held when it
// began and the list is only touched afterwards.
bool MacroMement::action()
{
    Reversal* reversal = Reversal::current();
    if (!reversal) {
        Reversal own(Reversal::UNDO, brisco::CoreMain::getActiveProductID());
        if (!action())
            return false;
        own.complete();
        return true;
    }
    const std::vector<Mement*> held(m_records.begin(), m_records.end());
    std::size_t reversed = 0;
    {
        ExecutingScope scope(&reversal->recorder());
        for (Mement* record : held) {
            bool done = false;
            try {
                done = record->action();
            } catch (const brisco::PelnaCoreException&) {
                done = false;
            }
            if (!done)
                break;
            ++reversed;
        }
    }
    if (reversal->kind() == Reversal::UNDO) {
        if (reversed != held.size())
            return false;
        reversal->usedUp(*this);
        return true;
    }
    if (reversed == held.size())
        return deleteData();
    for (std::size_t i = 0; i < reversed; ++i) {
        const auto at = std::find(m_records.begin(), m_records.end(), held[i]);
        if (at != m_records.end()) {
            m_records.erase(at);
            delete held[i];
        }
    }
    return false;
}

bool MacroMement::appendMement(Mement* record)
{
    try {
        m_records.push_front(record);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool MacroMement::appendOldest(Mement* record)
{
    try {
        m_records.push_back(record);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool MacroMement::transmit(MacroMement& other)
{
    try {
        m_records.splice(m_records.begin(), other.m_records);
    } catch (...) {
        return false;
    }
    return true;
}

Mement* MacroMement::pop()
{
    if (m_records.empty())
        return nullptr;
    Mement* record = m_records.front();
    m_records.pop_front();
    return record;
}

bool MacroMement::deleteData()
{
    try {
        while (!m_records.empty()) {
            Mement* record = m_records.front();
            m_records.pop_front();
            delete record;
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace veltro
