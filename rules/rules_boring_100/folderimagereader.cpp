#include "rules/rules_boring_100/folderimagereader.h"

#include <filesystem>
#include <system_error>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/imagereader.h"

namespace rules_boring_100 {

namespace {

constexpr const char* VERSION_ATTRIBUTE = "DTD_version";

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

FolderImageReader::FolderImageReader(brisco::IRule* rule, const FolderReading& reading)
    : IImageReader(rule), m_reading(reading)
{
}

FolderImageReader::~FolderImageReader() = default;

unsigned FolderImageReader::getSchemaType()
{
    return m_reading.schemaType;
}

brisco::SchemaMaster* FolderImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(m_reading.schemaType);
    return schema ? schema->getSchemaVersion(m_reading.version) : nullptr;
}

std::string FolderImageReader::copyXML(std::string source, std::string root)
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

bool FolderImageReader::copyDTD(std::string root)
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

std::string FolderImageReader::fileBeside(const std::string& folder, const std::string& sub, const std::string& name)
{
    if (!plainFileName(name))
        return std::string();
    const std::string relative = pelna::path::join(sub, name);
    const std::string located = brisco::mediumfiles::locate(folder, relative);
    // A file missing from the medium is named where it would stand, and the check reports it.
    return located.empty() ? brisco::mediumfiles::missingPath(folder, relative) : located;
}

std::string FolderImageReader::mapped(const brisco::ReadFileMap& files, const std::string& key)
{
    const auto found = files.find(cp932::toUpper(key));
    return found != files.end() && found->second ? found->second->path : std::string();
}

std::string FolderImageReader::mappedManagementFile(const brisco::ReadFileMap& files)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    return version ? mapped(files, pelna::path::join(m_reading.folder, version->getXMLName())) : std::string();
}

void FolderImageReader::putPathElement(XcsXmlDocument document, XcsXmlNode parent, const std::string& tag,
                                       const std::string& path, bool update, XcsXmlNode before)
{
    if (update) {
        const XcsXmlNodeList present = parent.getElementsByTagName(tag);
        if (present.getLength() > 0) {
            XcsXmlNode element = present.item(0);
            XcsXmlNode text = element.getFirstChild();
            if (!text.isNull())
                text.setValue(path);
            else
                element.appendChild(document.createTextNode(path));
            return;
        }
    }
    XcsXmlNode element = document.createElement(tag);
    element.appendChild(document.createTextNode(path));
    parent.insertBefore(element, before.isNull() ? parent.getFirstChild() : before);
}

std::string FolderImageReader::elementText(const XcsXmlNode& node, const std::string& tag, bool report)
{
    const XcsXmlNodeList found = node.getElementsByTagName(tag);
    const XcsXmlNode text = found.getLength() > 0 ? found.item(0).getFirstChild() : XcsXmlNode();
    if (text.isNull() || text.getNodeType() != XcsXmlNode::TEXT_NODE) {
        if (report)
            tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return std::string();
    }
    return text.getValue();
}

bool FolderImageReader::readDocument(XcsXmlDOMDocument& document, const std::string& folder,
                                     const brisco::ReadFileMap* files, bool overwrite, bool report)
{
    try {
        addPathElements(document, folder, files);
        XcsXmlNode root = document.getDocument().getDocumentElement();
        // What the section reader answers is its own to report.
        readSection(root, overwrite);
        return true;
    } catch (...) {
        if (report && m_reading.failureType != 0)
            reportReadFailure(m_reading.failureType);
        return false;
    }
}

bool FolderImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temp = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (temp.empty())
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(pelna::path::join(temp, m_reading.folder), ignored);
    const std::string work = copyXML(path, temp);
    if (work.empty())
        return false;
    copyDTD(temp);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    return readDocument(*document, mediumFolderOf(path), nullptr, info && info->flag, true);
}

bool FolderImageReader::readAllImage(std::string, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                                     unsigned)
{
    getHierarchy();
    copyDTD(workRoot);
    const std::string work = pelna::path::join(pelna::path::join(workRoot, m_reading.folder), getXMLName());
    // A medium without the management file holds nothing of the folder.
    if (GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!readDocument(*document, std::string(), &files, true, true))
        return false;
    try {
        addMediaRole(files);
    } catch (...) {
        if (m_reading.failureType != 0)
            reportReadFailure(m_reading.failureType);
        return false;
    }
    return true;
}

bool FolderImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    return readSection(section, info && info->flag);
}

bool FolderImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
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
        // A project file without the folder's section holds nothing of it.
        return true;
    } catch (...) {
        return false;
    }
}

bool FolderImageReader::readConvertFile(ConvertList& list, std::string path, bool)
{
    getHierarchy();
    if (list.empty()) {
        MessageBox(nullptr, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。", "",
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    try {
        std::unique_ptr<XcsXmlDOMDocument> merged(XmlDocumentFactory::createDocument());
        XcsXmlDocument target = merged->createDocument(m_reading.root);
        XcsXmlNode top = target.getDocumentElement();
        XcsXmlNode anchor;
        for (const auto& [section, type] : list) {
            const XcsXmlNode root = section ? section->getDocument().getDocumentElement() : XcsXmlNode();
            if (root.isNull())
                continue;
            if (type == m_reading.baseType) {
                top.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
                for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    top.appendChild(target.importNode(child, true));
                anchor = recordAnchor(top);
            } else if (type == m_reading.recordType) {
                // An empty record ends what can be taken over.
                if (root.getFirstChild().isNull())
                    break;
                top.insertBefore(target.importNode(root, true), anchor);
            }
        }
        // A conversion reports nothing of its own.
        return readDocument(*merged, mediumFolderOf(path), nullptr, true, false);
    } catch (...) {
        return false;
    }
}

void FolderImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids.insert({m_reading.baseType, m_reading.schemaFileType, m_reading.recordType});
}

bool FolderImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == m_reading.baseType || pelnaId == m_reading.schemaFileType;
}

std::string FolderImageReader::getRegFolder()
{
    return m_reading.folder;
}

unsigned FolderImageReader::getRegPelnaID()
{
    return m_reading.folderType;
}

}  // namespace rules_boring_100
