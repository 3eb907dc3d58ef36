/*
 * Keeps the type that a manager was constructed with, unchanged for its lifetime.
 */
#include "core/runtime/pelnamanager.h"

namespace brisco {

PelnaManager::PelnaManager(MANAGER_TYPE type) : m_type(type) {}

PelnaManager::~PelnaManager() = default;

MANAGER_TYPE PelnaManager::getType() const
{
    return m_type;
}

} // namespace brisco
