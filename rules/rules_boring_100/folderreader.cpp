#include "rules/rules_boring_100/folderreader.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/imagereader.h"

namespace rules_boring_100 {

namespace {

// A copy that an earlier read left read-only is writable again.
void writableCopy(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

}  // namespace

bool plainFileName(const std::string& name)
{
    const std::string own = pelna::path::inside("", name);
    return !own.empty() && own == name && own.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

FolderReader::FolderReader(brisco::IRule* rule, const FolderReading& reading) : IImageReader(rule), m_reading(reading)
{
}

FolderReader::~FolderReader() = default;

unsigned FolderReader::getSchemaType()
{
    return m_reading.schemaType;
}

brisco::SchemaMaster* FolderReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(m_reading.schemaType);
    return schema ? schema->getSchemaVersion(m_reading.version) : nullptr;
}

std::string FolderReader::copyXML(std::string source, std::string root)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return std::string();
    const std::string target = pelna::path::join(pelna::path::join(root, m_reading.folder), version->getXMLName());
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return std::string();
    writableCopy(target);
    return target;
}

bool FolderReader::copyDTD(std::string root)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return false;
    const std::string target = pelna::path::join(pelna::path::join(root, m_reading.folder), version->getSchemaName());
    if (GetFileAttributes(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const std::string source = pelna::path::join(pelna::path::parent(version->getPath()), version->getSchemaName());
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return false;
    writableCopy(target);
    return true;
}

std::string FolderReader::copyToReadFolder(const std::string& path)
{
    getHierarchy();
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temp = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (temp.empty())
        return std::string();
    std::error_code ignored;
    std::filesystem::create_directories(pelna::path::join(temp, m_reading.folder), ignored);
    const std::string copy = copyXML(path, temp);
    if (!copy.empty())
        copyDTD(temp);
    return copy;
}

std::string FolderReader::fileBeside(const std::string& folder, const std::string& sub, const std::string& name)
{
    if (!plainFileName(name))
        return std::string();
    const std::string relative = pelna::path::join(sub, name);
    const std::string located = brisco::mediumfiles::locate(folder, relative);
    // A file missing from the medium is named where it would stand, and the check reports it.
    return located.empty() ? brisco::mediumfiles::missingPath(folder, relative) : located;
}

void FolderReader::reportFailure() const
{
    if (m_reading.failureType != 0)
        reportReadFailure(m_reading.failureType);
}

bool FolderReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    return readSection(section, info && info->flag);
}

bool FolderReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(path, false))
            return false;
        const XcsXmlNodeList items =
            document->getDocument().getElementsByTagName(brisco::AssistFileOperator::TAG_ITEM);
        for (int i = 0; i < items.getLength(); ++i) {
            const XcsXmlNode item = items.item(i);
            if (std::atoi(item.getAttribute(brisco::AssistFileOperator::ATTRI_PELNAID).c_str()) ==
                static_cast<int>(m_reading.folderType)) {
                XcsXmlNode section = item.getFirstChild();
                return readAssistFile(info, section);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_boring_100
