#pragma once
// The process-wide object of the core: per product the manager registry, the
// command target and the rule modules; the loaded extension libraries and
// add-ins; which product is active.

#include <atomic>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "core/runtime/managertype.h"
#include "core/runtime/specdeftype.h"
#include "platform/win/types.h"

namespace brisco {

class PelnaManager;
class HierarchyManager;
class ObjectManager;
class CommonMasterManager;
class SchemaMasterManager;
class TemplateMasterManager;
class PelnaInfoFactory;

class CoreMain {
public:
    using LibraryList = std::list<std::pair<std::string, HINSTANCE>>;

    virtual ~CoreMain();

    CoreMain(const CoreMain&) = delete;
    CoreMain& operator=(const CoreMain&) = delete;

    static CoreMain* getInstance();
    // Ends the instance as the core's unloading does (at exit); the next
    // getInstance() starts an empty one. Test processes end it between cases.
    static void destroyInstance();

    // Start-up (exports Initialize / GetCommandTarget).
    static void initialize(unsigned productId);
    static unsigned getActiveProductID();
    static void setActiveProductID(unsigned productId);

    static std::string getApplicationPath();
    static std::string getMasterPath();
    static std::string getMasterPath(unsigned productId);
    static HINSTANCE getInstanceHandle();

    static void appendCommandTarget(unsigned productId, HWND wnd);
    static HWND getCommandTarget(unsigned productId);

    // Manager registry.
    static PelnaManager* getManager(MANAGER_TYPE key);
    static unsigned getManagerSize();
    static void appendManager(MANAGER_TYPE key, PelnaManager* manager);
    // Changes with every change of the registry: a manager added, replaced or removed, the
    // managers of a product created, the registry emptied. What a caller derived from the
    // managers it fetched (their casts, castManager) holds while this stays.
    static unsigned long long getRegistryRevision() { return m_registryRevision.load(std::memory_order_acquire); }
    static HierarchyManager* getHierarchyManager(unsigned productId);
    static ObjectManager* getObjectManager(unsigned productId);
    static CommonMasterManager* getCommonMasterManager(unsigned productId);
    static SchemaMasterManager* getSchemaMasterManager(unsigned productId);
    static TemplateMasterManager* getTemplateMasterManager(unsigned productId);
    static PelnaInfoFactory* getPelnaInfoFactory(unsigned productId);

    // Library loading (implemented with the loaders, in their own file).
    static HINSTANCE getLibraryHandle(const std::string& name);
    static HINSTANCE getAddInLibraryHandle(const std::string& name);
    static bool loadRuleLibrary(unsigned productId, unsigned specId, const std::string& name);
    static HINSTANCE getSpecLibraryHandle(unsigned productId, unsigned specId);
    // The "getRules" export of that rule module; null when none is loaded.
    static FARPROC getSpecLibraryRules(unsigned productId, unsigned specId);
    static void appendSpecLibraryHandle(SPECDEF_TYPE record);

private:
    CoreMain();

    void initProduct(unsigned productId);
    bool isInitProduct(unsigned productId) const;
    bool loadConfigFile(unsigned productId);
    void free();
    void freeLibrary();

    static bool loadExtensionLibrary(unsigned productId);
    static bool loadAddInLibrary(unsigned productId);
    static void appendLibrary(const std::string& name, HINSTANCE handle);
    static void appendAddInLibrary(const std::string& name, HINSTANCE handle);
    static LibraryList& getLibraryList();
    static LibraryList& getAddInLibraryList();

    ManagerMap m_managers;
    std::map<unsigned, std::string> m_initProducts;
    LibraryList m_libraries;
    LibraryList m_addIns;
    std::map<unsigned, HWND> m_commandTargets;
    unsigned m_activeProductID = 0;
    std::list<SPECDEF_TYPE> m_specLibraries;

    // Read without the guard by every caller, so it is atomic.
    static std::atomic<CoreMain*> m_pInstance;
    static std::atomic<unsigned long long> m_registryRevision;
    static void registryChanged() { m_registryRevision.fetch_add(1, std::memory_order_acq_rel); }
    static HINSTANCE m_hInstance;
};

} // namespace brisco
