/*
 * Acts as an image creater that generates nothing: its overridden steps report success without
 * touching their arguments, and the ids it gives are 0. Its real work is to find the first
 * hierarchy node of a type and turn it, or the folders of its subtree, into image entries.
 * setEmptyFolderList starts from the node getEmptyFolderData finds and only appends, so entries
 * already in the list stay; without such a node the list is unchanged.
 */
#include "core/rules/nospeccreater.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

constexpr IMAGETYPE FOLDER_ENTRY = 2;

} // namespace

NoSpecCreater::NoSpecCreater() : IImageCreater(nullptr) {}

NoSpecCreater::~NoSpecCreater() = default;

bool NoSpecCreater::action(std::string&) { return true; }
bool NoSpecCreater::createXMLData(XcsXmlDOMDocument*) { return true; }
bool NoSpecCreater::setImageData(ImageList&, std::int64_t, std::int64_t&, IMAGE_INFO*) { return true; }
unsigned NoSpecCreater::getXMLID() { return 0; }
bool NoSpecCreater::remakeXML() { return true; }
bool NoSpecCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned) { return true; }
unsigned NoSpecCreater::getSchemaType() { return 0; }
bool NoSpecCreater::createImageList(std::list<IPelna*>&) { return true; }
bool NoSpecCreater::checkMediaSize(ImageList&) { return true; }

TreeNode* NoSpecCreater::getEmptyFolderData(unsigned typeId)
{
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    PelnaIDFilter filter(typeId, false);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

void NoSpecCreater::setEmptyFolderList(ImageList& list, unsigned typeId)
{
    TreeNode* node = getEmptyFolderData(typeId);
    if (!node)
        return;
    if (!node->getFirstChild()) {
        list.emplace_back(node->getReference(), FOLDER_ENTRY);
        return;
    }
    // The node first, then its subtree; the walk ends where the subtree does.
    for (TreeNode* current = node; current;) {
        IPelna* object = current->getReference();
        if (object && object->hasRole(ROLE_FOLDER))
            list.emplace_back(object, FOLDER_ENTRY);
        if (current->getFirstChild()) {
            current = current->getFirstChild();
            continue;
        }
        // Climbs from an exhausted branch to the nearest ancestor with a sibling still to visit.
        // The test against `node` comes first because siblings of the start node lie outside the
        // subtree. With B and C under A, and D under B, the order is A, B, D, C.
        while (current != node && !current->getNextSibling())
            current = current->getParentNode();
        current = current == node ? nullptr : current->getNextSibling();
    }
}

} // namespace brisco
