/*
 * Turns the PHOTO folder of a medium into project data by way of its XML document. A single read
 * (readImageXMLFile) checks the version and parses a copy in the read folder; a whole read
 * (readAllImage) parses the copy prepared below workRoot and looks files up in the medium's file
 * map. Both then go through addPaths, which writes the file paths into the records, and
 * readSection, which hands the root element to AssistFileReader, so the paths have to be in before
 * that step. m_sourceRoot carries the medium's root to mediumFile and is filled only while
 * readAllImage runs.
 */
#include "rules/rules_photo_300/imagereader.h"

#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_photo_300/assistfilereader.h"
#include "rules/rules_photo_300/libraryids.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

namespace {

constexpr const char* PHOTO_DIRECTORY = "PHOTO";
constexpr const char* PIC_DIRECTORY = "PIC";
constexpr const char* DRA_DIRECTORY = "DRA";
constexpr const char* PHOTO_RECORD = "写真情報";
using photo300ids::DRAWING_RECORD;
// This and the next name are working elements, put in after the validating parse, so the DTD need
// not know them.
constexpr const char* FILE_PATH = "filepath";
constexpr const char* DRAWING_PATH = "参考図filepath";

// The file that a record names in the sub-folder `sub` of `folder`, both found in any letter case;
// "" when the name is empty or leaves the sub-folder. A file that is not there is named as the
// record has it; "" where a link stands, which a part read names (`nameLink`) and a whole read's
// walk has named.
std::string fileBelow(const std::string& folder, const std::string& sub, const std::string& name, bool nameLink)
{
    if (name.empty() || pelna::path::inside("", name).empty())
        return std::string();
    const std::string below = pelna::path::join(sub, name);
    return nameLink ? tarnel::XmlReadHelper::MediumFile(folder, below)
                    : brisco::imagereadfiles::fileBeside(folder, below);
}

XcsXmlNode pathElement(XcsXmlDOMDocument& document, const std::string& tag, const std::string& path)
{
    // An empty path gives an element without a text node; fillExisting can still fill it later.
    XcsXmlNode element = document.getDocument().createElement(tag);
    if (!path.empty())
        element.appendChild(document.getDocument().createTextNode(path));
    return element;
}

// Fills the element of that name below `record` with the path; false when it has none.
bool fillExisting(XcsXmlDOMDocument& document, XcsXmlNode record, const std::string& tag, const std::string& path)
{
    XcsXmlNodeList existing = record.getElementsByTagName(tag);
    if (existing.getLength() == 0)
        return false;
    XcsXmlNode element = existing.item(0);
    XcsXmlNode text = element.getFirstChild();
    if (text.isNull()) {
        if (!path.empty())
            element.appendChild(document.getDocument().createTextNode(path));
    } else {
        // An empty path is written as well, so that a value already in the document does not pass
        // for the file just looked up.
        text.setValue(path);
    }
    return true;
}

// Puts the drawing's path element directly after the group's first child.
void insertAfterFirst(XcsXmlNode group, const XcsXmlNode& element)
{
    XcsXmlNode first = group.getFirstChild();
    // With a null reference node insertBefore appends, so an empty group and a group with a single
    // child both get the element at the end. Children A, B become A, path, B.
    group.insertBefore(element, first.isNull() ? XcsXmlNode() : first.getNextSibling());
}

std::vector<XcsXmlNode> elementsNamed(const XcsXmlNode& below, const char* tag)
{
    // Copied out because a DOM node list can follow changes of the tree, and the callers insert
    // elements while they go through the result.
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = below.getElementsByTagName(tag);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

}  // namespace

unsigned ImageReader::getSchemaType()
{
    return PHOTO_SCHEMA;
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return brisco::imagereadfiles::schemaVersion(PHOTO_SCHEMA, "3.0");
}

void ImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids.insert({PHOTO_XML, PHOTO_DTD, PHOTO_FILE, DRAWING_FILE});
}

bool ImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == PHOTO_XML || pelnaId == PHOTO_DTD;
}

std::string ImageReader::getRegFolder()
{
    return PHOTO_DIRECTORY;
}

unsigned ImageReader::getRegPelnaID()
{
    return PHOTO_FOLDER;
}

bool ImageReader::checkDTDVer(unsigned, std::string path)
{
    try {
        XmlFileInfoReader head(path);
        XMLFILE_INFO info;
        if (!head.getXmlFileInfo(info))
            return false;
        if (readsVersion(info.dtdVersion))
            return true;
        // Lands in the handler just below, which raises the same message anew. That handler has to
        // stand before catch (...), or another edition would come back as a plain false without
        // its reason.
        throw brisco::PelnaCoreException(brisco::otherEdition(path, info).c_str());
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::readsVersion(const std::string& version)
{
    return version.size() == 2 && cp932::equalsNoCase(version, "03");
}

std::string ImageReader::copyXML(std::string source, std::string temporary)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source,
                                                      pelna::path::join(temporary, PHOTO_DIRECTORY));
}

bool ImageReader::copyDTD(std::string temporary)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), pelna::path::join(temporary, PHOTO_DIRECTORY));
}

std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    const std::string temporary = brisco::imagereadfiles::readFolder(PHOTO_DIRECTORY);
    if (temporary.empty())
        throw brisco::PelnaCoreException();
    // The parse validates, so the DTD is put beside the copy before it starts. Working on a copy
    // also keeps these files out of the delivered folder.
    const std::string work = copyXML(path, temporary);
    copyDTD(temporary);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

std::string ImageReader::getElementTextByTagName(const XcsXmlNode& node, const std::string& tag, bool report)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    // Only the first match counts. An element that is there but empty is treated like an absent
    // one: reported if asked for, and answered with "".
    if (found.getLength() > 0 && !found.item(0).getFirstChild().isNull())
        return found.item(0).getFirstChild().getValue();
    if (report)
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
    return std::string();
}

void ImageReader::addFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, const std::string& folder,
                                 const std::string& tag)
{
    for (const XcsXmlNode& file : elementsNamed(record, "写真ファイル情報")) {
        const std::string path =
            fileBelow(folder, PIC_DIRECTORY, getElementTextByTagName(file, "写真ファイル名", true), true);
        // With two file groups in one record, the second finds the element made for the first and
        // overwrites it, so one path element remains, holding the last file's path.
        if (!fillExisting(document, record, tag, path))
            record.insertBefore(pathElement(document, tag, path), record.getFirstChild());
    }
}

// Tries three places in turn: the map entry for the name, such as P0000001.JPG under PHOTO and
// PIC; without one, the folder of the management file that the map lists; without that either,
// PHOTO below m_sourceRoot. The last depends on readAllImage having set that member.
std::string ImageReader::mediumFile(brisco::ReadFileMap& files, const char* sub, const std::string& name)
{
    if (name.empty() || pelna::path::inside("", name).empty())
        return std::string();
    const std::string below = pelna::path::join(sub, name);
    if (const brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(&files, pelna::path::join(PHOTO_DIRECTORY, below)))
        return listed->path;
    if (const brisco::READFILE_INFO* xml =
            brisco::imagereadfiles::findReadFile(&files, pelna::path::join(PHOTO_DIRECTORY, getXMLName())))
        return fileBelow(pelna::path::parent(xml->path), sub, name, false);
    return fileBelow(m_sourceRoot, pelna::path::join(PHOTO_DIRECTORY, sub), name, false);
}

void ImageReader::addFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, brisco::ReadFileMap& files,
                                 const std::string& tag)
{
    for (const XcsXmlNode& file : elementsNamed(record, "写真ファイル情報")) {
        const std::string path = mediumFile(files, PIC_DIRECTORY, getElementTextByTagName(file, "写真ファイル名", true));
        // Unlike the folder version, this one does not look for an existing element: each file
        // group puts a new one in front, so with two groups the last file's path stands first.
        record.insertBefore(pathElement(document, tag, path), record.getFirstChild());
    }
}

void ImageReader::addOrgFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, const std::string& folder,
                                    const std::string& tag)
{
    for (const XcsXmlNode& group : elementsNamed(record, DRAWING_RECORD)) {
        const std::string path =
            fileBelow(folder, DRA_DIRECTORY, getElementTextByTagName(group, "参考図ファイル名", true), true);
        // Searched within the group and not the whole photo, so that each drawing of a photo keeps
        // a path of its own.
        if (!fillExisting(document, group, tag, path))
            insertAfterFirst(group, pathElement(document, tag, path));
    }
}

void ImageReader::addOrgFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, brisco::ReadFileMap& files,
                                    const std::string& tag)
{
    for (const XcsXmlNode& group : elementsNamed(record, DRAWING_RECORD)) {
        const std::string path =
            mediumFile(files, DRA_DIRECTORY, getElementTextByTagName(group, "参考図ファイル名", true));
        insertAfterFirst(group, pathElement(document, tag, path));
    }
}

// A non-null files selects the lookup in the map and leaves folder unused; with null the paths are
// built from folder.
void ImageReader::addPaths(XcsXmlDOMDocument& document, const std::string& folder, brisco::ReadFileMap* files)
{
    const std::vector<XcsXmlNode> photos = elementsNamed(document.getDocument().getDocumentElement(), PHOTO_RECORD);
    for (const XcsXmlNode& photo : photos) {
        if (files)
            addFilePathTag(document, photo, *files, FILE_PATH);
        else
            addFilePathTag(document, photo, folder, FILE_PATH);
    }
    // A pass of its own, so missing photo names are reported for the whole document before the
    // first missing drawing name.
    for (const XcsXmlNode& photo : photos) {
        if (files)
            addOrgFilePathTag(document, photo, *files, DRAWING_PATH);
        else
            addOrgFilePathTag(document, photo, folder, DRAWING_PATH);
    }
}

// Answers true whenever action returns, whatever it returns; an exception goes on to the caller,
// and both callers turn it into false.
bool ImageReader::readSection(XcsXmlNode root, bool overwrite)
{
    AssistFileReader reader(getIRule());
    reader.action(root, overwrite);
    return true;
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // Stands outside the try block below, so that the exception naming another edition reaches the
    // caller instead of becoming false.
    checkDTDVer(PHOTO_XML, path);
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        // The folder comes from the path handed in, not from the working copy: only the XML and
        // the DTD were copied, while PIC and DRA lie beside the original. A null info reads as "do
        // not overwrite".
        addPaths(*document, pelna::path::parent(path), nullptr);
        return readSection(document->getDocument().getDocumentElement(), info && info->flag);
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    const std::string work = brisco::imagereadfiles::preparedCopy(workRoot, PHOTO_DIRECTORY, getXMLName());
    // A medium without PHOTO.XML holds no photo data: nothing to read.
    if (getXMLName().empty() || work.empty())
        return false;
    copyDTD(workRoot);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!document)
        return false;
    // Empties m_sourceRoot however the function is left, by return or by exception, so that a
    // later lookup cannot fall back to this medium. It holds a reference, so it also clears the
    // value assigned after its construction.
    struct SourceOfRead {
        std::string& root;
        ~SourceOfRead() { root.clear(); }
    } during{m_sourceRoot};
    m_sourceRoot = sourceRoot;
    try {
        addPaths(*document, std::string(), &files);
        readSection(document->getDocument().getDocumentElement(), true);
        // Reached only when the section was read without an exception; otherwise the handler below
        // answers false first.
        addMediaRole(files);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    // The section goes from the item straight to the reader: no version check, working copy or
    // path elements are made on this road.
    return brisco::imagereadfiles::readAssistItem(path, PHOTO_FOLDER, [&](XcsXmlNode& item) {
        XcsXmlNode section = brisco::imagereadfiles::sectionOf(item);
        return readAssistFile(info, section);
    });
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    AssistFileReader reader(getIRule());
    // Passes on action's own answer, unlike readSection.
    return reader.action(section, info && info->flag);
}

bool ImageReader::findRegFile(brisco::ReadFileMap& files, std::string)
{
    // Names just the management files; photos and drawings are found record by record in
    // mediumFile.
    brisco::imagereadfiles::takeFiles(files, PHOTO_DIRECTORY, {getXMLName(), getSchemaName(), getXSLName()});
    return true;
}

// Findings go into results, and the return value is true with or without them, so a caller has to
// look at the list. No check ends the function early: without the PHOTO folder those for PIC, the
// XML and the DTD still run, and one absent folder can give 1 + 1 + 2 = 4 entries. DRA is not
// looked for, since a delivery without reference drawings has none.
bool ImageReader::checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumPath)
{
    const std::string folder = pelna::path::join(mediumPath, PHOTO_DIRECTORY);
    auto missing = [&](const char* kind, const std::string& message) {
        brisco::CheckResult result;
        result.kind = kind;
        result.message = message;
        results.push_back(result);
    };
    std::string message;
    if (!findPath(folder)) {
        brisco::formatString(message, "%sフォルダがありません。", PHOTO_DIRECTORY);
        missing("フォルダ構成", message);
    }
    if (!findPath(pelna::path::join(folder, PIC_DIRECTORY))) {
        brisco::formatString(message, "%s/%sフォルダがありません。", PHOTO_DIRECTORY, PIC_DIRECTORY);
        missing("フォルダ構成", message);
    }
    for (const std::string& name : {getXMLName(), getSchemaName()}) {
        if (!findPath(pelna::path::join(folder, name))) {
            brisco::formatString(message, "%sがありません。", name.c_str());
            missing("ファイル構成", message);
        }
    }
    return true;
}

}  // namespace rules_photo_300
