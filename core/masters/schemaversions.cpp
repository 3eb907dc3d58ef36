#include "core/masters/schemaversions.h"

#include <memory>

#include "core/masters/schemamastercache.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

const char* const SCHEMA_MASTER_FILE = "SCHEMAMST.XML";

} // namespace

SchemaVersions::SchemaVersions(MASTER_TYPE type, SchemaMasterManager* manager)
    : SchemaMaster(type, nullptr), m_manager(manager), m_versions(std::make_unique<VersionList>())
{
}

SchemaVersions::~SchemaVersions()
{
    deleteData();
}

bool SchemaVersions::loadSchema(const std::string& folder)
{
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile(pelna::path::join(folder, "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    do {
        const std::string name = data.cFileName;
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || name == "." || name == "..")
            continue;
        auto version = std::make_unique<SchemaMaster>(getType(), this);
        const std::string path = pelna::path::join(pelna::path::join(folder, name), SCHEMA_MASTER_FILE);
        if (SchemaMasterCache::load(*version, path) && setVersion(version.get()))
            version.release();
    } while (FindNextFile(find, &data));
    FindClose(find);
    return true;
}

SchemaMaster* SchemaVersions::getSchemaVersion(std::string version)
{
    return getSchemaVer(std::move(version));
}

SchemaMaster* SchemaVersions::getSchemaVer(std::string version)
{
    if (version.empty() || !m_versions)
        return nullptr;
    for (SchemaMaster* master : *m_versions)
        if (master->getVerNo() == version)
            return master;
    return nullptr;
}

bool SchemaVersions::setVersion(SchemaMaster* master)
{
    const std::string number = master->getVerNo();
    for (SchemaMaster* existing : *m_versions)
        if (existing->getVerNo() == number)
            return false;
    m_versions->push_back(master);
    return true;
}

bool SchemaVersions::load(const std::string& path)
{
    return m_current ? m_current->load(path, true) : false;
}

void SchemaVersions::setCurVer(SchemaMaster* master) { m_current = master; }

bool SchemaVersions::setCurVersion(std::string version)
{
    setCurVer(getSchemaVersion(std::move(version)));
    return true;
}

SchemaMaster*& SchemaVersions::getCurVersion() { return m_current; }

SchemaVersions::VersionList* SchemaVersions::getVers() { return m_versions.get(); }

bool SchemaVersions::setVers(VersionList* versions)
{
    if (m_versions && !m_versions->empty() && !deleteData())
        return false;
    m_versions.reset(versions);
    return true;
}

bool SchemaVersions::clearData()
{
    try {
        if (m_versions) {
            for (SchemaMaster* master : *m_versions)
                delete master;
            m_versions->clear();
        }
        m_current = nullptr;
        return true;
    } catch (...) {
        return false;
    }
}

bool SchemaVersions::deleteData()
{
    if (!clearData())
        return false;
    m_versions.reset();
    return true;
}

SchemaMasterManager* SchemaVersions::getManager() const { return m_manager; }
int SchemaVersions::getSchemaEditType() const { return m_editType; }
void SchemaVersions::setSchemaEditType(int editType) { m_editType = editType; }
bool SchemaVersions::isSchemaEditable() const { return m_editType == 1; }
const std::string& SchemaVersions::getVerName() const { return m_verName; }
void SchemaVersions::setVerName(const std::string& name) { m_verName = name; }
unsigned SchemaVersions::getShemaType() const { return m_schemaType; }

bool SchemaVersions::setSchemaType(unsigned schemaType)
{
    m_schemaType = schemaType;
    return true;
}

SchemaVersions::VersionList::iterator SchemaVersions::begin() { return m_versions->begin(); }
SchemaVersions::VersionList::iterator SchemaVersions::end() { return m_versions->end(); }

// Handed to the current version; without one the answers are empty.
bool SchemaVersions::save() { return m_current ? m_current->save() : false; }
std::string& SchemaVersions::getPath() { return m_current ? m_current->getPath() : m_noPath; }
bool SchemaVersions::isLoad() const { return m_current ? m_current->isLoad() : false; }
bool SchemaVersions::getLock(IMasterOperator* op) { return m_current ? m_current->getLock(op) : false; }
bool SchemaVersions::unLock(IMasterOperator* op) { return m_current ? m_current->unLock(op) : false; }
unsigned long long SchemaVersions::getRevision() const { return m_current ? m_current->getRevision() : 0; }

MasterDocument& SchemaVersions::getMasterDocument()
{
    if (!m_current)
        throw PelnaCoreException();
    return m_current->getMasterDocument();
}

// The records are the current version's, so is the answer whether there are any:
// otherwise every operator opened on the set would read them in once more.
bool SchemaVersions::isData() const
{
    return m_current ? m_current->isData() : false;
}

MasterRecordList* SchemaVersions::getVozDataList()
{
    if (!m_current)
        throw PelnaCoreException();
    return m_current->getVozDataList();
}

std::string SchemaVersions::getDate() { return m_current ? m_current->getDate() : std::string(); }
std::string SchemaVersions::getComment() { return m_current ? m_current->getComment() : std::string(); }
std::string SchemaVersions::getVerData() { return m_current ? m_current->getVerData() : std::string(); }
std::string SchemaVersions::getVerNo() { return m_current ? m_current->getVerNo() : std::string(); }
std::string SchemaVersions::getSchemaName() { return m_current ? m_current->getSchemaName() : std::string(); }
std::string SchemaVersions::getXSLName() { return m_current ? m_current->getXSLName() : std::string(); }
std::string SchemaVersions::getXMLName() { return m_current ? m_current->getXMLName() : std::string(); }
std::string SchemaVersions::getPreviewXSLName()
{
    return m_current ? m_current->getPreviewXSLName() : std::string();
}
SchemaVersions* SchemaVersions::getParent() { return m_current ? this : nullptr; }
bool SchemaVersions::existXSLFile() { return m_current ? m_current->existXSLFile() : false; }
bool SchemaVersions::existVozFile() { return m_current ? m_current->existVozFile() : false; }
bool SchemaVersions::existSchemaFile() { return m_current ? m_current->existSchemaFile() : false; }

MasterDocument& SchemaVersions::getSchemadata()
{
    if (!m_current)
        throw PelnaCoreException();
    return m_current->getSchemadata();
}

bool SchemaVersions::updateSchema() { return m_current ? m_current->updateSchema() : false; }

} // namespace brisco
