#include "core/masters/schemamastermanager.h"

#include <cstdlib>

#include "core/masters/imaster.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

const char* const SCHEMAVER_FILE = "SCHEMAVER.XML";
constexpr unsigned MSG_LOAD_FAILED = 61235;

bool hasChildNamed(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && !node.getFirstChild().isNull() && node.getValue() == name;
}

} // namespace

SchemaMasterManager::SchemaMasterManager(MANAGER_TYPE type)
    : MasterManager(type), m_schemas(std::make_unique<SchemaMap>())
{
}

SchemaMasterManager::~SchemaMasterManager()
{
    deleteData();
}

bool SchemaMasterManager::setMasterType(unsigned, const std::string& folder)
{
    return load(folder);
}

bool SchemaMasterManager::unload()
{
    return clearData();
}

bool SchemaMasterManager::load(const std::string& folder)
{
    clearData();
    const std::string file = pelna::path::join(folder, SCHEMAVER_FILE);
    std::unique_ptr<MasterDocument> document(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (!document->load(file, errors, false)) {
        std::string format;
        MsgLoader::LoadMsg(MSG_LOAD_FAILED, format);
        const XcsXmlError first = errors.empty() ? XcsXmlError{} : errors.front();
        std::string text;
        formatString(text, format.c_str(), file.c_str(), first.message.c_str(), first.line, first.column);
        throw PelnaCoreException(text.c_str());
    }
    setPath(folder);
    if (!m_schemas)
        m_schemas = std::make_unique<SchemaMap>();
    XcsXmlDocument root = document->getDocument();
    XcsXmlNodeList folders = root.getElementsByTagName("folder");
    for (int i = 0; i < folders.getLength(); ++i) {
        unsigned schemaType = 0;
        XcsXmlNode child = folders.item(i).getFirstChild();
        if (hasChildNamed(child, "id"))
            schemaType = static_cast<unsigned>(std::atoi(child.getFirstChild().getValue().c_str()));
        XcsXmlNode node = child.isNull() ? XcsXmlNode() : child.getNextSibling();
        if (hasChildNamed(node, "name")) {
            auto versions = std::make_unique<SchemaVersions>(MASTER_TYPE{getType().productID, MT_SCHEMA}, this);
            versions->setSchemaType(schemaType);
            const std::string name = node.getFirstChild().getValue();
            versions->setVerName(name);
            versions->loadSchema(pelna::path::join(folder, name));
            setSchemaList(schemaType, versions.release());
            node = node.getNextSibling();
        }
        if (hasChildNamed(node, "edit")) {
            auto it = m_schemas->find(schemaType);
            if (it != m_schemas->end() && it->second)
                it->second->setSchemaEditType(std::atoi(node.getFirstChild().getValue().c_str()));
        }
    }
    XcsXmlNodeList comments = root.getElementsByTagName("comment");
    if (comments.getLength() > 0 && !comments.item(0).getFirstChild().isNull())
        setComment(comments.item(0).getFirstChild().getValue());
    return true;
}

bool SchemaMasterManager::save()
{
    bool ok = true;
    for (auto& [type, versions] : *m_schemas)
        if (versions && !versions->save())
            ok = false;
    return ok;
}

SchemaVersions* SchemaMasterManager::getSchema(unsigned schemaType)
{
    return (*m_schemas)[schemaType];
}

bool SchemaMasterManager::clearData()
{
    if (!m_schemas)
        return true;
    try {
        while (!m_schemas->empty()) {
            auto it = m_schemas->begin();
            std::unique_ptr<SchemaVersions> versions(it->second);
            m_schemas->erase(it);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool SchemaMasterManager::deleteData()
{
    if (!clearData())
        return false;
    m_schemas.reset();
    return true;
}

const std::string& SchemaMasterManager::getPath() const { return m_path; }
const std::string& SchemaMasterManager::getComment() const { return m_comment; }
SchemaMasterManager::SchemaMap::iterator SchemaMasterManager::begin() { return m_schemas->begin(); }
SchemaMasterManager::SchemaMap::iterator SchemaMasterManager::end() { return m_schemas->end(); }
void SchemaMasterManager::setPath(const std::string& path) { m_path = path; }
void SchemaMasterManager::setComment(std::string comment) { m_comment = std::move(comment); }

void SchemaMasterManager::setSchemaList(unsigned schemaType, SchemaVersions* versions)
{
    SchemaVersions*& slot = (*m_schemas)[schemaType];
    if (slot != versions)
        delete slot;
    slot = versions;
}

} // namespace brisco
