/*
 * Answers the renumbering id with a new RenumberDrawController for the given product and passes
 * every other id to the base class unchanged.
 */
#include "design/designcontrollermanager.h"

#include "design/renumberdrawcontroller.h"

namespace tarnel {

DesignControllerManager::DesignControllerManager(brisco::MANAGER_TYPE type) : veltro::ControllerManager(type) {}

DesignControllerManager::~DesignControllerManager() = default;

veltro::Controller* DesignControllerManager::createController(unsigned id, unsigned productId)
{
    constexpr unsigned RENUMBER = 32819;
    if (id == RENUMBER)
        return new RenumberDrawController(productId);
    return veltro::ControllerManager::createController(id, productId);
}

}  // namespace tarnel
