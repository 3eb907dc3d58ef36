// The entry points through which the core drives the design-edition library.

#include <memory>

#include "core/runtime/exportlookup.h"
#include "core/runtime/managertype.h"
#include "design/designcommandutils.h"
#include "design/designcontrollermanager.h"
#include "design/tarnelextension.h"
#include "design/wndmanager.h"
#include "platform/win/module.h"

namespace {

std::unique_ptr<brisco::PelnaManager> makeManager(brisco::MANAGER_TYPE key)
{
    switch (key.managerID) {
    case tarnel::DesignCommandUtils::MANAGER_ID: return std::make_unique<tarnel::DesignCommandUtils>(key);
    case tarnel::DesignControllerManager::MANAGER_ID: {
        auto controllers = std::make_unique<tarnel::DesignControllerManager>(key);
        if (!controllers->startAsCommandTarget())
            return nullptr;
        return controllers;
    }
    case tarnel::WndManager::MANAGER_ID: return std::make_unique<tarnel::WndManager>(key);
    default: return nullptr;
    }
}

}  // namespace

extern "C" {

brisco::IExtension* getExtension()
{
    return &tarnel::TarnelExtension::instance();
}

bool createManager(unsigned productId, unsigned managerId, brisco::ManagerMap& registry)
{
    try {
        std::unique_ptr<brisco::PelnaManager> manager = makeManager({productId, managerId});
        if (!manager)
            return false;
        // The framework's manager of the same id, made just before, gives way: the map
        // owns its managers, so the one replaced is released here.
        brisco::PelnaManager*& entry = registry[{productId, managerId}];
        delete entry;
        entry = manager.get();
        manager.release();
        return true;
    } catch (...) {
        return false;
    }
}

int runtest()
{
    auto coreRuntest = brisco::lookupExport<int (*)()>(GetModuleHandle("pelnabase.so"), "runtest");
    return coreRuntest ? coreRuntest() : 0;
}

}  // extern "C"
