#pragma once
// The managers a soil-test module registers its controllers and tree menu with when it is loaded,
// for the fixtures whose projects hold the soil-test folder.

#include "core/runtime/coremain.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace boringtest {

inline void installSoilTestManagers()
{
    brisco::CoreMain::appendManager({pelnatest::PRODUCT, veltro::ControllerManager::MANAGER_ID},
                                    new veltro::ControllerManager({pelnatest::PRODUCT, veltro::ControllerManager::MANAGER_ID}));
    brisco::CoreMain::appendManager({pelnatest::PRODUCT, veltro::ResourceManager::MANAGER_ID},
                                    new veltro::ResourceManager({pelnatest::PRODUCT, veltro::ResourceManager::MANAGER_ID}));
}

inline void removeSoilTestManagers()
{
    for (unsigned id : {veltro::ControllerManager::MANAGER_ID, veltro::ResourceManager::MANAGER_ID})
        brisco::CoreMain::appendManager({pelnatest::PRODUCT, id}, nullptr);
}

}  // namespace boringtest
