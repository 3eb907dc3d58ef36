/*
 * Restores user folders from their XML section, reusing what the tree already holds and
 * registering the rest through commands. For each "userfolder" element, setUserFolder looks up the
 * parent, finds or creates the folder, and passes its id on to setUserFolderData, which stores the
 * folder's values and then hands the file list to setUserFileData. Elements are mostly read by
 * position, so the order written by AssistFileCreater matters. Parents must come before their
 * children, since a folder whose parent is not in the tree yet is skipped.
 */
#include "rules/rules_default_100/assistfilereader.h"

#include <set>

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
#include "rules/rules_default_100/defaulttypes.h"

namespace rules_default_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned REGISTER_TEXT = 61347;
constexpr unsigned FOLDER_EXISTS_TEXT = 61345;
constexpr unsigned FILE_EXISTS_TEXT = 61326;

std::string frameworkText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle("pelnaui.so")).loadMsg(id, text);
    return text;
}

// Replaces the first "%s" only; a text without one comes back unchanged. With "%s exists" and
// "A/B" the result is "A/B exists".
std::string filled(std::string text, const std::string& value)
{
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

void logInformation(const std::string& title, const std::string& content)
{
    veltro::sendLogOutputItem(LogOutputItem{2, title, content, {}, {}, {}});
}

// Answers an empty string both for an element without a leading text node and for one whose text
// is empty; hasText tells the two apart.
std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return !text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE ? text.getValue() : std::string();
}

bool hasText(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return !text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE;
}

// For an element, getValue() gives the tag name, which is compared without regard to case.
bool isElement(const XcsXmlNode& node, const char* name)
{
    return node.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameText(node.getValue(), name);
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::action(XcsXmlNode& node, bool)
{
    getHierarchy();
    XcsXmlNode current = node.getFirstChild();
    // Goes down through first children until it meets a "userfolder", then moves along the
    // siblings. This lets `node` be the section itself or an element around it. The result of
    // setUserFolder is not used, so one folder that can't be placed doesn't stop those after it.
    while (!current.isNull()) {
        if (isElement(current, "userfolder")) {
            setUserFolder(current);
            current = current.getNextSibling();
        } else {
            current = current.getFirstChild();
        }
    }
    return true;
}

// The members are set before action runs because IsSameFolder reads m_taking during it, to decide
// whether a folder that exists already is logged.
bool AssistFileReader::actionTaking(XcsXmlNode& node, int mode)
{
    m_takingMode = mode;
    m_taking = true;
    action(node, mode == 0);
    return true;
}

bool AssistFileReader::setUserFolder(XcsXmlNode userfolder)
{
    // The first two children are taken as path and name without looking at their tags.
    XcsXmlNode pathElement = userfolder.getFirstChild();
    const std::string path = textOf(pathElement);
    const std::string name = textOf(pathElement.getNextSibling());
    const std::size_t slash = path.rfind('/');
    // For "A/B/C" the parent is "A/B". A path without a slash is used as its own parent path, so
    // such a folder is only accepted when it is in the tree already.
    const std::string parentPath = slash == std::string::npos ? path : path.substr(0, slash);

    brisco::FindFolderFilter filter(parentPath);
    brisco::NodeIterator walk(hierarchy().getRoot(), true, &filter);
    TreeNode* parentNode = walk.getNext();
    if (!parentNode)
        return false;
    // 0 stands for "not found"; createUserFolder then fills in the id of the new folder. The
    // values are stored in both cases, so a folder that was there before takes over those of the
    // file.
    unsigned folderId = IsSameFolder(path);
    if (folderId == 0)
        createUserFolder(parentNode->getReference(), folderId, name);
    setUserFolderData(folderId, pathElement);
    return true;
}

// Answers the id of the first folder found at `path`, or 0. The log entry is written only while
// m_taking is set.
unsigned AssistFileReader::IsSameFolder(const std::string& path)
{
    brisco::FindFolderFilter filter(path);
    brisco::NodeIterator walk(hierarchy().getRoot(), true, &filter);
    TreeNode* found = walk.getNext();
    if (!found)
        return 0;
    if (m_taking)
        logInformation(frameworkText(REGISTER_TEXT), filled(frameworkText(FOLDER_EXISTS_TEXT), path));
    return found->getReference()->getID();
}

bool AssistFileReader::createUserFolder(IPelna* parent, unsigned& newId, const std::string& name)
{
    return runUserFolderCommand(parent, name, newId);
}

bool AssistFileReader::setUserFolderData(unsigned folderId, XcsXmlNode node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(folderId);
    if (!data || node.isNull())
        return false;
    XcsXmlNode current = node;
    // Stores path, name and image choice, each under its own tag name: an element "foldername"
    // with the text "B" sets "foldername" to "B". If one of the three is missing the answer is
    // false, but the values before it are already stored.
    for (int i = 0; i < 3; ++i) {
        if (current.isNull())
            return false;
        data->setData(current.getValue(), textOf(current));
        current = current.getNextSibling();
    }
    // The fourth element holds the files and is optional; a folder without it still counts as
    // read.
    if (!current.isNull()) {
        auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
        setUserFileData(objects->getIPelna(folderId), current.getFirstChild());
    }
    return true;
}

// Reads the files as pairs of path and name. With the children P1, N1, P2, N2, the overload called
// below moves `node` from P1 to N1, so the step at the end of the loop lands on P2. An element
// other than "filepath" where a pair should begin ends the list without failure, while a path
// without text or a failed registration gives false and leaves the remaining files unread.
bool AssistFileReader::setUserFileData(IPelna* folder, XcsXmlNode node)
{
    while (!node.isNull()) {
        if (!isElement(node, "filepath"))
            return true;
        if (!hasText(node))
            return false;
        const std::string path = textOf(node);
        unsigned fileId = IsSameFile(folder, path);
        if (fileId == 0 && !registUserFile(folder, path, fileId))
            return false;
        if (!setUserFileData(fileId, node))
            return false;
        node = node.getNextSibling();
    }
    return true;
}

// `node` is a reference on purpose: it is left on the name element so that the caller's next step
// skips the pair. When nothing follows the path it stays where it is, and the caller's loop ends.
bool AssistFileReader::setUserFileData(unsigned& fileId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(fileId);
    if (!data)
        return false;
    if (hasText(node))
        data->setData(node.getValue(), textOf(node));
    XcsXmlNode name = node.getNextSibling();
    if (name.isNull())
        return true;
    node = name;
    if (hasText(node))
        data->setData(node.getValue(), textOf(node));
    return true;
}

bool AssistFileReader::registUserFile(IPelna* folder, const std::string& path, unsigned& fileId)
{
    return runFileRegisterCommand(folder, path, fileId);
}

// Looks through all levels below the folder, not just its direct children, and answers the id of
// the first file with the same path, or 0. A null folder or one without a tree node also gives 0,
// which the caller takes as a file still to be registered.
unsigned AssistFileReader::IsSameFile(IPelna* folder, const std::string& path)
{
    if (!folder || !folder->getTreeMainRef())
        return 0;
    brisco::PelnaIdSetFilter filter(std::set<unsigned>{USER_FILE, NAMED_FILE});
    unsigned found = 0;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child && found == 0;
         child = child->getNextSibling()) {
        walkSubtree(child, [&](TreeNode* node) {
            IPelna* object = node->getReference();
            if (filter.isMatch(*node) && object->hasRole(brisco::ROLE_REALFILE) &&
                sameText(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(),
                         path))
                found = object->getID();
            // Answering false ends this walk at the first match; the loop outside tests `found`
            // too, so later children are not searched.
            return found == 0;
        });
    }
    if (found != 0)
        logInformation(veltro::extractLine(frameworkText(FILE_REGISTER_COMMAND), 1),
                       filled(frameworkText(FILE_EXISTS_TEXT), path));
    return found;
}

// Moves `node` one step on: to its next sibling, or, when it has none and is not "userfolders", to
// the sibling after its parent. Only the "userfolders" element without a next sibling gives true,
// and `node` then stays on it.
bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    if (XcsXmlNode next = node.getNextSibling(); !next.isNull()) {
        node = next;
        return false;
    }
    if (isElement(node, "userfolders"))
        return true;
    node = node.getParentNode().getNextSibling();
    return false;
}

}  // namespace rules_default_100
