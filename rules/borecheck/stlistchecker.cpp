#include "rules/borecheck/stlistchecker.h"

#include <list>
#include <memory>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/stlmain.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

STListChecker::STListChecker(IDataChecker* checker, std::string version, unsigned schemaId)
    : m_checker(checker), m_version(std::move(version)), m_schemaId(schemaId)
{
}

STListChecker::~STListChecker() = default;

HINSTANCE STListChecker::getModuleHandle()
{
    return libraryModule();
}

std::string STListChecker::loadMessage(unsigned id)
{
    return borecheck::loadMessage(getModuleHandle(), id);
}

bool STListChecker::copyFile(std::string from, std::string to)
{
    if (!::CopyFile(from.c_str(), to.c_str(), FALSE))
        throw PelnaCoreException();
    return true;
}

bool STListChecker::deleteFile(std::string path)
{
    if (!::DeleteFile(path.c_str()))
        throw PelnaCoreException();
    return true;
}

bool STListChecker::check(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_REALFILE))
        return false;
    m_object = object;
    auto* file = dynamic_cast<PelnaRealFile*>(&object->getRole(ROLE_REALFILE));
    if (!file)
        return false;
    const std::string path = file->getPath();
    if (path.empty() || !existsFile(path))
        return false;
    auto* manager = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    if (!manager)
        throw PelnaCoreException();
    SchemaVersions* schema = manager->getSchema(m_schemaId);
    SchemaMaster* master = schema ? schema->getSchemaVersion(m_version) : nullptr;
    if (!master)
        return false;
    const std::string listVersion = master->getVerData();
    const std::string dtdName = master->getSchemaName();
    const std::string dtdSource = folderOf(master->getPath()) + "/" + dtdName;

    TempCopies copies;
    const std::string name = file->getName();
    if (copies.target(name).empty() || copies.target(dtdName).empty())
        return false;
    const std::string copy = copies.copy(path, name);
    copies.copy(dtdSource, dtdName);
    if (!copies.makeWritable())
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<std::string> messages;
    if (!document->load(copy, messages, true)) {
        CheckResult record;
        record.kind = loadMessage(45);
        record.message = loadMessage(44);
        record.mark = "×";
        m_checker->getCheckResults().push_back(record);
        copies.remove();
        return false;
    }
    m_main = std::make_unique<STLMain>(object, m_checker);
    m_main->setVersion(listVersion);
    m_main->check(document->getDocument().getDocumentElement());
    copies.remove();
    return true;
}

}  // namespace borecheck
