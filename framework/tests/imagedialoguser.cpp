/*
 * Plays the user of a dialog by reaching its controls through their item ids and casting them to
 * the control classes. The check list is read into plain pairs, while the folder tree is driven
 * one level at a time, each level opened before its children are searched.
 */
#include "framework/tests/testids.h"
#include "imagedialoguser.h"

#include <gtest/gtest.h>

#include "platform/mfc/clistbox.h"
#include "platform/mfc/ctreectrl.h"

namespace fs = std::filesystem;

namespace dialogtest {

namespace {

using frameworktest::DIR_TREE;

}  // namespace

std::vector<std::pair<std::string, int>> checks(CDialog& dialog, int id)
{
    std::vector<std::pair<std::string, int>> out;
    auto* list = dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(id));
    if (!list)
        return out;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        out.emplace_back(static_cast<const char*>(text), list->GetCheck(i));
    }
    return out;
}

// The assertions leave this function alone, so a caller that depends on the selection has to check
// HasFatalFailure() afterwards.
void chooseFolder(CDialog& dialog, const fs::path& path)
{
    auto* tree = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(DIR_TREE));
    ASSERT_NE(tree, nullptr);
    HTREEITEM item = tree->GetRootItem();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(std::string(tree->GetItemText(item)), "/");
    // For /tmp/a the segments are "tmp" and "a", each looked up below the item found before it.
    for (const fs::path& segment : fs::relative(path, "/")) {
        NMTREEVIEW change{};
        change.hdr.hwndFrom = tree->GetSafeHwnd();
        change.hdr.idFrom = DIR_TREE;
        change.hdr.code = TVN_ITEMEXPANDING;
        change.action = TVE_EXPAND;
        change.itemNew.hItem = item;
        // The expanding notice goes to the dialog by hand before the children are read, so a
        // handler that fills folders on demand has run by then.
        dialog.SendMessage(WM_NOTIFY, DIR_TREE, reinterpret_cast<LPARAM>(&change));
        tree->Expand(item, TVE_EXPAND);
        HTREEITEM next = nullptr;
        for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child)) {
            if (std::string(tree->GetItemText(child)) == segment.string())
                next = child;
        }
        ASSERT_NE(next, nullptr) << segment;
        item = next;
    }
    tree->SelectItem(item);
    ASSERT_EQ(tree->GetSelectedItem(), item);
}

}  // namespace dialogtest
