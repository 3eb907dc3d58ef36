#pragma once
// The controller managers of the fuzz home's product, made once for the run: a survey module
// registers its controllers as it loads, and the managers that take them stay.

#include "core/fuzz/fuzzhome.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"

namespace surveyfuzz {

inline void installControllerManagers()
{
    static const bool installed = [] {
        const unsigned product = FuzzHome::PRODUCT;
        brisco::CoreMain::appendManager({product, veltro::ControllerManager::MANAGER_ID},
                                        new veltro::ControllerManager({product, veltro::ControllerManager::MANAGER_ID}));
        brisco::CoreMain::appendManager({product, veltro::ControllerFactory::MANAGER_ID},
                                        new veltro::ControllerFactory({product, veltro::ControllerFactory::MANAGER_ID}));
        return true;
    }();
    (void)installed;
}

}  // namespace surveyfuzz
