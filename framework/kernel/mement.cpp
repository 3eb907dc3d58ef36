#include "framework/kernel/mement.h"

#include <new>

#include "core/runtime/pelnacoreexception.h"

namespace veltro {

MacroMement::~MacroMement()
{
    deleteData();
}

// A record that refuses ends the run: the records already reversed go, the refused one and
// the older ones stay, so that a later undo takes up where this one stopped.
bool MacroMement::action()
{
    while (!m_records.empty()) {
        Mement* record = m_records.front();
        bool reversed = false;
        try {
            reversed = record->action();
        } catch (const brisco::PelnaCoreException&) {
            reversed = false;
        }
        if (!reversed)
            return false;
        m_records.pop_front();
        delete record;
    }
    return true;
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
