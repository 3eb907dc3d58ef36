/*
 * Turns a delivered BORING.XML into input for the section reader. Three ways lead there: a single
 * management file, a whole medium with its file map, and sections converted from an older medium,
 * which are first merged into one document. Each way then calls addPathElements, which writes the
 * location of every named file into the document, and after it readBoringDocument. That order is
 * needed because the section reader takes the paths from the document itself.
 */
#include "rules/rules_boring_150/imagereader.h"

#include <memory>

#include "core/masters/schemaversions.h"
#include "core/rules/imagereadfiles.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/folderimagereader.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_boring_150/assistfilereader.h"

namespace rules_boring_150 {

using namespace rules_boring_100;
using sectionread::sameName;

namespace {

constexpr const char* BORING_DIRECTORY = "BORING";
constexpr const char* RECORD = "ボーリング情報";
constexpr const char* BED_NAME = "ボーリング交換用データファイル名";
constexpr const char* VERSION_ATTRIBUTE = "DTD_version";

// Each kind of delivered file of a boring: the element that holds it, its file-name element, the
// medium folder and the path element added for the section reader.
struct FileKind {
    const char* element;
    const char* nameElement;
    const char* sub;
    const char* pathElement;
};

// Logs and drawings are laid out alike, so one loop in addPathElements serves both from these two
// rows. The exchange data file is handled apart, as its name stands directly in the record.
constexpr FileKind LOG_KIND = {"電子柱状図", "電子柱状図ファイル名", "LOG", "LOGfilepath"};
constexpr FileKind DRAWING_KIND = {"電子簡略柱状図", "電子簡略柱状図ファイル名", "DRA", "DRAfilepath"};

void warn(const char* text)
{
    MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING);
}

}  // namespace

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.50");
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    // Without `info` nothing is overwritten.
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

// Tries the most exact source first. Without a map the file is sought beside the management file;
// with one, by its own entry, then beside the entry of BORING.XML, and at last the bare name is
// returned. An empty result means that the name was refused.
std::string ImageReader::deliveredPath(const std::string& xmlPath, const brisco::ReadFileMap* files, const char* sub,
                                       const std::string& name)
{
    // A name that is no plain file name of its folder leads nowhere.
    const std::string own = pelna::path::inside("", name);
    // A name such as "SUB/BED0001.XML" is refused here, because it would lead out of the
    // sub-folder it is looked up in.
    if (own.empty() || own.find('/') != std::string::npos)
        return std::string();
    if (!files)
        return namedFile(xmlPath, sub, own);
    // The key is built from the folder, the sub-folder and the name, for example BORING, DATA and
    // BED0001.XML. The path of the entry is used as it stands, so the file may lie on another
    // medium than BORING.XML.
    if (const brisco::READFILE_INFO* listed = brisco::imagereadfiles::findReadFile(
            files, pelna::path::join(pelna::path::join(BORING_DIRECTORY, sub), own)))
        return listed->path;
    // The management file's name depends on the schema version; without a schema this step is
    // skipped.
    brisco::SchemaMaster* version = getSchemaMaster();
    if (const brisco::READFILE_INFO* xml =
            version ? brisco::imagereadfiles::findReadFile(files, pelna::path::join(BORING_DIRECTORY, version->getXMLName()))
                    : nullptr)
        return namedFile(xml->path, sub, own);
    return own;
}

// Changes the document in place. The elements added have other names than the ones searched for,
// so the node lists being walked do not grow through the additions.
void ImageReader::addPathElements(XcsXmlDOMDocument& document, const std::string& xmlPath,
                                  const brisco::ReadFileMap* files)
{
    XcsXmlDocument dom = document.getDocument();
    const XcsXmlNodeList records = dom.getDocumentElement().getElementsByTagName(RECORD);
    // True only when no map was given, that is for a single management file or a merged
    // conversion.
    const bool update = files == nullptr;
    for (int i = 0; i < records.getLength(); ++i) {
        const XcsXmlNode record = records.item(i);
        const XcsXmlNodeList beds = record.getElementsByTagName(BED_NAME);
        for (int j = 0; j < beds.getLength(); ++j) {
            const XcsXmlNode text = beds.item(j).getFirstChild();
            // An empty name element has no text child; it is then handled as an empty name.
            const std::string name = text.isNull() ? std::string() : text.getValue();
            putPathElement(dom, record, "DATAfilepath", deliveredPath(xmlPath, files, "DATA", name), update);
        }
    }
    // The path goes into the log's or drawing's own element and not into the record, since a
    // record can hold several of them and each needs its own.
    for (const FileKind& kind : {LOG_KIND, DRAWING_KIND}) {
        for (int i = 0; i < records.getLength(); ++i) {
            const XcsXmlNodeList parents = records.item(i).getElementsByTagName(kind.element);
            for (int j = 0; j < parents.getLength(); ++j) {
                const XcsXmlNode parent = parents.item(j);
                const std::string name = elementText(parent, kind.nameElement, true);
                // A log without a name points at its folder, which the section reader cannot register.
                const std::string path = name.empty() ? pelna::path::join(pelna::path::parent(xmlPath), kind.sub) + "/"
                                                      : deliveredPath(xmlPath, files, kind.sub, name);
                putPathElement(dom, parent, kind.pathElement, path, update);
            }
        }
    }
}

bool ImageReader::readBoringDocument(XcsXmlDOMDocument& document, bool overwrite)
{
    AssistFileReader reader(getIRule());
    XcsXmlNode root = document.getDocument().getDocumentElement();
    // The section reader's answer is not passed on; only an exception makes the callers in this
    // class report failure.
    reader.action(root, overwrite);
    return true;
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // Path elements are added to the loaded document, so loading has to succeed before anything
    // else is done.
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        addPathElements(*document, path, nullptr);
        return readBoringDocument(*document, info && info->flag);
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAllImage(std::string, std::string workRoot, brisco::ReadFileMap& files, unsigned, unsigned)
{
    // A link the medium's walk left out, and named, is not named again by its path here.
    const auto during = wholeRead(files);
    getHierarchy();
    copyDTD(workRoot);
    const std::string work = brisco::imagereadfiles::preparedCopy(workRoot, BORING_DIRECTORY, getXMLName());
    // A medium without BORING.XML holds no boring data: nothing to read.
    if (work.empty())
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    try {
        // `work` is the prepared copy; the delivered files themselves are found through the map.
        addPathElements(*document, work, &files);
        readBoringDocument(*document, true);
        // Comes after the section reader, which registers the objects of this medium.
        addMediaRoleToAll(files);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::convertsOlderMedia()
{
    return true;
}

// Merges the sections in list order, and that order carries meaning: the management section has to
// come before the borings to give them their place, and each log or drawing joins the boring read
// last before it.
bool ImageReader::readConvertFile(ConvertList& list, std::string path, bool)
{
    getHierarchy();
    if (list.empty()) {
        warn("平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
        return false;
    }
    // Shown before the merge starts, so it appears even if the conversion fails afterwards.
    warn("【 ボーリング交換用データファイル:BED****.XML 】のバージョンが変更されています。\n"
         "最新の要領(案)に規定されたバージョンで再登録してください。");
    try {
        std::unique_ptr<XcsXmlDOMDocument> merged(XmlDocumentFactory::createDocument());
        XcsXmlDocument target = merged->createDocument(BORING_DIRECTORY);
        XcsXmlNode top = target.getDocumentElement();
        // `recordAnchor` is the node before which borings are inserted, `logAnchor` the one for
        // logs within the current `record`. A null anchor makes insertBefore append at the end.
        XcsXmlNode recordAnchor;
        XcsXmlNode logAnchor;
        XcsXmlNode record;
        for (const auto& [section, type] : list) {
            if (!section)
                continue;
            const XcsXmlNode root = section->getDocument().getDocumentElement();
            if (root.isNull())
                continue;
            if (type == BORING_XML) {
                top.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
                // Nodes belong to the document that made them, so each child is imported as a deep
                // copy before it is appended.
                for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    top.appendChild(target.importNode(child, true));
                for (XcsXmlNode child = top.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameName(child.getValue(), "基礎情報")) {
                        // Borings go directly behind the basic information. As the anchor stays
                        // fixed, they keep their order: with X as the anchor, borings 1 and 2 end
                        // up as 基礎情報, 1, 2, X.
                        recordAnchor = child.getNextSibling();
                        break;
                    }
            } else if (type == BED_FILE) {
                // An empty record ends what can be taken over.
                if (root.getFirstChild().isNull())
                    break;
                record = target.importNode(root, true);
                top.insertBefore(record, recordAnchor);
                // Logs are put before the first comment of their boring, or at its end when it has
                // none. The anchor is taken anew for each boring, since one from an earlier record
                // is no child of this one.
                const XcsXmlNodeList comments = record.getElementsByTagName("ボーリングコメント");
                // A log ahead of the first boring has no record to join and is passed over, as is
                // one without content.
                logAnchor = comments.getLength() > 0 ? comments.item(0) : XcsXmlNode();
            } else if ((type == LOG_FILE || type == DRA_FILE) && !record.isNull() && !root.getFirstChild().isNull()) {
                record.insertBefore(target.importNode(root, true), logAnchor);
            }
        }
        // Has to wait until the merge is complete, as it looks for the names in the finished
        // records.
        addPathElements(*merged, path, nullptr);
        return readBoringDocument(*merged, true);
    } catch (...) {
        return false;
    }
}

void ImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids.insert({BORING_XML, BORING_DTD, BED_DTD, BED_FILE, LOG_FILE, DRA_FILE});
}

// Of the six types given by setPelnaID, the exchange data, log and drawing files answer false
// here.
bool ImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == BORING_XML || pelnaId == BORING_DTD || pelnaId == BED_DTD;
}

std::string ImageReader::getRegFolder()
{
    return BORING_DIRECTORY;
}

unsigned ImageReader::getRegPelnaID()
{
    return BORING_FOLDER;
}

}  // namespace rules_boring_150
