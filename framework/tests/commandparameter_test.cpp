#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/rules/readfileinfo.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changerecord.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/logoutputitem.h"

using veltro::CommandParameter;

namespace {

int releasedByCounter = 0;

bool countingDelete(std::string key, void* value)
{
    if (key != "Counted")
        return false;
    ++releasedByCounter;
    delete static_cast<int*>(value);
    return true;
}

std::string firstString(CommandParameter& bag, const std::string& key)
{
    return *static_cast<std::string*>(bag.getParameter(key)->front());
}

class CommandParameterTest : public ::testing::Test {
protected:
    void SetUp() override { releasedByCounter = 0; }
    CommandParameter bag{{1009, 24682, 1}};
};

TEST_F(CommandParameterTest, keepsValuesOfAKeyInCallOrder)
{
    bag.setParameter("Path", new std::string("a"), nullptr);
    bag.setParameter("Path", new std::string("b"), nullptr);
    bag.setParameter("Path", new std::string("c"), nullptr);
    auto* values = bag.getParameter("Path");
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(values->size(), 3u);
    EXPECT_EQ(*static_cast<std::string*>(values->back()), "c");
    EXPECT_EQ(firstString(bag, "Path"), "a");
}

TEST_F(CommandParameterTest, absentKeysAnswerNull)
{
    EXPECT_EQ(bag.getParameter("ElementName"), nullptr);
    EXPECT_EQ(bag.getTarget(), nullptr);
    EXPECT_FALSE(bag.isExistParameter("Target"));
    bag.deleteParameter("Target");
}

// The sanitizer tree's leak check holds the release: the ids are not left to whoever took the key.
TEST_F(CommandParameterTest, deletingTheTargetReleasesItsIdsAndLeavesTheOtherKeys)
{
    bag.deleteTarget();
    bag.setTarget(new unsigned(7));
    bag.setTarget(new unsigned(8));
    bag.setParameter("Path", new std::string("kept"), nullptr);
    bag.transaction();
    bag.deleteTarget();
    EXPECT_FALSE(bag.isExistParameter("Target"));
    EXPECT_EQ(bag.getTarget(), nullptr);
    bag.rollback();
    EXPECT_FALSE(bag.isExistParameter("Target"));
    EXPECT_EQ(firstString(bag, "Path"), "kept");
    bag.setTarget(new unsigned(9));
    ASSERT_NE(bag.getTarget(), nullptr);
    EXPECT_EQ(*static_cast<unsigned*>(bag.getTarget()->front()), 9u);
}

TEST_F(CommandParameterTest, releasesEveryValueItOwnsWhenDestroyed)
{
    {
        CommandParameter owner({1009, 32837, 0});
        owner.setParameter("Counted", new int(1), &countingDelete);
        owner.setParameter("Counted", new int(2), &countingDelete);
        // Known to the default function, a string key, a key nobody knows.
        auto* item = new LogOutputItem;
        item->title = "ファイル登録";
        owner.setParameter("LogOutputItem", item, nullptr);
        owner.setParameter("TemplateSelected", new std::string("t"), nullptr);
        owner.setParameter("name", new std::string("n"), nullptr);
        owner.setParameter("ChangeData", new veltro::ChangeData{{7, "a", "b"}}, nullptr);
        owner.setTarget(new unsigned(42));
        owner.setParameter("GeneralBool", new bool(true), nullptr);
        auto* read = new brisco::READIMAGE_INFO;
        read->files.emplace_back(1100, "INDEX_D.XML");
        owner.setParameter("ReadImageInfo", read, nullptr);
        auto* files = new brisco::ReadFileMap;
        (*files)["REPORT/REPORT.PDF"] = new brisco::READFILE_INFO{"/m/REPORT/REPORT.PDF", 0, 10, 1, false};
        owner.setParameter("ReadFileInfo", files, nullptr);
    }
    // Leaks would show under the sanitizers; the custom function saw its values once each.
    EXPECT_EQ(releasedByCounter, 2);
}

TEST_F(CommandParameterTest, aFunctionRegisteredTwiceReleasesEachValueOnce)
{
    {
        CommandParameter owner({1009, 1, 0});
        owner.setParameter("Counted", new int(1), &countingDelete);
        owner.setParameter("Other", new int(2), &countingDelete);
        owner.setParameter("Counted", new int(3), &countingDelete);
    }
    EXPECT_EQ(releasedByCounter, 2);
}

TEST_F(CommandParameterTest, deleteParameterReleasesOnlyWhatADeleteFunctionKnows)
{
    unsigned plain = 3;
    std::string chosen = "t";
    bag.setParameter("Counted", new int(1), &countingDelete);
    bag.setParameter("Counted", new int(2), nullptr);
    bag.setParameter("Rename", new std::string("x"), nullptr);
    // Neither is known to a delete function: the bag drops them untouched.
    bag.setParameter("Plain", &plain, nullptr);
    bag.setParameter("TemplateSelected", &chosen, nullptr);
    for (const char* key : {"Counted", "Rename", "Plain", "TemplateSelected"}) {
        bag.deleteParameter(key);
        EXPECT_FALSE(bag.isExistParameter(key)) << key;
    }
    EXPECT_EQ(releasedByCounter, 2);
    EXPECT_EQ(plain, 3u);
    EXPECT_EQ(chosen, "t");
}

TEST_F(CommandParameterTest, rollbackDropsExactlyWhatWasAddedSinceTheTransaction)
{
    bag.setParameter("Path", new std::string("p"), nullptr);
    bag.setTarget(new unsigned(1));
    bag.setTarget(new unsigned(2));
    bag.transaction();

    // Values added after the snapshot stay their adder's: the bag only unlinks them.
    unsigned objectId = 9;
    unsigned third = 3;
    int counted = 4;
    bag.setParameter("ObjectID", &objectId, nullptr);
    bag.setTarget(&third);
    bag.setParameter("Counted", &counted, &countingDelete);
    bag.rollback();

    EXPECT_FALSE(bag.isExistParameter("ObjectID"));
    EXPECT_FALSE(bag.isExistParameter("Counted"));
    ASSERT_EQ(bag.getTarget()->size(), 2u);
    EXPECT_EQ(*static_cast<unsigned*>(bag.getTarget()->back()), 2u);
    EXPECT_EQ(bag.getParameter("Path")->size(), 1u);
    EXPECT_EQ(releasedByCounter, 0);
    EXPECT_EQ(objectId + third + static_cast<unsigned>(counted), 16u);

    // The snapshot stays: the same values run again and roll back alike.
    unsigned fifth = 5;
    bag.setTarget(&fifth);
    bag.rollback();
    EXPECT_EQ(bag.getTarget()->size(), 2u);
}

// A receiver puts the node it took out of the hierarchy under "TreeNode" for
// the notification; the node lives on for undo.
struct LiveNode : brisco::TreeNode {
    LiveNode() = default;
};

// Rollbacks over the keys of the snapshot, and over keys that came and went since it.
TEST_F(CommandParameterTest, rollbackFollowsTheKeysThatCameAndWentSinceTheTransaction)
{
    unsigned first = 1;
    unsigned second = 2;
    unsigned third = 3;
    bag.setParameter("Path", new std::string("p"), nullptr);
    bag.setParameter("Plain", &first, nullptr);
    bag.setTarget(new unsigned(7));
    bag.transaction();

    // Only values added to the snapshot's keys.
    bag.setParameter("Plain", &second, nullptr);
    bag.setTarget(&third);
    bag.rollback();
    ASSERT_EQ(bag.getParameter("Plain")->size(), 1u);
    EXPECT_EQ(bag.getParameter("Plain")->front(), &first);
    EXPECT_EQ(bag.getTarget()->size(), 1u);
    EXPECT_EQ(bag.getParameter("Path")->size(), 1u);

    // A key of the snapshot gone and a new one in its place: as many keys, not the same.
    bag.deleteParameter("Plain");
    bag.setParameter("Other", &second, nullptr);
    bag.setTarget(&third);
    bag.rollback();
    EXPECT_FALSE(bag.isExistParameter("Other"));
    EXPECT_FALSE(bag.isExistParameter("Plain"));
    EXPECT_EQ(bag.getTarget()->size(), 1u);
    EXPECT_EQ(firstString(bag, "Path"), "p");

    // The key comes back with more values than the snapshot had: those beyond its count go.
    bag.setParameter("Plain", &first, nullptr);
    bag.setParameter("Plain", &second, nullptr);
    bag.rollback();
    ASSERT_EQ(bag.getParameter("Plain")->size(), 1u);
    EXPECT_EQ(bag.getParameter("Plain")->front(), &first);

    // A list emptied through its pointer keeps its key, which the next snapshot counts with no
    // value: given one after it, the key goes as a new one does.
    bag.getParameter("Plain")->clear();
    bag.transaction();
    bag.rollback();
    ASSERT_TRUE(bag.isExistParameter("Plain"));
    EXPECT_TRUE(bag.getParameter("Plain")->empty());
    bag.setParameter("Plain", &third, nullptr);
    bag.setParameter("Later", &second, nullptr);
    bag.rollback();
    EXPECT_FALSE(bag.isExistParameter("Plain"));
    EXPECT_FALSE(bag.isExistParameter("Later"));
    EXPECT_EQ(firstString(bag, "Path"), "p");
}

TEST_F(CommandParameterTest, aTreeNodePutAfterTheTransactionSurvivesRollbackAndDeleteParameter)
{
    bag.setTarget(new unsigned(1));
    bag.transaction();
    auto node = std::make_unique<LiveNode>();
    bag.setParameter("TreeNode", node.get(), nullptr);
    bag.rollback();
    EXPECT_FALSE(bag.isExistParameter("TreeNode"));
    EXPECT_FALSE(node->isNull());

    bag.setParameter("TreeNode", node.get(), nullptr);
    bag.deleteParameter("TreeNode");
    EXPECT_FALSE(bag.isExistParameter("TreeNode"));
    EXPECT_EQ(node->getParentNode(), nullptr);
    EXPECT_EQ(bag.getTarget()->size(), 1u);
}

TEST_F(CommandParameterTest, rollbackWithoutTransactionChangesNothing)
{
    bag.setParameter("Path", new std::string("p"), nullptr);
    bag.rollback();
    EXPECT_EQ(firstString(bag, "Path"), "p");
}

TEST_F(CommandParameterTest, aTransactionReplacesTheSnapshotBefore)
{
    bag.transaction();
    bag.setTarget(new unsigned(1));
    bag.transaction();
    unsigned second = 2;
    bag.setTarget(&second);
    bag.rollback();
    ASSERT_NE(bag.getTarget(), nullptr);
    EXPECT_EQ(bag.getTarget()->size(), 1u);
}

// A bag is told from any other address while it lives, whatever the order bags come and go in.
TEST(CommandParameterLive, aBagIsKnownExactlyWhileItLives)
{
    std::string text = "not a bag";
    EXPECT_FALSE(CommandParameter::isParameter(&text));
    EXPECT_FALSE(CommandParameter::isParameter(nullptr));
    std::vector<std::unique_ptr<CommandParameter>> bags;
    for (unsigned i = 0; i < 40; ++i)
        bags.push_back(std::make_unique<CommandParameter>(veltro::COMMAND_TYPE{1009, i, 0}));
    for (const auto& bag : bags)
        EXPECT_TRUE(CommandParameter::isParameter(bag.get()));
    // Every third bag goes, from the back, then every other of the rest from the front.
    std::vector<const void*> gone;
    for (std::size_t i = bags.size(); i-- > 0;) {
        if (i % 3 == 0) {
            gone.push_back(bags[i].get());
            bags.erase(bags.begin() + static_cast<long>(i));
        }
    }
    for (std::size_t i = 0; i < bags.size(); i += 2)
        bags[i].reset();
    std::size_t live = 0;
    for (const auto& bag : bags) {
        if (bag) {
            EXPECT_TRUE(CommandParameter::isParameter(bag.get()));
            ++live;
        }
    }
    EXPECT_EQ(live, 13u);
    // An address of a bag that has gone is known again only once a new bag lives there.
    for (const void* address : gone) {
        if (CommandParameter::isParameter(address)) {
            bool reused = false;
            for (const auto& bag : bags)
                reused = reused || bag.get() == address;
            EXPECT_TRUE(reused);
        }
    }
    EXPECT_FALSE(CommandParameter::isParameter(&text));
}

TEST(DefaultDeleteFunc, knowsTheSharedKeysOnly)
{
    struct Case {
        const char* key;
        bool known;
    };
    // Every key the function releases, a few it leaves to others, and a key in another case.
    const std::set<std::string> texts = {"Path", "ElementName", "ElementData", "BeforeElementData", "TabName",
                                         "FindString", "InputRule", "InputRuleDisp", "Rename", "OrgPath",
                                         "NewPath", "name", "SchemaVersion", "RepeatParent", "TemplateSelected"};
    const Case cases[] = {
        {"Path", true},          {"ElementName", true},   {"ElementData", true},        {"BeforeElementData", true},
        {"TabName", true},       {"FindString", true},    {"InputRule", true},          {"InputRuleDisp", true},
        {"Rename", true},        {"OrgPath", true},       {"NewPath", true},            {"name", true},
        {"SchemaVersion", true}, {"RepeatParent", true},  {"ViewScrollDirection", true}, {"SortDirection", true},
        {"POINT_XY", true},      {"MenuPoint", true},     {"MoveDirection", true},      {"ObserverType", true},
        {"Target", false},       {"TemplateSelected", false}, {"GeneralInt", false},    {"path", false}};
    for (const Case& c : cases) {
        void* value = nullptr;
        const std::string key = c.key;
        if (texts.count(key) != 0)
            value = new std::string("x");
        else
            value = new int(1);
        const bool known = CommandParameter::defaultDeleteFunc(key, value);
        EXPECT_EQ(known, c.known) << c.key;
        if (!known) {
            if (key == "TemplateSelected")
                delete static_cast<std::string*>(value);
            else
                delete static_cast<int*>(value);
        }
    }
}

}  // namespace
