// An extension library for the start-up tests. What it does is chosen by the
// environment variable STARTUP_EXT_MODE; each step is written as one line to the
// file named by STARTUP_EXT_LOG.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/masters/mastermanager.h"
#include "core/runtime/iextension.h"
#include "core/runtime/managertype.h"
#include "core/runtime/pelnamanager.h"
#include "platform/win/module.h"

namespace {

std::string mode()
{
    // Building a std::string from a null pointer is undefined, so an unset variable is tested for
    // first. The variable is read again at each call, so a change between two steps takes effect.
    const char* value = std::getenv("STARTUP_EXT_MODE");
    return value ? value : "";
}

void note(const std::string& line)
{
    if (const char* path = std::getenv("STARTUP_EXT_LOG")) {
        // The file is opened for appending and closed again for each line, so the lines keep their
        // order and no handle is left open when the library goes. If it can't be opened, the line
        // is dropped silently.
        if (FILE* file = std::fopen(path, "a")) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
    }
}

class FixtureManager : public brisco::PelnaManager {
public:
    explicit FixtureManager(brisco::MANAGER_TYPE type) : PelnaManager(type) {}
    // The line shows that the manager was really deleted. The base part still exists while this
    // body runs, so getType() can be asked.
    ~FixtureManager() override { note("delete " + std::to_string(getType().managerID)); }
};

class FixtureMasterManager : public brisco::MasterManager {
public:
    explicit FixtureMasterManager(brisco::MANAGER_TYPE type) : MasterManager(type) {}
    ~FixtureMasterManager() override { note("delete " + std::to_string(getType().managerID)); }
    bool setMasterType(unsigned masterTypeId, const std::string& path) override
    {
        note("master " + std::to_string(masterTypeId) + " " + path);
        // The call is logged before the answer is chosen, so a refused master leaves its line too.
        return mode() != "masterfalse";
    }
    bool unload() override { return true; }
};

class FixtureExtension : public brisco::IExtension {
public:
    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_name; }
    unsigned getVersion() override { return 1; }
    HINSTANCE getModuleHandle() override { return PELNA_THIS_MODULE(); }
    bool load(unsigned productId) override
    {
        // The product id is logged and stored even when the load is then refused.
        note("extension " + std::to_string(productId));
        setProductID(productId);
        return mode() != "refuse";
    }

private:
    std::string m_name = "startup fixture";
};

// The attribute makes this run when the library is unloaded or the process ends, which puts
// "unload" after the steps logged before it.
__attribute__((destructor)) void unloaded()
{
    note("unload");
}

}  // namespace

extern "C" {

// Ids 150 and 151 are served, others answer false. The "false" and "throw" modes leave before
// anything is allocated, logged or registered.
bool createManager(unsigned productId, unsigned managerId, brisco::ManagerMap& registry)
{
    if (mode() == "false")
        return false;
    if (mode() == "throw")
        throw std::runtime_error("壊れたマネージャ");
    brisco::PelnaManager* manager = nullptr;
    if (managerId == 150)
        manager = new FixtureManager({productId, managerId});
    else if (managerId == 151)
        manager = new FixtureMasterManager({productId, managerId});
    else
        return false;
    note("manager " + std::to_string(managerId));
    registry[{productId, managerId}] = manager;
    return true;
}

brisco::IExtension* getExtension()
{
    // Built at the first call and the same object at later ones; callers get a pointer to a static
    // and must not delete it.
    static FixtureExtension extension;
    return &extension;
}

bool createResouce(unsigned productId)
{
    note("resource " + std::to_string(productId));
    return mode() != "noresource";
}

}  // extern "C"
