#include "rules/rules_drawing_100/imagereader.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_drawing_100/assistfilereader.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_drawing_100/registercommand.h"

namespace rules_drawing_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

constexpr const char* DRAWING_DIRECTORY = "DRAWING";
constexpr const char* VERSION_MISMATCH =
    "現在設定中のDTDバージョンと読込んだXMLファイルのDTDバージョンが違います。\n"
    "使用するDTDバージョンを%sにして読込んでください。";

// A failed step, reported under the object type it concerns.
void reportFailure(unsigned pelnaId)
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(pelnaId));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

// A copy that an earlier read left read-only is writable again.
void clearReadOnly(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return DRAWING_SCHEMA;
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.0");
}

brisco::SchemaMaster* ImageReader::schemaOfVersion(const char* version)
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(DRAWING_SCHEMA);
    return schema ? schema->getSchemaVersion(version) : nullptr;
}

bool ImageReader::findRegFile(brisco::ReadFileMap& files, std::string)
{
    for (const std::string& name : {getXMLName(), getSchemaName(), getXSLName()}) {
        if (name.empty())
            continue;
        const auto found = files.find(cp932::toUpper(pelna::path::join(DRAWING_DIRECTORY, name)));
        if (found != files.end() && found->second)
            found->second->taken = true;
    }
    return true;
}

bool ImageReader::checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumPath)
{
    const std::string folder = pelna::path::join(mediumPath, DRAWING_DIRECTORY);
    auto missing = [&](const char* kind, const char* format, const std::string& name) {
        brisco::CheckResult result;
        result.kind = kind;
        brisco::formatString(result.message, format, name.c_str());
        results.push_back(result);
    };
    if (!findPath(folder))
        missing("フォルダ構成", "%sフォルダがありません。", DRAWING_DIRECTORY);
    for (const std::string& name : {getXMLName(), getSchemaName()}) {
        if (!findPath(pelna::path::join(folder, name)))
            missing("ファイル構成", "%sがありません。", name);
    }
    return true;
}

bool ImageReader::checkDrawingVersion(const std::string& xmlPath)
{
    XmlFileInfoReader head(xmlPath);
    XMLFILE_INFO info;
    if (!head.getXmlFileInfo(info))
        return false;
    const std::string& version = info.dtdVersion;
    if (isReadableVersion(version))
        return true;
    std::string message;
    brisco::formatString(message, VERSION_MISMATCH, version.c_str());
    throw brisco::PelnaCoreException(message.c_str());
}

bool ImageReader::isReadableVersion(const std::string& version)
{
    return sameName(version, "1.0") || sameName(version, "1.1");
}

IPelna* ImageReader::firstOfType(unsigned pelnaId)
{
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

std::string ImageReader::copyXML(std::string source, std::string workRoot)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return std::string();
    const std::string target =
        pelna::path::join(pelna::path::join(workRoot, DRAWING_DIRECTORY), version->getXMLName());
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return std::string();
    clearReadOnly(target);
    return target;
}

bool ImageReader::copyDTD(std::string workRoot)
{
    return copySchemaFile(getSchemaMaster(), workRoot, false);
}

bool ImageReader::copySchemaFile(brisco::SchemaMaster* version, const std::string& workRoot, bool replace)
{
    if (!version)
        return false;
    const std::string target =
        pelna::path::join(pelna::path::join(workRoot, DRAWING_DIRECTORY), version->getSchemaName());
    if (!replace && GetFileAttributes(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const std::string source = pelna::path::join(pelna::path::parent(version->getPath()), version->getSchemaName());
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return false;
    clearReadOnly(target);
    return true;
}

bool ImageReader::copyDTDOf(const std::string& xmlPath, const std::string& workRoot)
{
    XmlFileInfoReader head(xmlPath);
    XMLFILE_INFO info;
    brisco::SchemaMaster* own = getSchemaMaster();
    brisco::SchemaMaster* version = nullptr;
    if (head.getXmlFileInfo(info) && isReadableVersion(info.dtdVersion))
        version = schemaOfVersion(info.dtdVersion.c_str());
    if (!version || version == own)
        return copyDTD(workRoot);
    // The other version this reader takes is validated against the DTD that fixes it, whatever
    // DTD of that name an earlier read left there.
    return copySchemaFile(version, workRoot, true);
}

void ImageReader::readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath)
{
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (isNamed(child, BASE_DATA) || isNamed(child, SOFTWARE_DATA)) {
            if (!setDrawBaseData(child, overwrite))
                reportFailure(DRAWING_XML);
        } else if (isNamed(child, DRAWING_RECORD)) {
            if (!setDrawFileData(child, xmlPath))
                reportFailure(DRAWING_FILE);
        }
    }
}

std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temp = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (temp.empty())
        return nullptr;
    std::error_code ignored;
    std::filesystem::create_directories(pelna::path::join(temp, DRAWING_DIRECTORY), ignored);
    const std::string work = copyXML(path, temp);
    if (work.empty())
        return nullptr;
    copyDTDOf(work, temp);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    checkDrawingVersion(path);
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        readElements(document->getDocument().getDocumentElement(), info && info->flag, path);
        return true;
    } catch (const brisco::PelnaCoreException&) {
        throw;
    } catch (...) {
        reportFailure(DRAWING_FOLDER);
        return false;
    }
}

bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    const std::string work = pelna::path::join(pelna::path::join(workRoot, DRAWING_DIRECTORY), getXMLName());
    // A medium without DRAWING.XML holds no drawing data: nothing to read.
    if (GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    copyDTDOf(work, workRoot);
    const std::string relative = pelna::path::join(DRAWING_DIRECTORY, getXMLName());
    std::string source = brisco::mediumfiles::locate(sourceRoot, relative);
    if (source.empty())
        source = pelna::path::join(sourceRoot, relative);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!document)
        return false;
    // Each drawing is registered where it was read from, on whichever medium that was.
    struct FilesOfRead {
        brisco::ReadFileMap*& current;
        ~FilesOfRead() { current = nullptr; }
    } during{m_files};
    m_files = &files;
    try {
        readElements(document->getDocument().getDocumentElement(), true, source);
        return true;
    } catch (...) {
        reportFailure(DRAWING_FOLDER);
        return false;
    }
}

std::string ImageReader::namedFile(const std::string& xmlPath, const std::string& name, unsigned& medium) const
{
    medium = 0;
    const std::string own = pelna::path::inside("", name);
    if (own.empty() || own.find('/') != std::string::npos)
        return std::string();
    if (m_files) {
        const auto found = m_files->find(cp932::toUpper(pelna::path::join(DRAWING_DIRECTORY, own)));
        if (found != m_files->end() && found->second) {
            medium = found->second->mediaNum;
            found->second->taken = true;
            return found->second->path;
        }
    }
    const std::string folder = pelna::path::parent(xmlPath);
    const std::string located = brisco::mediumfiles::locate(folder, own);
    if (!located.empty())
        return located;
    // A file missing from the medium is registered as the record names it, and the check reports
    // it; whatever else stands there (a link) is not taken.
    return brisco::mediumfiles::missingPath(folder, own);
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(path, false))
            return false;
        XcsXmlNodeList items = document->getDocument().getElementsByTagName(brisco::AssistFileOperator::TAG_ITEM);
        for (int i = 0; i < items.getLength(); ++i) {
            XcsXmlNode item = items.item(i);
            if (item.getAttribute(brisco::AssistFileOperator::ATTRI_PELNAID) == std::to_string(DRAWING_FOLDER))
                return readAssistFile(info, item);
        }
        return false;
    } catch (const brisco::PelnaCoreException&) {
        throw;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

bool ImageReader::setDrawBaseData(XcsXmlNode& element, bool overwrite)
{
    IPelna* control = firstOfType(DRAWING_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    if (!record)
        return false;
    copyValues(element, *record, overwrite);
    return true;
}

bool ImageReader::setDrawFileData(XcsXmlNode& element, std::string xmlPath)
{
    IPelna* folder = firstOfType(DRAWING_FOLDER);
    const std::string tag = getFileNameTag(DRAWING_FILE);
    if (!folder || tag.empty())
        return false;
    XcsXmlNodeList found = element.getElementsByTagName(tag);
    if (found.getLength() == 0)
        return false;
    XcsXmlNode named = found.item(0);
    std::string name;
    if (!textOf(named, name) || name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(named.getValue());
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, name, medium);
    unsigned id = 0;
    if (path.empty() || !doDrawFileRegister(folder, path, id))
        return false;
    if (m_files) {
        IPelna* object = getIPelna(id);
        if (!object)
            return false;
        const brisco::PELNA_TYPE type = object->getType();
        auto* media = new brisco::PelnaMedia({type.productID, type.pelnaID, brisco::ROLE_MEDIA});
        object->addRole(media);
        media->setMediaNum(static_cast<int>(medium));
    }
    return setDrawData(id, element);
}

bool ImageReader::setDrawData(unsigned id, XcsXmlNode& element)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record)
        return false;
    copyRecord(element, *record);
    fillNameParts(*record);
    return true;
}

bool ImageReader::doDrawFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerByCommand(folder, path, id);
}

}  // namespace rules_drawing_100
