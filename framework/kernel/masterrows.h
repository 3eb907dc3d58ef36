#pragma once
// The active product's common masters, opened for reading row by row.

#include <memory>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/helpers.h"

namespace veltro {

// The master's operator, read; null when the product has no such master or it does not read.
template <typename Operator>
std::unique_ptr<Operator> openMaster(unsigned type)
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), type});
    if (!master)
        return nullptr;
    auto reader = std::make_unique<Operator>(master, false);
    if (!reader->initData())
        return nullptr;
    return reader;
}

// A row's value as text, and as a number (0 where it is none).
std::string field(const brisco::MasterData& entry, const char* name);
unsigned number(const brisco::MasterData& entry, const char* name);

}  // namespace veltro
