/*
 * Fills the display texts of a registered object: the name comes from the object itself, the rest
 * from a file info made by the active factory and freed on return.
 */
#include "framework/kernel/fileinfo.h"

#include <ctime>
#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnainfo.h"
#include "core/runtime/pelnainfofactory.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"

namespace veltro {

namespace {
constexpr unsigned REAL_FILE = 0x1;
constexpr unsigned SIZE_FORMAT = 61302;
}  // namespace

bool FileInfo::makeFileInfo(brisco::IPelna* object)
{
    fileName = object->getName();
    // Without this role, or without a file info below, only the name is set and the result is
    // still true.
    if (!object->hasRole(REAL_FILE))
        return true;
    auto* factory = brisco::fetchActiveManager<brisco::PelnaInfoFactory>(brisco::PelnaInfoFactory::MANAGER_ID);
    std::unique_ptr<brisco::FileInfo> info(factory->createFileInfo(object));
    if (!info)
        return true;
    path = info->getPath();
    const std::time_t updated = info->getUpdateTime();
    std::tm local{};
    if (localtime_r(&updated, &local)) {
        // tm_mon counts from 0, so 2 prints as 03; the hour is not padded.
        updateTime = formatString("%u/%2.2u/%2.2u %u:%2.2u", static_cast<unsigned>(local.tm_year + 1900),
                                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                                  static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min));
    }
    try {
        const std::int64_t bytes = info->getFileSize();
        // A started kilobyte counts as whole: 2048 bytes give 2, 2049 give 3.
        const std::int64_t kilobytes = bytes / 1024 + (bytes % 1024 ? 1 : 0);
        size = formatString(loadFrameworkString(SIZE_FORMAT).c_str(), static_cast<int>(kilobytes));
    } catch (...) {
        // An unreadable size leaves the other texts intact.
        size.clear();
    }
    return true;
}

}  // namespace veltro
