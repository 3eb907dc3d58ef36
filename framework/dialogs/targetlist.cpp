/*
 * Fills a check list with rows for objects directly under the active tree's root and keeps the
 * rows and the "select all" box in step: checkAll pushes the box's state down to the rows,
 * followRows brings theirs back up through allChecked.
 */
#include "framework/dialogs/targetlist.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/clistbox.h"

namespace veltro::targetlist {

void checkAll(CCheckListBox& list, const CButton& selectAll)
{
    const int check = selectAll.GetCheck() == BST_CHECKED ? 1 : 0;
    for (int i = 0; i < list.GetCount(); ++i)
        list.SetCheck(i, check);
}

void followRows(CCheckListBox& list, CButton& selectAll)
{
    selectAll.SetCheck(allChecked(list) ? BST_CHECKED : BST_UNCHECKED);
}

bool allChecked(CCheckListBox& list)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        if (!list.GetCheck(i))
            return false;
    }
    // With no rows the loop meets no unticked one, so the count has to decide.
    return list.GetCount() > 0;
}

void addTargets(CCheckListBox& list, bool indexFiles)
{
    brisco::TreeNode* root = hierarchy()->getRoot();
    if (!root)
        return;
    for (brisco::TreeNode* node = root->getFirstChild(); node; node = node->getNextSibling()) {
        brisco::IPelna* object = node->getReference();
        if (!object)
            continue;
        int index = LB_ERR;
        // An object with both roles gets one row, under its folder name.
        if (object->hasRole(brisco::ROLE_REGULATIONFOLDER))
            index = list.AddString(object->getName().c_str());
        else if (indexFiles && object->hasRole(brisco::ROLE_INDEXCONTROLFILE))
            index = list.AddString(object->getImageName().c_str());
        // A sorted list may place the row anywhere, so the id is stored at the index AddString
        // returned. LB_ERR here means the object got no row.
        if (index != LB_ERR)
            list.SetItemData(index, object->getID());
    }
}

brisco::HierarchyManager* hierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

unsigned rootId()
{
    brisco::TreeNode* root = hierarchy()->getRoot();
    return root && root->getReference() ? root->getReference()->getID() : 0;
}

}  // namespace veltro::targetlist
