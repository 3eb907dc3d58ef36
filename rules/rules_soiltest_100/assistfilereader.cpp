/*
 * Walks the "GRNDTEST" section and puts it back into the project: values go into existing records,
 * paths are registered as files, and exchange files are related to their data sheet. `action`
 * chooses a handler by element name; each handler gets the current node by reference and moves it
 * on before it reports success. A false result ends the reading, and nothing here takes back what
 * was set or registered before it. Folders are found in the project tree by type and name, so a
 * data-sheet folder must exist before its entry's values can be stored.
 */
#include "rules/rules_soiltest_100/assistfilereader.h"

#include <cstdlib>
#include <list>
#include <map>

#include "core/rules/elementruns.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_soiltest_100/basedatagroup.h"
#include "rules/rules_soiltest_100/folderrequest.h"
#include "rules/rules_soiltest_100/savedorder.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using rules_boring_100::sectionread::isSimple;
using rules_boring_100::sectionread::sameName;
using rules_boring_100::sectionread::textOf;

namespace {

bool isElement(const XcsXmlNode& node)
{
    return node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

// Text and comment nodes between the elements are passed over, so an indented file reads like one
// without line breaks; null when no element is left.
XcsXmlNode firstChildElement(const XcsXmlNode& node)
{
    XcsXmlNode child = node.getFirstChild();
    while (!child.isNull() && !isElement(child))
        child = child.getNextSibling();
    return child;
}

XcsXmlNode nextElement(const XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    while (!next.isNull() && !isElement(next))
        next = next.getNextSibling();
    return next;
}

// The first descendant element of that name, compared as the section's names are.
XcsXmlNode findBelow(const XcsXmlNode& parent, const char* name)
{
    // Goes depth first: the inside of a child is searched before its next sibling. A match nested
    // in the first child therefore wins over a direct second child of that name.
    for (XcsXmlNode child = firstChildElement(parent); !child.isNull(); child = nextElement(child)) {
        if (sameName(child.getValue(), name))
            return child;
        XcsXmlNode inner = findBelow(child, name);
        if (!inner.isNull())
            return inner;
    }
    return XcsXmlNode();
}

// The element's text; empty when its first child is no text.
std::string soilTextOf(const XcsXmlNode& element)
{
    return isSimple(element) ? textOf(element) : std::string();
}

// With a null `parentName` the first object of the type is enough; otherwise its tree parent must
// also carry that name. Gives null when the walk ends without a match.
IPelna* firstObjectWhere(brisco::HierarchyManager* hierarchy, unsigned type, const std::string* parentName)
{
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || object->getType().pelnaID != type)
            continue;
        if (!parentName)
            return object;
        brisco::TreeNode* parent = node->getParentNode();
        if (parent && parent->getReference() && parent->getReference()->getName() == *parentName)
            return object;
    }
    return nullptr;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    getHierarchy();
    XcsXmlNode node = section;
    while (!node.isNull()) {
        // A node without children, such as white space between elements, has nothing to read;
        // checkEnd moves on from it or reports the end.
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                return true;
            continue;
        }
        // A name without a handler is entered, not skipped. This is how the walk gets from the
        // root "GRNDTEST" to its children.
        const std::string name = node.getValue();
        bool read = true;
        if (isBaseDataGroup(name))
            read = setBoringTestBaseData(node, overwrite);
        else if (sameName(name, "test_stlist"))
            read = setBoringTestStListData(node, overwrite);
        else if (sameName(name, "試験情報"))
            read = setBoringTestInfo(node, overwrite);
        else if (sameName(name, "コメント") || sameName(name, "ソフトメーカ用TAG"))
            read = setBoringTestCommentData(node, overwrite);
        else if (sameName(name, "unreg"))
            read = setBoringTestUnregData(node);
        else
            node = node.getFirstChild();
        if (!read)
            return false;
    }
    // A null node also means success: the last element handled had no sibling after it.
    return true;
}

// Returns true only for a node named "GRNDTEST" with no sibling after it. Otherwise it moves the
// node: to the next sibling, or to the sibling after the parent. For an empty last child of the
// root that sibling is null, which ends the loop in `action` as well.
bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    if (!node.getNextSibling().isNull()) {
        node = node.getNextSibling();
        return false;
    }
    if (sameName(node.getValue(), "GRNDTEST"))
        return true;
    node = node.getParentNode().getNextSibling();
    return false;
}

// Without `overwrite` a value already there wins: "A" stays when the section brings "B", and only
// an empty value is filled. With `overwrite` even an element without text is stored, as an empty
// string.
void AssistFileReader::setItem(brisco::PelnaXmlData& data, const XcsXmlNode& element, bool overwrite)
{
    if (overwrite || data.getData(element.getValue()).empty())
        data.setData(element.getValue(), soilTextOf(element));
}

bool AssistFileReader::setBoringTestBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* record = getIPelna(SOILTEST_RECORD);
    brisco::PelnaXmlData* data = record ? getPelnaXmlData(record->getID()) : nullptr;
    // Without the management record there is nowhere to put the values, so the reading stops here.
    if (!data)
        return false;
    // Only the simple children are stored; an element with an inner structure is passed over.
    for (XcsXmlNode child = firstChildElement(node); !child.isNull(); child = nextElement(child))
        if (isSimple(child))
            setItem(*data, child, overwrite);
    node = node.getNextSibling();
    return true;
}

// Registers the result list under the soil-test folder. The path is the only thing taken from the
// element, and an empty path, a missing folder or a failed registration ends the reading.
bool AssistFileReader::setBoringTestStListData(XcsXmlNode& node, bool)
{
    const std::string path = soilTextOf(findBelow(node, "test_stlist_filepath"));
    IPelna* folder = getIPelna(SOILTEST_FOLDER);
    unsigned id = 0;
    if (path.empty() || !folder || !doFileRegister(folder, path, id))
        return false;
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::customs(XcsXmlNode folderEntry)
{
    // The entry's first element holds the kind. atoi gives 0 for empty or non-numeric text, so
    // such an entry requests nothing: "2" asks for an existing hole, "3" for a site, and other
    // numbers are passed over.
    const int kind = std::atoi(soilTextOf(firstChildElement(folderEntry)).c_str());
    const unsigned command = kind == 2 ? REGIST_EXISTING_HOLE : kind == 3 ? REGIST_SITE : 0;
    if (command == 0)
        return true;
    requestDataSheetFolder(command);
    return true;
}

bool AssistFileReader::setBoringTestInfo(XcsXmlNode& node, bool overwrite)
{
    // Must come before the lookup by name below, since the folder this entry describes may exist
    // only after the request. For a kind that requests nothing the folder has to be there already,
    // or the entry fails.
    customs(node);
    const std::string name = soilTextOf(findBelow(node, "フォルダ名"));
    IPelna* folder = name.empty() ? nullptr : getIPelna(name);
    brisco::PelnaXmlData* data = folder ? getPelnaXmlData(folder->getID()) : nullptr;
    if (!data || !data->getSchemaMaster())
        return false;
    XcsXmlNode walk = firstChildElement(node);
    // The end rule: the next sibling, else the parent's, never out of the entry.
    auto moveOn = [&node](XcsXmlNode& at) {
        // Climbs until a level has a next element. From the last value inside a group it goes to
        // the element after the group; when the climb reaches the entry itself, the walk becomes
        // null and the loop ends.
        while (!at.isNull() && at != node) {
            XcsXmlNode next = nextElement(at);
            if (!next.isNull()) {
                at = next;
                return;
            }
            at = at.getParentNode();
        }
        at = XcsXmlNode();
    };
    // Four cases: an empty element is skipped, a simple one stored, a test entry read as a file,
    // and another container entered.
    while (!walk.isNull()) {
        if (walk.getFirstChild().isNull()) {
            moveOn(walk);
        } else if (isSimple(walk)) {
            // setRepeatData leaves `walk` on the last element of the run, so the moveOn below
            // steps past the whole run and not back into it.
            if (data->isRepeatData(walk.getValue()))
                setRepeatData(data, walk, overwrite);
            else
                setItem(*data, walk, overwrite);
            moveOn(walk);
        } else if (sameName(walk.getValue(), "各種試験情報")) {
            // The first element of a test entry must be the data sheet's path. Without it there is
            // no file to hold the values, and the reading stops.
            XcsXmlNode first = firstChildElement(walk);
            if (first.isNull() || first.getFirstChild().isNull())
                return false;
            const std::string path = soilTextOf(first);
            unsigned fileId = 0;
            if (!doFileRegister(folder, path, fileId))
                return false;
            // A copy is passed because the callee moves its argument to the next sibling, which
            // may be null. `walk` has to stay on the entry so that moveOn can still climb from it.
            XcsXmlNode entry = walk;
            if (!setBoringTestFileData(path, fileId, entry, overwrite))
                return false;
            moveOn(walk);
        } else {
            walk = firstChildElement(walk);
        }
    }
    // Done once the entry's values and files are in; the attribute is the one the section writer
    // sets from savedOrderOf.
    placeAsSaved(getHierarchy(), folder, node.getAttribute(SAVED_ORDER));
    node = node.getNextSibling();
    return true;
}

// Fills the record of the file just registered from the children of its test entry. The path
// element is stored like the other items, since the loop starts at the first child.
bool AssistFileReader::setBoringTestFileData(std::string, unsigned& fileId, XcsXmlNode& testEntry, bool overwrite)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(fileId);
    if (!data || !data->getSchemaMaster())
        return false;
    // The repetitions of each group met so far.
    std::map<std::string, unsigned> repetitions;
    XcsXmlNode child = firstChildElement(testEntry);
    while (!child.isNull()) {
        if (sameName(child.getValue(), "電子データシートフォルダ名称")) {
            // Consumes the exchange-file entry; the node is on the element after it.
            if (!setBoringTestRegData(child, fileId, overwrite))
                return false;
            continue;
        }
        // The counter is kept per group name and raised after use, so the first group of a name is
        // stored as repetition 0 and the second as 1.
        if (!isSimple(child) && !child.getFirstChild().isNull()) {
            // A group (the sample photo's) holds items, each repetition its own.
            brisco::elementruns::storeRepetition(*data, child, repetitions[child.getValue()]++, overwrite);
        } else if (data->isRepeatData(child.getValue())) {
            setRepeatData(data, child, overwrite);
        } else {
            setItem(*data, child, overwrite);
        }
        child = nextElement(child);
    }
    testEntry = testEntry.getNextSibling();
    return true;
}

// An exchange file is three elements in a row: folder name, path, value. On success `entry` stands
// on the element after them, or is null when nothing follows, which ends the caller's loop.
bool AssistFileReader::setBoringTestRegData(XcsXmlNode& entry, unsigned fileId, bool)
{
    const std::string folderName = soilTextOf(entry);
    // getIPelna may give null for an unknown folder; getOrgFolderPelna accepts that and gives null
    // in turn, so one check covers both lookups.
    IPelna* org = folderName.empty() ? nullptr : getOrgFolderPelna(getIPelna(folderName));
    if (!org)
        return false;
    const XcsXmlNode pathElement = nextElement(entry);
    const XcsXmlNode valueElement = pathElement.isNull() ? XcsXmlNode() : nextElement(pathElement);
    const std::string path = soilTextOf(pathElement);
    if (path.empty())
        return false;
    unsigned newId = 0;
    // The registration has to run first, as it yields the id that the relation needs. If relating
    // then fails, the file stays registered and the reading stops.
    if (!doFileRegister(org, path, newId) || !doFileRelater(newId, fileId))
        return false;
    brisco::PelnaXmlData* data = getPelnaXmlData(newId);
    if (!data)
        return false;
    const std::string value = soilTextOf(valueElement);
    // An empty value is left out and not stored, so the new record keeps what the registration
    // gave it.
    if (!value.empty())
        data->setData(valueElement.getValue(), value);
    entry = valueElement.isNull() ? XcsXmlNode() : nextElement(valueElement);
    return true;
}

bool AssistFileReader::setBoringTestUnregData(XcsXmlNode& node)
{
    // Each record gives the folder name first and the path second. The file is registered in that
    // folder's exchange folder and, unlike in setBoringTestRegData, not related to a data sheet.
    for (XcsXmlNode record = firstChildElement(node); !record.isNull(); record = nextElement(record)) {
        const XcsXmlNode nameElement = firstChildElement(record);
        const std::string folderName = soilTextOf(nameElement);
        IPelna* org = folderName.empty() ? nullptr : getOrgFolderPelna(getIPelna(folderName));
        if (!org)
            return false;
        const std::string path = soilTextOf(nextElement(nameElement));
        unsigned newId = 0;
        if (path.empty() || !doFileRegister(org, path, newId))
            return false;
    }
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setBoringTestCommentData(XcsXmlNode& node, bool overwrite)
{
    IPelna* record = getIPelna(SOILTEST_RECORD);
    brisco::PelnaXmlData* data = record ? getPelnaXmlData(record->getID()) : nullptr;
    if (!data)
        return false;
    // Reads the whole run of equal elements and leaves the node on its last one, so the step below
    // reaches the first element of another name or an empty one's successor.
    const bool read = setRepeatData(data, node, overwrite);
    node = node.getNextSibling();
    return read;
}

// Collects neighbouring elements of one name into a single list value. For "コメント" a, "コメント" b and
// then another name, the list is a, b and the node ends on b. An empty element also ends the run,
// with the node left on it; a run that starts with one stores nothing.
bool AssistFileReader::setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node, bool overwrite)
{
    const std::string name = node.getValue();
    std::list<std::string> values;
    for (XcsXmlNode at = node; !at.isNull() && at.getValue() == name; at = nextElement(at)) {
        if (at.getFirstChild().isNull()) {
            node = at;
            break;
        }
        values.push_back(soilTextOf(at));
        node = at;
    }
    // The list is stored as a whole: without `overwrite`, existing data keeps its values and the
    // new ones are not added to it.
    if (!values.empty() && (overwrite || data->getData(name).empty()))
        data->setData(name, values);
    return true;
}

bool AssistFileReader::doFileRegister(IPelna* folder, std::string path, unsigned& newId)
{
    // Cleared first, so that an id left from an earlier call cannot pass for a new object.
    newId = 0;
    // A run that leaves no new object counts as failed.
    return rules_boring_100::sectionread::registerReadFile(folder, path, newId) && newId != 0;
}

bool AssistFileReader::doFileRelater(unsigned objectId, unsigned targetId)
{
    // relateFile takes the target first, so the two arguments change places here.
    return rules_boring_100::sectionread::relateFile(targetId, objectId);
}

IPelna* AssistFileReader::getIPelna(unsigned type)
{
    return firstObjectWhere(getHierarchy(), type, nullptr);
}

// Compares the name exactly and looks at data-sheet folders only, so another object with the same
// name is not taken. With two such folders of one name, the first in the walk is returned.
IPelna* AssistFileReader::getIPelna(std::string name)
{
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && object->getType().pelnaID == DATASHEET_FOLDER && object->getName() == name)
            return object;
    }
    return nullptr;
}

// Finds the exchange folder through the name of its tree parent and not by going down from
// `folder`. It accepts null and refuses objects that are no data-sheet folder.
IPelna* AssistFileReader::getOrgFolderPelna(IPelna* folder)
{
    if (!folder || folder->getType().pelnaID != DATASHEET_FOLDER)
        return nullptr;
    const std::string name = folder->getName();
    return firstObjectWhere(getHierarchy(), ORG_FOLDER, &name);
}

}  // namespace rules_soiltest_100
