#include "rules/borecheck/datasheetchecker.h"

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
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/dscmain.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

DataSheetChecker::DataSheetChecker(IDataChecker* checker, std::string version, unsigned schemaId)
    : m_checker(checker), m_version(std::move(version)), m_schemaId(schemaId)
{
}

DataSheetChecker::~DataSheetChecker() = default;

HINSTANCE DataSheetChecker::getModuleHandle()
{
    return libraryModule();
}

std::string DataSheetChecker::loadMessage(unsigned id)
{
    return borecheck::loadMessage(getModuleHandle(), id);
}

bool DataSheetChecker::copyFile(std::string from, std::string to)
{
    if (!::CopyFile(from.c_str(), to.c_str(), FALSE))
        throw PelnaCoreException();
    return true;
}

bool DataSheetChecker::deleteFile(std::string path)
{
    if (!::DeleteFile(path.c_str()))
        throw PelnaCoreException();
    return true;
}

void DataSheetChecker::loadFailed()
{
    CheckResult record;
    record.kind = loadMessage(45);
    record.message = loadMessage(44);
    record.mark = "×";
    record.repeatIndex = 0;
    m_checker->getCheckResults().push_back(record);
}

bool DataSheetChecker::check(IPelna* object)
{
    if (!object)
        return false;
    m_object = object;
    if (!object->hasRole(ROLE_XMLDATA) || !object->hasRole(ROLE_REALFILE))
        return false;
    auto* data = dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
    auto* file = dynamic_cast<PelnaRealFile*>(&object->getRole(ROLE_REALFILE));
    if (!data || !file)
        return false;
    const std::string path = file->getPath();
    if (path.empty() || !existsFile(path))
        return false;
    const std::string name = file->getName();
    auto* manager = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    if (!manager)
        throw PelnaCoreException();
    SchemaVersions* schema = manager->getSchema(m_schemaId);
    SchemaMaster* master = schema ? schema->getSchemaVersion(m_version) : nullptr;
    if (!master)
        return false;
    const std::string versionData = master->getVerData();
    const std::string schemaName = master->getSchemaName();
    const std::string sheetDtd = data->getData("datasheet_dtd_filename");
    const std::string groupDtd = "T_GRP_" + versionData + ".DTD";
    if (sheetDtd.find(versionData) == std::string::npos) {
        loadFailed();
        return false;
    }
    const std::string folder = folderOf(master->getPath());
    TempCopies copies;
    for (const std::string& part : {name, schemaName, sheetDtd, groupDtd})
        if (copies.target(part).empty())
            return false;
    const std::string copy = copies.copy(path, name);
    copies.copy(folder + "/" + schemaName, schemaName);
    copies.copy(folder + "/" + sheetDtd, sheetDtd);
    copies.copy(folder + "/" + groupDtd, groupDtd);
    if (!copies.makeWritable())
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<std::string> messages;
    if (!document->load(copy, messages, true)) {
        loadFailed();
        copies.remove();
        return false;
    }
    m_main = std::make_unique<DSCMain>(object, m_checker);
    m_main->addSheetChecker(schemaName, m_version);
    m_main->addSheetChecker(sheetDtd, m_version);
    m_main->addSheetChecker(groupDtd, m_version);
    checkDocument(document->getDocument().getDocumentElement());
    copies.remove();
    return true;
}

bool DataSheetChecker::checkDocument(const XcsXmlNode& root)
{
    try {
        XcsXmlNodeIterator walk(root, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT);
        for (XcsXmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
            CheckResult record;
            record.kind = element.getValue();
            record.repeatIndex = 0;
            m_main->check(element, record);
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace borecheck
