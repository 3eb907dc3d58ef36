/*
 * Takes one survey kind back from a delivery medium, while a derived class supplies the kind's
 * types, folder and element names through readKind(). The management file and DTD are copied into
 * the root's kind folder, and each file entry of a result is given a path looked up in the
 * medium's file list. Pieces converted from another version are joined into one document, and a
 * project file's section is found and passed on to the derived readSection(). The kind's
 * description and its base node are fetched on first use and then kept, so one reader object
 * serves one kind.
 */
#include "rules/rules_survey_100/kindimagereader.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/sectionentries.h"

namespace rules_survey_100 {

using brisco::mediumfiles::folderOrName;
using brisco::mediumfiles::isOneName;
using brisco::TreeNode;

namespace {

constexpr const char* READER_SURVEY_FOLDER = "SURVEY";
constexpr const char* READER_PATH_TAG = "filepath";
constexpr const char* READER_VERSION_ATTRIBUTE = "DTD_version";
constexpr const char* READER_OTHER_ELEMENT = "その他";

}  // namespace

KindImageReader::KindImageReader(brisco::IRule* rule) : IImageReader(rule) {}

KindImageReader::~KindImageReader() = default;

// Filled on first use, since a virtual readKind() called from the constructor could not reach the
// derived class. The returned reference stays good as long as the reader lives, because the
// description is never replaced.
const KindImageReader::ReadKind& KindImageReader::readingKind()
{
    if (!m_kind)
        m_kind = readKind();
    return *m_kind;
}

unsigned KindImageReader::getSchemaType()
{
    return readingKind().schemaType;
}

unsigned KindImageReader::getRegPelnaID()
{
    return readingKind().kindFolder;
}

std::string KindImageReader::getRegFolder()
{
    return READER_SURVEY_FOLDER;
}

TreeNode* KindImageReader::getBaseNode()
{
    // Only a found node is kept. While the kind folder is absent the field stays null, so the next
    // call searches the hierarchy again and picks up a folder created in between.
    if (!m_baseNode) {
        brisco::PelnaIDFilter filter(getRegPelnaID(), true);
        brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
        m_baseNode = walk.getNext();
    }
    return m_baseNode;
}

brisco::SchemaMaster* KindImageReader::schemaOfVersion(const std::string& version)
{
    auto* schemas = brisco::CoreMain::getSchemaMasterManager(brisco::CoreMain::getActiveProductID());
    // The two kinds of absence differ: no schema manager for the active product throws, whereas a
    // schema type without versions gives null, which callers such as unlistedPath() test for.
    if (!schemas)
        throw brisco::PelnaCoreException();
    brisco::SchemaVersions* versions = schemas->getSchema(getSchemaType());
    return versions ? versions->getSchemaVersion(version) : nullptr;
}

brisco::SchemaMaster* KindImageReader::getSchemaMaster()
{
    return schemaOfVersion(schemaVersion());
}

bool KindImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == readingKind().managementFile || pelnaId == readingKind().managementDtd;
}

void KindImageReader::setPelnaID(std::set<unsigned>& ids)
{
    // The assignment drops whatever the caller's set held, so the result is exactly the kind's
    // result files plus the management file and DTD.
    ids = readingKind().resultFiles;
    ids.insert({readingKind().managementFile, readingKind().managementDtd});
}

std::string KindImageReader::kindFolderIn(const std::string& root)
{
    // The inner call settles the SURVEY folder first, and its result is the root in which the kind
    // folder is looked for. The order cannot be swapped.
    return folderOrName(folderOrName(root, READER_SURVEY_FOLDER), readingKind().folderName);
}

std::string KindImageReader::copyXML(std::string source, std::string root)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source, kindFolderIn(root));
}

bool KindImageReader::copyDTD(std::string root)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), kindFolderIn(root));
}

std::string KindImageReader::getElementTextByTagName(XcsXmlNode& node, const std::string& tag, bool reportMissing)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    // The search covers all descendants and takes the first match. An element that is present but
    // has no child node counts as missing too, so it is reported in the same way and gives an
    // empty text.
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull()) {
        if (reportMissing)
            tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return {};
    }
    return found.item(0).getFirstChild().getValue();
}

XcsXmlNode KindImageReader::getFirstElementByTagName(XcsXmlNode& node, const std::string& tag)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

// Uses the listed management file as the anchor: its parent folder is the kind folder on the
// medium that really holds it, and category, subdivision and name are appended below that. Without
// a schema master of this version, or without a listed management file, there is no anchor and the
// path is empty.
std::string KindImageReader::unlistedPath(brisco::ReadFileMap& files, const std::string& category,
                                          const std::string& subdivision, const std::string& name)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    const brisco::READFILE_INFO* management =
        version ? brisco::imagereadfiles::findReadFile(&files, std::string(READER_SURVEY_FOLDER) + "/" +
                                                                   readingKind().folderName + "/" + version->getXMLName())
                : nullptr;
    if (!management)
        return {};
    std::string relative = category;
    if (!subdivision.empty())
        relative = pelna::path::join(relative, subdivision);
    return brisco::imagereadfiles::fileBeside(pelna::path::parent(management->path), pelna::path::join(relative, name));
}

void KindImageReader::addListedPaths(XcsXmlNode& entry, brisco::ReadFileMap& files, const FileElements& elements)
{
    const std::string category = getElementTextByTagName(entry, elements.category, true);
    const std::string subdivision = getElementTextByTagName(entry, elements.subdivision, false);
    // Category and subdivision come from the delivered document, so they must each be a single
    // name before they go into a path. One bad value here leaves every file of the entry with an
    // empty path.
    const bool plain = isOneName(category) && isOneName(subdivision);
    // The key prefix for the file list ends in a slash and skips an empty subdivision: category
    // "A" with subdivision "01" gives "SURVEY/<folder>/A/01/", and without one
    // "SURVEY/<folder>/A/".
    std::string relative = std::string(READER_SURVEY_FOLDER) + "/" + readingKind().folderName + "/" + category + "/";
    if (!subdivision.empty())
        relative += subdivision + "/";
    for (XcsXmlNode file : elementsBelow(entry, elements.file)) {
        const std::string name = getElementTextByTagName(file, elements.name, true);
        std::string path;
        if (plain && !name.empty() && isOneName(name)) {
            const brisco::READFILE_INFO* listed = brisco::imagereadfiles::findReadFile(&files, relative + name);
            path = listed ? listed->path : unlistedPath(files, category, subdivision, name);
            std::error_code missing;
            // symlink_status looks at the entry itself, so a link whose target is gone is not
            // reported as missing. The error code overload keeps a failed lookup from throwing,
            // and such a failure counts as missing.
            if (!listed && !path.empty() && !std::filesystem::exists(std::filesystem::symlink_status(path, missing)))
                tarnel::XmlReadHelper::ReadMissingFileError(relative + name);
        }
        // Written for every file entry, even with an empty path, so a refused or unplaceable name
        // still leaves its element behind.
        putPathElement(file, READER_PATH_TAG, path, false);
    }
}

void KindImageReader::eachNumberedClass(const std::string& folders, const std::string& resultName,
                                        const NumberedClassStep& step)
{
    // The operator is owned here for the length of the walk, so a step must not keep the reference
    // it receives.
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    if (!classes)
        return;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(folders, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    for (const brisco::MasterData& item : items) {
        const std::string regulation = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        // A class qualifies only with a "?" in its regulation and the exact result name. For the
        // regulation "AB?##" the step receives position 2; the first step that answers false ends
        // the walk.
        const std::size_t question = regulation.find('?');
        if (question == std::string::npos ||
            item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() != resultName)
            continue;
        if (!step(*classes, regulation, question))
            return;
    }
}

void KindImageReader::addSaikubunTags(unsigned entryType, bool mainNodesOnly)
{
    TreeNode* kind = getBaseNode();
    if (!kind)
        return;
    brisco::PelnaIDFilter filter(entryType, mainNodesOnly);
    brisco::NodeIterator walk(kind, true, &filter);
    // The nodes are gathered before any is handled, so that addSaikubunTag() can change the tree
    // without disturbing a walk in progress.
    std::vector<TreeNode*> nodes;
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        nodes.push_back(node);
    for (TreeNode* node : nodes)
        addSaikubunTag(node);
}

// Depends on the order of the pieces: the management file has to come first, since its children
// bring the "その他" element that entries are inserted before. Entries E1 and E2 then end up as E1,
// E2, "その他", in the order they were given.
void KindImageReader::joinPieces(ConvertList& pieces, XcsXmlDocument& document)
{
    XcsXmlNode root = document.getDocumentElement();
    XcsXmlNode current;
    for (auto& [piece, type] : pieces) {
        if (!piece)
            continue;
        XcsXmlNode pieceRoot = piece->getDocument().getDocumentElement();
        if (type == readingKind().managementFile) {
            root.setAttribute(READER_VERSION_ATTRIBUTE, pieceRoot.getAttribute(READER_VERSION_ATTRIBUTE));
            // importNode makes a deep copy owned by the target document. The source child stays
            // where it is, so getNextSibling() still leads on to the next one.
            for (XcsXmlNode child = pieceRoot.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                root.appendChild(document.importNode(child, true));
        } else if (readingKind().resultEntries.count(type)) {
            XcsXmlNodeList others = root.getElementsByTagName(READER_OTHER_ELEMENT);
            // Without "その他" there is no place for the entries: the rest is left out.
            if (others.getLength() == 0)
                break;
            // The inserted node is remembered because the result files that follow in the list are
            // appended to it, until the next entry takes its place.
            current = root.insertBefore(document.importNode(pieceRoot, true), others.item(0));
        } else if (readingKind().resultFiles.count(type) && !current.isNull()) {
            // A file before any entry has none to belong to.
            current.appendChild(document.importNode(pieceRoot, true));
        }
    }
}

bool KindImageReader::readAssistSection(XcsXmlDOMDocument& document, brisco::READIMAGE_INFO* info)
{
    // Any exception, whether from finding the section or from the derived reader, becomes false,
    // so the caller cannot tell a failed read from an absent section.
    try {
        XcsXmlNode section;
        if (!brisco::imagereadfiles::findAssistSection(document, getRegPelnaID(), section))
            return false;
        // Without an info block the section is read with overwrite off.
        return readSection(section, info && info->flag);
    } catch (...) {
        return false;
    }
}

}  // namespace rules_survey_100
