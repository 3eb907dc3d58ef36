#pragma once
// The framework's controller managers for a fuzz target whose rule modules register controllers
// as they load (the survey modules); installed once, they stay for the run.

#include "core/runtime/coremain.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"

inline void installControllerManagers(unsigned product)
{
    static const bool installed = [product] {
        brisco::CoreMain::appendManager({product, veltro::ControllerManager::MANAGER_ID},
                                        new veltro::ControllerManager({product, veltro::ControllerManager::MANAGER_ID}));
        brisco::CoreMain::appendManager({product, veltro::ControllerFactory::MANAGER_ID},
                                        new veltro::ControllerFactory({product, veltro::ControllerFactory::MANAGER_ID}));
        return true;
    }();
    (void)installed;
}
