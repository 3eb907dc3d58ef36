#pragma once
// The framework's managers for a fuzz target whose rule modules register with them as they load:
// the controller managers (the survey modules' controllers), and for the soil-test modules also
// the command utilities (their folder commands) and the resource manager (their tree menu).
// Installed once, they stay for the run.

#include "core/runtime/coremain.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"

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

inline void installSoilTestManagers(unsigned product)
{
    installControllerManagers(product);
    static const bool installed = [product] {
        brisco::CoreMain::appendManager({product, veltro::CommandUtils::MANAGER_ID},
                                        new veltro::CommandUtils({product, veltro::CommandUtils::MANAGER_ID}));
        brisco::CoreMain::appendManager({product, veltro::ResourceManager::MANAGER_ID},
                                        new veltro::ResourceManager({product, veltro::ResourceManager::MANAGER_ID}));
        return true;
    }();
    (void)installed;
}
