/*
 * Keeps the file name stored in each drawing's record in step with its current position after a
 * relation is made or removed. Both hooks ignore the object they are given and walk the entire
 * tree, since one change can move the numbers of drawings that took no part in it.
 */
#include "rules/rules_photo_200/relate.h"

#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_200 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* acceptor) : rules_photo_100::Relate(rule, acceptor) {}

Relate::~Relate() = default;

bool Relate::afterRelateAction(brisco::IPelna*)
{
    return renameDrawings();
}

bool Relate::afterUnRelateAction(brisco::IPelna*)
{
    return renameDrawings();
}

bool Relate::renameDrawings()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    if (!hierarchy || !hierarchy->getRoot())
        return true;
    brisco::PelnaIDFilter filter(rules_photo_100::DRAWING_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* drawing = node->getReference();
        brisco::PelnaXmlData* record = drawing ? rules_photo_100::recordOf(drawing) : nullptr;
        // An empty element name stands for a drawing without a record or without a place for its
        // name; both are passed over.
        const std::string element =
            record ? rules_photo_100::specialElementOf(drawing, rules_photo_100::SPECIAL_FILE_NAME) : std::string();
        // An empty image name is written as well and so replaces a number stored earlier.
        if (!element.empty())
            record->setData(element, drawing->getImageName());
    }
    return true;
}

}  // namespace rules_photo_200
