/*
 * Turns report XML into registered files by writing the path of each file into the XML tree and
 * handing that tree to the assist file reader of the rule. Three ways lead to readBlocks: a single
 * XML file, a whole medium with its file list, and converted sections assembled into a new
 * document. Paths come from the file list where it has the file, otherwise from the folder that
 * the caller names. Each way calls getHierarchy first, and an exception thrown inside readBlocks
 * comes back as false.
 */
#include "rules/rules_report_300/imagereader.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/irule.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"
#include "rules/rules_report_100/reportnames.h"
#include "rules/rules_report_100/reporttypes.h"
#include "rules/rules_report_300/libraryids.h"

namespace rules_report_300 {

namespace {

constexpr const char* REPORT_DIRECTORY = "REPORT";
constexpr const char* ORG_DIRECTORY = "ORG";
constexpr const char* FILE_PATH = "filepath";
// The tag differs from FILE_PATH because a search in a report block also goes down into its
// original-file records; with one shared tag the two paths could be mixed up.
constexpr const char* ORG_FILE_PATH = "オリジナルfilepath";
using report300ids::REPORT_NAME;
using report300ids::ORG_NAME;
using report300ids::MAKER_TAG;
constexpr const char* OTHER_GROUP = "その他";
constexpr const char* DTD_VERSION = "DTD_version";

// The file `relative` (below the medium's REPORT folder) as the medium's file list has it, else
// below `folder`; empty when the name leads out of the folder.
std::string filePath(const std::string& relative, const std::string& folder, const brisco::ReadFileMap* files)
{
    // Checked before the list is asked, so a name that leads out of the folder stays empty even if
    // the list has an entry for it.
    const std::string inside = pelna::path::inside(folder, relative);
    if (inside.empty() || !files)
        return inside;
    // Entries of the list are looked up from the root of the medium, so REPORT is put in front:
    // the name REPORT01.PDF is searched as REPORT01.PDF below REPORT.
    const brisco::READFILE_INFO* listed =
        brisco::imagereadfiles::findReadFile(files, pelna::path::join(REPORT_DIRECTORY, relative));
    return listed ? listed->path : inside;
}

// Puts `path` into the block's first element of `tag`, made as the block's first child when the
// block has none.
void setPathElement(XcsXmlDOMDocument& document, XcsXmlNode& block, const std::string& tag, const std::string& path)
{
    // An element that is already there is reused, so adding the path twice still leaves one
    // element and the newer path.
    XcsXmlNodeList existing = block.getElementsByTagName(tag);
    if (existing.getLength() > 0) {
        XcsXmlNode element = existing.item(0);
        XcsXmlNode text = element.getFirstChild();
        // An empty element has no text node whose value could be set, so one is created.
        if (text.isNull())
            element.appendChild(document.getDocument().createTextNode(path));
        else
            text.setValue(path);
        return;
    }
    XcsXmlNode element = document.getDocument().createElement(tag);
    element.appendChild(document.getDocument().createTextNode(path));
    block.insertBefore(element, block.getFirstChild());
}

}  // namespace

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("3.0");
}

std::string ImageReader::getElementTextByTagName(const XcsXmlNode& element, const std::string& tag, bool report)
{
    // Only the first match counts, and an element with empty text is treated like a missing one.
    XcsXmlNodeList found = element.getElementsByTagName(tag);
    std::string text;
    if (found.getLength() > 0 && rules_report_100::textOf(found.item(0), text) && !text.empty())
        return text;
    if (report)
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
    return std::string();
}

void ImageReader::addFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode& block, const std::string& tag,
                                 const std::string& folder, const brisco::ReadFileMap* files)
{
    // A missing report name is not reported here. The block still gets its path element, with
    // empty text, and a path that stood there before is overwritten.
    const std::string name = getElementTextByTagName(block, REPORT_NAME, false);
    setPathElement(document, block, tag, name.empty() ? std::string() : filePath(name, folder, files));
}

void ImageReader::addOrgFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode& block, const std::string& tag,
                                    const std::string& folder, const brisco::ReadFileMap* files)
{
    XcsXmlNodeList originals = block.getElementsByTagName(rules_report_100::ORG_RECORD);
    for (int i = 0; i < originals.getLength(); ++i) {
        XcsXmlNode original = originals.item(i);
        // Unlike the report name, a missing original name is reported; the record is then passed
        // over and the loop goes on with the next one.
        const std::string name = getElementTextByTagName(original, ORG_NAME, true);
        if (name.empty())
            continue;
        // ORG goes in front of the name because the folder passed in is that of the report:
        // REP01_01.DOC is looked for in ORG below it.
        setPathElement(document, original, tag, filePath(pelna::path::join(ORG_DIRECTORY, name), folder, files));
    }
}

bool ImageReader::readBlocks(XcsXmlDOMDocument& document, const std::string& folder, const brisco::ReadFileMap* files,
                             bool overwrite)
{
    // All paths must be in the tree before the reader runs, since it works on this root element.
    // The reader belongs to this call and is freed at its end.
    XcsXmlNode root = document.getDocument().getDocumentElement();
    XcsXmlNodeList blocks = root.getElementsByTagName(rules_report_100::REPORT_RECORD);
    for (int i = 0; i < blocks.getLength(); ++i) {
        XcsXmlNode block = blocks.item(i);
        addFilePathTag(document, block, FILE_PATH, folder, files);
    }
    for (int i = 0; i < blocks.getLength(); ++i) {
        XcsXmlNode block = blocks.item(i);
        addOrgFilePathTag(document, block, ORG_FILE_PATH, folder, files);
    }
    std::unique_ptr<brisco::IAssistFileReader> reader(getIRule()->createAssistFileReader());
    if (!reader)
        return false;
    reader->action(root, overwrite);
    return true;
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // Loading stays outside the try, so an exception from it reaches the caller, while one from
    // reading the blocks becomes false.
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        // No file list exists for a single XML file, so the files are looked for beside it.
        // Without info nothing is overwritten.
        return readBlocks(*document, pelna::path::parent(path), nullptr, info && info->flag);
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    // The XML is read from the work folder, but the paths written into it lead to the source
    // medium, which is why both roots are needed.
    const std::string work = pelna::path::join(pelna::path::join(workRoot, REPORT_DIRECTORY), getXMLName());
    // A medium without REPORT.XML holds no report data: nothing to read.
    if (!std::filesystem::exists(work))
        return false;
    // The DTD has to be in the work folder before the validating read that follows.
    copyDTD(workRoot);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    try {
        if (!readBlocks(*document, pelna::path::join(sourceRoot, REPORT_DIRECTORY), &files, true))
            return false;
        // Reached only when the blocks were read; after a failure no file gets the media role.
        addMediaRoleToAll(files);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::createConvertList(std::string, ConvertList&)
{
    return true;
}

bool ImageReader::readConvertFile(ConvertList& list, std::string xmlPath, bool)
{
    // Assembles the sections in list order, and that order matters: an original file joins the
    // report block added last. With the list XML, report A, original A1, report B, original B1,
    // block A receives A1 and block B receives B1. The XML section has to come before the report
    // files, because it supplies the maker tag they are placed in front of.
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> assembled(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = assembled->createDocument(rules_report_100::SECTION_ROOT);
    XcsXmlNode root = document.getDocumentElement();
    // Each report file goes before the maker tags, each original file before its report file's "その他".
    XcsXmlNode makerTag;
    // The report block that following original files are added to; null until the first report
    // file is in.
    XcsXmlNode block;
    XcsXmlNode other;
    for (const auto& [section, kind] : list) {
        XcsXmlNode element = section->getDocument().getDocumentElement();
        if (element.isNull())
            continue;
        if (kind == rules_report_100::REPORT_XML) {
            // The new root starts without attributes, so the DTD version is carried over from the
            // converted section.
            root.setAttribute(DTD_VERSION, element.getAttribute(DTD_VERSION));
            makerTag = brisco::appendSectionChildren(element, root, MAKER_TAG);
        } else if (kind == rules_report_100::REPORT_FILE && !element.getFirstChild().isNull()) {
            // A node belongs to its own document, so the section is imported as a deep copy first.
            // The inserted copy is kept, because the original files must go into the assembled
            // tree and not into the section.
            block = root.insertBefore(document.importNode(element, true), makerTag);
            // Looked up anew for each block, so that an original file is never placed by the
            // element of an earlier report.
            other = block.getElementsByTagName(OTHER_GROUP).item(0);
        } else if (kind == rules_report_100::ORG_FILE && !block.isNull()) {
            // An original file before any report file belongs to none: it is passed over.
            block.insertBefore(document.importNode(element, true), other);
        }
    }
    try {
        // Converted blocks are read with overwrite on, whatever the caller passed.
        return readBlocks(*assembled, pelna::path::parent(xmlPath), nullptr, true);
    } catch (...) {
        return false;
    }
}

}  // namespace rules_report_300
