#include "core/runtime/coremain.h"

#include <cstdlib>
#include <exception>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/mastermanager.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/guard.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/mastercopy.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnamanager.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/appdata.h"
#include "platform/win/error.h"
#include "platform/win/files.h"
#include "platform/win/module.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

const char* const GUARD_NAME = "CoreMainGuard";
const char* const USER_FOLDER = "PELNA";
const char* const CONFIG_FILE = "PELNA.XML";
const char* const EXTENSION_FOLDER = "EXTENSION";

constexpr unsigned MSG_LIBRARY_NOT_LOADED = 1;
constexpr unsigned MSG_CONFIG_NOT_LOADED = 61234;
constexpr unsigned MSG_MASTER_ENVIRONMENT = 61237;
constexpr unsigned MSG_NO_MODULE = 61241;
constexpr unsigned MSG_NO_MANAGER_FROM = 61242;
constexpr unsigned MSG_NO_MANAGER = 61243;
constexpr unsigned MSG_MASTER_INIT = 61244;
constexpr unsigned MSG_NO_RESOURCE = 61245;
constexpr unsigned MSG_ENVIRONMENT = 61248;

using CreateManagerFunc = bool (*)(unsigned, unsigned, ManagerMap&);
using CreateResourceFunc = bool (*)(unsigned);

std::string message(unsigned id, const std::string& a1 = {}, const std::string& a2 = {})
{
    std::string text;
    MsgLoader::LoadMsg(id, text, a1, a2, std::string(), std::string());
    return text;
}

// Templates with numeric placeholders are loaded plain and formatted here.
template <class... Args>
std::string numericMessage(unsigned id, Args... args)
{
    std::string format;
    MsgLoader::LoadMsg(id, format);
    std::string text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    formatString(text, format.c_str(), args...);
#pragma GCC diagnostic pop
    return text;
}

[[noreturn]] void raise(const std::string& text)
{
    throw PelnaCoreException(text.c_str());
}

// An export looked up by name, as the function type it is known to have.
template <class F>
F exportOf(HINSTANCE module, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

std::string systemErrorText()
{
    return MsgLoader::getMessageStringFromWinAPI(GetLastError());
}

unsigned toUnsigned(const std::string& text)
{
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return text.isNull() ? std::string() : text.getValue();
}

} // namespace

std::atomic<CoreMain*> CoreMain::m_pInstance{nullptr};
std::atomic<unsigned long long> CoreMain::m_registryRevision{1};
// Process attach: only the module's own handle is kept.
HINSTANCE CoreMain::m_hInstance = PELNA_THIS_MODULE();

CoreMain::CoreMain() = default;

CoreMain::~CoreMain()
{
    free();
    freeLibrary();
}

CoreMain* CoreMain::getInstance()
{
    if (CoreMain* instance = m_pInstance.load(std::memory_order_acquire))
        return instance;
    Guard guard(GUARD_NAME);
    CoreMain* instance = m_pInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new CoreMain();
        m_pInstance.store(instance, std::memory_order_release);
        // Registered after the core library is loaded and before it loads
        // anything, so it runs while the libraries it loaded are still intact.
        std::atexit(destroyInstance);
    }
    return instance;
}

void CoreMain::destroyInstance()
{
    delete m_pInstance.exchange(nullptr);
    registryChanged();
}

void CoreMain::free()
{
    while (!m_managers.empty()) {
        auto it = m_managers.begin();
        std::unique_ptr<PelnaManager> manager(it->second);
        m_managers.erase(it);
        registryChanged();
    }
}

void CoreMain::freeLibrary()
{
    for (auto& [name, handle] : m_libraries)
        if (handle)
            FreeLibrary(handle);
    m_libraries.clear();
}

void CoreMain::initialize(unsigned productId)
{
    CoreMain* core = getInstance();
    if (!core->isInitProduct(productId))
        core->initProduct(productId);
    setActiveProductID(productId);
}

unsigned CoreMain::getActiveProductID()
{
    return getInstance()->m_activeProductID;
}

void CoreMain::setActiveProductID(unsigned productId)
{
    CoreMain* core = getInstance();
    if (!core->m_initProducts.count(productId))
        core->m_initProducts[productId] = std::to_string(productId);
    core->m_activeProductID = productId;
}

bool CoreMain::isInitProduct(unsigned productId) const
{
    return m_initProducts.count(productId) != 0;
}

void CoreMain::initProduct(unsigned productId)
{
    bool prepared = false;
    try {
        MasterCopy copy(productId);
        prepared = copy.execute();
    } catch (const PelnaCoreException& e) {
        raise(message(MSG_MASTER_ENVIRONMENT, e.what()));
    }
    if (!prepared)
        raise(message(MSG_MASTER_ENVIRONMENT));
    try {
        if (!loadConfigFile(productId))
            raise(message(MSG_ENVIRONMENT));
    } catch (const PelnaCoreException& e) {
        raise(message(MSG_MASTER_ENVIRONMENT, e.what()));
    }
}

bool CoreMain::loadConfigFile(unsigned productId)
{
    const std::string path = pelna::path::join(getMasterPath(productId), CONFIG_FILE);
    std::unique_ptr<MasterDocument> holder(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (!holder->load(path, errors, false)) {
        const XcsXmlError first = errors.empty() ? XcsXmlError{} : errors.front();
        raise(numericMessage(MSG_CONFIG_NOT_LOADED, path.c_str(), first.message.c_str(), first.line, first.column));
    }
    XcsXmlDocument document = holder->getDocument();
    const std::string application = getApplicationPath();

    XcsXmlNodeList libraries = document.getElementsByTagName("library");
    for (int i = 0; i < libraries.getLength(); ++i) {
        const std::string name = textOf(libraries.item(i));
        const std::string file = pelna::path::join(pelna::path::join(application, EXTENSION_FOLDER), name);
        HINSTANCE handle = LoadLibraryEx(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!handle)
            raise(message(MSG_LIBRARY_NOT_LOADED, file, systemErrorText()));
        appendLibrary(name, handle);
    }

    CoreMain* core = getInstance();
    XcsXmlNodeList managers = document.getElementsByTagName("manager");
    for (int i = 0; i < managers.getLength(); ++i) {
        XcsXmlNode element = managers.item(i);
        const unsigned managerId = toUnsigned(element.getAttribute("id"));
        const std::string lib = element.getAttribute("lib");
        HINSTANCE module = GetModuleHandle(lib.c_str());
        if (!module)
            raise(message(MSG_NO_MODULE, lib, systemErrorText()));
        auto create = exportOf<CreateManagerFunc>(module, "createManager");
        if (!create)
            raise(numericMessage(MSG_NO_MANAGER_FROM, lib.c_str(), systemErrorText().c_str(), managerId));
        bool created = false;
        // The library inserts into the registry itself; whatever it did, the registry changed.
        struct Changed {
            ~Changed() { registryChanged(); }
        } changed;
        try {
            created = create(productId, managerId, core->m_managers);
        } catch (const std::exception& e) {
            raise(numericMessage(MSG_NO_MANAGER_FROM, lib.c_str(), e.what(), managerId));
        } catch (...) {
            raise(numericMessage(MSG_NO_MANAGER_FROM, lib.c_str(), systemErrorText().c_str(), managerId));
        }
        if (!created)
            raise(numericMessage(MSG_NO_MANAGER_FROM, lib.c_str(), systemErrorText().c_str(), managerId));
    }

    XcsXmlNodeList masters = document.getElementsByTagName("master");
    for (int i = 0; i < masters.getLength(); ++i) {
        XcsXmlNode element = masters.item(i);
        const unsigned masterTypeId = toUnsigned(element.getAttribute("id"));
        const unsigned managerId = toUnsigned(element.getAttribute("mgrid"));
        const std::string name = pelna::path::fromWindows(textOf(element));
        if (name.size() < 3)
            raise(numericMessage(MSG_MASTER_INIT, managerId));
        const std::string file =
            pelna::path::isAbsolute(name) ? name : pelna::path::join(getMasterPath(productId), name);
        auto* manager = dynamic_cast<MasterManager*>(getManager({productId, managerId}));
        if (!manager)
            raise(numericMessage(MSG_NO_MANAGER, managerId));
        if (!manager->setMasterType(masterTypeId, file))
            raise(numericMessage(MSG_MASTER_INIT, managerId));
    }

    if (!loadExtensionLibrary(productId))
        raise(message(61265));
    loadAddInLibrary(productId);

    XcsXmlNodeList resources = document.getElementsByTagName("resource");
    for (int i = 0; i < resources.getLength(); ++i) {
        const std::string lib = resources.item(i).getAttribute("lib");
        HINSTANCE module = GetModuleHandle(lib.c_str());
        auto create = module ? exportOf<CreateResourceFunc>(module, "createResouce") : nullptr;
        if (!create)
            raise(message(MSG_NO_RESOURCE, lib));
        bool created = false;
        try {
            created = create(productId);
        } catch (...) {
            raise(message(MSG_NO_RESOURCE, lib, systemErrorText()));
        }
        if (!created)
            raise(message(MSG_NO_RESOURCE, lib));
    }
    return true;
}

std::string CoreMain::getApplicationPath()
{
    char buffer[260] = {};
    GetModuleFileName(m_hInstance, buffer, sizeof buffer);
    const std::string file = buffer;
    const std::size_t cut = pelna::path::lastSeparator(file);
    return cut == std::string::npos ? std::string() : file.substr(0, cut);
}

std::string CoreMain::getMasterPath()
{
    const std::string data = pelna::appDataFolder();
    if (data.empty())
        throw PelnaCoreException();
    return pelna::path::join(data, USER_FOLDER);
}

std::string CoreMain::getMasterPath(unsigned productId)
{
    return pelna::path::join(getMasterPath(), std::to_string(productId));
}

HINSTANCE CoreMain::getInstanceHandle()
{
    return m_hInstance;
}

void CoreMain::appendCommandTarget(unsigned productId, HWND wnd)
{
    getInstance()->m_commandTargets[productId] = wnd;
}

HWND CoreMain::getCommandTarget(unsigned productId)
{
    CoreMain* core = getInstance();
    auto it = core->m_commandTargets.find(productId);
    return it == core->m_commandTargets.end() ? nullptr : it->second;
}

PelnaManager* CoreMain::getManager(MANAGER_TYPE key)
{
    ManagerMap& managers = getInstance()->m_managers;
    auto it = managers.lower_bound(key);
    return it != managers.end() && it->first == key ? it->second : nullptr;
}

unsigned CoreMain::getManagerSize()
{
    return static_cast<unsigned>(getInstance()->m_managers.size());
}

void CoreMain::appendManager(MANAGER_TYPE key, PelnaManager* manager)
{
    PelnaManager*& slot = getInstance()->m_managers[key];
    if (slot != manager)
        delete slot;
    slot = manager;
    registryChanged();
}

HierarchyManager* CoreMain::getHierarchyManager(unsigned productId)
{
    return castManager<HierarchyManager>({productId, HierarchyManager::MANAGER_ID});
}

ObjectManager* CoreMain::getObjectManager(unsigned productId)
{
    return castManager<ObjectManager>({productId, ObjectManager::MANAGER_ID});
}

CommonMasterManager* CoreMain::getCommonMasterManager(unsigned productId)
{
    return castManager<CommonMasterManager>({productId, CommonMasterManager::MANAGER_ID});
}

SchemaMasterManager* CoreMain::getSchemaMasterManager(unsigned productId)
{
    return castManager<SchemaMasterManager>({productId, SchemaMasterManager::MANAGER_ID});
}

TemplateMasterManager* CoreMain::getTemplateMasterManager(unsigned productId)
{
    return castManager<TemplateMasterManager>({productId, TemplateMasterManager::MANAGER_ID});
}

PelnaInfoFactory* CoreMain::getPelnaInfoFactory(unsigned productId)
{
    return castManager<PelnaInfoFactory>({productId, PelnaInfoFactory::MANAGER_ID});
}

} // namespace brisco
