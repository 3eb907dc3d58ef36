/*
 * Answers questions about an object's place in the tree and writes element text. The path and
 * parent lookups raise when there is no answer, whereas findNthOfType returns null, so a caller
 * can count n upwards until the matches run out.
 */
#include "rules/rules_topo_100/topotree.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace rules_topo_100 {

std::string folderPathOf(brisco::IPelna* folder)
{
    if (!folder)
        throw brisco::PelnaCoreException("no folder");
    // Casting to a reference raises std::bad_cast, not PelnaCoreException, when the role is not a
    // PelnaFolder.
    return dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER)).getPath();
}

brisco::IPelna* parentOf(brisco::IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    if (!parent || !parent->getReference())
        throw brisco::PelnaCoreException("object without parent");
    return parent->getReference();
}

brisco::IPelna* findNthOfType(brisco::TreeNode* start, unsigned typeId, int n)
{
    if (!start || typeId == 0)
        return nullptr;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(start, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        // For n = 2 the first two matches lower n to 0 and the third is returned.
        if (n-- == 0)
            return node->getReference();
    }
    return nullptr;
}

void setElementText(XcsXmlNode element, const std::string& text)
{
    // Only the first child is rewritten; further children of the element stay.
    XcsXmlNode first = element.getFirstChild();
    if (first.isNull())
        element.appendChild(element.getOwner().createTextNode(text));
    else
        first.setValue(text);
}

}  // namespace rules_topo_100
