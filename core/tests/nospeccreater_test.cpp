// The image creater without a guideline: the folders it lists.

#include <gtest/gtest.h>

#include "core/rules/nospeccreater.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "checkfixture.h"

using namespace brisco;
using namespace checktest;

namespace {

using NoSpecCreaterTest = CheckProduct;

TEST_F(NoSpecCreaterTest, FoldersOfAType)
{
    NoSpecCreater creater;
    ImageList list{{nullptr, 0}};
    creater.setEmptyFolderList(list, 999);
    EXPECT_EQ(list.size(), 1u) << "no node of the type";

    // The report folder holds a file and a sub-folder with a file of its own.
    IPelna* file = report("a.pdf", folderNode);
    IPelna* sub = make(T_PLAIN, folderNode);
    report("b.pdf", sub->getTreeMainRef());
    list.clear();
    creater.setEmptyFolderList(list, T_FOLDER);
    EXPECT_EQ(list, (ImageList{{folderNode->getReference(), 2}, {sub, 2}}));

    // A node without children goes in whatever its roles.
    IPelna* lone = report("c.pdf", rootNode, T_OTHER);
    list.clear();
    creater.setEmptyFolderList(list, T_OTHER);
    EXPECT_EQ(list, (ImageList{{lone, 2}}));
    EXPECT_EQ(creater.getEmptyFolderData(T_REPORT)->getReference(), file);

    std::string text;
    EXPECT_TRUE(creater.action(text) && creater.createXMLData(nullptr) && creater.remakeXML());
    EXPECT_EQ(creater.getXMLID(), 0u);
    EXPECT_EQ(creater.getSchemaType(), 0u);
}

}  // namespace
