/*
 * Keeps the result-list file names in the data-sheet folders' records in step with the lists found
 * directly under the soil-test folder. renewResultListNames compares every such folder that has a
 * record and updates the differences, while nameResultLists fills the record of one new folder.
 * Both work from the same table and look the names up in the tree at each call, so no state is
 * kept between calls.
 */
#include "rules/rules_soiltest_120/resultlistnames.h"

#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_soiltest_120/followupcommand.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;

namespace {

struct ResultList {
    const char* file;
    const char* element;
};

// The file names are compared exactly, capitals included, and are also the values written to the
// records.
constexpr ResultList RESULT_LISTS[] = {
    {"STLIST.PDF", "電子土質試験結果一覧表ファイル名"},
    {"STLIST.XML", "土質試験結果一覧表データファイル名"},
};

brisco::TreeNode* soilTestNode()
{
    return soilTestFolderNode(
        brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID));
}

// The list's name when the soil-test folder holds it, else empty (the register gives a list its
// name in capitals).
std::string registeredName(brisco::TreeNode* test, const ResultList& list)
{
    for (brisco::TreeNode* child = test ? test->getFirstChild() : nullptr; child; child = child->getNextSibling())
        if (child->getReference() && child->getReference()->getType().pelnaID == STLIST_FILE &&
            child->getReference()->getName() == list.file)
            return list.file;
    return std::string();
}

// Null for a null folder as well as for one without an XML record, so callers need a single test.
brisco::PelnaXmlData* recordOfFolder(IPelna* folder)
{
    return folder && folder->hasRole(brisco::ROLE_XMLDATA)
               ? &dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA))
               : nullptr;
}

}  // namespace

bool renewResultListNames()
{
    brisco::TreeNode* test = soilTestNode();
    // Without a soil-test folder there is nothing to name, which counts as success.
    if (!test)
        return true;
    bool renewed = true;
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(test, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* folder = node->getReference();
        brisco::PelnaXmlData* record = recordOfFolder(folder);
        if (!record)
            continue;
        for (const ResultList& list : RESULT_LISTS) {
            const std::string name = registeredName(test, list);
            // An equal value causes no update. The update stands left of && so that the remaining
            // folders are still renewed after one failure. With STLIST.PDF alone registered, the
            // first element gets that name and the second is emptied.
            if (record->getData(list.element) != name)
                renewed = updateElement(folder, list.element, name) && renewed;
        }
    }
    return renewed;
}

bool nameResultLists(IPelna* folder)
{
    brisco::PelnaXmlData* record = recordOfFolder(folder);
    if (!record)
        return false;
    brisco::TreeNode* test = soilTestNode();
    // The new folder's record is written directly, not through an XML update. A list that is not
    // registered leaves its element untouched, and the first failed write ends the work.
    for (const ResultList& list : RESULT_LISTS)
        if (const std::string name = registeredName(test, list); !name.empty() && !record->setData(list.element, name))
            return false;
    return true;
}

}  // namespace rules_soiltest_120
