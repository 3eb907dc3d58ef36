/*
 * Decides which survey objects and XML records go onto the delivery medium, and in what order.
 * setImageData takes the objects from createImageList, charges their sizes and appends them, with
 * callbacks that repeat the enclosing folders for a further medium. On the XML side createXMLData
 * drops records that have nothing to deliver, and remakeXMLFile drops the elements of kind folders
 * absent from the image list. The flags of edition() steer many of these choices. The base node is
 * cached in m_baseNode, and letters noted while records are judged are shared through m_letters.
 */
#include "rules/rules_survey_100/imagecreater.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/schemaversions.h"
#include "core/rules/imagefiles.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
// The second half of an image list entry. NEW_MEDIUM and STYLESHEET entries carry a null object,
// so code that walks a list has to test the pointer first, as createFolderList does.
constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;
constexpr unsigned VIRTUAL_FILE_ROLE = 0x2;

using survey100ids::SURVEY_INFO;
const char* const OTHER_DATA_PATH = "その他データフォルダパス名";
const char* const NO_VALID_RECORD =
    "有効な測量情報が１つも登録されていません。測量管理ファイルの作成が出来ません。";

// The 1.00 route, river and land folders and files, and the folders whose files they are.
const std::vector<unsigned> SUB_STRUCTURES = {6066, 6068, 6070, 6072, 6073, 6075, 6077, 6079, 6080, 6082, 6084, 6086};
const std::vector<unsigned> SUB_FILE_FOLDERS = {6067, 6069, 6071, 6074, 6076, 6078, 6081, 6083, 6085};
// Each file type is the type of its folder plus one, 6067 and 6068 for instance;
// checkMediaSizeForSub relies on this when it goes from a file back to its folder.
const std::vector<unsigned> SUB_FILES = {6068, 6070, 6072, 6075, 6077, 6079, 6082, 6084, 6086};

bool listed(const std::vector<unsigned>& types, unsigned type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Copies the nodes into a vector, so callers can remove them from the document while they iterate
// without shifting the positions of those still to come.
std::vector<XcsXmlNode> elementsNamed(XcsXmlDOMDocument* document, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = document->getDocument().getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

void removeAll(XcsXmlDOMDocument* document, const std::string& name)
{
    for (XcsXmlNode& node : elementsNamed(document, name))
        node.getParentNode().removeChild(node);
}

// The text of an element; empty without a text child.
std::string textOf(const XcsXmlNode& element)
{
    const XcsXmlNode child = element.getFirstChild();
    return !child.isNull() && child.getNodeType() == XcsXmlNode::TEXT_NODE ? child.getValue() : std::string();
}

// Replaces the text if the first child is a text node. An empty element has no such child, so a
// new node is made by the element's own document and appended.
void setText(XcsXmlNode& element, const std::string& text)
{
    XcsXmlNode child = element.getFirstChild();
    if (!child.isNull() && child.getNodeType() == XcsXmlNode::TEXT_NODE)
        child.setValue(text);
    else
        element.appendChild(element.getOwner().createTextNode(text));
}

// Looks at direct children only, unlike elementsNamed, which searches the whole document. Without
// a match the answer is a null node, to be tested with isNull.
XcsXmlNode firstChildNamed(const XcsXmlNode& parent, const std::string& name)
{
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            return child;
    return XcsXmlNode();
}

// The text without its last character (a whole UTF-8 sequence, never half of one).
std::string withoutLastCharacter(const std::string& text)
{
    std::size_t end = text.size();
    if (end == 0)
        return text;
    --end;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the byte that starts the character.
    // For "A測", 4 bytes long, `end` goes 3, 2, 1 and "A" remains; for "測A" it stops at once and
    // "測" remains.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// Gives null when a link is missing, for a null object too, so calls can be chained without tests
// in between, as delivers does to climb from a folder to its kind and further up.
IPelna* parentObjectOf(IPelna* object)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

// Pre-order over the node's subtree, the node itself first; stops when `visit` answers false.
bool walkSubtree(TreeNode* node, const std::function<bool(TreeNode*)>& visit)
{
    if (!visit(node))
        return false;
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        if (!walkSubtree(child, visit))
            return false;
    return true;
}

// An object can be referred to by more than one tree node. Only the node it names as its main one
// counts, which keeps createImageList from listing the object twice and findIPelna from counting
// it twice.
bool isMainNode(TreeNode* node)
{
    return node->getReference() && node->getReference()->getTreeMainRef() == node;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

const SurveyEdition& ImageCreater::edition()
{
    return editionOf(getIRule());
}

bool ImageCreater::action(std::string&)
{
    return true;
}

unsigned ImageCreater::getXMLID()
{
    return SURVEY_XML;
}

unsigned ImageCreater::getSchemaType()
{
    return 5;
}

// True for the same editions in which remakeXMLFile does its work.
bool ImageCreater::remakeXML()
{
    return edition().twoHundredScheme;
}

// Picks the pruning by edition and turns an exception into false, so callers see a single kind of
// failure. False also comes back when pruneRecords finds that no record is left to deliver.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        if (edition().oneHundredScheme)
            return pruneOneHundred(document);
        return pruneRecords(document);
    } catch (...) {
        return false;
    }
}

bool ImageCreater::pruneOneHundred(XcsXmlDOMDocument* document)
{
    removeAll(document, "surv_rosen");
    for (const char* name : {"surv_kasen", "surv_youchi", "survdoc"})
        removeAll(document, name);
    const std::vector<XcsXmlNode> counts = elementsNamed(document, "測量区域数");
    // The location block goes when the first count is empty or "0". A document without any count
    // element keeps it.
    if (!counts.empty() && (textOf(counts.front()).empty() || textOf(counts.front()) == "0"))
        removeAll(document, "場所情報");
    deleteElement(document, SURVEY_XML);
    return true;
}

// Remembers one letter for each folder stem, where "X/FUKUGE_B" has the stem "FUKUGE" and the
// letter "B". The first letter seen is stored and a later one replaces it unless it is "A". The
// entry therefore stays "A" only as long as no other letter turns up for the stem, whatever the
// order of the records.
void ImageCreater::noteLetter(const std::string& recordPath)
{
    const std::size_t slash = recordPath.rfind('/');
    std::string stem = slash == std::string::npos ? recordPath : recordPath.substr(slash + 1);
    if (stem.size() >= 2)
        stem.resize(stem.size() - 2);
    const std::size_t underscore = recordPath.rfind('_');
    const std::string letter = underscore == std::string::npos ? recordPath : recordPath.substr(underscore + 1);
    auto found = m_letters.find(stem);
    if (found == m_letters.end())
        m_letters.emplace(stem, letter);
    else if (letter != "A")
        found->second = letter;
}

// Judges all records first, then shortens subdivision names, then removes the records that deliver
// nothing. The order matters: judging fills m_letters from the records that will be dropped as
// well, so the names can be settled only once the last record has been judged.
bool ImageCreater::pruneRecords(XcsXmlDOMDocument* document)
{
    const SurveyEdition& ed = edition();
    const bool full = ed.twoHundredScheme;
    // Letters left from an earlier run, or from keepsSurveyInfo, which judges records through the
    // same method, would otherwise mix with those of this document.
    m_letters.clear();
    removeAll(document, "survdoc");
    std::vector<XcsXmlNode> records = elementsNamed(document, SURVEY_INFO);
    // No records at all is a success, unlike the case further down, where records existed and none
    // of them survived.
    if (records.empty()) {
        deleteElement(document, SURVEY_XML);
        return true;
    }
    std::vector<std::size_t> invalid;
    std::string subdivision;
    // Only the positions are noted here; the records are taken out after the names have been
    // settled.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!delivers(records[i], subdivision))
            invalid.push_back(i);
    }
    if (full) {
        for (XcsXmlNode& record : records) {
            XcsXmlNode division = firstChildNamed(record, ed.subdivisionElement);
            const XcsXmlNode path = firstChildNamed(record, ed.recordPathElement);
            if (division.isNull() || path.isNull() || textOf(division).empty() || textOf(path).empty())
                continue;
            // In these editions the record also needs a result path. delivers has by now removed
            // the path of a result folder without result files, so such a record keeps its
            // subdivision name unchanged.
            if (ed.resultParentAsBase) {
                const XcsXmlNode result = firstChildNamed(record, ed.resultPathElement);
                if (result.isNull() || textOf(result).empty())
                    continue;
            }
            const std::string recordPath = textOf(path);
            const std::size_t slash = recordPath.rfind('/');
            std::string stem = slash == std::string::npos ? recordPath : recordPath.substr(slash + 1);
            if (stem.size() >= 2)
                stem.resize(stem.size() - 2);
            auto found = m_letters.find(stem);
            // A stem whose only letter is "A" needs no letter to tell its folders apart, so the
            // last character of the subdivision name goes: "測量A" becomes "測量". Once a "B" was
            // noted for the stem, its records keep their names in full.
            if (found != m_letters.end() && found->second == "A")
                setText(division, withoutLastCharacter(textOf(division)));
        }
    }
    // Fetched before the removals, because the first record may be one of those taken out and
    // would then no longer lead to the parent. The records are expected to share this parent.
    XcsXmlNode parent = records.front().getParentNode();
    for (std::size_t index : invalid)
        parent.removeChild(records[index]);
    if (elementsNamed(document, SURVEY_INFO).empty()) {
        MessageBox(nullptr, NO_VALID_RECORD, brisco::imagefiles::CAPTION, MB_OK);
        return false;
    }
    deleteElement(document, SURVEY_XML);
    return true;
}

// Decides whether a record has something to deliver and edits it on the way. The children are read
// in document order, and later steps use what earlier ones found: the subdivision is needed for
// the search of other data, and the parents of the record and result folders for the default path.
// A flag stays true until its element disproves it, and one true flag at the end keeps the record;
// a record without a result path element is therefore kept.
bool ImageCreater::delivers(XcsXmlNode& record, std::string& subdivision)
{
    const SurveyEdition& ed = edition();
    const bool full = ed.twoHundredScheme;
    bool recordOk = true, resultOk = true, otherOk = true, entered = true, otherSeen = false;
    IPelna* recordParent = nullptr;
    IPelna* resultParent = nullptr;
    // The OTHRS folder of the survey kind holding the record's folders, for a record that names none.
    const auto kindOthers = [&]() -> std::string {
        IPelna* base = recordParent ? recordParent : ed.resultParentAsBase ? resultParent : nullptr;
        IPelna* kind = parentObjectOf(base);
        IPelna* top = parentObjectOf(kind);
        return base && kind && top ? top->getName() + "/" + kind->getName() + "/OTHRS" : std::string();
    };
    for (XcsXmlNode child = record.getFirstChild(); !child.isNull();) {
        // Fetched before the child is handled, since a child removed from the record no longer
        // leads to its sibling.
        XcsXmlNode next = child.getNextSibling();
        const std::string name = child.getNodeType() == XcsXmlNode::ELEMENT_NODE ? child.getValue() : "";
        const std::string text = textOf(child);
        if (name == ed.subdivisionElement) {
            subdivision = text;
        } else if (name == ed.recordPathElement) {
            if (full)
                noteLetter(text);
            IPelna* folder = getDataNode(text);
            if (!folder) {
                recordOk = otherOk = false;
            } else {
                recordParent = parentObjectOf(folder);
                if (!hasSeikaFile(folder->getTreeMainRef())) {
                    recordOk = false;
                    // The record of these editions is not read for a path to other data, so the
                    // folder is looked for in the tree, beside the parent of the record folder.
                    // This happens only when the record folder itself holds no result.
                    if (!full) {
                        TreeNode* parent = folder->getTreeMainRef()->getParentNode();
                        otherOk = hasOtherFileOneTen(parent, subdivision);
                    }
                }
            }
        } else if (name == ed.resultPathElement) {
            IPelna* folder = getDataNode(text);
            if (!folder) {
                resultOk = false;
            } else {
                if (ed.resultParentAsBase)
                    resultParent = parentObjectOf(folder);
                if (!hasSeikaFile(folder->getTreeMainRef())) {
                    // The record itself loses the path, so the delivered XML does not point to a
                    // folder without results. Judging therefore changes the document it is given.
                    record.removeChild(child);
                    resultOk = false;
                }
            }
            // Editions outside the full scheme have nothing more to read after the result path.
            if (!full)
                break;
        } else if (full && name == OTHER_DATA_PATH) {
            otherSeen = true;
            std::string path = text;
            // An empty path falls back to the OTHRS folder of the kind. `entered` remembers that
            // the path was not in the record.
            if (path.empty()) {
                entered = false;
                path = kindOthers();
            }
            IPelna* folder = path.empty() ? nullptr : getDataNode(path);
            if (!folder) {
                otherOk = false;
            } else if (!hasOtherFile(folder->getTreeMainRef(), subdivision)) {
                if (entered && !recordOk && !resultOk)
                    record.removeChild(child);
                otherOk = false;
            } else if (!entered) {
                // The fallback folder does hold listed data, so its path is written into the
                // record, which would otherwise be delivered with an empty one.
                setText(child, path);
            }
            break;
        }
        child = next;
    }
    // A record made by an edition without the element (the version change keeps it as it was)
    // is judged as one that leaves it empty, as the project file opened again gives it.
    if (full && !otherSeen) {
        const std::string path = kindOthers();
        IPelna* folder = path.empty() ? nullptr : getDataNode(path);
        otherOk = folder && hasOtherFile(folder->getTreeMainRef(), subdivision);
    }
    return recordOk || resultOk || otherOk;
}

// Answers whether at least one survey record of the given objects would survive pruning, and stops
// at the first that does. Null objects, and objects without the XML role or without a document,
// are passed over.
bool ImageCreater::keepsSurveyInfo(const std::vector<IPelna*>& records)
{
    std::string subdivision;
    for (IPelna* object : records) {
        brisco::PelnaXmlData* data = object && object->hasRole(brisco::ROLE_XMLDATA)
                                         ? dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA))
                                         : nullptr;
        if (!data || !data->getXmlDocument())
            continue;
        // Judged on a copy: the image drops the paths of folders without files from the record.
        std::unique_ptr<XmlDOMDocument<>> copy(XmlDocumentFactory::createDocument());
        *copy = *data->getXmlDocument();
        for (XcsXmlNode& record : elementsNamed(copy.get(), SURVEY_INFO)) {
            if (delivers(record, subdivision))
                return true;
        }
    }
    return false;
}

// Searches at any depth below the node for an object of one of the edition's result file types.
// The node itself is not tested, and a null node counts as holding nothing.
bool ImageCreater::hasSeikaFile(TreeNode* node)
{
    if (!node)
        return false;
    const std::set<unsigned>& results = edition().resultFileTypes;
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if ((object && results.count(object->getType().pelnaID)) || hasSeikaFile(child))
            return true;
    }
    return false;
}

bool ImageCreater::hasDocFile(TreeNode* node)
{
    if (!node)
        return false;
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if ((object && object->getType().pelnaID == DOCUMENT_FILE) || hasSeikaFile(child))
            return true;
    }
    return false;
}

// Takes the first virtual file below the folder that carries the subdivision and asks the class
// master whether its name is listed for the folder's class path. Only this first file is compared;
// others of the same subdivision are not tried. With `regulationWithMark` a matching item counts
// only if its regulation contains "?".
bool ImageCreater::otherDataListed(TreeNode* folder, const std::string& subdivision, bool regulationWithMark)
{
    const std::string folderPath = classPathOf(folder->getReference());
    IPelna* matched = nullptr;
    walkSubtree(folder, [&](TreeNode* node) {
        IPelna* object = node->getReference();
        if (node == folder || !object || !object->hasRole(VIRTUAL_FILE_ROLE))
            return true;
        if (vanto::DesignCommonFunction::getXMLSpecialData(object, VIRTUAL_SUBDIVISION) != subdivision)
            return true;
        matched = object;
        return false;
    });
    if (!matched)
        return false;
    // The class master may fail to open with an exception or with a null result; both count as not
    // listed.
    std::unique_ptr<SurveyClassMasterOperator> classes;
    try {
        classes = openClassMaster();
    } catch (...) {
        return false;
    }
    if (!classes)
        return false;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(folderPath, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    for (const brisco::MasterData& item : items) {
        if (item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() != matched->getName())
            continue;
        if (!regulationWithMark ||
            item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString().find('?') != std::string::npos)
            return true;
    }
    return false;
}

bool ImageCreater::hasOtherFile(TreeNode* node, std::string subdivision)
{
    if (!node)
        return false;
    return otherDataListed(node, subdivision, false);
}

// Looks among the siblings behind the node for a folder of one of the edition's othrsFolders
// types. The loop does not stop at a match, so with several of them the last one is used. Its
// files count only under the stricter rule with the mark.
bool ImageCreater::hasOtherFileOneTen(TreeNode* node, const std::string& subdivision)
{
    if (!node)
        return false;
    TreeNode* other = nullptr;
    for (TreeNode* sibling = node->getNextSibling(); sibling; sibling = sibling->getNextSibling()) {
        IPelna* object = sibling->getReference();
        if (object && edition().othrsFolders.count(object->getType().pelnaID))
            other = sibling;
    }
    return other && otherDataListed(other, subdivision, true);
}

// Searched once and then kept for the life of this object. A search that found nothing is repeated
// at the next call, so a survey folder that appears later is still found.
TreeNode* ImageCreater::getBaseNode()
{
    if (!m_baseNode) {
        auto* hierarchy =
            brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        brisco::PelnaIDFilter filter(SURVEY_FOLDER, true);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
        m_baseNode = walk.getNext();
    }
    return m_baseNode;
}

// Resolves a path such as "FOLDER/OTHRS" below the survey folder by comparing each node with "/"
// plus the path. The base node itself cannot match. The first match in pre-order wins, and null
// means that no folder has the path.
IPelna* ImageCreater::getDataNode(std::string path)
{
    TreeNode* base = getBaseNode();
    if (!base)
        return nullptr;
    brisco::FindFolderFilter filter("/" + path);
    IPelna* found = nullptr;
    walkSubtree(base, [&](TreeNode* node) {
        if (node != base && filter.isMatch(*node))
            found = node->getReference();
        return found == nullptr;
    });
    return found;
}

// `n` counts from 0 in pre-order, so 0 asks for the first object of the type.
IPelna* ImageCreater::findIPelna(TreeNode* node, unsigned typeId, int n)
{
    if (!node)
        return nullptr;
    IPelna* found = nullptr;
    int seen = 0;
    walkSubtree(node, [&](TreeNode* at) {
        IPelna* object = at->getReference();
        // The counter stands last in the condition, so it advances only for main nodes of the
        // wanted type.
        if (object && isMainNode(at) && object->getType().pelnaID == typeId && seen++ == n)
            found = object;
        return found == nullptr;
    });
    return found;
}

// The walk is in pre-order, so a folder enters the list before what it contains. An empty list is
// still a success; false comes only from an exception.
bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        const SurveyEdition& ed = edition();
        TreeNode* base = getBaseNode();
        if (!base)
            return true;
        // Worked out once for the whole survey folder, as it decides about the management file and
        // the DTD together. In the full scheme a survey without results lists nothing at all, not
        // even its folder.
        const bool results = hasSeikaFile(base);
        if (ed.twoHundredScheme && !results)
            return true;
        walkSubtree(base, [&](TreeNode* node) {
            IPelna* object = node->getReference();
            if (!object || !isMainNode(node))
                return true;
            const unsigned type = object->getType().pelnaID;
            bool take = false;
            if (type == SURVEY_FOLDER || type == DOCUMENT_FILE)
                take = true;
            else if (type == SURVEY_XML || type == SURVEY_DTD)
                take = results;
            else if (type == DOC_FOLDER)
                take = !ed.twoHundredScheme || hasDocFile(node);
            else if (ed.oneHundredScheme && listed(SUB_STRUCTURES, type))
                take = true;
            else if (ed.oneHundredScheme && listed(SUB_FILE_FOLDERS, type))
                take = vanto::DesignCommonFunction::hasRealFile(node);
            if (take)
                objects.push_back(object);
            return true;
        });
        return true;
    } catch (...) {
        return false;
    }
}

// Turns the objects into list entries and charges the files against the space left. Each file is
// charged before its own entry is appended: the callback given to charge adds the entries that
// open a further medium, and these have to stand in front of the file that goes there. A file
// refused by checkFileSize ends the method with false.
bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const bool oneHundred = edition().oneHundredScheme;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // The DTD object stands for two files, the schema and the style sheet, each chosen by its
        // own option. The style sheet has no object in the tree, hence the null in its entry.
        if (type == SURVEY_DTD) {
            if (checkImageOption(info->optionIDs, OPTION_DTD)) {
                charge(getSchemaFileSize(), mediaSize, rest, [&] { checkMediaSize(list, info); });
                list.emplace_back(object, OBJECT);
            }
            if (checkImageOption(info->optionIDs, OPTION_STYLESHEET)) {
                charge(getStyleSheetSize(), mediaSize, rest, [&] { checkMediaSize(list, info); });
                list.emplace_back(nullptr, STYLESHEET);
            }
        } else if (type == SURVEY_XML) {
            const std::int64_t size = getXMLFileSize();
            if (!checkFileSize(object, mediaSize, size))
                return false;
            charge(size, mediaSize, rest, [&] { checkMediaSize(list, info); });
            list.emplace_back(object, OBJECT);
        } else if (type == DOCUMENT_FILE || (oneHundred && listed(SUB_FILES, type))) {
            const std::int64_t size =
                object->hasRole(brisco::ROLE_REALFILE)
                    ? getFileSize(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath())
                    : 0;
            if (!checkFileSize(object, mediaSize, size))
                return false;
            if (type == DOCUMENT_FILE)
                charge(size, mediaSize, rest, [&] { checkMediaSizeForDoc(list, info); });
            else
                charge(size, mediaSize, rest, [&] { checkMediaSizeForSub(list, object, info); });
            list.emplace_back(object, OBJECT);
        } else {
            list.emplace_back(object, OBJECT);
        }
    }
    return true;
}

bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

// Opens a further medium: the marker comes first, then the survey folder that holds what follows.
// In the full scheme the management file is repeated on each such medium, with the schema and the
// style sheet if their options are set.
bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    TreeNode* base = getBaseNode();
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(findIPelna(base, SURVEY_FOLDER, 0), OBJECT);
    if (!edition().twoHundredScheme)
        return true;
    list.emplace_back(findIPelna(base, SURVEY_XML, 0), OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(findIPelna(base, SURVEY_DTD, 0), OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, STYLESHEET);
    return true;
}

// Adds the document folder behind the usual opening entries, so that the document has its parent
// on the new medium.
bool ImageCreater::checkMediaSizeForDoc(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    checkMediaSize(list, info);
    list.emplace_back(findIPelna(getBaseNode(), DOC_FOLDER, 0), OBJECT);
    return true;
}

// Repeats the path down to the file on the new medium, from the outside in. For a file of type
// 6077 these are the survey folder, the kind folder 6073 and the file's own folder 6076. For a
// type outside the three groups only the survey folder is repeated.
bool ImageCreater::checkMediaSizeForSub(brisco::ImageList& list, IPelna* object, brisco::IMAGE_INFO* info)
{
    if (!edition().oneHundredScheme)
        return checkMediaSize(list, info);
    TreeNode* base = getBaseNode();
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(findIPelna(base, SURVEY_FOLDER, 0), OBJECT);
    const unsigned type = object ? object->getType().pelnaID : 0;
    unsigned kind = 0;
    if (type == 6068 || type == 6070 || type == 6072)
        kind = 6066;
    else if (type == 6075 || type == 6077 || type == 6079)
        kind = 6073;
    else if (type == 6082 || type == 6084 || type == 6086)
        kind = 6080;
    if (kind) {
        list.emplace_back(findIPelna(base, kind, 0), OBJECT);
        list.emplace_back(findIPelna(base, type - 1, 0), OBJECT);
    }
    return true;
}

// An unknown folder type gives an empty name, which deleteFolderElement passes over.
std::string ImageCreater::getFolderTagName(unsigned folderType)
{
    for (const auto& [type, element] : edition().kindFolderElements)
        if (type == folderType)
            return element;
    return std::string();
}

bool ImageCreater::setDefaultFolderID(std::list<unsigned>& ids)
{
    for (const auto& entry : edition().kindFolderElements)
        ids.push_back(entry.first);
    return true;
}

// Starts from all kind folders of the edition and strikes out those found in the list, so what
// remains in `ids` are the kinds with no folder in the image. A null list strikes out nothing, and
// all kinds remain.
bool ImageCreater::createFolderList(brisco::ImageList* list, std::list<unsigned>& ids)
{
    ids.clear();
    setDefaultFolderID(ids);
    if (!list)
        return true;
    for (const auto& [object, kind] : *list) {
        if (!object)
            continue;
        auto found = std::find(ids.begin(), ids.end(), object->getType().pelnaID);
        if (found != ids.end())
            ids.erase(found);
    }
    return true;
}

bool ImageCreater::deleteFolderElement(XcsXmlDOMDocument* document, std::list<unsigned>& ids)
{
    try {
        for (unsigned id : ids) {
            const std::string name = getFolderTagName(id);
            if (!name.empty())
                removeAll(document, name);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Drops from the management file the elements of kind folders that the image list does not
// contain. Other editions answer false with the document untouched.
bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument* document, IPelna*, unsigned, unsigned)
{
    if (!edition().twoHundredScheme)
        return false;
    std::list<unsigned> ids;
    createFolderList(m_imageDataList, ids);
    return deleteFolderElement(document, ids);
}

// Null when the survey has no management file or the file has no XML data; masterFileSize then
// answers 0.
brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    IPelna* file = findIPelna(getBaseNode(), SURVEY_XML, 0);
    if (!file || !file->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

std::int64_t ImageCreater::masterFileSize(bool styleSheet)
{
    const std::string path = rules_survey_100::schemaFilePath(getSchemaVers(), styleSheet);
    return path.empty() ? 0 : getFileSize(path);
}

std::int64_t ImageCreater::getSchemaFileSize()
{
    return masterFileSize(false);
}

std::int64_t ImageCreater::getStyleSheetSize()
{
    return masterFileSize(true);
}

// Both files are looked for in the folder that holds the current schema version's own file.
// Without a version the path is empty, which the callers take as a size of 0.
std::string schemaFilePath(brisco::SchemaVersions* schema, bool styleSheet)
{
    if (!schema || !schema->getCurVersion())
        return {};
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
    return pelna::path::join(pelna::path::parent(schema->getCurVersion()->getPath()), name);
}

KindImageCreater::KindImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

bool KindImageCreater::action(std::string&)
{
    return true;
}

bool KindImageCreater::remakeXML()
{
    return false;
}

std::int64_t KindImageCreater::getSchemaFileSize()
{
    return masterFileSize(false);
}

std::int64_t KindImageCreater::getStyleSheetSize()
{
    return masterFileSize(true);
}

// Checks that each result file from position `from` on belongs to a result whose subdivision
// folder name is among the folders placed in the same range. It takes two passes, because all
// folder names have to be known before the first file is judged. A result that names no folder
// passes; the first mismatch shows a message and ends the check with false.
bool KindImageCreater::namesPlacedFolders(const brisco::ImageList& list, std::size_t from)
{
    // A start beyond the end of the list is cut down to its size, so the range is then empty and
    // the check succeeds.
    const auto start = std::next(list.begin(), static_cast<std::ptrdiff_t>(std::min(from, list.size())));
    std::set<std::string> folders;
    std::string managementFile;
    for (auto entry = start; entry != list.end(); ++entry) {
        IPelna* object = entry->first;
        if (object && object->hasRole(brisco::ROLE_REGULATIONFOLDER))
            folders.insert(object->getName());
        else if (object && object->getType().pelnaID == getXMLID())
            managementFile = object->getName();
    }
    for (auto entry = start; entry != list.end(); ++entry) {
        IPelna* file = entry->first;
        if (!file || !file->hasRole(brisco::ROLE_REALFILE))
            continue;
        brisco::TreeNode* node = file->getTreeMainRef();
        brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
        IPelna* result = parent ? parent->getReference() : nullptr;
        // Only files lying directly under a virtual file with XML data are results to check; other
        // files in the list are skipped.
        if (!result || !result->hasRole(brisco::ROLE_VIRTUALFILE) || !result->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const std::string named = vanto::DesignCommonFunction::getXMLSpecialData(result, VIRTUAL_SUBDIVISION_FOLDER);
        if (named.empty() || folders.count(named))
            continue;
        const std::string message = "管理ファイル「" + managementFile + "」に書く測量細区分フォルダ名「" + named +
                                    "」のフォルダが媒体にありません。\n成果「" + result->getName() +
                                    "」の測量細区分フォルダ名を成果のあるフォルダの名前にしてください。";
        MessageBox(nullptr, message.c_str(), brisco::imagefiles::CAPTION, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// Takes the results already known to have no file: none is a success, otherwise one message names
// them all. A result whose name element is missing or empty still appears, as an empty pair of
// brackets.
bool KindImageCreater::listsEveryResult(const std::vector<XcsXmlNode>& withoutFiles, const std::string& nameElement)
{
    if (withoutFiles.empty())
        return true;
    std::string names;
    for (const XcsXmlNode& result : withoutFiles) {
        XcsXmlNodeList named = result.getElementsByTagName(nameElement);
        const XcsXmlNode text = named.getLength() > 0 ? named.item(0).getFirstChild() : XcsXmlNode();
        names += "「" + (text.isNull() ? std::string() : text.getValue()) + "」";
    }
    const std::string message = "成果" + names + "にファイルが登録されていません。ファイルのない成果は管理ファイル「" +
                                getXMLName() + "」に書けないため、イメージの作成が出来ません。\n" +
                                "成果にファイルを登録するか、成果を削除してください。";
    MessageBox(nullptr, message.c_str(), brisco::imagefiles::CAPTION, MB_OK | MB_ICONWARNING);
    return false;
}

std::int64_t KindImageCreater::masterFileSize(bool styleSheet)
{
    const std::string path = schemaFilePath(getSchemaVers(), styleSheet);
    return path.empty() ? 0 : getFileSize(path);
}

}  // namespace rules_survey_100
