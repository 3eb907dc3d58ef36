/*
 * Reads DRAWING.XML back into the project, from a whole delivery image, from a single XML file or
 * from converted sections joined in memory. The three routes meet in prepare, which extends the
 * document with what the project needs: file paths, the parts of each file name, and the names of
 * added work and drawing types. AssistFileReader then takes the extended tree, so prepare has to
 * be finished before it is called. Added drawing types gather in m_addedTypes during prepare, and
 * the first two routes write them into the document as master items afterwards. Errors with a
 * message of their own reach the caller; others are reported as serious and give false.
 */
#include "rules/rules_drawing_300/imagereader.h"

#include <memory>
#include <stdexcept>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_300/assistfilereader.h"
#include "rules/rules_drawing_300/drawingtypes.h"
#include "rules/rules_drawing_300/libraryids.h"

namespace rules_drawing_300 {

namespace {

constexpr const char* DRAWING_DIRECTORY = "DRAWING";
constexpr const char* DTD_VERSION = "03";
using drawing300ids::ADDED_WORK;
using drawing300ids::ADDED_WORK_NAME;
constexpr const char* ADDED_TYPE = "追加図面種類";
constexpr const char* ADDED_TYPE_NAME = "追加図面種類-名称";
using drawing300ids::ADDED_TYPES_BLOCK;
constexpr const char* MASTER_ITEM = "masteritem";
using drawing300ids::SECTION_ROOT;
using drawing300ids::MAKER_TAG;

using rules_drawing_100::NAME_PARTS;
using rules_drawing_100::NamePart;

void reportSerious()
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(DRAWING_FOLDER));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

// The value of the node's first child; "" for a missing node or child.
std::string nodeTextOf(const XcsXmlNode& node)
{
    if (node.isNull())
        return std::string();
    const XcsXmlNode first = node.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

// getElementsByTagName searches all levels below the parent, so this is the first match in
// document order and not necessarily a direct child. A null node means there is none.
XcsXmlNode firstNamed(const XcsXmlNode& parent, const char* name)
{
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

// A single name of a folder: no separator and nothing that climbs.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Removes the layout text between elements (a converted section keeps the indentation of the
// file it came from), which the section reader would take for the value of a group.
void dropLayoutText(XcsXmlNode element)
{
    // Whether the element has child elements is settled before anything is removed. Blank text
    // beside elements is layout and goes; blank text in an element without child elements is its
    // value and stays.
    bool hasElements = false;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        hasElements = hasElements || child.getNodeType() == XcsXmlNode::ELEMENT_NODE;
    XcsXmlNode child = element.getFirstChild();
    while (!child.isNull()) {
        // The next sibling is fetched first, because a removed node no longer leads to it.
        XcsXmlNode next = child.getNextSibling();
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            dropLayoutText(child);
        else if (hasElements && child.getNodeType() == XcsXmlNode::TEXT_NODE &&
                 child.getValue().find_first_not_of(" \t\r\n") == std::string::npos)
            element.removeChild(child);
        child = next;
    }
}

// Removes the elements the schema does not know: the core converts the management section of an
// older file, the drawing sections keep their older form, whose project-only elements have no
// place in 3.00.
void dropUnknown(brisco::SchemaMasterOperator& schema, XcsXmlNode element)
{
    // An unknown element goes with everything below it, while a known one is kept and its own
    // children are tested in turn. The element passed in at the start is not tested itself.
    XcsXmlNode child = element.getFirstChild();
    while (!child.isNull()) {
        XcsXmlNode next = child.getNextSibling();
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            if (schema.getElement(child.getValue()).isNull())
                element.removeChild(child);
            else
                dropUnknown(schema, child);
        }
        child = next;
    }
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : rules_drawing_100::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return brisco::imagereadfiles::schemaVersion(DRAWING_SCHEMA, "3.0");
}

// Three outcomes: true for the expected version, an exception naming the other edition when the
// version differs, and false when the head of the file cannot be read. The first handler passes
// the exception on, since the general one below would turn it into a plain false.
bool ImageReader::checkDTDVer(unsigned, std::string path)
{
    try {
        XmlFileInfoReader head(path);
        XMLFILE_INFO info;
        if (!head.getXmlFileInfo(info))
            return false;
        if (rules_drawing_100::sameName(info.dtdVersion, DTD_VERSION))
            return true;
        throw brisco::PelnaCoreException(brisco::otherEdition(path, info).c_str());
    } catch (const brisco::PelnaCoreException&) {
        throw;
    } catch (...) {
        return false;
    }
}

void ImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids.insert({DRAWING_XML, DRAWING_DTD, DRAWING_FILE});
}

bool ImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == DRAWING_XML || pelnaId == DRAWING_DTD;
}

std::string ImageReader::getRegFolder()
{
    return DRAWING_DIRECTORY;
}

unsigned ImageReader::getRegPelnaID()
{
    return DRAWING_FOLDER;
}

bool ImageReader::createConvertList(std::string, ConvertList&)
{
    return true;
}

// Sets the value of an element that already exists anywhere below the parent, and creates one in
// front of `reference` only when there is none. Calling it twice with the same name therefore
// changes the value and adds no second element.
bool ImageReader::addElement(XcsXmlDocument document, XcsXmlNode parent, XcsXmlNode reference,
                             const std::string& name, const std::string& value)
{
    try {
        XcsXmlNodeList found = parent.getElementsByTagName(name);
        if (found.getLength() > 0) {
            XcsXmlNode element = found.item(0);
            XcsXmlNode first = element.getFirstChild();
            if (first.isNull())
                element.appendChild(document.createTextNode(value));
            else
                first.setValue(value);
            return true;
        }
        XcsXmlNode element = document.createElement(name);
        element.appendChild(document.createTextNode(value));
        parent.insertBefore(element, reference);
        return true;
    } catch (...) {
        return false;
    }
}

// Copies the text of the block's first child into a name element placed in front of it. A block
// that is empty, or whose first child has no content, is left alone.
void ImageReader::addConstTag(XcsXmlDocument document, XcsXmlNode addedWork)
{
    XcsXmlNode first = addedWork.getFirstChild();
    if (first.isNull() || first.getFirstChild().isNull())
        return;
    addElement(document, addedWork, first, ADDED_WORK_NAME, nodeTextOf(first));
}

void ImageReader::addZumenList(XcsXmlDocument document, XcsXmlNode record)
{
    XcsXmlNode added = firstNamed(record, ADDED_TYPE);
    if (added.isNull())
        return;
    XcsXmlNode first = added.getFirstChild();
    if (first.isNull() || first.getFirstChild().isNull())
        return;
    // This has to come before the children are read below, because it changes which one is first.
    // With children "7" and "Plan" the block becomes "7", "7", "Plan", giving condition "7", data
    // "7" and disp "Plan".
    addElement(document, added, first, ADDED_TYPE_NAME, nodeTextOf(first));
    ADDZUMEN_INFO info;
    // the work type the drawing belongs to, wherever the record places it
    info.target = nodeTextOf(firstNamed(record, "対象工種-数値"));
    XcsXmlNode child = added.getFirstChild();
    info.condition = nodeTextOf(child);
    // A null node is passed along as it is, so a block with fewer children leaves the remaining
    // fields empty.
    child = child.isNull() ? child : child.getNextSibling();
    info.data = nodeTextOf(child);
    child = child.isNull() ? child : child.getNextSibling();
    info.disp = nodeTextOf(child);
    // Many drawings can carry the same added type; it is kept once, so the master block does not
    // get repeated items.
    for (const ADDZUMEN_INFO& known : m_addedTypes)
        if (known == info)
            return;
    m_addedTypes.push_back(info);
}

// The section root may be the document's own root or lie somewhere below it; without one nothing
// is added. An existing block is reused and the new items go behind those it already has.
void ImageReader::addDrawingType(XcsXmlDocument document)
{
    XcsXmlNode root = document.getDocumentElement();
    if (!root.isNull() && root.getValue() != SECTION_ROOT)
        root = firstNamed(root, SECTION_ROOT);
    if (root.isNull())
        return;
    XcsXmlNode block = firstNamed(root, ADDED_TYPES_BLOCK);
    if (block.isNull()) {
        block = document.createElement(ADDED_TYPES_BLOCK);
        root.appendChild(block);
    }
    for (const ADDZUMEN_INFO& info : m_addedTypes) {
        XcsXmlNode item = document.createElement(MASTER_ITEM);
        block.appendChild(item);
        // The array fixes the order of the columns in an item. An empty value still gets its
        // element, so an item has all four.
        const std::pair<const char*, const std::string*> columns[] = {
            {brisco::CommonMasterOperator::PRT_TARGET, &info.target},
            {brisco::CommonMasterOperator::PRT_DATA, &info.data},
            {brisco::CommonMasterOperator::PRT_DISP, &info.disp},
            {brisco::CommonMasterOperator::PRT_CONDITION, &info.condition}};
        for (const auto& [column, value] : columns) {
            XcsXmlNode element = document.createElement(column);
            element.appendChild(document.createTextNode(*value));
            item.appendChild(element);
        }
    }
}

bool ImageReader::namesOf(XcsXmlNode record, std::string& subfolder, std::string& fileName)
{
    // A record without a file name is passed over silently, whereas a name that is not plain is
    // reported as serious. In both cases the record gets no path and no name parts.
    XcsXmlNode name = firstNamed(record, "図面ファイル名");
    if (name.isNull() || name.getFirstChild().isNull())
        return false;
    fileName = nodeTextOf(name);
    subfolder = nodeTextOf(firstNamed(record, "格納サブフォルダ"));
    // Names from a management file never lead out of the DRAWING folder.
    if (!isPlainName(fileName) || (!subfolder.empty() && !isPlainName(subfolder))) {
        reportSerious();
        return false;
    }
    return true;
}

// Called by both forms of addFilePathTag once the path is settled. An exception is reported and
// not passed on, so the remaining records are still handled; what was inserted before it stays in
// the record.
void ImageReader::completeRecord(XcsXmlDocument document, XcsXmlNode record, const std::string& path,
                                 const std::string& fileName, const std::string& tag)
{
    try {
        // in the order of the schema, in front of what the record gives
        const XcsXmlNode given = record.getFirstChild();
        addElement(document, record, given, tag, path);
        for (const NamePart& part : NAME_PARTS) {
            // A name too short to reach a part is an error: a part starting at 8 cannot be cut
            // from a name of 5 characters. A part starting exactly at the end gives an empty
            // value.
            if (part.start > fileName.size())
                throw std::out_of_range("name part");
            addElement(document, record, given, part.element, fileName.substr(part.start, part.length));
        }
        addZumenList(document, record);
    } catch (...) {
        reportSerious();
    }
}

void ImageReader::addFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                                 const std::string& tag)
{
    std::string subfolder;
    std::string fileName;
    if (!namesOf(record, subfolder, fileName))
        return;
    const std::string relative = subfolder.empty() ? fileName : pelna::path::join(subfolder, fileName);
    // The file as it stands on disk whatever the case of its name; what is not there keeps the
    // name the record gives. A link is refused as a name that leaves the folder is.
    const std::string path = tarnel::XmlReadHelper::MediumFile(folder, relative);
    // An empty path leaves the record without a path, name parts or added type.
    if (path.empty())
        return;
    completeRecord(document, record, path, fileName, tag);
}

void ImageReader::addFilePathTag(XcsXmlDocument document, XcsXmlNode record, brisco::ReadFileMap& files,
                                 const std::string& tag)
{
    std::string subfolder;
    std::string fileName;
    if (!namesOf(record, subfolder, fileName))
        return;
    const std::string relative = subfolder.empty() ? fileName : pelna::path::join(subfolder, fileName);
    std::string path;
    // The list of read files is asked first, under DRAWING, the sub-folder if there is one, and
    // the file name.
    if (const brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(&files, pelna::path::join(DRAWING_DIRECTORY, relative))) {
        path = listed->path;
    } else {
        brisco::SchemaMaster* schema = getSchemaMaster();
        const brisco::READFILE_INFO* xml =
            schema ? brisco::imagereadfiles::findReadFile(&files, pelna::path::join(DRAWING_DIRECTORY, schema->getXMLName()))
                   : nullptr;
        // For a file that is not listed, the place of the listed DRAWING.XML serves as the
        // starting point. If that is not listed either, the bare file name becomes the path.
        path = xml ? brisco::imagereadfiles::fileBeside(pelna::path::parent(xml->path), relative) : fileName;
        if (path.empty())
            return;
    }
    completeRecord(document, record, path, fileName, tag);
}

// One of the two sources has to be given: `files` is used when it is not null, otherwise `folder`
// is dereferenced.
void ImageReader::prepare(XcsXmlDocument document, const std::string* folder, brisco::ReadFileMap* files)
{
    XcsXmlNode root = document.getDocumentElement();
    XcsXmlNodeList works = root.getElementsByTagName(ADDED_WORK);
    for (int i = 0; i < works.getLength(); ++i)
        addConstTag(document, works.item(i));
    XcsXmlNodeList records = root.getElementsByTagName(rules_drawing_100::DRAWING_RECORD);
    for (int i = 0; i < records.getLength(); ++i) {
        if (files)
            addFilePathTag(document, records.item(i), *files, "filepath");
        else
            addFilePathTag(document, records.item(i), *folder, "filepath");
    }
}

bool ImageReader::readAllImage(std::string, std::string workRoot, brisco::ReadFileMap& files, unsigned, unsigned)
{
    getHierarchy();
    const std::string path = pelna::path::join(pelna::path::join(workRoot, DRAWING_DIRECTORY), getXMLName());
    // A medium without DRAWING.XML holds no drawing data: nothing to read.
    if (GetFileAttributes(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // The DTD has to be in place before the load below, which validates the document against it.
    copyDTD(workRoot);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(path));
    try {
        // The list is a member and outlives a call; without clearing it, the types of an earlier
        // reading would be written into this document as well.
        m_addedTypes.clear();
        XcsXmlDocument content = document->getDocument();
        prepare(content, nullptr, &files);
        // prepare fills the list, so the block can only be written after it, and it must be in the
        // tree before the reader below goes through it.
        if (!m_addedTypes.empty())
            addDrawingType(content);
        XcsXmlNode root = content.getDocumentElement();
        AssistFileReader(getIRule()).action(root, true);
        addMediaRole(files);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // The text is carried on in a new exception. Without this handler the general one would
        // replace the message with the serious-error report and false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        reportSerious();
        return false;
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    m_addedTypes.clear();
    // The version is checked on the original before anything is copied, so a file of another
    // edition stops here with its exception.
    checkDTDVer(DRAWING_XML, path);
    const std::string work = brisco::imagereadfiles::readFolder(DRAWING_DIRECTORY);
    if (work.empty())
        return false;
    const std::string copy = copyXML(path, work);
    if (copy.empty())
        return false;
    copyDTD(work);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(copy));
    try {
        XcsXmlDocument content = document->getDocument();
        // The copy is what gets loaded, but the drawings lie beside the original, so their folder
        // is taken from the path passed in.
        const std::string folder = pelna::path::parent(path);
        prepare(content, &folder, nullptr);
        if (!m_addedTypes.empty())
            addDrawingType(content);
        XcsXmlNode root = content.getDocumentElement();
        // Without an info the flag counts as false.
        AssistFileReader(getIRule()).action(root, info && info->flag);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        reportSerious();
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    // The project file names no DTD, so a validating load could never succeed; one that does not
    // load is reported.
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlNoneValidateRead(path));
    return brisco::imagereadfiles::readAssistItem(*document, DRAWING_FOLDER,
                                                  [&](XcsXmlNode& item) { return readAssistFile(info, item); });
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    return AssistFileReader(getIRule()).action(item, info && info->flag);
}

// Builds one document from the converted sections and reads it straight from memory, with no
// validating load. Null sections in the list are passed over.
bool ImageReader::readConvertFile(ConvertList& list, std::string xmlPath, bool)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> joined(XmlDocumentFactory::createDocument());
    try {
        XcsXmlDocument content = joined->createDocument(SECTION_ROOT);
        XcsXmlNode root = content.getDocumentElement();
        XcsXmlNode makerTag;
        for (auto& [section, pelnaId] : list) {
            if (!section)
                continue;
            XcsXmlNode top = section->getDocument().getDocumentElement();
            if (pelnaId == DRAWING_XML) {
                root.setAttribute("DTD_version", top.getAttribute("DTD_version"));
                // The node returned here marks where the drawings go: they are inserted in front
                // of it. The management section should therefore come before the drawing sections
                // in the list, as the marker is still null until then.
                makerTag = brisco::appendSectionChildren(top, root, MAKER_TAG);
            } else if (pelnaId == DRAWING_FILE) {
                if (top.getFirstChild().isNull())
                    break;
                // Nodes belong to the document that made them, so the section is brought in as a
                // deep copy before it can be inserted.
                root.insertBefore(content.importNode(top, true), makerTag);
            }
        }
        // This must precede prepare, which takes the first child of a block for its first element.
        // Indentation left there would be a text node without children, and the added names would
        // not be written.
        dropLayoutText(root);
        // If the schema cannot be had or does not load, no element is dropped and the reading goes
        // on with the sections as they are.
        if (brisco::SchemaMaster* master = getSchemaMaster()) {
            brisco::SchemaMasterOperator schema(master, false);
            if (schema.initData())
                dropUnknown(schema, root);
        }
        // As with a single XML file, the drawings are looked for beside the path passed in, not
        // beside the sections.
        const std::string folder = pelna::path::parent(xmlPath);
        prepare(content, &folder, nullptr);
        AssistFileReader(getIRule()).action(root, true);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        reportSerious();
        return false;
    }
}

}  // namespace rules_drawing_300
