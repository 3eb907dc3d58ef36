/*
 * Reads BORING.XML and the files it names back into the project. The file is copied to a work
 * folder with its DTD and parsed there, while the path it came from is kept for finding the other
 * files. The walk stores the general groups in the management record and registers a BED file for
 * each boring, with its logs related to it; pictures and tests are then taken from their folders,
 * as the walk reads no names for them. Whether m_files is set tells a whole read from a part read,
 * and after a whole read the registered files get their medium numbers.
 */
#include "rules/rules_boring_100/imagereader.h"

#include <utility>
#include <vector>

#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/assistfilereader.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boring_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using sectionread::sameName;

namespace {

constexpr const char* BORING_DIRECTORY = "BORING";

// The folder BORING.XML stands in.
std::string boringFolderOf(const std::string& xmlPath)
{
    return pelna::path::parent(xmlPath);
}

}  // namespace

// The type number becomes part of the message key: a type of 5 is reported as "PelnaID=5".
void reportReadFailure(unsigned pelnaId)
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(pelnaId));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return BORING_SCHEMA;
}

// copyXML and copyDTD both take this schema, so the work copy and the DTD beside it belong to the
// same version.
brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.0");
}

brisco::SchemaMaster* ImageReader::schemaOfVersion(const char* version)
{
    return brisco::imagereadfiles::schemaVersion(BORING_SCHEMA, version);
}

IPelna* ImageReader::firstOfType(unsigned typeId)
{
    return sectionread::firstOfType(getHierarchy(), typeId);
}

// Null when the project has no BORING_XML object; setBoringBaseData turns that into a failure.
PelnaXmlData* ImageReader::managementRecord()
{
    IPelna* management = firstOfType(BORING_XML);
    return management ? getPelnaXmlData(management->getID()) : nullptr;
}

std::string ImageReader::copyXML(std::string folder, std::string xmlPath)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), xmlPath,
                                                      pelna::path::join(folder, BORING_DIRECTORY));
}

bool ImageReader::copyDTD(std::string folder)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), pelna::path::join(folder, BORING_DIRECTORY));
}

// A group or boring that fails is reported inside the walk and does not change the answer; only an
// exception during the reading gives false. Entries made before the exception stay in the project.
bool ImageReader::readDocument(XcsXmlDOMDocument& document, bool overwrite, const std::string& xmlPath,
                               brisco::ReadFileMap* files)
{
    // Each file is registered where it was read from, on whichever medium that was.
    const brisco::imagereadfiles::WholeReadFiles during(m_files, files);
    // True once the cursor has run out of nodes. Pictures and tests are read only then, not when
    // checkEnd has stopped the walk.
    bool ranOut = false;
    try {
        ranOut = walk(document.getDocument().getDocumentElement(), overwrite, xmlPath);
        if (ranOut)
            readUnfixedFiles(xmlPath);
    } catch (...) {
        reportReadFailure(BORING_FOLDER);
        return false;
    }
    // The numbers can be given only after the reading, because they are put on the files it has
    // registered.
    if (files)
        addMediaRoleToAll(*files);
    return true;
}

// Without info nothing is overwritten. The original path, not the work copy's, goes on to
// readDocument, since the files BORING.XML names lie beside the original.
bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    return document && readDocument(*document, info && info->flag, path, nullptr);
}

// The DTD is put beside the copy before the validating read, which is why the parse comes last. No
// read folder or no copy gives null, and readImageXMLFile answers false.
std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    const std::string temp = brisco::imagereadfiles::readFolder(BORING_DIRECTORY);
    if (temp.empty())
        return nullptr;
    const std::string work = copyXML(temp, path);
    if (work.empty())
        return nullptr;
    copyDTD(temp);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

// A whole read overwrites without asking info. The work copy is only parsed; source is
// BORING.XML's place under sourceRoot, from which the other files are located.
bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    const std::string work = brisco::imagereadfiles::preparedCopy(workRoot, BORING_DIRECTORY, getXMLName());
    // A medium without BORING.XML holds no boring data: nothing to read.
    if (work.empty())
        return false;
    copyDTD(workRoot);
    const std::string relative = pelna::path::join(BORING_DIRECTORY, getXMLName());
    const std::string source = brisco::mediumfiles::folderOrName(sourceRoot, relative);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    return readDocument(*document, true, source, &files);
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    return brisco::imagereadfiles::readAssistItem(path, BORING_FOLDER,
                                                  [&](XcsXmlNode& item) { return readAssistFile(info, item); });
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

// A null node is not the end mark: walk leaves its loop on null by itself and answers true, which
// lets the pictures and tests be read.
bool ImageReader::checkEnd(XcsXmlNode& node)
{
    if (node.isNull())
        return false;
    return sectionread::checkEnd(node);
}

// The cursor must move in each branch or the loop would not end. A childless node, such as a text,
// is stepped over by checkEnd; a known group is handled as a whole; an unknown element is entered
// at its first child, which is how the walk gets from the document element down to the groups.
bool ImageReader::walk(XcsXmlNode node, bool overwrite, const std::string& xmlPath)
{
    while (!node.isNull()) {
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                return false;
            continue;
        }
        const std::string name = node.getValue();
        // "その他" holds the contractor's note of the management record as the other groups hold theirs.
        if (sameName(name, "基礎情報") || sameName(name, "ソフトウェア情報") || sameName(name, "ボーリングファイル情報")
            || sameName(name, "その他")) {
            // On failure setBoringBaseData has not moved the cursor, so it is moved here;
            // otherwise the same group would be tried again without end.
            if (!setBoringBaseData(node, overwrite)) {
                reportReadFailure(BORING_XML);
                node = node.getNextSibling();
            }
        } else if (sameName(name, "ボーリング詳細情報")) {
            // A boring that fails is reported and the walk goes on with the next. setBoringInfo
            // leaves the cursor on this boring, so checkEnd below does the moving in both cases.
            if (!setBoringInfo(node, DATA_FOLDER, xmlPath))
                reportReadFailure(BED_FILE);
            if (checkEnd(node))
                return false;
        } else {
            node = node.getFirstChild();
        }
    }
    return true;
}

// On true the cursor has moved, to the group's next sibling or to the first boring directly inside
// it. A group that is the last of its siblings leaves the cursor null, which ends the walk with
// true.
bool ImageReader::setBoringBaseData(XcsXmlNode& node, bool overwrite)
{
    PelnaXmlData* record = managementRecord();
    if (!record)
        return false;
    if (!sectionread::storeGroup(*record, node, overwrite, "ボーリング詳細情報")) {
        // The borings of the container are read by the walk, one after the other.
        for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            // An element that holds only a text is a value and not a boring, even under this name.
            if (!sectionread::isSimple(child) && sameName(child.getValue(), "ボーリング詳細情報")) {
                node = child;
                return true;
            }
        }
    }
    node = node.getNextSibling();
    return true;
}

// The name has to be a plain file name: one that is empty or still holds a '/' gives an empty
// string, which the callers treat as a failure. For sub "DATA" and name "A.XML" the file is looked
// up as "BORING/DATA/A.XML" among those of the whole read, and only then beside BORING.XML.
std::string ImageReader::namedFile(const std::string& xmlPath, const char* sub, const std::string& name) const
{
    const std::string own = pelna::path::inside("", name);
    if (own.empty() || own.find('/') != std::string::npos)
        return std::string();
    const std::string relative = pelna::path::join(sub, own);
    if (const brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(m_files, pelna::path::join(BORING_DIRECTORY, relative)))
        return listed->path;
    // A file missing from the medium is registered as BORING.XML names it, and the check reports it.
    // A part read names a link it leaves out; a whole read's walk has named it.
    return m_files ? brisco::imagereadfiles::fileBeside(boringFolderOf(xmlPath), relative)
                   : tarnel::XmlReadHelper::MediumFile(boringFolderOf(xmlPath), relative);
}

// Two outcomes must be kept apart: false means that there is no such element, while true with an
// empty name means that it is there without a text, which is reported here. The callers fail on
// the first and skip the file on the second. getElementsByTagName searches all depths, and the
// first match counts.
bool ImageReader::fileNameBelow(const XcsXmlNode& node, unsigned fileType, std::string& name)
{
    const std::string tag = getFileNameTag(fileType);
    if (tag.empty())
        return false;
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    if (found.getLength() == 0)
        return false;
    XcsXmlNode element = found.item(0);
    name = sectionread::isSimple(element) ? sectionread::textOf(element) : std::string();
    if (name.empty())
        tarnel::XmlReadHelper::ReadXmlElementError(element.getValue());
    return true;
}

// The project folder must already exist, as files are registered under it. With an empty name the
// boring is skipped together with its logs, because those are read only by setBoringFileData.
bool ImageReader::setBoringInfo(XcsXmlNode& node, unsigned folderType, std::string xmlPath)
{
    IPelna* folder = firstOfType(folderType);
    std::string name;
    if (!folder || !fileNameBelow(node, BED_FILE, name))
        return false;
    if (name.empty())
        return true;
    const std::string path = namedFile(xmlPath, "DATA", name);
    unsigned objectId = 0;
    if (path.empty() || !doBoringFileRegister(folder, path, objectId))
        return false;
    return setBoringFileData(xmlPath, objectId, node);
}

// The record must have its schema before any value is stored. Values go in as they are met, so
// those read before a failing log stay in the record.
bool ImageReader::setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node)
{
    PelnaXmlData* record = getPelnaXmlData(objectId);
    IPelna* boring = getIPelna(objectId);
    if (!record || !boring || !record->getSchemaMaster())
        return false;
    // The cursor stays inside this boring: the walk moves on to the next one.
    XcsXmlNode cursor = node.getFirstChild();
    // Counts the levels entered below the boring's direct children, so that climbing stops there.
    // From the last child at depth 2, whose parent is also a last child, advance climbs to depth 0
    // and takes the next sibling there; if there is none, the cursor becomes null and the reading
    // ends.
    unsigned depth = 0;
    auto advance = [&] {
        while (!cursor.isNull() && cursor.getNextSibling().isNull()) {
            if (depth == 0) {
                cursor = XcsXmlNode();
                return;
            }
            --depth;
            cursor = cursor.getParentNode();
        }
        if (!cursor.isNull())
            cursor = cursor.getNextSibling();
    };
    while (!cursor.isNull()) {
        const std::string name = cursor.getValue();
        if (cursor.getFirstChild().isNull()) {
            advance();
        } else if (sectionread::isSimple(cursor)) {
            record->setData(name, sectionread::textOf(cursor));
            advance();
        } else if (sameName(name, "ボーリング交換用データ")) {
            // Only direct children are stored; one with a structure of its own gets an empty text
            // instead of being entered.
            for (XcsXmlNode item = cursor.getFirstChild(); !item.isNull(); item = item.getNextSibling())
                record->setData(item.getValue(), sectionread::isSimple(item) ? sectionread::textOf(item) : std::string());
            advance();
        } else if (sameName(name, "電子柱状図") || sameName(name, "電子簡略柱状図")) {
            // A log that cannot be registered ends the whole boring, and the walk reports it under
            // BED_FILE.
            if (!setRegData(sameName(name, "電子柱状図") ? LOG_FILE : DRA_FILE, xmlPath, boring, cursor))
                return false;
            advance();
        } else if (sameName(name, "ボーリング詳細情報")) {
            // A boring nested in this one is not read into this record.
            return true;
        } else {
            cursor = cursor.getFirstChild();
            ++depth;
        }
    }
    return true;
}

// The first name found below the group decides the file. A group without children or without a
// name element fails; an empty name only leaves the log out.
bool ImageReader::setRegData(unsigned fileType, std::string xmlPath, IPelna* boring, XcsXmlNode& node)
{
    std::string name;
    if (node.getFirstChild().isNull() || !fileNameBelow(node, fileType, name))
        return false;
    if (name.empty())
        return true;
    const std::string path = namedFile(xmlPath, fileType == LOG_FILE ? "LOG" : "DRA", name);
    IPelna* folder = firstOfType(fileType == LOG_FILE ? LOG_FOLDER : DRA_FOLDER);
    unsigned objectId = 0;
    if (path.empty() || !folder || !doRegFileRegister(folder, path, objectId))
        return false;
    // The relation ties the log to its boring. On delivery, ImageCreater::createImageList leaves
    // out a log whose relate role counts no relation.
    sectionread::relateFile(boring->getID(), objectId);
    return setRegFileData(objectId, node.getFirstChild());
}

// Begins at the group's first child and leaves the siblings after it to storeFollowing.
bool ImageReader::setRegFileData(unsigned objectId, XcsXmlNode first)
{
    PelnaXmlData* record = getPelnaXmlData(objectId);
    if (!record)
        return false;
    sectionread::storeFollowing(*record, first);
    return true;
}

bool ImageReader::doBoringFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return sectionread::registerReadFile(folder, path, objectId);
}

bool ImageReader::doRegFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return sectionread::registerReadFile(folder, path, objectId);
}

// The two folders are independent: a failure with the pictures is reported and the tests are still
// read.
void ImageReader::readUnfixedFiles(const std::string& xmlPath)
{
    if (!setUnfixFiles(PIC_FOLDER, xmlPath))
        reportReadFailure(PIC_FILE);
    if (!setUnfixFiles(TEST_FOLDER, xmlPath))
        reportReadFailure(TEST_FILE);
}

// The files are found by listing the folder. A missing or unreadable folder on the medium counts
// as nothing to read and gives true; false means that the project folder is missing or a file
// could not be registered.
bool ImageReader::setUnfixFiles(unsigned folderType, const std::string& xmlPath)
{
    IPelna* folder = firstOfType(folderType);
    if (!folder)
        return false;
    const char* sub = folderType == PIC_FOLDER ? "PIC" : "TEST";
    // A part read names the links it leaves out; a whole read's walk has named them.
    const std::string directory = m_files ? brisco::mediumfiles::locate(boringFolderOf(xmlPath), sub)
                                          : tarnel::XmlReadHelper::MediumFolder(boringFolderOf(xmlPath), sub);
    std::vector<std::pair<std::string, bool>> entries;
    if (directory.empty() || !(m_files ? brisco::mediumfiles::listFolder(directory, entries)
                                       : tarnel::XmlReadHelper::MediumEntries(directory, entries)))
        return true;
    for (const auto& [name, isFolder] : entries) {
        if (isFolder)
            continue;
        unsigned objectId = 0;
        // The first file refused ends the listing; those registered before it stay.
        if (!doBoringFileRegister(folder, pelna::path::join(directory, name), objectId))
            return false;
    }
    return true;
}

// BORING.XML and the DTDs are not in the set, so they get no medium number here.
std::set<unsigned> ImageReader::mediaTypes()
{
    return {BED_FILE, LOG_FILE, DRA_FILE, PIC_FILE, TEST_FILE};
}

// Only BORING folders directly under the root are searched, and only at their main node.
void ImageReader::addMediaRoleToAll(brisco::ReadFileMap& files)
{
    brisco::PelnaIdSetFilter filter(mediaTypes());
    brisco::TreeNode* root = getHierarchy()->getRoot();
    for (brisco::TreeNode* child = root ? root->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->getTreeMainRef() == child && object->getType().pelnaID == BORING_FOLDER)
            addMediaRole(child, filter, files);
    }
}

// Descends through nodes the filter does not match as well, since the files stand below folders. A
// node that is not its object's main one is skipped with all below it, so a file shown in several
// places is numbered once.
void addMediaNumbers(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files)
{
    for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (!object || object->getTreeMainRef() != child)
            continue;
        if (filter.isMatch(*child) && object->hasRole(brisco::ROLE_REALFILE)) {
            const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            // The path is cut at its last BORING folder to give the form used as key in the map:
            // "/work/BORING/DATA/A.XML" is found at 5 and becomes "BORING/DATA/A.XML". A path
            // without such a folder is passed whole.
            const std::size_t at = path.rfind(std::string("/") + BORING_DIRECTORY + "/");
            brisco::imagereadfiles::addMediumRole(*object, files, at == std::string::npos ? path : path.substr(at + 1),
                                                  true);
        }
        addMediaNumbers(child, filter, files);
    }
}

void ImageReader::addMediaRole(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files)
{
    addMediaNumbers(node, filter, files);
}

}  // namespace rules_boring_100
