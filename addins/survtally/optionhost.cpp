/*
 * Finds the option libraries on the first call of options() and keeps them loaded until the host
 * ends. The option pointers come from those libraries, so they must not be used after the host is
 * destroyed.
 */
#include "addins/survtally/optionhost.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/runtime/exportlookup.h"
#include "addins/survtally/ioption.h"
#include "platform/win/error.h"
#include "platform/win/module.h"

namespace survtally {

namespace fs = std::filesystem;

OptionHost::OptionHost(std::string folder) : m_folder(std::move(folder)) {}

OptionHost::~OptionHost()
{
    for (HMODULE module : m_modules)
        FreeLibrary(module);
}

const std::vector<IOption*>& OptionHost::options()
{
    if (!m_scanned)
        scan();
    return m_options;
}

void OptionHost::scan()
{
    // Set before the work, so a missing or empty folder is not searched again on the next call.
    m_scanned = true;
    std::error_code error;
    std::vector<fs::path> libraries;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".so")
            libraries.push_back(entry.path());
    }
    // Directory order is unspecified; sorting by path keeps the options in the same order on each
    // run.
    std::sort(libraries.begin(), libraries.end());
    for (const fs::path& library : libraries) {
        HMODULE module = LoadLibrary(library.c_str());
        if (!module) {
            std::fprintf(stderr, "option skipped: %s: %s\n", library.c_str(), pelna::lastErrorDetail().c_str());
            continue;
        }
        auto getOption = brisco::lookupExport<GetOptionFunc>(module, "getOption");
        IOption* option = getOption ? getOption() : nullptr;
        if (!option) {
            std::fprintf(stderr, "option skipped: %s: no export getOption\n", library.c_str());
            FreeLibrary(module);
            continue;
        }
        m_modules.push_back(module);
        m_options.push_back(option);
    }
}

bool OptionHost::open(IOption& option, unsigned productId)
{
    if (!option.load(productId)) {
        std::fprintf(stderr, "option %s: not for product %u\n", option.getName().c_str(), productId);
        return false;
    }
    return option.DoModal();
}

}  // namespace survtally
