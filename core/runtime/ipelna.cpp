#include "core/runtime/ipelna.h"

namespace brisco {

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
