#include "core/masters/commonmastermanager.h"

#include <cstddef>
#include <memory>

#include "core/masters/masterfilecache.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

namespace {

// A master set has a few dozen common masters; more paths are tests' folders gone by.
constexpr std::size_t KEPT_COMMON_FILES = 128;

// Each common master file read once while it stays the same on disk: the
// masters that a read of an image rebuilds, and those a rule module lets go
// and asks for again when it is loaded, copy the kept reading when they are
// opened instead of parsing their files again.
MasterFileCache& commonMasterFiles()
{
    static MasterFileCache files(KEPT_COMMON_FILES);
    return files;
}

} // namespace

CommonMasterManager::CommonMasterManager(MANAGER_TYPE type) : MasterManager(type) {}

CommonMasterManager::~CommonMasterManager()
{
    deleteData();
}

bool CommonMasterManager::setMasterType(unsigned masterTypeId, const std::string& path)
{
    m_registrations.emplace_back(MASTER_TYPE{getType().productID, masterTypeId}, path);
    return true;
}

void CommonMasterManager::checkProduct(const MASTER_TYPE& type) const
{
    if (type.productID != getType().productID)
        throw PelnaCoreException();
}

IMaster* CommonMasterManager::getMaster(MASTER_TYPE type)
{
    checkProduct(type);
    auto it = m_masters.find(type);
    if (it != m_masters.end())
        return it->second;
    const std::string path = getMasterPath(type.masterTypeID);
    if (path.empty())
        return nullptr;
    const MasterFileCache::Reading found = commonMasterFiles().read(path);
    if (!found.document)
        return nullptr;
    auto master = std::make_unique<IMaster>(type);
    master->share(found.document, path);
    IMaster* raw = master.get();
    m_masters[type] = master.release();
    return raw;
}

bool CommonMasterManager::setMasterType(unsigned masterTypeId, IMaster* master)
{
    const MASTER_TYPE type{getType().productID, masterTypeId};
    IMaster*& slot = m_masters[type];
    if (slot != master)
        delete slot;
    slot = master;
    return true;
}

bool CommonMasterManager::unloadMaster(MASTER_TYPE type)
{
    checkProduct(type);
    auto it = m_masters.find(type);
    if (it != m_masters.end()) {
        delete it->second;
        m_masters.erase(it);
    }
    for (auto reg = m_registrations.begin(); reg != m_registrations.end(); ++reg) {
        if (reg->first.masterTypeID == type.masterTypeID) {
            m_registrations.erase(reg);
            break;
        }
    }
    return true;
}

bool CommonMasterManager::unload()
{
    m_registrations.clear();
    return deleteData();
}

bool CommonMasterManager::deleteData()
{
    try {
        while (!m_masters.empty()) {
            auto it = m_masters.begin();
            std::unique_ptr<IMaster> master(it->second);
            m_masters.erase(it);
        }
        return true;
    } catch (...) {
        return false;
    }
}

std::string CommonMasterManager::getMasterPath(unsigned masterTypeId) const
{
    for (const auto& [type, path] : m_registrations)
        if (type.masterTypeID == masterTypeId)
            return path;
    return std::string();
}

} // namespace brisco
