#include "design/designcontrollermanager.h"

namespace tarnel {

DesignControllerManager::DesignControllerManager(brisco::MANAGER_TYPE type) : veltro::ControllerManager(type) {}

DesignControllerManager::~DesignControllerManager() = default;

}  // namespace tarnel
