// Library loading of CoreMain: extension libraries, add-ins and rule modules.

#include <dirent.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/iaddin.h"
#include "core/runtime/iextension.h"
#include "core/runtime/ruleunloadlistener.h"
#include "platform/text/cp932.h"
#include "core/runtime/exportlookup.h"
#include "platform/win/error.h"
#include "platform/win/module.h"

namespace fs = std::filesystem;

namespace brisco {

namespace {

HINSTANCE findByName(const CoreMain::LibraryList& list, const std::string& name)
{
    for (const auto& [stored, module] : list) {
        if (stored.size() == name.size() && cp932::compareNoCase(stored, name) == 0)
            return module;
    }
    return nullptr;
}

void logSkippedAddIn(const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "add-in skipped: %s: %s\n", path.c_str(), reason.c_str());
}

}  // namespace

void CoreMain::appendLibrary(const std::string& name, HINSTANCE module)
{
    getInstance()->m_libraries.emplace_back(name, module);
}

void CoreMain::appendAddInLibrary(const std::string& name, HINSTANCE module)
{
    getInstance()->m_addIns.emplace_back(name, module);
}

CoreMain::LibraryList& CoreMain::getLibraryList()
{
    return getInstance()->m_libraries;
}

CoreMain::LibraryList& CoreMain::getAddInLibraryList()
{
    return getInstance()->m_addIns;
}

HINSTANCE CoreMain::getLibraryHandle(const std::string& name)
{
    return findByName(getLibraryList(), name);
}

HINSTANCE CoreMain::getAddInLibraryHandle(const std::string& name)
{
    return findByName(getAddInLibraryList(), name);
}

bool CoreMain::loadExtensionLibrary(unsigned productId)
{
    LibraryList& list = getLibraryList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->second == nullptr)
            continue;
        auto getExtension = lookupExport<GetExtensionFunc>(it->second, "getExtension");
        if (getExtension == nullptr)
            continue;
        IExtension* extension = getExtension();
        if (extension == nullptr || !extension->load(productId)) {
            FreeLibrary(it->second);
            list.erase(it);
            return false;
        }
    }
    return true;
}

bool CoreMain::loadAddInLibrary(unsigned productId)
{
    const std::string folder = getApplicationPath() + "/ADDIN";
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return false;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const std::string path = folder + "/" + name;
        std::error_code error;
        if (fs::is_directory(path, error) || error)
            continue;
        // A library that cannot serve is passed over; the line says why, so
        // a missing tool can be traced, and the start goes on.
        HINSTANCE module = LoadLibrary(path.c_str());
        if (module == nullptr) {
            logSkippedAddIn(path, pelna::lastErrorDetail());
            continue;
        }
        auto getAddIn = lookupExport<GetAddInFunc>(module, "getAddIn");
        if (getAddIn == nullptr) {
            logSkippedAddIn(path, "no export getAddIn");
            FreeLibrary(module);
            continue;
        }
        bool loaded = false;
        try {
            IAddIn* addIn = getAddIn();
            loaded = addIn != nullptr && addIn->load(productId);
        } catch (const std::exception& failure) {
            logSkippedAddIn(path, failure.what());
        }
        if (loaded)
            appendAddInLibrary(name, module);
        else
            FreeLibrary(module);
    }
    ::closedir(listing);
    return true;
}

void CoreMain::appendSpecLibraryHandle(SPECDEF_TYPE record)
{
    getInstance()->m_specLibraries.push_back(record);
}

HINSTANCE CoreMain::getSpecLibraryHandle(unsigned productId, unsigned specId)
{
    for (const SPECDEF_TYPE& record : getInstance()->m_specLibraries) {
        if (record.productID == productId && record.specID == specId)
            return record.module;
    }
    return nullptr;
}

FARPROC CoreMain::getSpecLibraryRules(unsigned productId, unsigned specId)
{
    for (const SPECDEF_TYPE& record : getInstance()->m_specLibraries) {
        if (record.productID == productId && record.specID == specId)
            return record.getRules;
    }
    return nullptr;
}

bool CoreMain::loadRuleLibrary(unsigned productId, unsigned specId, const std::string& name)
{
    auto& records = getInstance()->m_specLibraries;
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->productID != productId || it->specID != specId)
            continue;
        RuleUnloadListener::notifyUnloading(productId);
        if (auto getRules = lookupExport<GetRulesFunc>(it->module, "getRules")) {
            if (IRule* rule = getRules())
                rule->unload();
        }
        FreeLibrary(it->module);
        records.erase(it);
        break;
    }
    if (name.empty())
        return true;
    // A module name never leaves the RULES folder.
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return false;

    const std::string path = getApplicationPath() + "/RULES/" + name;
    std::error_code error;
    if (!fs::exists(path, error))
        return false;
    HINSTANCE module = LoadLibraryEx(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr)
        return false;
    auto getRules = lookupExport<GetRulesFunc>(module, "getRules");
    IRule* rule = getRules != nullptr ? getRules() : nullptr;
    if (rule == nullptr) {
        FreeLibrary(module);
        return false;
    }
    rule->setProductID(productId);
    if (!rule->load()) {
        FreeLibrary(module);
        return false;
    }
    appendSpecLibraryHandle({productId, specId, module, reinterpret_cast<FARPROC>(getRules)});
    return true;
}

}  // namespace brisco
