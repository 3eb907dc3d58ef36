#include "core/masters/templatemastermanager.h"

#include <algorithm>

#include "core/masters/replacestring.h"
#include "core/masters/templatemaster.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

const char* const TEMPLATE_EXT = ".DTP";

} // namespace

TemplateMasterManager::TemplateMasterManager(MANAGER_TYPE type)
    : MasterManager(type), m_masters(std::make_unique<TemplateList>())
{
}

TemplateMasterManager::~TemplateMasterManager()
{
    deleteData();
}

bool TemplateMasterManager::setMasterType(unsigned, const std::string& folder)
{
    setTemplateFolderPath(folder);
    return true;
}

bool TemplateMasterManager::unload()
{
    return deleteData();
}

void TemplateMasterManager::setTemplateFolderPath(const std::string& folder)
{
    if (m_defaultFolder.empty())
        m_defaultFolder = folder;
    m_folder = folder;
}

std::string TemplateMasterManager::getTemplateFolderPath()
{
    return m_folder.empty() ? m_defaultFolder : m_folder;
}

std::string TemplateMasterManager::getDefaultTemplateFolderPath()
{
    return m_defaultFolder;
}

TemplateMasterManager::TemplateList* TemplateMasterManager::getMasterList()
{
    return m_masters.get();
}

bool TemplateMasterManager::deleteData()
{
    try {
        if (m_masters) {
            for (TemplateMaster* master : *m_masters)
                delete master;
            m_masters.reset();
        }
        m_loaded = false;
        m_folder = m_defaultFolder;
        return true;
    } catch (...) {
        return false;
    }
}

bool TemplateMasterManager::load()
{
    if (m_loaded)
        return true;
    // Emptying the list puts the default folder back; the templates come from the folder set now.
    const std::string folder = getTemplateFolderPath();
    if (!deleteData())
        return false;
    m_folder = folder;
    m_masters = std::make_unique<TemplateList>();
    const unsigned product = getType().productID;
    std::string pattern;
    formatString(pattern, "%s/%u_*_*%s", folder.c_str(), product, TEMPLATE_EXT);
    bool result = true;
    try {
        WIN32_FIND_DATA data;
        HANDLE find = FindFirstFile(pattern.c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    continue;
                auto master = std::make_unique<TemplateMaster>(MASTER_TYPE{product, MT_TEMPLATE});
                if (master->load(pelna::path::join(folder, data.cFileName), true))
                    m_masters->push_back(master.release());
            } while (FindNextFile(find, &data));
            FindClose(find);
        }
    } catch (...) {
        result = false;
    }
    m_loaded = result;
    return result;
}

unsigned TemplateMasterManager::getTemplateByPelnaID(unsigned pelnaId, std::list<TemplateMaster*>& out)
{
    if (m_masters)
        for (TemplateMaster* master : *m_masters)
            if (master->getPelnaID() == pelnaId)
                out.push_back(master);
    return static_cast<unsigned>(out.size());
}

TemplateMaster* TemplateMasterManager::getMasterByName(unsigned pelnaId, std::string name)
{
    if (!m_masters)
        return nullptr;
    for (TemplateMaster* master : *m_masters)
        if (master->getPelnaID() == pelnaId && master->getName() == name)
            return master;
    return nullptr;
}

bool TemplateMasterManager::updateData(std::string name, std::string, std::string)
{
    if (name.empty() || !m_masters)
        return false;
    return std::any_of(m_masters->begin(), m_masters->end(),
                       [&](TemplateMaster* master) { return master->getName() == name; });
}

bool TemplateMasterManager::removeMaster(TemplateMaster* master)
{
    if (!master || !m_masters)
        return false;
    auto it = std::find(m_masters->begin(), m_masters->end(), master);
    if (it == m_masters->end())
        return false;
    const std::string& path = master->getPath();
    if (!SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_NORMAL) || !DeleteFile(path.c_str()))
        return false;
    m_masters->erase(it);
    return true;
}

bool TemplateMasterManager::createNewMaster(std::string name, unsigned pelnaId)
{
    if (!m_masters)
        return false;
    const unsigned product = getType().productID;
    const std::string source = pelna::path::join(
        pelna::path::join(pelna::path::join(CoreMain::getApplicationPath(), "MASTER"), "CONF"),
        std::string("DEFAULT") + TEMPLATE_EXT);
    std::string target;
    formatString(target, "%s/%u_%u_%s%s", getTemplateFolderPath().c_str(), product, pelnaId, name.c_str(),
                 TEMPLATE_EXT);
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return false;
    auto master = std::make_unique<TemplateMaster>(MASTER_TYPE{product, MT_TEMPLATE});
    if (!master->load(target, true) || !master->setName(name, target)
        || !master->setPelnaID(std::to_string(pelnaId)) || !master->setProductID() || !master->save())
        return false;
    m_masters->push_back(master.release());
    return true;
}

bool TemplateMasterManager::copyMaster(std::string sourceName, std::string newName)
{
    if (!m_masters)
        return false;
    auto it = std::find_if(m_masters->begin(), m_masters->end(),
                           [&](TemplateMaster* master) { return master->getName() == sourceName; });
    if (it == m_masters->end())
        return false;
    const std::string newPath = replaceString((*it)->getPath(), sourceName, newName);
    if (!CopyFile((*it)->getPath().c_str(), newPath.c_str(), FALSE))
        return false;
    auto master = std::make_unique<TemplateMaster>(MASTER_TYPE{getType().productID, MT_TEMPLATE});
    if (!master->load(newPath, true) || !master->setName(newName, newPath) || !master->save())
        return false;
    m_masters->push_back(master.release());
    return true;
}

bool TemplateMasterManager::appendMaster(TemplateMaster* master)
{
    if (!master || !m_masters)
        return false;
    m_masters->push_back(master);
    return true;
}

bool TemplateMasterManager::save()
{
    if (!m_masters)
        return false;
    for (TemplateMaster* master : *m_masters)
        if (!master->save())
            return false;
    return true;
}

} // namespace brisco
