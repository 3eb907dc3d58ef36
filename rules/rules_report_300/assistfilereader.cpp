/*
 * Reads a "reportdata" section into the project, handing its direct children to the management
 * record, the report files and the unrelated originals. For a file the path decides first:
 * IsExistFile looks it up in the tree, and an id of 0 leads to registration. The delivery name is
 * then corrected inside the XML itself, before setNodeValues carries the element values over to
 * the record, so the order of these steps matters. A report file is finished before its originals,
 * which are registered against its record. The overwrite flag and the taking mode are kept in
 * members because the nested steps read them.
 */
#include "rules/rules_report_300/assistfilereader.h"

#include <functional>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/inamingrule.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_report_100/registercommand.h"
#include "rules/rules_report_100/reportnames.h"
#include "rules/rules_report_100/reporttypes.h"
#include "rules/rules_report_300/libraryids.h"

namespace rules_report_300 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using namespace rules_report_100;

namespace {

using report300ids::MAKER_TAG;
constexpr const char* FRAMEWORK = "pelnaui.so";
constexpr unsigned ALREADY_REGISTERED_TEXT = 61326;
constexpr unsigned OVERWRITTEN_TEXT = 61343;
constexpr unsigned OVERWRITE_TITLE = 61346;
// The special value of the element that holds a record's delivery file name.
constexpr unsigned NAME_SPECIAL = 1;

std::string frameworkText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle(FRAMEWORK)).loadMsg(id, text);
    return text;
}

void logInformation(const std::string& title, const std::string& content)
{
    veltro::sendLogOutputItem(LogOutputItem{2, title, content, {}, {}, {}});
}

// Passes over white space and comments between the tags; a null node when no element is there.
XcsXmlNode firstChildElement(const XcsXmlNode& node)
{
    XcsXmlNode child = node.getFirstChild();
    while (!child.isNull() && child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        child = child.getNextSibling();
    return child;
}

// The path that a record's first element holds; empty when it has none.
std::string recordPath(const XcsXmlNode& record)
{
    std::string path;
    XcsXmlNode first = firstChildElement(record);
    return !first.isNull() && textOf(first, path) ? path : std::string();
}

// Looks at direct children only, so an element of the same name inside a nested original record is
// not taken for the record's own.
XcsXmlNode childNamed(const XcsXmlNode& parent, const std::string& name)
{
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            return child;
    return XcsXmlNode();
}

std::string textOrEmpty(const XcsXmlNode& element)
{
    std::string text;
    return !element.isNull() && textOf(element, text) ? text : std::string();
}

// Replaces a leading text node, or puts a new one in front of whatever the element holds. An empty
// text adds no node to an element that has none, but empties one that is there.
void setText(XcsXmlNode& element, const std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    if (!first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE)
        first.setValue(text);
    else if (!text.empty())
        element.insertBefore(element.getOwner().createTextNode(text), first);
}

// Two characters of a delivery name from `offset`; empty where the name is shorter.
std::string part(const std::string& name, std::size_t offset)
{
    // In "REP02_01.DOC" offset 3 gives the report number "02" and offset 6 the original's "01"; in
    // "REPORT07.PDF" offset 6 gives "07". The length test keeps substr from throwing on an empty
    // or short stored name.
    return name.size() > offset ? name.substr(offset, 2) : std::string();
}

// The element of the record that holds its delivery file name; false when its schema cannot be read.
bool nameElementOf(PelnaXmlData& record, std::string& element)
{
    if (!record.getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    element = schema.getElementName(record.getSectionType(), NAME_SPECIAL);
    return true;
}

IPelna* objectOf(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

void logRenamed(const std::string& element, const std::string& stored, const std::string& name)
{
    logInformation("更新", veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", element.c_str(), stored.c_str(),
                                                 name.c_str()));
}

}  // namespace

// False means a null node, a foreign root name or an exception on the way. The results of the
// single steps are not looked at, so one record that cannot be read does not keep the next from
// being read, and what earlier children registered stays when a later one throws.
bool AssistFileReader::action(XcsXmlNode& node, bool overwrite)
{
    if (node.isNull() || node.getValue() != SECTION_ROOT)
        return false;
    m_overwrite = overwrite;
    try {
        getHierarchy();
        for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, MAKER_TAG)) {
                setBaseInfo(child, overwrite);
            } else if (isNamed(child, REPORT_RECORD)) {
                // The step takes its node by reference; the copy keeps the loop's own position out
                // of its reach.
                XcsXmlNode record = child;
                setReportFileData(record);
            } else if (isNamed(child, UNREG)) {
                // A copy: the walk's end test climbs past the element's end, and in the
                // document it would go on into the report records that follow.
                setUnregData(child.cloneNode(true));
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Both members must be set before action runs, since the steps below it ask them whether to log a
// file already present and whether to leave the management record alone. They stay set on the
// reader afterwards. The answer is true whatever action answers.
bool AssistFileReader::actionTaking(XcsXmlNode& node, int mode)
{
    m_takingMode = mode;
    m_taking = true;
    action(node, mode == 0);
    return true;
}

// The node is looked up once and kept, so a reader belongs to the project tree it first saw. A
// failed search is not remembered: the next call searches again.
brisco::TreeNode* AssistFileReader::getBaseNode()
{
    if (!m_baseNode) {
        brisco::PelnaIDFilter filter(REPORT_FOLDER, true);
        brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
        m_baseNode = walk.getNext();
    }
    return m_baseNode;
}

// Searches depth first and answers the first match, which needs the type, a real file and the same
// path. A missing folder also gives 0, which callers take as "not registered yet".
unsigned AssistFileReader::IsExistFile(IPelna* folder, const std::string& path, unsigned type)
{
    if (!folder || !folder->getTreeMainRef())
        return 0;
    brisco::PelnaIDFilter filter(type, true);
    // Only what lies below the folder: an iterator would go on past its end.
    const std::function<unsigned(brisco::TreeNode*)> find = [&](brisco::TreeNode* parent) -> unsigned {
        for (brisco::TreeNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
            IPelna* object = node->getReference();
            if (filter.isMatch(*node) && object && object->hasRole(brisco::ROLE_REALFILE)) {
                auto& file = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE));
                if (sameName(file.getPath(), path))
                    return object->getID();
            }
            // The search goes on below nodes of other types too, so files in nested folders are
            // found.
            if (const unsigned found = find(node))
                return found;
        }
        return 0;
    };
    return find(folder->getTreeMainRef());
}

// Finds the REPORT.XML object below the report folder and fills its record. In taking mode 1 this
// is a success without any change; without a folder or a record it fails.
bool AssistFileReader::setBaseInfo(XcsXmlNode& node, bool overwrite)
{
    if (m_taking && m_takingMode == 1)
        return true;
    brisco::TreeNode* base = getBaseNode();
    PelnaXmlData* record = nullptr;
    if (base) {
        brisco::PelnaIDFilter filter(REPORT_XML, true);
        brisco::NodeIterator walk(base, true, &filter);
        if (brisco::TreeNode* control = walk.getNext(); control && control->getReference())
            record = getPelnaXmlData(control->getReference()->getID());
    }
    if (!record)
        return false;
    setNodeValues(node, record, overwrite, false);
    return true;
}

void AssistFileReader::logAlreadyRegistered(const std::string& path)
{
    logInformation(veltro::loadShortName(FILE_REGISTER_COMMAND, FRAMEWORK),
                   veltro::formatString(frameworkText(ALREADY_REGISTERED_TEXT).c_str(), path.c_str()));
}

// A record without a path, or a project without the report folder, registers nothing. A file
// already in the tree keeps its object and only has its record filled again.
bool AssistFileReader::setReportFileData(XcsXmlNode& node)
{
    brisco::TreeNode* base = getBaseNode();
    IPelna* folder = base ? base->getReference() : nullptr;
    const std::string path = recordPath(node);
    if (!folder || path.empty())
        return false;
    unsigned id = IsExistFile(folder, path, REPORT_FILE);
    if (id == 0) {
        if (!doVirtualFileRegister(folder, path, id))
            return false;
    } else if (m_taking) {
        logAlreadyRegistered(path);
    }
    setVirtualFileData(id, node);
    return false;
}

// Settles the delivery name first, then copies the values and last reads the originals. Three
// names meet here: the one the rules give now, the one the record holds, and the one stored in the
// section.
bool AssistFileReader::setVirtualFileData(unsigned& id, XcsXmlNode& node)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    std::string nameElement;
    if (!record || !nameElementOf(*record, nameElement))
        return false;
    std::unique_ptr<brisco::INamingRule> naming(getIRule()->createNamingRule());
    const std::string now = naming ? naming->updateImageFileName(objectOf(id)) : std::string();
    const std::string held = record->getData(nameElement);
    XcsXmlNode stored = childNamed(node, nameElement);
    // Kept from before the XML is changed, because the log messages further down name the old
    // value.
    const std::string storedName = textOrEmpty(stored);

    enum { KEPT, UNNAMED, RENAMED } outcome = KEPT;
    std::string renamed;
    if (!stored.isNull()) {
        // Twelve is the length of a name such as "REPORT01.PDF". A name without its two-character
        // number, such as "REPORT.PDF", has ten, and without a naming rule it is empty; then the
        // stored name is cleared rather than taken over.
        if (now.size() != 12) {
            setText(stored, std::string());
            outcome = UNNAMED;
        } else if (held.empty()) {
            // The numbers are compared as text, which keeps their order because capital letters
            // sort after digits: "A0" is greater than "99". An empty stored name gives an empty
            // part, so any number is greater and replaces it.
            if (part(now, 6) > part(storedName, 6)) {
                renamed = now;
                outcome = RENAMED;
            }
        } else if (part(held, 6) > part(storedName, 6)) {
            renamed = held;
            outcome = RENAMED;
        }
        if (outcome == RENAMED)
            setText(stored, renamed);
    }
    // Must follow the correction of the stored name, as the values are taken from the same XML.
    XcsXmlNode first = node.getFirstChild();
    setNodeValues(first, record, m_overwrite, true);
    if (outcome == UNNAMED)
        logInformation("警告", veltro::formatString("%s\"%s\"は命名できませんでした。", nameElement.c_str(),
                                                     storedName.c_str()));
    else if (outcome == RENAMED)
        logRenamed(nameElement, storedName, renamed);

    // The originals need the report's record as their target, so they come last; one that fails
    // does not stop those after it.
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (isNamed(child, ORG_RECORD))
            setReportOrgData(record, child);
    return true;
}

// Works like the report file's step, but asks no naming rule: the name the record holds after the
// lookup or registration is the measure.
bool AssistFileReader::setReportOrgData(IPelna* target, XcsXmlNode org)
{
    XcsXmlNode first = firstChildElement(org);
    const std::string path = textOrEmpty(first);
    if (path.empty())
        return false;
    // May stay null when there is no folder for originals yet; IsExistFile then answers 0 and the
    // file is registered.
    IPelna* folder = nullptr;
    if (brisco::TreeNode* base = getBaseNode(); base && base->getFirstChild()) {
        brisco::PelnaIDFilter filter(ORG_FOLDER, true);
        brisco::NodeIterator walk(base, true, &filter);
        if (brisco::TreeNode* found = walk.getNext())
            folder = found->getReference();
    }
    unsigned id = IsExistFile(folder, path, ORG_FILE);
    if (id == 0) {
        if (!doOrgFileRegister(target, path, id))
            return false;
    } else if (m_taking) {
        logAlreadyRegistered(path);
    }
    PelnaXmlData* record = getPelnaXmlData(id);
    std::string nameElement;
    if (!record || !nameElementOf(*record, nameElement))
        return false;
    const std::string held = record->getData(nameElement);
    XcsXmlNode stored = childNamed(org, nameElement);
    const std::string storedName = textOrEmpty(stored);
    bool renamed = false;
    if (!stored.isNull()) {
        // With no name held, the stored one is cleared. Otherwise a different report number is
        // enough to replace it: held "REP02_01.DOC" wins over stored "REP01_01.DOC". Within the
        // same report only a greater number wins, so a stored "REP02_03.DOC" stays.
        if (held.empty()) {
            setText(stored, std::string());
        } else if (part(held, 3) != part(storedName, 3) || part(held, 6) > part(storedName, 6)) {
            setText(stored, held);
            renamed = true;
        }
    }
    setNodeValues(first, record, m_overwrite, true);
    if (renamed)
        logRenamed(nameElement, storedName, held);
    return true;
}

// Walks the whole subtree with one cursor, which checkEnd moves on and which ends the walk when it
// answers true. Groups are entered, original records are handled as a unit and not entered. The
// folder is searched from the root of the tree.
bool AssistFileReader::setUnregData(XcsXmlNode unreg)
{
    brisco::PelnaIDFilter filter(ORG_FOLDER, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* found = walk.getNext();
    IPelna* folder = found ? found->getReference() : nullptr;
    if (!folder)
        return false;
    XcsXmlNode at = unreg;
    while (!at.isNull()) {
        // A node without children, an empty "unreg" included, has nothing to read; the cursor only
        // moves on.
        if (at.getFirstChild().isNull()) {
            if (checkEnd(at))
                return true;
            continue;
        }
        if (isNamed(at, ORG_RECORD)) {
            XcsXmlNode first = firstChildElement(at);
            const std::string path = textOrEmpty(first);
            // A record without a path names no file: it is passed over rather than registered.
            if (!path.empty()) {
                unsigned id = IsExistFile(folder, path, ORG_FILE);
                if (id == 0) {
                    // A file that cannot be registered or filled ends the walk, and the originals
                    // after it are not read.
                    if (!doUnregFileRegister(folder, path, id) || !setUnregFileData(id, first))
                        return false;
                } else if (m_taking) {
                    logAlreadyRegistered(path);
                    if (m_takingMode == 1)
                        return true;
                }
            }
            if (checkEnd(at))
                return true;
        } else {
            at = at.getFirstChild();
        }
    }
    return true;
}

// Names the record in the message by its delivery name, or for a control file by the XML name of
// its schema. The schema master can be used without a test here because nameElementOf fails
// without one.
void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& elementName)
{
    std::string nameElement;
    if (!data || !nameElementOf(*data, nameElement))
        return;
    const std::string key =
        data->hasRole(brisco::ROLE_CONTROLFILE) ? data->getSchemaMaster()->getXMLName() : data->getData(nameElement);
    logInformation(frameworkText(OVERWRITE_TITLE),
                   veltro::formatString(frameworkText(OVERWRITTEN_TEXT).c_str(), key.c_str(), elementName.c_str()));
}

}  // namespace rules_report_300
