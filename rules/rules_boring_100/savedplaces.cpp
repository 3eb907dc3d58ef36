/*
 * Collects the saved folder and place of each registered file while a section is read, then moves
 * the files there in one pass. keep must have been called for the files before placeAll, because a
 * place is a position among all the children of a folder and means little until they are
 * registered.
 */
#include "rules/rules_boring_100/savedplaces.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

void SavedPlaces::keep(const XcsXmlNode& entry, unsigned fileId)
{
    const std::string folder = entry.getAttribute(SAVED_FOLDER);
    const std::string place = entry.getAttribute(SAVED_PLACE);
    const unsigned type = folder.empty() ? 0 : static_cast<unsigned>(std::strtoul(folder.c_str(), nullptr, 10));
    // A file without an ID, or an entry that gives neither a place nor one of the BORING folder's
    // own folders, is not kept.
    if (!fileId || (place.empty() && !isBoringFolderType(type)))
        return;
    // A folder without a place gets the largest unsigned long, which sorts last and counts past
    // the folder's end, so the file is appended. Folder type 0 stands for the folder the file is
    // already in.
    saved.push_back({fileId, isBoringFolderType(type) ? type : 0,
                     place.empty() ? static_cast<unsigned long>(-1) : std::strtoul(place.c_str(), nullptr, 10)});
}

void SavedPlaces::placeAll(brisco::HierarchyManager* hierarchy, const std::function<brisco::IPelna*(unsigned)>& folderOfType)
{
    // Lower places must be settled first, since each file is counted in among those already
    // placed. With children A, B, C and places 1, 2, 0, C moves before A, giving C, A, B; A and B
    // then already stand at 1 and 2. The stable sort leaves files with equal places in the order
    // they were kept.
    std::stable_sort(saved.begin(), saved.end(), [](const Saved& one, const Saved& other) { return one.place < other.place; });
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    for (const Saved& file : saved) {
        brisco::IPelna* object = objects ? objects->getIPelna(file.fileId) : nullptr;
        if (!object || !object->getTreeMainRef())
            continue;
        brisco::TreeNode* node = object->getTreeMainRef();
        // Without a folder of its own the file keeps the one it was registered into.
        brisco::IPelna* folder = file.folderType ? folderOfType(file.folderType)
                                 : node->getParentNode()                ? node->getParentNode()->getReference()
                                                                         : nullptr;
        if (!folder || !folder->getTreeMainRef())
            continue;
        brisco::TreeNode* at = folder->getTreeMainRef()->getFirstChild();
        for (unsigned long count = 0; at && count < file.place; ++count)
            at = at->getNextSibling();
        // A file already at its place is left alone, as it cannot be inserted before itself.
        if (at && at != node)
            hierarchy->insertBefore(node, at);
        else if (!at)
            hierarchy->appendChild(folder->getTreeMainRef(), node);
    }
    // Emptied so that a later call does not move the same files again.
    saved.clear();
}

}  // namespace rules_boring_100
