/*
 * Holds the steps the section readers share: moving through the XML, registering and relating
 * files by framework commands, and storing element values in a record. Steps that take the node by
 * a non-const reference move it, and the caller must go on from where it is left. registerReadFile
 * hands back an object ID, which relateFile can then take to tie the file to its boring.
 */
#include "rules/rules_boring_100/sectionreadsteps.h"

#include <algorithm>
#include <list>
#include <memory>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/sxf/stepfilereader.h"
#include "platform/text/cp932.h"

namespace rules_boring_100::sectionread {

using brisco::IPelna;

namespace {

constexpr unsigned READ_FILE_REGISTER = 24682;
constexpr unsigned READ_RELATE = 32772;

veltro::CommandUtils* readCommandUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

}  // namespace

// Both the CP932 byte length and the text must agree, case aside: "BORING" matches "boring" but
// not "BORING2".
bool sameName(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

// Only the first child is examined, so an element that opens with a child element is a group, not
// a simple value.
bool isSimple(const XcsXmlNode& node)
{
    return node.getNodeType() == XcsXmlNode::ELEMENT_NODE && node.getFirstChild().getNodeType() == XcsXmlNode::TEXT_NODE;
}

std::string textOf(const XcsXmlNode& node)
{
    return node.getFirstChild().getValue();
}

// Moves the walk on by one step: to the next sibling or, from the last child, to whatever follows
// the parent. Only one level is climbed per call, and that may leave the node null, so a caller
// has to test it before use. True leaves the node where it is.
bool checkEnd(XcsXmlNode& node)
{
    if (!node.getNextSibling().isNull()) {
        node = node.getNextSibling();
        return false;
    }
    if (sameName(node.getValue(), "BORING"))
        return true;
    node = node.getParentNode().getNextSibling();
    return false;
}

// Tree nodes without an object are passed over; null means that the tree holds no object of the
// type.
IPelna* firstOfType(brisco::HierarchyManager* hierarchy, unsigned typeId)
{
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && object->getType().pelnaID == typeId)
            return object;
    }
    return nullptr;
}

// Runs the register command on the folder. True says only that no exception came up: objectId is 0
// when the command handed back no ID, so a caller needs to look at both. On false objectId keeps
// the value it had before the call.
bool registerReadFile(IPelna* folder, const std::string& path, unsigned& objectId)
{
    veltro::CommandUtils* utils = readCommandUtils();
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(READ_FILE_REGISTER));
    // Thrown outside the try block, so a command that cannot be created reaches the caller as an
    // exception and is not mistaken for a file that failed to register.
    if (!command)
        throw brisco::PelnaCoreException();
    try {
        auto* bag = new veltro::CommandParameter(command->getType());
        command->setParameter(bag);
        bag->setTarget(new unsigned(folder->getID()));
        bag->setParameter("Path", new std::string(path), nullptr);
        bag->setParameter("ReadImage", new bool(true), nullptr);
        utils->inProcessCommand(command.get());
        const unsigned* id =
            bag->getParameter("ObjectID") ? veltro::getFirstParameter<unsigned>(bag, "ObjectID") : nullptr;
        objectId = id ? *id : 0;
    } catch (...) {
        return false;
    }
    // A drawing read from a medium that lacks a raster it names cannot deliver it again: say which.
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    if (IPelna* file = objectId && objects ? objects->getIPelna(objectId) : nullptr; file && file->hasRole(brisco::ROLE_REALFILE))
        veltro::STEPFileReader(file).reportMissingRasters(veltro::loadShortName(READ_FILE_REGISTER, "pelnaui.so"));
    return true;
}

// The boring is the command's target and the file its parameter, so the order of the two IDs
// matters. False covers a failure to set up the parameters as well as a command that reports
// failure.
bool relateFile(unsigned boringId, unsigned fileId)
{
    veltro::CommandUtils* utils = readCommandUtils();
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(READ_RELATE));
    if (!command)
        throw brisco::PelnaCoreException();
    try {
        auto* bag = new veltro::CommandParameter(command->getType());
        command->setParameter(bag);
        bag->setTarget(new unsigned(boringId));
        bag->setParameter("ObjectID", new unsigned(fileId), nullptr);
    } catch (...) {
        return false;
    }
    // Inside the read, as the registrations: opening a project leaves nothing to undo.
    return utils->inProcessCommand(command.get());
}

// Stores the given node and the siblings after it, leaving out those without content, whose values
// in the record stay as they were. The node is null afterwards.
void storeFollowing(brisco::PelnaXmlData& data, XcsXmlNode& node)
{
    for (; !node.isNull(); node = node.getNextSibling()) {
        if (!node.getFirstChild().isNull())
            data.setData(node.getValue(), node.getFirstChild().getValue());
    }
}

// Gathers a run of neighbouring siblings that share the first one's name and stores their values
// as one list. For A=1, A=2, B=3 the list is 1, 2 and the node is left on the second A, so a
// caller that then steps to the next sibling reaches B. The node must not be null on entry, as its
// name is the one stored under.
void storeRepeated(brisco::PelnaXmlData& data, XcsXmlNode& node)
{
    const XcsXmlNode first = node;
    XcsXmlNode last = node;
    std::list<std::string> values;
    while (!node.isNull()) {
        // An element without content ends the run whatever its name, and the node stays on it.
        // Values gathered so far are stored; if the very first element is empty, the record is not
        // touched.
        if (node.getFirstChild().isNull()) {
            if (!values.empty())
                data.setData(first.getValue(), values);
            return;
        }
        if (node.getValue() != first.getValue()) {
            node = last;
            break;
        }
        values.push_back(node.getFirstChild().getValue());
        last = node;
        node = node.getNextSibling();
    }
    // The run reached the last sibling: going back to its final element keeps the node from being
    // null on return.
    if (node.isNull())
        node = last;
    data.setData(first.getValue(), values);
}

// Stores the simple children of the group; without overwrite only elements that are still empty in
// the record are filled. False means that a child group named stopAt was met: the children before
// it are already stored, those after it are not read. A simple child of that name does not stop
// the loop but is stored like the others.
bool storeGroup(brisco::PelnaXmlData& data, const XcsXmlNode& group, bool overwrite, const char* stopAt)
{
    for (XcsXmlNode child = group.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isSimple(child)) {
            if (stopAt && sameName(child.getValue(), stopAt))
                return false;
            continue;
        }
        if (overwrite || data.getData(child.getValue()).empty())
            data.setData(child.getValue(), textOf(child));
    }
    return true;
}

// Clears a list of nothing but blank texts when the XML record lacks the element. If the element
// is there, even without content, the list is left alone. A held list of one empty text becomes an
// empty list, while a list with a single real text among blanks stays whole.
void keepNoneWithout(brisco::PelnaXmlData& data, const XcsXmlNode& record, const char* element)
{
    for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameName(child.getValue(), element))
            return;
    std::list<std::string> held;
    data.getData(element, held);
    // std::all_of is true for an empty range, so the first test spares a list that holds nothing
    // from being set again.
    if (!held.empty() && std::all_of(held.begin(), held.end(), [](const std::string& text) { return text.empty(); }))
        data.setData(element, std::list<std::string>{});
}

// Climbs from the node, itself included, to the nearest BORING element, because the comments are
// looked for among that element's direct children. Outside such a section the record is left as it
// is.
void keepNoComments(brisco::PelnaXmlData& management, const XcsXmlNode& node)
{
    XcsXmlNode section = node;
    while (!section.isNull() && !sameName(section.getValue(), "BORING"))
        section = section.getParentNode();
    if (!section.isNull())
        keepNoneWithout(management, section, "コメント");
}

}  // namespace rules_boring_100::sectionread
