// The exports of the core library.

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/templatemastermanager.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/autoinfofactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/filterfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfofactory.h"
#include "interfaces/xmlshim/xmlshimtest.h"
#include "platform/win/types.h"

namespace {

// Managers 1 to 9; any other id answers false.
std::unique_ptr<brisco::PelnaManager> makeCoreManager(brisco::MANAGER_TYPE key)
{
    using namespace brisco;
    switch (key.managerID) {
    case HierarchyManager::MANAGER_ID: return std::make_unique<HierarchyManager>(key);
    case ObjectManager::MANAGER_ID: return std::make_unique<ObjectManager>(key);
    case CommonMasterManager::MANAGER_ID: return std::make_unique<CommonMasterManager>(key);
    case SchemaMasterManager::MANAGER_ID: return std::make_unique<SchemaMasterManager>(key);
    case TemplateMasterManager::MANAGER_ID: return std::make_unique<TemplateMasterManager>(key);
    case 6: return std::make_unique<FilterFactory>(key);
    case PelnaInfoFactory::MANAGER_ID: return std::make_unique<PelnaInfoFactory>(key);
    case RulesFactory::MANAGER_ID: return std::make_unique<RulesFactory>(key);
    case AutoInfoFactory::MANAGER_ID: return std::make_unique<AutoInfoFactory>(key);
    default: return nullptr;
    }
}

} // namespace

extern "C" {

void Initialize(unsigned productId)
{
    brisco::CoreMain::initialize(productId);
}

HWND GetCommandTarget(unsigned productId)
{
    return brisco::CoreMain::getCommandTarget(productId);
}

int runtest()
{
    return ordinal_1();
}

bool createManager(unsigned productId, unsigned managerId, brisco::ManagerMap& registry)
{
    std::unique_ptr<brisco::PelnaManager> manager;
    try {
        manager = makeCoreManager({productId, managerId});
        if (!manager)
            return false;
        // An entry already there is replaced, not deleted: its owner is elsewhere.
        registry[{productId, managerId}] = manager.get();
        manager.release();
        return true;
    } catch (...) {
        return false;
    }
}

} // extern "C"
