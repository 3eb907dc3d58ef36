/*
 * Names the files that stay off the media when the soil-test folder has no data sheet, and words
 * the message about it. filesBesideSheets does not itself look for data sheets, so it is for the
 * caller to establish that the folder lacks them.
 */
#include "rules/rules_soiltest_120/sheetlessfolder.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treenode.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

std::string filesBesideSheets()
{
    brisco::TreeNode* folder = soilTestFolderNode(
        brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID));
    if (!folder)
        return std::string();
    std::string names;
    brisco::NodeIterator walk(folder, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        // A node may refer to an object whose main node is elsewhere; taking each object at its
        // main node alone lists its name once.
        if (!object || object->getTreeMainRef() != node)
            continue;
        switch (object->getType().pelnaID) {
        case STLIST_FILE:
        case EXCHANGE_FILE:
        case GRAPH_FILE:
        case SKETCH_FILE:
        case PHOTO_FILE:
            names += "「" + object->getName() + "」";
            break;
        default:
            break;
        }
    }
    return names;
}

std::string sheetlessFolderText(const std::string& managementFile)
{
    return "電子データシートが登録されていないため、BORING/TESTフォルダは管理ファイル" + managementFile +
           "とともに納品媒体に作成されません。";
}

}  // namespace rules_soiltest_120
