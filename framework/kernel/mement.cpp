#include "framework/kernel/mement.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/runtime/pelnacoreexception.h"

namespace veltro {

MacroMement::~MacroMement()
{
    deleteData();
}

// A record that refuses ends the run: the records already reversed go, the refused one and
// the older ones stay, so that a later undo takes up where this one stopped. A record's undo may
// move records between lists (an inverse command's own), so the run goes over the records held
// when it began and the list is only touched afterwards.
bool MacroMement::action()
{
    const std::vector<Mement*> held(m_records.begin(), m_records.end());
    std::size_t reversed = 0;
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
