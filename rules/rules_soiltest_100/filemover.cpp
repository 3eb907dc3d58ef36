/*
 * Renews delivery names after a data sheet changes place. The unlocked sheets are gathered in tree
 * order, the unlocked originals related to them are added, and the whole list goes to the boring
 * rules, which do the renaming. The register and remove rules of this folder call the same
 * renewal.
 */
#include "rules/rules_soiltest_100/filemover.h"

#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

std::vector<IPelna*> unlockedSheets()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    std::vector<IPelna*> sheets;
    brisco::PelnaIDFilter filter(DATASHEET_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* sheet = node->getReference();
        if (sheet && !sheet->isLock())
            sheets.push_back(sheet);
    }
    return sheets;
}

bool renewSheetDeliveryNames()
{
    std::vector<IPelna*> renewed;
    for (IPelna* sheet : unlockedSheets()) {
        // A sheet without XML data is not renewed itself, but its related originals are still
        // looked up below.
        if (sheet->hasRole(brisco::ROLE_XMLDATA))
            renewed.push_back(sheet);
        if (!sheet->hasRole(brisco::ROLE_RELATE))
            continue;
        brisco::PelnaRelate::RelateList originals;
        // The cast is to a reference, so a relate role of another class raises std::bad_cast
        // instead of giving null.
        dynamic_cast<brisco::PelnaRelate&>(sheet->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(ORG_FILE, originals);
        for (IPelna* original : originals) {
            // Nothing filters duplicates: an original related to two unlocked sheets stands in the
            // list twice.
            if (original->hasRole(brisco::ROLE_XMLDATA) && !original->isLock())
                renewed.push_back(original);
        }
    }
    return rules_boring_100::renewDeliveryNamesOf(renewed);
}

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(IPelna* moved, IPelna*)
{
    return rules_boring_100::movedIntoItsFolderKind(moved);
}

bool FileMover::afterAction(IPelna* moved, IPelna*)
{
    // A null object or another type answers true without walking the tree.
    return !moved || moved->getType().pelnaID != DATASHEET_FILE || renewSheetDeliveryNames();
}

}  // namespace rules_soiltest_100
