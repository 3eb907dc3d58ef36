// Moving files within and between folders (32803): the tree order, the
// guideline's refusal and the undo that puts the file back and renews names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;
using brisco::TreeNode;

class FileMoveTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
        seenIds.clear();
    }
    void TearDown() override
    {
        ::unsetenv("FIXTURE_MOVE_REFUSE");
        RegistrationFixture::TearDown();
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    bool move(IPelna* moved, IPelna* before, IPelna* parent)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
        bag->setTarget(new unsigned(moved->getID()));
        if (before)
            bag->setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        if (parent)
            bag->setParameter("ParentObjectID", new unsigned(parent->getID()), nullptr);
        return veltro::processCommandWithParameter(32803, bag);
    }

    static std::vector<IPelna*> children(IPelna* folder)
    {
        std::vector<IPelna*> found;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            found.push_back(child->getReference());
        return found;
    }

    std::vector<IPelna*> files;
};

TEST_F(FileMoveTest, movesPlaceTheFileAndOneUndoPutsItBackWithItsNamesRenewed)
{
    struct Case {
        const char* what;
        int moved;
        int before;  // -1: none
        bool toOrg;
        std::vector<int> reportOrder;  // indexes of files below REPORT, then ORG; -1 is ORG
        std::vector<int> orgOrder;
    };
    const Case cases[] = {
        {"before an earlier file", 2, 0, false, {2, 0, 1, -1}, {}},
        {"to the end of ORG", 0, -1, true, {1, 2, -1}, {0}},
        {"without a place: before the first following folder", 0, -1, false, {1, 2, 0, -1}, {}},
        {"before a file, whatever the new parent says", 2, 0, true, {2, 0, 1, -1}, {}},
    };
    const std::vector<IPelna*> start = children(report);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(move(files[c.moved], c.before < 0 ? nullptr : files[c.before], c.toOrg ? org : nullptr));
        std::vector<IPelna*> expected = {start[0], start[1]};
        for (int i : c.reportOrder)
            expected.push_back(i < 0 ? org : files[i]);
        EXPECT_EQ(children(report), expected);
        std::vector<IPelna*> inOrg;
        for (int i : c.orgOrder)
            inOrg.push_back(files[i]);
        EXPECT_EQ(children(org), inOrg);

        seenIds.clear();
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(children(report), start);
        EXPECT_EQ(children(org), std::vector<IPelna*>{});
        EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 32822u), seenIds.end()) << "names renewed on undo";
    }
}

// The last of a folder's sub-folders moved before one of its neighbours: the undo puts it back
// last, not before the first sub-folder that now follows it.
TEST_F(FileMoveTest, anObjectMovedWithinItsFolderFromTheEndComesBackLastThere)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32872, 1});
    bag->setTarget(new unsigned(report->getID()));
    bag->setParameter("PelnaID", new unsigned(ORG_FOLDER), nullptr);
    bag->setParameter("name", new std::string("ORG2"), &veltro::CommandParameter::defaultDeleteFunc);
    bag->setParameter("insertID", new unsigned(0), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32872, bag));
    IPelna* last = children(report).back();
    ASSERT_NE(last, org);
    ASSERT_TRUE(last->hasRole(brisco::ROLE_FOLDER));
    struct Case {
        const char* what;
        IPelna* before;
    };
    const Case cases[] = {
        {"before the sub-folder in front of it", org},
        {"before a file", files[1]},
    };
    const std::vector<IPelna*> start = children(report);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(move(last, c.before, nullptr));
        ASSERT_NE(children(report), start);
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(children(report), start);
        ASSERT_TRUE(stack()->redo());
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(children(report), start);
    }
}

TEST_F(FileMoveTest, aMoveTheGuidelineRefusesChangesNothing)
{
    const std::vector<IPelna*> start = children(report);
    const unsigned steps = stack()->getUndoListCount();
    ::setenv("FIXTURE_MOVE_REFUSE", "1", 1);
    EXPECT_FALSE(move(files[2], files[0], nullptr));
    EXPECT_FALSE(move(files[0], nullptr, org));
    EXPECT_EQ(children(report), start);
    EXPECT_EQ(children(org), std::vector<IPelna*>{});
    EXPECT_EQ(stack()->getUndoListCount(), steps);
}


// The hierarchy would cut such a folder out of the tree.
TEST_F(FileMoveTest, aFolderMovedIntoItselfBelowItselfOrUnderAFileIsRefusedWithAMessage)
{
    ASSERT_TRUE(registerFile(makeFile("inside.pdf"), org->getID()));
    IPelna* inside = children(org).back();
    auto* bag = new veltro::CommandParameter({PRODUCT, 32872, 1});
    bag->setTarget(new unsigned(org->getID()));
    bag->setParameter("PelnaID", new unsigned(ORG_FOLDER), nullptr);
    bag->setParameter("name", new std::string("ORG2"), &veltro::CommandParameter::defaultDeleteFunc);
    bag->setParameter("insertID", new unsigned(0), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32872, bag));
    IPelna* below = children(org).back();
    ASSERT_TRUE(below->hasRole(brisco::ROLE_FOLDER));
    struct Case {
        const char* what;
        IPelna* before;
        IPelna* parent;
    };
    const Case cases[] = {
        {"into itself", nullptr, org},
        {"into its sub-folder", nullptr, below},
        {"before its own file", inside, nullptr},
        {"under a file", nullptr, files[0]},
    };
    const std::vector<IPelna*> start = children(report);
    const std::vector<IPelna*> startOrg = children(org);
    const unsigned steps = stack()->getUndoListCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(move(org, c.before, c.parent));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "フォルダをそのフォルダ自身やその下へ、またファイルの下へ移動することはできません。");
        EXPECT_EQ(children(report), start);
        EXPECT_EQ(children(org), startOrg);
        EXPECT_EQ(stack()->getUndoListCount(), steps);
    }
    pelna::ScriptedMessageBox none;
    EXPECT_FALSE(move(files[1], nullptr, files[0])) << "a file goes under no file either";
    EXPECT_EQ(children(report), start);
}

}  // namespace
