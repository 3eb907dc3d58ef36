/*
 * Completes the photo records of a management file with what the file itself does not hold, and
 * reads its section through AssistFileReader. addPathElements adds to each record the photo's
 * path, the path of its boring's exchange file and its kind; the section reader finds and relates
 * photos by these two paths. The paths come either from the folder on the medium or, when a file
 * map is given, from that map.
 */
#include "rules/rules_corephoto_110/imagereader.h"

#include <stdexcept>
#include <vector>

#include "core/rules/imagereadfiles.h"
#include "core/runtime/ipelna.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_corephoto_100/imagereader.h"
#include "rules/rules_corephoto_110/assistfilereader.h"

namespace rules_corephoto_110 {

using namespace rules_corephoto_100;
using rules_boring_100::elementText;
using rules_boring_100::plainFileName;
using rules_boring_100::putPathElement;

namespace {

constexpr const char* PHOTO_NAME = "写真ファイル名";
constexpr const char* PHOTO_PATH = "filepath";
constexpr const char* PHOTO_KIND = "コア写真種類";

constexpr rules_boring_100::FolderReading READING = {
    "BORING/PIC", PIC_SCHEMA, "1.10", PIC_FOLDER, "COREPICTURE", PIC_RECORD, PIC_SCHEMA_FILE, PIC_FILE,
    PIC_RECORD_ELEMENT, PIC_FOLDER};

// The photo names of a record in document order; an empty one ends the read.
std::vector<XcsXmlNode> photoNames(const XcsXmlNode& record)
{
    // The nodes are copied out of the list because the callers put new elements into the same
    // record while they walk them.
    std::vector<XcsXmlNode> names;
    const XcsXmlNodeList found = record.getElementsByTagName(PHOTO_NAME);
    for (int i = 0; i < found.getLength(); ++i)
        names.push_back(found.item(i));
    return names;
}

std::string photoNameOf(const XcsXmlNode& element)
{
    const XcsXmlNode text = element.getFirstChild();
    // Callers can rely on a text of at least one character; a name element without one throws and
    // so ends the read.
    if (text.isNull() || text.getNodeType() != XcsXmlNode::TEXT_NODE || text.getValue().empty())
        throw std::runtime_error("photo without a file name");
    return text.getValue();
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : FolderImageReader(rule, READING) {}

bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    // Calls action and not actionTaking, so no import mode is set on this fresh reader.
    AssistFileReader reader(getIRule());
    return reader.action(section, overwrite);
}

std::string ImageReader::mediumFolderOf(const std::string& xmlPath)
{
    // Upper case serves the search only; the result is cut from the path as written, at the last
    // match. "x/Boring/Pic/corepic.xml" gives "x/Boring", and a path without the folder comes back
    // whole.
    const std::size_t at = cp932::toUpper(xmlPath).rfind("/PIC/");
    return at == std::string::npos ? xmlPath : xmlPath.substr(0, at);
}

XcsXmlNode ImageReader::recordAnchor(const XcsXmlNode& root)
{
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE &&
            rules_boring_100::sectionread::sameName(child.getValue(), "基礎情報"))
            return child.getNextSibling();
    return XcsXmlNode();
}

brisco::IPelna* ImageReader::getRelateMainIPelna(const std::string& photoName)
{
    return boringOfPhoto(getHierarchy(), photoName);
}

void ImageReader::addFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                                 const brisco::ReadFileMap* files)
{
    for (const XcsXmlNode& element : photoNames(record)) {
        const std::string name = photoNameOf(element);
        // Without a map the path is formed straight from the folder; the lookups below apply only
        // to mapped files.
        if (!files) {
            putPathElement(document, record, PHOTO_PATH, fileBeside(folder, "PIC", name), true);
            continue;
        }
        // The map is asked first for the name under the standard folder, such as
        // "BORING/PIC/C0001001.JPG".
        std::string path = mapped(*files, pelna::path::join("BORING/PIC", name));
        // The fallback assumes the photo lies beside the management file: with that mapped to
        // "t/7/COREPIC.XML", the photo is sought in "t/7". A name that is not a plain file name
        // gets no fallback and its path stays empty.
        if (path.empty() && plainFileName(name)) {
            const std::string management = mappedManagementFile(*files);
            path = management.empty() ? name : brisco::imagereadfiles::fileBeside(pelna::path::parent(management), name);
        }
        putPathElement(document, record, PHOTO_PATH, path, false);
    }
}

void ImageReader::addDataFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                                     const brisco::ReadFileMap* files)
{
    const std::vector<XcsXmlNode> names = photoNames(record);
    for (const XcsXmlNode& element : names) {
        brisco::IPelna* boring = getRelateMainIPelna(photoNameOf(element));
        // Without a boring there is no exchange file to point to. The record is left at its first
        // such photo, and names after it are not looked at.
        if (!boring)
            return;
        const std::string exchange = boring->getImageName();
        std::string path;
        if (!files) {
            path = fileBeside(folder, "DATA", exchange);
        } else {
            path = mapped(*files, pelna::path::join("BORING/DATA", exchange));
            if (path.empty() && plainFileName(exchange)) {
                const std::string management = mappedManagementFile(*files);
                // Two steps up, because the exchange file lies in a sister folder: from
                // "t/BORING/PIC/COREPIC.XML" the parents are "t/BORING/PIC" and "t/BORING", and
                // the file is sought under DATA there.
                path = management.empty() ? exchange
                                          : brisco::imagereadfiles::fileBeside(
                                                pelna::path::parent(pelna::path::parent(management)),
                                                pelna::path::join("DATA", exchange));
            }
        }
        putPathElement(document, record, BED_PATH_ELEMENT, path, !files, names.front());
    }
}

void ImageReader::addPicFilePathTag(XcsXmlDocument document, XcsXmlNode record)
{
    const std::vector<XcsXmlNode> names = photoNames(record);
    for (const XcsXmlNode& element : names) {
        // photoNameOf never returns an empty text, so reading name[0] is valid. Any first letter
        // other than C makes the photo an arranged one.
        const std::string name = photoNameOf(element);
        putPathElement(document, record, PHOTO_KIND,
                       name[0] == 'C' ? "デジタルコア写真ファイル" : "デジタルコア写真整理結果ファイル", true,
                       names.front());
    }
}

void ImageReader::addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                                  const brisco::ReadFileMap* files)
{
    XcsXmlDocument dom = document.getDocument();
    const XcsXmlNodeList records = dom.getDocumentElement().getElementsByTagName(PIC_RECORD_ELEMENT);
    // The first pass goes through all records before the others start, so a photo without a file
    // name throws before any boring is looked up.
    for (int i = 0; i < records.getLength(); ++i)
        addFilePathTag(dom, records.item(i), folder, files);
    for (int i = 0; i < records.getLength(); ++i)
        addDataFilePathTag(dom, records.item(i), folder, files);
    for (int i = 0; i < records.getLength(); ++i)
        addPicFilePathTag(dom, records.item(i));
}

}  // namespace rules_corephoto_110
