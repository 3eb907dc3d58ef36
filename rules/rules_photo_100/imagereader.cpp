#include "rules/rules_photo_100/imagereader.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_photo_100/assistfilereader.h"
#include "rules/rules_photo_100/photocommands.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using photoxml::firstElement;
using photoxml::holdsText;
using photoxml::sameName;
using photoxml::textOf;

namespace {

constexpr const char* VERSION_MISMATCH =
    "現在設定中のDTDバージョンと読込んだXMLファイルのDTDバージョンが違います。\n"
    "使用するDTDバージョンを%sにして読込んでください。";

void reportFailure(unsigned pelnaId)
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(pelnaId));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

void clearReadOnly(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

std::string drawingName(int number)
{
    return "参考図" + std::to_string(number);
}

// The child element of that name; null when there is none.
XcsXmlNode childNamed(const XcsXmlNode& parent, const std::string& name)
{
    for (XcsXmlNode child = firstElement(parent.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (sameName(child.getValue(), name))
            return child;
    }
    return XcsXmlNode();
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return PHOTO_SCHEMA;
}

std::string ImageReader::schemaVersion()
{
    return "1.0";
}

std::string ImageReader::dtdVersion()
{
    return "1.0";
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(PHOTO_SCHEMA);
    return schema ? schema->getSchemaVersion(schemaVersion()) : nullptr;
}

bool ImageReader::checkDTDVer(unsigned, std::string path)
{
    XmlFileInfoReader head(path);
    XMLFILE_INFO info;
    if (!head.getXmlFileInfo(info))
        return false;
    if (sameName(info.dtdVersion, dtdVersion()))
        return true;
    std::string message;
    brisco::formatString(message, VERSION_MISMATCH, info.dtdVersion.c_str());
    throw brisco::PelnaCoreException(message.c_str());
}

bool ImageReader::findRegFile(brisco::ReadFileMap& files, std::string)
{
    for (const std::string& name : {getXMLName(), getSchemaName(), getXSLName()}) {
        if (name.empty())
            continue;
        const auto found = files.find(cp932::toUpper(pelna::path::join(photoxml::PHOTO_FOLDER_NAME, name)));
        if (found != files.end() && found->second)
            found->second->taken = true;
    }
    return true;
}

bool ImageReader::checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumFolder)
{
    const std::string folder = pelna::path::join(mediumFolder, photoxml::PHOTO_FOLDER_NAME);
    auto missing = [&](const char* kind, const std::string& message) {
        brisco::CheckResult result;
        result.kind = kind;
        result.message = message;
        results.push_back(result);
    };
    std::string message;
    if (!findPath(folder)) {
        brisco::formatString(message, "%sフォルダがありません。", photoxml::PHOTO_FOLDER_NAME);
        missing("フォルダ構成", message);
    }
    for (const char* sub : {photoxml::PIC_FOLDER_NAME, photoxml::DRA_FOLDER_NAME}) {
        if (!findPath(pelna::path::join(folder, sub))) {
            brisco::formatString(message, "%s/%sフォルダがありません。", photoxml::PHOTO_FOLDER_NAME, sub);
            missing("フォルダ構成", message);
        }
    }
    for (const std::string& name : {getXMLName(), getSchemaName()}) {
        if (!findPath(pelna::path::join(folder, name))) {
            brisco::formatString(message, "%sがありません。", name.c_str());
            missing("ファイル構成", message);
        }
    }
    return true;
}

std::string ImageReader::copyXML(std::string source, std::string workRoot)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return std::string();
    const std::string target =
        pelna::path::join(pelna::path::join(workRoot, photoxml::PHOTO_FOLDER_NAME), version->getXMLName());
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return std::string();
    clearReadOnly(target);
    return target;
}

bool ImageReader::copyDTD(std::string workRoot)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return false;
    const std::string target =
        pelna::path::join(pelna::path::join(workRoot, photoxml::PHOTO_FOLDER_NAME), version->getSchemaName());
    if (GetFileAttributes(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const std::string source = pelna::path::join(pelna::path::parent(version->getPath()), version->getSchemaName());
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return false;
    clearReadOnly(target);
    return true;
}

std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temp = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (temp.empty())
        return nullptr;
    std::error_code ignored;
    std::filesystem::create_directories(pelna::path::join(temp, photoxml::PHOTO_FOLDER_NAME), ignored);
    const std::string work = copyXML(path, temp);
    if (work.empty())
        return nullptr;
    copyDTD(temp);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

void ImageReader::readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath)
{
    for (XcsXmlNode child = firstElement(root.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        const std::string name = child.getValue();
        if (sameName(name, "基礎情報") || sameName(name, "工事情報")) {
            if (!setPhotoBaseData(child, overwrite))
                reportFailure(PHOTO_XML);
        } else if (sameName(name, photoxml::PHOTO)) {
            if (!setPicFileData(child, xmlPath))
                reportFailure(PHOTO_FILE);
        }
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    checkDTDVer(PHOTO_XML, path);
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        readElements(document->getDocument().getDocumentElement(), info && info->flag, path);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        reportFailure(PIC_FOLDER);
        return false;
    }
}

bool ImageReader::readAllImage(std::string mediumFolder, std::string copyFolder, brisco::ReadFileMap& files,
                               unsigned mediumNumber, unsigned)
{
    getHierarchy();
    const std::string work =
        pelna::path::join(pelna::path::join(copyFolder, photoxml::PHOTO_FOLDER_NAME), getXMLName());
    // A medium without PHOTO.XML holds no photo data: nothing to read.
    if (GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    copyDTD(copyFolder);
    const std::string relative = pelna::path::join(photoxml::PHOTO_FOLDER_NAME, getXMLName());
    std::string source = brisco::mediumfiles::locate(mediumFolder, relative);
    if (source.empty())
        source = pelna::path::join(mediumFolder, relative);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!document)
        return false;
    struct FilesOfRead {
        brisco::ReadFileMap*& current;
        ~FilesOfRead() { current = nullptr; }
    } during{m_files};
    m_files = &files;
    m_medium = mediumNumber;
    try {
        readElements(document->getDocument().getDocumentElement(), true, source);
        return true;
    } catch (...) {
        reportFailure(PIC_FOLDER);
        return false;
    }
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
            if (item.getAttribute(brisco::AssistFileOperator::ATTRI_PELNAID) == std::to_string(PHOTO_FOLDER))
                return readAssistFile(info, item);
        }
        return false;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    AssistFileReader reader(getIRule());
    return reader.action(section, info && info->flag);
}

bool ImageReader::setPhotoBaseData(XcsXmlNode& block, bool overwrite)
{
    IPelna* control = firstOfType(PHOTO_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    if (!record)
        return false;
    for (XcsXmlNode child = firstElement(block.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (!holdsText(child))
            continue;
        const std::string name = child.getValue();
        if (overwrite || record->getData(name).empty())
            record->setData(name, textOf(child));
    }
    return true;
}

std::string ImageReader::namedFile(const std::string& xmlPath, const char* subfolder, const std::string& name,
                                   unsigned& medium)
{
    medium = m_medium;
    const std::string own = pelna::path::inside("", name);
    if (own.empty() || own.find('/') != std::string::npos)
        return std::string();
    const std::string relative = pelna::path::join(subfolder, own);
    if (m_files) {
        const auto found =
            m_files->find(cp932::toUpper(pelna::path::join(photoxml::PHOTO_FOLDER_NAME, relative)));
        if (found != m_files->end() && found->second) {
            medium = found->second->mediaNum;
            found->second->taken = true;
            return found->second->path;
        }
    }
    const std::string folder = pelna::path::parent(xmlPath);
    const std::string located = brisco::mediumfiles::locate(folder, relative);
    if (!located.empty())
        return located;
    // A file missing beside PHOTO.XML is registered as named, and the data check reports it;
    // whatever else stands there (a link) is not taken.
    const std::string named = pelna::path::join(folder, relative);
    struct stat status {};
    return ::lstat(named.c_str(), &status) == 0 ? std::string() : named;
}

void ImageReader::setMediaNumber(unsigned objectId, unsigned medium)
{
    IPelna* object = getIPelna(objectId);
    if (!m_files || !object)
        return;
    if (!object->hasRole(brisco::ROLE_MEDIA)) {
        const brisco::PELNA_TYPE type = object->getType();
        object->addRole(new brisco::PelnaMedia({type.productID, type.pelnaID, brisco::ROLE_MEDIA}));
    }
    dynamic_cast<brisco::PelnaMedia&>(object->getRole(brisco::ROLE_MEDIA)).setMediaNum(static_cast<int>(medium));
}

bool ImageReader::setPicFileData(XcsXmlNode& photo, const std::string& xmlPath)
{
    unsigned id = 0;
    return setPicFileData(photo, xmlPath, id);
}

bool ImageReader::setPicFileData(XcsXmlNode& photo, const std::string& xmlPath, unsigned& id)
{
    id = 0;
    IPelna* folder = firstOfType(PIC_FOLDER);
    const std::string tag = getFileNameTag(PHOTO_FILE);
    if (!folder || tag.empty())
        return false;
    XcsXmlNodeList found = photo.getElementsByTagName(tag);
    if (found.getLength() == 0)
        return false;
    const std::string name = textOf(found.item(0));
    if (name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, photoxml::PIC_FOLDER_NAME, name, medium);
    if (path.empty() || !doPicFileRegister(folder, path, id))
        return false;
    setMediaNumber(id, medium);
    return setPicData(xmlPath, id, photo);
}

bool ImageReader::doPicFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerFile(folder, path, id);
}

bool ImageReader::setPicData(const std::string& xmlPath, unsigned id, XcsXmlNode& photo)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    std::unique_ptr<brisco::SchemaMasterOperator> schema =
        record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    if (!schema)
        return false;
    for (XcsXmlNode child = firstElement(photo.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        const std::string name = child.getValue();
        int number = 0;
        for (int n = 1; n <= 3 && !number; ++n)
            number = sameName(name, drawingName(n)) ? n : 0;
        if (number) {
            setDraFileData(xmlPath, id, child, number, photo);
            continue;
        }
        brisco::MasterData row = schema->getElement(name);
        if (row.isNull() || schema->isIncludeSpecial(row, 11) || child.getFirstChild().isNull())
            continue;
        record->setData(name, textOf(child));
    }
    return true;
}

bool ImageReader::setDraFileData(const std::string& xmlPath, unsigned photoId, XcsXmlNode& drawing, int number,
                                 XcsXmlNode& photo)
{
    const std::string name = textOf(drawing);
    if (name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(drawing.getValue());
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, photoxml::DRA_FOLDER_NAME, name, medium);
    unsigned id = 0;
    if (path.empty() || !doDraRegister(photoId, path, id))
        return false;
    setMediaNumber(id, medium);
    return setDraData(id, photo, name, number);
}

bool ImageReader::doDraRegister(unsigned photoId, std::string path, unsigned& id)
{
    IPelna* folder = firstOfType(DRA_FOLDER);
    if (!folder)
        return false;
    if (!draRegister(folder, path, id) && !findDraFile(folder, path, id))
        return false;
    return draRelater(photoId, id);
}

bool ImageReader::draRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerFile(folder, path, id);
}

bool ImageReader::draRelater(unsigned photoId, unsigned drawingId)
{
    return relateFiles(photoId, drawingId);
}

bool ImageReader::findDraFile(IPelna* folder, std::string path, unsigned& id)
{
    return findRegisteredFile(folder, path, id);
}

bool ImageReader::setDraData(unsigned id, XcsXmlNode& photo, const std::string& name, int number)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record || number < 1 || number > 3)
        return false;
    const XcsXmlNode mime = childNamed(photo, drawingName(number) + "-MIME");
    if (holdsText(mime)) {
        record->setData("参考図", name);
        record->setData("参考図-MIME", textOf(mime));
    }
    return true;
}

}  // namespace rules_photo_100
