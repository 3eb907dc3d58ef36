/*
 * Turns the soil-test XML of a delivery image into the form the section reader takes. On a normal
 * read the project's folder numbers are taken first, then each entry gets its project folder name,
 * its kind and the paths of its files, with m_folderNames linking project names back to those on
 * the medium. On a conversion, separate records are joined into one tree by the order in which
 * they arrive. The joined tree goes to readSection, which hands it to AssistFileReader.
 */
#include "rules/rules_soiltest_120/imagereader.h"

#include <memory>
#include <vector>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_soiltest_120/assistfilereader.h"
#include "rules/rules_soiltest_120/namingrule.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using rules_boring_100::sectionread::sameName;

namespace {

constexpr unsigned SOILTEST_SCHEMA = 9;
constexpr unsigned FOLDER_RECORD = 5018;
constexpr unsigned SHEET_RECORD = 5019;

constexpr rules_boring_100::FolderReading READING = {
    "BORING/TEST", SOILTEST_SCHEMA, "1.20", SOILTEST_FOLDER, "GRNDTEST", SOILTEST_RECORD, SOILTEST_DTD,
    FOLDER_RECORD, "試験情報", SOILTEST_FOLDER};

constexpr const char* ENTRY = "試験情報";
constexpr const char* SHEET = "各種試験情報";
constexpr const char* PHOTO = "試料供試体写真情報";
constexpr const char* FOLDER_NAME_TAG = "フォルダ名";
constexpr const char* BED_NAME = "ボーリング交換用データファイル名";
constexpr const char* FOLDER_KIND_ELEMENT = "電子データシートフォルダ種類";
constexpr const char* SAMPLING = "試料採取情報";
constexpr const char* CONVERTED_VERSION = "DTD_version";

// Copies the matches into a vector. A DOM node list is live, so callers that insert elements while
// they walk need this fixed copy.
std::vector<XcsXmlNode> elementsBelow(const XcsXmlNode& node, const char* tag)
{
    std::vector<XcsXmlNode> found;
    const XcsXmlNodeList list = node.getElementsByTagName(tag);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

// Gives a null node when nothing matches, so callers test isNull before going further.
XcsXmlNode firstElementBelow(const XcsXmlNode& node, const char* tag)
{
    const XcsXmlNodeList list = node.getElementsByTagName(tag);
    return list.getLength() > 0 ? list.item(0) : XcsXmlNode();
}

// The sample-collection code of guideline 1.20 for the text an older one wrote.
std::string samplingCode(const std::string& text)
{
    // "0" maps to itself, so text that is already a code passes through unchanged; whatever is not
    // listed here, an empty text included, becomes "1".
    return text == "乱さない試料" || text == "乱れの少ない試料" || text == "0" ? "0" : "1";
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : FolderImageReader(rule, READING) {}

ImageReader::~ImageReader() = default;

bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    AssistFileReader reader(getIRule());
    return reader.action(section, overwrite);
}

std::string ImageReader::mediumFolderOf(const std::string& xmlPath)
{
    // The search ignores case but the result is cut from the original text. For
    // "D:/BORING/TEST/GRNDTST.XML" the match is at 9, and 9 + 5 characters give "D:/BORING/TEST"
    // without the final slash. A path without such a folder gives the XML file's parent.
    const std::size_t at = cp932::toUpper(xmlPath).rfind("/TEST/");
    return at == std::string::npos ? pelna::path::parent(xmlPath) : xmlPath.substr(0, at + 5);
}

XcsXmlNode ImageReader::recordAnchor(const XcsXmlNode& root)
{
    // The result is null when the base information is missing or is the last child. DOM's
    // insertBefore appends at the end for a null reference, so folder records still find a place.
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameName(child.getValue(), "基礎情報"))
            return child.getNextSibling();
    return XcsXmlNode();
}

// This and the next three overrides call the core reader by its qualified name, which passes over
// FolderImageReader, the direct base.
void ImageReader::setPelnaID(std::set<unsigned>& ids)
{
    brisco::IImageReader::setPelnaID(ids);
}

bool ImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return brisco::IImageReader::IsXMLorDTD(pelnaId);
}

std::string ImageReader::getRegFolder()
{
    return brisco::IImageReader::getRegFolder();
}

unsigned ImageReader::getRegPelnaID()
{
    return brisco::IImageReader::getRegPelnaID();
}

void ImageReader::takeProjectNumbers()
{
    m_renumbering.loadBedNames();
    m_renumbering.countFolders(soilTestFolderNode(getHierarchy()), getIRule());
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    // Must come before the base class reads the file: addSheetFolder renumbers against these BED
    // names and folder counts.
    takeProjectNumbers();
    return FolderImageReader::readImageXMLFile(path, info);
}

std::string ImageReader::addSheetFolder(XcsXmlDocument document, XcsXmlNode entry)
{
    std::string renamed;
    int kind = RuleSchemaDefsType::BORING;
    try {
        const XcsXmlNode nameElement = firstElementBelow(entry, FOLDER_NAME_TAG);
        XcsXmlNode nameText = nameElement.isNull() ? XcsXmlNode() : nameElement.getFirstChild();
        if (!nameElement.isNull()) {
            const std::string name = nameText.isNull() ? std::string() : nameText.getValue();
            // Set before the naming and renumbering calls, so that if one of them throws, the name
            // from the medium is still returned.
            renamed = name;
            NamingRule naming(getIRule());
            kind = naming.getFolderType(name);
            renamed = m_renumbering.renumber(kind, name, firstElementBelow(entry, BED_NAME));
            if (renamed != name && !nameText.isNull()) {
                nameText.setValue(renamed);
                FolderRenumbering::logRename(name, renamed);
            }
            // Keyed by the new name: if BRG0001 becomes BRG0005, the entry is BRG0005 to BRG0001,
            // and addPathElements uses it to find the files under BRG0001.
            m_folderNames[renamed] = name;
        }
    } catch (...) {
        // The entry keeps the name found so far.
    }
    // Kept apart from the block above, so a failure in renumbering does not cost the entry its
    // kind element; the kind is then the boring default or the one already found.
    try {
        XcsXmlNode element = document.createElement(FOLDER_KIND_ELEMENT);
        element.appendChild(document.createTextNode(std::to_string(kind)));
        entry.insertBefore(element, entry.getFirstChild());
    } catch (...) {
        // Without its kind the section reader makes no folder for the entry.
    }
    return renamed;
}

// `files` chooses the source of the paths: null means looking below `folder`, otherwise the map of
// a whole read. Both branches must put the same elements into the document.
void ImageReader::addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                                  const brisco::ReadFileMap* files)
{
    XcsXmlDocument dom = document.getDocument();
    XcsXmlNode root = dom.getDocumentElement();
    for (const XcsXmlNode& entry : elementsBelow(root, ENTRY)) {
        const std::string projectName = addSheetFolder(dom, entry);
        if (projectName.empty())
            continue;
        // The files stay where the medium has them, under the folder's name there.
        const std::string imageName = m_folderNames[projectName];
        // For a folder that the medium calls BRG0001 this is "BRG0001/TESTPIC".
        const std::string photos = imageName + "/TESTPIC";
        for (const XcsXmlNode& sheet : elementsBelow(entry, SHEET)) {
            if (files) {
                addFilePathTag(dom, sheet, imageName, *files, "電子データシートファイル名", "filepath");
                // The DTD name is added when a path for the exchange file was found, so a sheet
                // whose exchange file is absent gets no DTD.
                if (addFilePathTag(dom, sheet, imageName, *files, "データシート交換用データファイル名", "orgfilepath"))
                    addDataSheetDTDName(dom, sheet);
            } else {
                addFilePathTag(dom, sheet, folder, imageName, "電子データシートファイル名", "filepath");
                if (addFilePathTag(dom, sheet, folder, imageName, "データシート交換用データファイル名", "orgfilepath"))
                    addDataSheetDTDName(dom, sheet);
            }
            addStoreTag(dom, sheet, !files);
            for (const XcsXmlNode& photo : elementsBelow(sheet, PHOTO)) {
                // The photo gets the project's folder name, while its path below is still looked
                // up under the medium's name.
                addFolderName(dom, photo, projectName);
                if (files)
                    addFilePathTag(dom, photo, photos, *files, "デジタル試料供試体写真ファイル名", "photofilepath");
                else
                    addFilePathTag(dom, photo, folder, photos, "デジタル試料供試体写真ファイル名", "photofilepath");
            }
        }
    }
    if (files)
        addStListTag(dom, *files);
    else
        addStListTag(dom, folder);
}

// An empty list means that there is nothing to convert and gives false. Otherwise the user is told
// to register the exchange and result-list files again, and the conversion goes on.
bool ImageReader::readConvertFile(ConvertList& list, std::string, bool)
{
    getHierarchy();
    if (list.empty()) {
        MessageBox(nullptr, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。", "",
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    MessageBox(nullptr,
               "【 データシート交換用データファイル:TS******.XML 】\n【 土質試験結果一覧表データファイル:STLIST.XML 】\n"
               "のバージョンが変更されています。\n最新の要領(案)に規定されたバージョンで再登録してください。",
               "", MB_OK | MB_ICONEXCLAMATION);
    try {
        std::unique_ptr<XcsXmlDOMDocument> merged(XmlDocumentFactory::createDocument());
        XcsXmlDocument target = merged->createDocument(READING.root);
        XcsXmlNode top = target.getDocumentElement();
        // The current place for each kind of record. They are set as records arrive, so a sheet
        // must follow its folder, and images and photos must follow their sheet.
        XcsXmlNode anchor, folder, sheet, graphs, sketches, lists;
        for (const auto& [section, type] : list) {
            XcsXmlNode record = section ? section->getDocument().getDocumentElement() : XcsXmlNode();
            if (record.isNull())
                continue;
            if (type == SOILTEST_RECORD) {
                top.setAttribute(CONVERTED_VERSION, record.getAttribute(CONVERTED_VERSION));
                // importNode makes deep copies owned by the target document, as DOM does not let a
                // node of another document be appended. The originals stay in place, so stepping
                // to the next sibling keeps working.
                for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    top.appendChild(target.importNode(child, true));
                // Looked up after the copy, since the base information has to be in the new tree
                // first.
                anchor = recordAnchor(top);
                lists = firstElementBelow(top, "test_stlist");
                continue;
            }
            if (type == FOLDER_RECORD) {
                // A folder record without content ends what can be taken over.
                if (record.getFirstChild().isNull())
                    break;
                // The anchor stays the same for all folders, so each is put directly before it and
                // after the one before: two folders keep their order.
                folder = top.insertBefore(target.importNode(record, true), anchor);
                continue;
            }
            // A record that comes before the one it belongs to has nowhere to go.
            XcsXmlNode owner = type == SHEET_RECORD  ? folder
                               : type == GRAPH_FILE  ? graphs
                               : type == SKETCH_FILE ? sketches
                               : type == PHOTO_FILE  ? sheet
                               : type == STLIST_FILE ? lists
                                                     : XcsXmlNode();
            // Also skips records of a type not named above, and images whose sheet has no element
            // to hold them.
            if (owner.isNull())
                continue;
            if (type == SHEET_RECORD) {
                XcsXmlNode sampling = firstElementBelow(record, SAMPLING);
                XcsXmlNode text = sampling.isNull() ? XcsXmlNode() : sampling.getFirstChild();
                // Changed in the source record before it is imported, so the copy below already
                // carries the code.
                if (!text.isNull())
                    text.setValue(samplingCode(text.getValue()));
            }
            XcsXmlNode taken = owner.appendChild(target.importNode(record, true));
            if (type == SHEET_RECORD) {
                sheet = taken;
                // Renewed with each sheet, so that images go to the sheet just added; a sheet
                // without these elements sets them to null and its image records are passed over.
                graphs = firstElementBelow(sheet, "graph_image");
                sketches = firstElementBelow(sheet, "sketch_image");
            }
        }
        readSection(top, true);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_soiltest_120
