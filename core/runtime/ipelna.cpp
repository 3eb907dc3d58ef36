#include "core/runtime/ipelna.h"

#include "core/runtime/slabplaces.h"

namespace brisco {

// Room for a role of every class and a core's role list; a larger one comes from the heap.
constexpr std::size_t kRolePlace = 512;

void* IPelna::operator new(std::size_t size)
{
    return placesOf<IPelna, kRolePlace>().take(size);
}

void IPelna::operator delete(void* object, std::size_t size) noexcept
{
    placesOf<IPelna, kRolePlace>().give(object, size);
}

IPelna::IPelna(PELNA_TYPE type) : m_type(type) {}

IPelna::~IPelna() = default;

std::string& IPelna::getName()
{
    return m_name;
}

void IPelna::setLock(bool lock)
{
    m_lock = lock;
}

bool IPelna::isLock() const
{
    return m_lock;
}

void IPelna::setID(unsigned id)
{
    m_id = id;
}

unsigned IPelna::getID() const
{
    return m_id;
}

PELNA_TYPE IPelna::getType() const
{
    return m_type;
}

void IPelna::setName(const std::string& name)
{
    m_name = name;
}

void IPelna::setType(PELNA_TYPE type)
{
    m_type = type;
}

} // namespace brisco
