/*
 * Gathers the sheets below a node, and the originals related to them, into one list and passes it
 * on in a single call for renewal.
 */
#include "rules/rules_soiltest_100/sheetnames.h"

#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

bool renewSheetNamesBelow(brisco::TreeNode* top)
{
    std::vector<brisco::IPelna*> renewed;
    brisco::PelnaIDFilter filter(DATASHEET_FILE, true);
    brisco::NodeIterator walk(top, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* sheet = node->getReference();
        // A locked sheet is passed over together with its originals, even those that are not
        // locked themselves.
        if (!sheet || sheet->isLock())
            continue;
        if (sheet->hasRole(brisco::ROLE_XMLDATA))
            renewed.push_back(sheet);
        // Tested apart from the record, so a sheet without a record still has its originals
        // renewed.
        if (!sheet->hasRole(brisco::ROLE_RELATE))
            continue;
        brisco::PelnaRelate::RelateList originals;
        dynamic_cast<brisco::PelnaRelate&>(sheet->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(ORG_FILE, originals);
        for (brisco::IPelna* original : originals) {
            if (original->hasRole(brisco::ROLE_XMLDATA) && !original->isLock())
                renewed.push_back(original);
        }
    }
    // This call also decides the result, even for an empty list.
    return rules_boring_100::renewDeliveryNamesOf(renewed);
}

}  // namespace rules_soiltest_100
