/*
 * Hands the manager type to PelnaManager; derived managers supply the registration.
 */
#include "core/masters/mastermanager.h"

namespace brisco {

MasterManager::MasterManager(MANAGER_TYPE type) : PelnaManager(type) {}

MasterManager::~MasterManager() = default;

} // namespace brisco
