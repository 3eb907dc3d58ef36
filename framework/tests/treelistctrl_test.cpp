// The tree-list control's row records, columns, items and sorting.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "framework/panes/tlitem.h"
#include "framework/panes/treelistctrl.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace {

using veltro::TLItem;
using veltro::TreeListCtrl;

// Fields joined with line feeds, as the record holds them.
std::string joined(const std::vector<std::string>& fields)
{
    std::string text;
    // The line feed goes before every field except the first, so an empty field shows as two in a
    // row: {"a", "b", "", "x"} becomes "a\nb\n\nx". An empty list gives an empty string.
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "\n" : "") + fields[i];
    return text;
}

// One call of SetSubstring: the fields set beforehand, the index and text of the call, and the
// fields expected afterwards.
struct SubstringCase {
    std::vector<std::string> before;
    int field;
    std::string text;
    std::vector<std::string> after;
};

TEST(TLItemTest, settingAFieldKeepsTheOthersAndAddsMissingOnes)
{
    // In the first case field 3 is set on a record of two, so field 2 is added as an empty one.
    // The fifth does the same from nothing: setting field 2 yields two empty fields and then "z".
    const SubstringCase cases[] = {
        {{"a", "b"}, 3, "x", {"a", "b", "", "x"}},
        {{"a", "b", "c"}, 1, "y", {"a", "y", "c"}},
        {{"", "b"}, 1, "y", {"", "y"}},
        {{}, 0, "name", {"name"}},
        {{}, 2, "z", {"", "", "z"}},
    };
    for (const SubstringCase& c : cases) {
        TLItem item;
        for (std::size_t i = 0; i < c.before.size(); ++i)
            item.SetSubstring(static_cast<int>(i), c.before[i].c_str());
        item.SetSubstring(c.field, c.text.c_str());
        EXPECT_EQ(std::string(item.GetItemString().GetString()), joined(c.after)) << c.field << " " << c.text;
    }
}

TEST(TLItemTest, aMissingFieldReadsEmptyAndACopyKeepsEveryField)
{
    TLItem item;
    item.SetSubstring(0, "a");
    item.SetSubstring(1, "b");
    item.m_bold = 1;
    item.m_color = 0x0000FF;
    item.m_itemData = 7;
    // Reading past the last field is allowed and gives an empty string; the record has two fields
    // here and field 3 is asked for.
    EXPECT_EQ(std::string(item.GetSubstring(3).GetString()), "");
    const TLItem copy(item);
    EXPECT_EQ(std::string(copy.GetItemText().GetString()), "a");
    EXPECT_EQ(std::string(copy.GetSubstring(1).GetString()), "b");
    EXPECT_EQ(copy.m_bold, 1);
    EXPECT_EQ(copy.m_color, 0x0000FFu);
    EXPECT_EQ(copy.m_itemData, 7u);
    // A new record starts with the system's window text colour, not with black as a fixed value.
    EXPECT_EQ(TLItem().m_color, ::GetSysColor(COLOR_WINDOWTEXT));
}

TEST(TLItemTest, aLineFeedInsideAFieldStaysInThatField)
{
    TLItem item;
    // The line feed is also the separator between fields, so the record must know where its first
    // field ends and cannot simply split its text. Otherwise the second half of this name would be
    // read as field 1.
    item.InsertItem("第1章\n報告.pdf");
    item.SetSubstring(1, "情報");
    EXPECT_EQ(std::string(item.GetItemText().GetString()), "第1章\n報告.pdf");
    EXPECT_EQ(std::string(item.GetSubstring(1).GetString()), "情報");
    EXPECT_EQ(std::string(item.GetSubstring(2).GetString()), "");
    // The hardest case for that rule: field 0 is nothing but a separator character, and field 1
    // still has to be found behind it.
    item.SetSubstring(0, "\n");
    EXPECT_EQ(std::string(item.GetItemText().GetString()), "\n");
    EXPECT_EQ(std::string(item.GetSubstring(1).GetString()), "情報");
}

class TreeListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
        // The header belongs to the tree object but is a child window of the host, filling the top
        // 20 pixels, and the tree starts right below it. The header is created first, so the tree
        // has it when its own window is created.
        ASSERT_TRUE(tree.GetHeaderCtrl().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 20), &host, 337));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 20, 400, 300),
                                &host, 1002));
    }
    // Destroying the host takes its child windows, the header and the tree, with it.
    void TearDown() override { host.DestroyWindow(); }

    std::vector<std::string> childTexts(HTREEITEM parent)
    {
        // Lists the direct children in sibling order and does not go deeper. A parent without
        // children gives an empty list.
        std::vector<std::string> texts;
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
            texts.emplace_back(tree.GetItemText(item, 0).GetString());
        return texts;
    }

    // Declared before the tree, so that the tree object is destroyed first, while its parent
    // object still exists.
    CWnd host;
    TreeListCtrl tree;
};

TEST_F(TreeListCtrlTest, columnsSumTheirWidthsAndKeepTheirAlignment)
{
    EXPECT_EQ(tree.InsertColumn(0, "ファイル", 0, 200), 0);
    EXPECT_EQ(tree.InsertColumn(1, "ファイルに関する情報", 1, 160), 1);
    EXPECT_EQ(tree.InsertColumn(2, "中央", 2, 40), 2);
    EXPECT_EQ(tree.GetColumnsNum(), 3);
    // 200 + 160 + 40 from the three columns above.
    EXPECT_EQ(tree.GetColumnsWidth(), 400);
    EXPECT_EQ(tree.GetColumnAlign(0), 0);
    EXPECT_EQ(tree.GetColumnAlign(1), 1);
    EXPECT_EQ(tree.GetColumnAlign(2), 2);
    // An index past the last column is answered with 0 and is no error.
    EXPECT_EQ(tree.GetColumnWidth(5), 0);
    // The first column is drawn with image 0 of the header's list.
    EXPECT_EQ(tree.GetHeaderCtrl().GetItemImage(0), 0);
    EXPECT_EQ(tree.GetHeaderCtrl().GetItemImage(1), -1);
}

TEST_F(TreeListCtrlTest, itemsKeepTheirColumnTextsInTheirRecordsAndTheNativeTextEmpty)
{
    HTREEITEM folder = tree.InsertItem("REPORT", 1, 1);
    HTREEITEM file = tree.InsertItem("REPORT01.PDF", 2, 2, folder);
    ASSERT_TRUE(tree.SetItemText(file, 1, "報告書"));
    EXPECT_EQ(std::string(tree.GetItemText(file, 0).GetString()), "REPORT01.PDF");
    EXPECT_EQ(std::string(tree.GetItemText(file, 1).GetString()), "報告書");
    // The qualified call goes past the override to the native control, which holds an empty text:
    // what a row shows comes from its record.
    EXPECT_EQ(std::string(tree.CTreeCtrl::GetItemText(file).GetString()), "");
    // This overload takes a row number, so it finds REPORT without a handle.
    EXPECT_EQ(std::string(tree.GetItemText(0, 0).GetString()), "REPORT");
    ASSERT_TRUE(tree.SetItemData(file, 42));
    EXPECT_EQ(tree.GetItemData(file), 42u);
    EXPECT_EQ(tree.GetItemCount(), 2);

    // A native item has no record: it answers nothing and stays.
    HTREEITEM native = tree.CTreeCtrl::InsertItem("native");
    EXPECT_FALSE(tree.SetItemText(native, 0, "x"));
    EXPECT_FALSE(tree.DeleteItem(native));
    EXPECT_EQ(tree.GetTreeItem(1), native);
    // REPORT was not expanded, so its file takes no row number and the native item is row 1, not
    // 2. The two lookups are each other's inverse.
    EXPECT_EQ(tree.GetListItem(native), 1);
}

TEST_F(TreeListCtrlTest, deletingAFolderTakesItsRowsAndTheirCountAlong)
{
    HTREEITEM folder = tree.InsertItem("REPORT");
    tree.InsertItem("a.pdf", folder);
    HTREEITEM sub = tree.InsertItem("ORG", folder);
    tree.InsertItem("b.pdf", sub);
    HTREEITEM other = tree.InsertItem("DRAWING");
    // REPORT, a.pdf, ORG, b.pdf and DRAWING. Deleting REPORT takes four of them, including b.pdf
    // two levels down, and leaves one.
    ASSERT_EQ(tree.GetItemCount(), 5);
    ASSERT_TRUE(tree.DeleteItem(folder));
    EXPECT_EQ(tree.GetItemCount(), 1);
    EXPECT_EQ(tree.GetRootItem(), other);
    HTREEITEM copy = tree.CopyItem(other, TVI_ROOT, TVI_LAST);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(tree.GetItemText(copy, 0).GetString()), "DRAWING");
    tree.InsertItem("child", copy);
    // Only a row without children is copied.
    EXPECT_EQ(tree.CopyItem(copy, TVI_ROOT, TVI_LAST), nullptr);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetItemCount(), 0);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeListCtrlTest, numbersInTextsSortByTheirValueWhenThePrefixesAgree)
{
    struct Case {
        std::vector<std::string> texts;
        BOOL ascending;
        std::vector<std::string> sorted;
    };
    // Plain text order would give A1, A10, A2; with the equal prefix "A" the numbers 1, 2 and 10
    // are compared instead. In the third case the prefixes differ, so "A" comes before "B" and the
    // numbers 10 and 2 play no part.
    const Case cases[] = {
        {{"A10", "A2", "A1"}, TRUE, {"A1", "A2", "A10"}},
        {{"A10", "A2", "A1"}, FALSE, {"A10", "A2", "A1"}},
        {{"B2", "A10"}, TRUE, {"A10", "B2"}},
        {{"b", "A", "c"}, TRUE, {"A", "b", "c"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty tree, as the parent row is created again below and the
        // rows of the last case would stay otherwise.
        tree.DeleteAllItems();
        HTREEITEM parent = tree.InsertItem("parent");
        for (const std::string& text : c.texts)
            tree.InsertItem(text.c_str(), parent);
        tree.SortItems(0, c.ascending, parent);
        EXPECT_EQ(childTexts(parent), c.sorted);
    }
}

TEST(TreeListCtrlStatic, stretchWidthAndLinesOfAText)
{
    // The width is raised to the next multiple of the step, and an exact multiple still moves on
    // by one: 7 becomes 12 and 12 becomes 18 with a step of 6. A step of 0 gives 0 and is not
    // divided by.
    EXPECT_EQ(TreeListCtrl::StretchWidth(7, 6), 12);
    EXPECT_EQ(TreeListCtrl::StretchWidth(12, 6), 18);
    EXPECT_EQ(TreeListCtrl::StretchWidth(5, 0), 0);
    CString text("first\r\nsecond");
    // GetNextLine cuts the line and its break off the text it is given. Without a break it returns
    // an empty string and leaves the text alone, so a caller must take the last line from what
    // remains.
    EXPECT_EQ(std::string(TreeListCtrl::GetNextLine(text).GetString()), "first");
    EXPECT_EQ(std::string(text.GetString()), "second");
    EXPECT_EQ(std::string(TreeListCtrl::GetNextLine(text).GetString()), "");
    EXPECT_EQ(std::string(text.GetString()), "second");
}

TEST_F(TreeListCtrlTest, aClickOnTheExpandButtonDoesNotSelectTheRow)
{
    tree.InsertColumn(0, "ファイル", 0, 200);
    HTREEITEM folder = tree.InsertItem("REPORT");
    tree.InsertItem("a.pdf", folder);
    HTREEITEM other = tree.InsertItem("ORG");
    host.ShowWindow(SW_SHOW);
    settle(3);
    // The other row is selected first, so that a click which wrongly selects the folder would be
    // noticed.
    tree.SelectItem(other);
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(folder, &row, TRUE));
    const CPoint label(row.left + 2, row.CenterPoint().y);
    UINT flags = 0;
    CPoint button(row.left - tree.GetIndent() / 2 - 2, label.y);
    // The place of the button depends on indent and style, so it is searched for: from the label's
    // left edge one pixel at a time to the left until the hit test reports the button. If the edge
    // is reached first, the assertion below fails.
    for (int x = row.left - 1; x > 0 && !(flags & TVHT_ONITEMBUTTON); --x) {
        button.x = x;
        tree.HitTest(button, &flags);
    }
    ASSERT_TRUE(flags & TVHT_ONITEMBUTTON);
    tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(button.x, button.y));
    EXPECT_EQ(tree.GetSelectedItem(), other);
    // The counterpart at the same height: a click two pixels inside the label does select the row
    // and is remembered as the last one clicked.
    tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(label.x, label.y));
    EXPECT_EQ(tree.GetSelectedItem(), folder);
    EXPECT_EQ(tree.getLastClickedItem(), folder);
}

}  // namespace
