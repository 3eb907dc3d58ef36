/*
 * Supplies the inherited folder reader with the steps that are particular to this folder.
 * addPathElements walks the records of the loaded document and has addOrgFilePathTag give each its
 * filepath, looked up beside the management file or, when a map of read files is passed, in that
 * map. readSection hands a section to an AssistFileReader made for that one call, and recordAnchor
 * finds the place where records are put in.
 */
#include "rules/rules_boreother_110/imagereader.h"

#include "rules/rules_boreother_100/othrtypes.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_boreother_110/assistfilereader.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boreother_110 {

using namespace rules_boreother_100;
using rules_boring_100::elementText;
using rules_boring_100::plainFileName;
using rules_boring_100::putPathElement;

namespace {

constexpr const char* FILE_NAME = "電子データファイル名";
constexpr const char* FILE_PATH = "filepath";

constexpr rules_boring_100::FolderReading OTHRS_READING = {
    "BORING/OTHRS", OTHRS_SCHEMA, "1.10", OTHRS_FOLDER, OTHRS_ROOT, OTHRS_RECORD, OTHRS_SCHEMA_FILE, OTHRS_FILE,
    OTHRS_RECORD_ELEMENT, 0};

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : FolderImageReader(rule, OTHRS_READING) {}

bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    AssistFileReader reader(getIRule());
    return reader.action(section, overwrite);
}

std::string ImageReader::mediumFolderOf(const std::string& xmlPath)
{
    return pelna::path::parent(xmlPath);
}

XcsXmlNode ImageReader::recordAnchor(const XcsXmlNode& root)
{
    // The first comment: records after one would stand between the comments.
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE &&
            rules_boring_100::sectionread::sameName(child.getValue(), "コメント"))
            return child;
    // Without a comment under the root there is no anchor, and the null node says so.
    return XcsXmlNode();
}

void ImageReader::addOrgFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                                    const brisco::ReadFileMap* files)
{
    const std::string name = elementText(record, FILE_NAME, true);
    // A record without a name gets no path: its folder is no file to register.
    std::string path;
    if (!name.empty() && !files) {
        path = fileBeside(folder, "", name);
    } else if (!name.empty()) {
        // With a map the name is looked up under its place on the medium: D_LIST1.TXT as
        // BORING/OTHRS joined with D_LIST1.TXT.
        path = mapped(*files, pelna::path::join("BORING/OTHRS", name));
        // Without an entry in the map, a plain name is placed beside the mapped management file,
        // or stands alone if that file is not mapped either. A name that is not plain keeps the
        // empty path.
        if (path.empty() && plainFileName(name)) {
            const std::string management = mappedManagementFile(*files);
            path = management.empty() ? name : pelna::path::join(pelna::path::parent(management), name);
        }
    }
    // Also reached with an empty path. The last argument is true only when no map was given.
    putPathElement(document, record, FILE_PATH, path, !files);
}

void ImageReader::addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                                  const brisco::ReadFileMap* files)
{
    XcsXmlDocument dom = document.getDocument();
    const XcsXmlNodeList records = dom.getDocumentElement().getElementsByTagName(OTHRS_RECORD_ELEMENT);
    for (int i = 0; i < records.getLength(); ++i)
        addOrgFilePathTag(dom, records.item(i), folder, files);
}

}  // namespace rules_boreother_110
