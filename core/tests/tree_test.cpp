// Tree nodes, iteration, filters and the hierarchy manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/runtime/filterfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/ipelnacore.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;

// P with children A (child A1) and B; P's sibling Q; all under R.
class TreeFixture : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        r = add(named(T_ROOT, "R"), nullptr);
        p = add(named(T_FOLDER, "P"), r);
        a = add(named(T_FOLDER, "A"), p);
        a1 = add(named(T_FILE, "A1"), a);
        b = add(named(T_FILE, "B"), p);
        q = add(named(T_FOLDER, "Q"), r);
    }

    IPelna* named(unsigned type, const std::string& name)
    {
        IPelna* object = make(type, type == T_ROOT ? 0x280 : type == T_FOLDER ? 0x180 : 0x1);
        object->getName() = name;
        return object;
    }

    static std::string walk(NodeIterator it, bool backwardsAfter = false)
    {
        std::string out;
        for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext())
            out += node->getReference()->getName() + " ";
        (void)backwardsAfter;
        return out;
    }

    TreeNode *r = nullptr, *p = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr, *q = nullptr;
};

TEST_F(TreeFixture, ChildLinksAndFirstChildFlag)
{
    TreeNode* c = add(named(T_FILE, "C"), p);
    EXPECT_EQ(p->getFirstChild(), a);
    EXPECT_EQ(p->getLastChild(), c);
    EXPECT_TRUE(a->isFirstChild());
    EXPECT_FALSE(b->isFirstChild());
    EXPECT_EQ(a->getPreviousSibling(), nullptr);
    EXPECT_EQ(b->getPreviousSibling(), a);
    EXPECT_EQ(c->getPreviousSibling(), b);
    EXPECT_EQ(c->getNextSibling(), nullptr);

    TreeNode* d = hierarchy->insertBefore(named(T_FILE, "D"), a);
    EXPECT_EQ(p->getFirstChild(), d);
    EXPECT_TRUE(d->isFirstChild());
    EXPECT_FALSE(a->isFirstChild());
    TreeNode* e = hierarchy->insertBefore(named(T_FILE, "E"), c);
    EXPECT_EQ(e->getPreviousSibling(), b);
    EXPECT_EQ(e->getNextSibling(), c);
    EXPECT_EQ(walk(NodeIterator(p, true, nullptr)), "P D A A1 B E C ");
}

TEST_F(TreeFixture, RemovingChildrenKeepsTheLinks)
{
    TreeNode* c = add(named(T_FILE, "C"), p);
    ASSERT_TRUE(hierarchy->remove(a));
    EXPECT_EQ(p->getFirstChild(), b);
    EXPECT_TRUE(b->isFirstChild());
    ASSERT_TRUE(hierarchy->remove(c));
    EXPECT_EQ(p->getLastChild(), b);
    ASSERT_TRUE(hierarchy->remove(b));
    EXPECT_EQ(p->getFirstChild(), nullptr);
    EXPECT_EQ(p->getLastChild(), nullptr);
    EXPECT_EQ(walk(hierarchy->getNodeIterator(r)), "R P Q ");
}

TEST_F(TreeFixture, MovingANodeLeavesItsOldParent)
{
    hierarchy->appendChild(q, a);
    EXPECT_EQ(a->getParentNode(), q);
    EXPECT_EQ(p->getFirstChild(), b);
    EXPECT_EQ(q->getFirstChild(), a);
    EXPECT_EQ(walk(hierarchy->getNodeIterator(r)), "R P B Q A A1 ");
    hierarchy->insertBefore(a, b);
    EXPECT_EQ(walk(hierarchy->getNodeIterator(r)), "R P A A1 B Q ");
}

struct WalkCase {
    const char* start;
    bool deep;
    const char* expected;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.start << (c.deep ? " deep" : " flat");
}

class Walks : public TreeFixture, public ::testing::WithParamInterface<WalkCase> {
protected:
    TreeNode* byName(const std::string& name)
    {
        for (TreeNode* node : {r, p, a, a1, b, q})
            if (node->getReference()->getName() == name)
                return node;
        return nullptr;
    }
};

TEST_P(Walks, ForwardOrder)
{
    NodeIterator it(byName(GetParam().start), GetParam().deep, nullptr);
    EXPECT_TRUE(it.isDone());
    EXPECT_EQ(walk(it), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Walks,
                         ::testing::Values(WalkCase{"P", true, "P A A1 B "},       // a subtree ends with it
                                           WalkCase{"A1", true, "A1 B Q "},        // a leaf walks on to the end
                                           WalkCase{"A", false, "A B Q "},         // flat never enters children
                                           WalkCase{"R", true, "R P A A1 B Q "},
                                           WalkCase{"Q", false, "Q "}),
                         [](const auto& info) {
                             return std::string(info.param.start) + (info.param.deep ? "Deep" : "Flat");
                         });

TEST_F(TreeFixture, BackwardsFromTheEndOfASubtree)
{
    NodeIterator it(p, true, nullptr);
    while (it.getNext() != b) {
    }
    EXPECT_EQ(it.getPrevious(), a1);
    EXPECT_EQ(it.getPrevious(), a);
    EXPECT_EQ(it.getPrevious(), p);
    EXPECT_EQ(it.getPrevious(), nullptr);
    EXPECT_EQ(it.getCurrentNode(), p);
    EXPECT_EQ(it.getNext(), a);
}

// NORMAL and PARENT are only stored, beside the links: whatever flags the nodes carry, every
// insertion, removal and move keeps them, and every link answers exactly its node.
TEST_F(TreeFixture, StoredFlagsAndLinksNeverChangeEachOther)
{
    TreeNode* c = add(named(T_FILE, "C"), p);
    const std::vector<TreeNode*> nodes = {r, p, a, a1, b, q, c};
    const auto setMarks = [&nodes](bool on) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->isNormal(on && i % 2 == 0);
            nodes[i]->isParent(on && i % 3 != 1);
        }
    };
    const auto marksKept = [&nodes](bool on) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->isNormal(), on && i % 2 == 0) << i;
            EXPECT_EQ(nodes[i]->isParent(), on && i % 3 != 1) << i;
        }
    };
    setMarks(true);

    TreeNode* d = hierarchy->insertBefore(named(T_FILE, "D"), a);
    d->isNormal(true);
    d->isParent(true);
    EXPECT_EQ(p->getFirstChild(), d);
    EXPECT_TRUE(d->isFirstChild());
    EXPECT_FALSE(a->isFirstChild());
    EXPECT_EQ(d->getPreviousSibling(), nullptr);
    EXPECT_EQ(a->getPreviousSibling(), d);
    EXPECT_EQ(p->getLastChild(), c);
    TreeNode* e = hierarchy->insertBefore(named(T_FILE, "E"), c);
    EXPECT_EQ(b->getNextSibling(), e);
    EXPECT_EQ(e->getPreviousSibling(), b);
    EXPECT_EQ(c->getPreviousSibling(), e);
    ASSERT_TRUE(hierarchy->remove(d));
    EXPECT_EQ(p->getFirstChild(), a);
    EXPECT_TRUE(a->isFirstChild());
    EXPECT_EQ(a->getPreviousSibling(), nullptr);
    EXPECT_EQ(p->getLastChild(), c);
    hierarchy->appendChild(q, a);
    EXPECT_EQ(p->getFirstChild(), b);
    EXPECT_TRUE(b->isFirstChild());
    EXPECT_EQ(b->getPreviousSibling(), nullptr);
    EXPECT_EQ(q->getFirstChild(), a);
    EXPECT_EQ(q->getLastChild(), a);
    EXPECT_TRUE(a->isFirstChild());
    EXPECT_EQ(a->getPreviousSibling(), nullptr);
    EXPECT_EQ(a->getParentNode(), q);
    marksKept(true);

    for (bool on : {true, false}) {
        setMarks(on);
        EXPECT_EQ(walk(hierarchy->getNodeIterator(r)), "R P B E C Q A A1 ") << on;
        NodeIterator it(r, true, nullptr);
        while (it.getNext() != a1) {
        }
        for (TreeNode* expected : {a, q, c, e, b, p, r})
            EXPECT_EQ(it.getPrevious(), expected) << on;
        EXPECT_EQ(it.getPrevious(), nullptr);
        marksKept(on);
    }
}

TEST_F(TreeFixture, IteratorAfterTheEndIsDone)
{
    NodeIterator it(p, true, nullptr);
    while (it.getNext()) {
    }
    EXPECT_TRUE(it.isDone());
    EXPECT_EQ(it.getPrevious(), nullptr);
    NodeIterator none(nullptr, true, nullptr);
    EXPECT_EQ(none.getNext(), nullptr);
}

TEST_F(TreeFixture, FiltersSelectNodes)
{
    // B is also shown under Q: a secondary reference.
    IPelna* bObject = b->getReference();
    TreeNode* bSecond = add(bObject, q);
    ExistNameFilter onlyB("B");
    EXPECT_EQ(walk(NodeIterator(p, true, &onlyB)), "B ");
    ExistNameFilter lower("b");
    EXPECT_EQ(walk(NodeIterator(r, true, &lower)), "");

    PelnaIDFilter files(T_FILE, false);
    EXPECT_EQ(walk(NodeIterator(r, true, &files)), "A1 B B ");
    PelnaIDFilter mainFiles(T_FILE, true);
    EXPECT_EQ(walk(NodeIterator(r, true, &mainFiles)), "A1 B ");
    NoMainTreeNodeFilter secondary;
    NodeIterator sec(r, true, &secondary);
    EXPECT_EQ(sec.getNext(), bSecond);
    EXPECT_EQ(sec.getNext(), nullptr);

    PelnaIdSetFilter none(std::set<unsigned>{});
    EXPECT_EQ(walk(NodeIterator(r, true, &none)), "");
    PelnaIdSetFilter set(std::set<unsigned>{T_FILE, T_ROOT});
    EXPECT_EQ(walk(NodeIterator(r, true, &set)), "R A1 B B ");
    PelnaIdSetMainNodeFilter mainSet(std::set<unsigned>{T_FILE});
    EXPECT_EQ(walk(NodeIterator(r, true, &mainSet)), "A1 B ");

    RoleTypeFilter folders(ROLE_FOLDER);
    EXPECT_EQ(walk(NodeIterator(r, true, &folders)), "R P A Q ");
    RoleTypeFilter combined(ROLE_FOLDER | ROLE_REALFILE);
    EXPECT_EQ(walk(NodeIterator(r, true, &combined)), "");
}

TEST_F(TreeFixture, FolderPathsComeFromTheTree)
{
    auto path = [](TreeNode* node) {
        return dynamic_cast<PelnaFolder&>(node->getReference()->getRole(ROLE_FOLDER)).getPath();
    };
    EXPECT_EQ(path(r), "");
    EXPECT_EQ(path(p), "/P");
    EXPECT_EQ(path(a), "/P/A");
    FindFolderFilter byPath("/p/a");
    EXPECT_EQ(walk(NodeIterator(r, true, &byPath)), "A ");
    FindFolderFilter shorter("/P/");
    EXPECT_EQ(walk(NodeIterator(r, true, &shorter)), "");
}

TEST_F(TreeFixture, ReferencesFollowTheNodes)
{
    IPelna* bObject = b->getReference();
    TreeNode* bSecond = add(bObject, q);
    EXPECT_EQ(bObject->getRefCount(), 2u);
    EXPECT_EQ(bObject->getTreeMainRef(), b);
    // A folder with its subtree goes; its siblings stay.
    IPelna* aObject = a->getReference();
    IPelna* a1Object = a1->getReference();
    ASSERT_TRUE(hierarchy->remove(a));
    EXPECT_EQ(aObject->getRefCount(), 0u);
    EXPECT_EQ(a1Object->getRefCount(), 0u);
    EXPECT_EQ(p->getFirstChild(), b);
    EXPECT_EQ(bSecond->getParentNode(), q);
}

TEST_F(TreeFixture, RootCannotBeRemovedButLosesItsChildren)
{
    EXPECT_THROW(hierarchy->remove(r), PelnaCoreException);
    EXPECT_EQ(hierarchy->getRoot(), r);
    EXPECT_EQ(r->getFirstChild(), nullptr);
    EXPECT_FALSE(hierarchy->remove(nullptr));
}

TEST_F(TreeFixture, InvalidInsertionsRaise)
{
    EXPECT_THROW(hierarchy->appendChild(static_cast<IPelna*>(nullptr), p), PelnaCoreException);
    EXPECT_THROW(hierarchy->appendChild(static_cast<TreeNode*>(nullptr), a), PelnaCoreException);
    EXPECT_THROW(hierarchy->insertBefore(make(T_FILE, 1), r), PelnaCoreException);
    EXPECT_THROW(hierarchy->insertBefore(static_cast<IPelna*>(nullptr), a), PelnaCoreException);
}

// A parentless object beside the root would replace it and lose the tree.
TEST_F(TreeFixture, SecondRootIsRefusedAndTheTreeStays)
{
    IPelna* other = named(T_FOLDER, "S");
    EXPECT_THROW(hierarchy->appendChild(other, nullptr), PelnaCoreException);
    EXPECT_EQ(hierarchy->getRoot(), r);
    EXPECT_EQ(other->getRefCount(), 0u);
    EXPECT_EQ(walk(hierarchy->getNodeIterator(r)), "R P A A1 B Q ");
}

TEST_F(TreeFixture, RemoveAllTakesSecondaryReferencesFirst)
{
    IPelna* a1Object = a1->getReference();
    // A1's main node lies under A, before its second node under Q.
    add(a1Object, q);
    IPelna* rootObject = r->getReference();
    ASSERT_TRUE(hierarchy->removeAll());
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
    EXPECT_EQ(a1Object->getRefCount(), 0u);
    EXPECT_EQ(a1Object->getTreeMainRef(), nullptr);
    EXPECT_EQ(rootObject->getRefCount(), 0u);
    // Then the objects, which the nodes no longer show.
    objects->removeAll();
    EXPECT_EQ(objects->getIPelna(1), nullptr);
}

TEST_F(TreeFixture, SecondaryReferenceBeforeMainMustGoFirst)
{
    // The main node of B is erased while its second node remains.
    IPelna* bObject = b->getReference();
    add(bObject, q);
    EXPECT_THROW(hierarchy->remove(p), PelnaCoreException);
}

// The first main node of a type, kept by the hierarchy manager, is the one a walk from the root finds
// after every kind of change of the tree.
TEST_F(TreeFixture, FirstNodeOfATypeFollowsTheTree)
{
    auto walked = [this](unsigned type) {
        PelnaIDFilter filter(type, true);
        NodeIterator it(hierarchy->getRoot(), true, &filter);
        return it.getNext();
    };
    auto expectFirsts = [&](const char* step) {
        for (unsigned type : {T_ROOT, T_FOLDER, T_FILE, T_RECORD})
            EXPECT_EQ(hierarchy->firstOfType(type), walked(type)) << step << " " << type;
    };
    expectFirsts("built");
    EXPECT_EQ(hierarchy->firstOfType(T_FOLDER), p);
    EXPECT_EQ(hierarchy->firstOfType(T_FILE), a1);
    EXPECT_EQ(hierarchy->firstOfType(T_RECORD), nullptr);

    // A folder before P, a file at the end, a record: each new node of its own type.
    TreeNode* before = hierarchy->insertBefore(named(T_FOLDER, "F"), p);
    expectFirsts("folder inserted before P");
    EXPECT_EQ(hierarchy->firstOfType(T_FOLDER), before);
    add(named(T_FILE, "Z"), q);
    expectFirsts("file appended");
    TreeNode* record = add(make(T_RECORD, 0x4 | 0x20), a);
    expectFirsts("record appended");
    EXPECT_EQ(hierarchy->firstOfType(T_RECORD), record);

    // A second node of A1's object before its main node is no main node.
    TreeNode* second = hierarchy->insertBefore(a1->getReference(), p);
    expectFirsts("second node of A1");
    EXPECT_EQ(hierarchy->firstOfType(T_FILE), a1);
    ASSERT_TRUE(hierarchy->remove(second));
    expectFirsts("second node of A1 removed");

    // Moved and removed nodes.
    hierarchy->insertBefore(q, before);
    expectFirsts("Q moved first");
    EXPECT_EQ(hierarchy->firstOfType(T_FOLDER), q);
    hierarchy->appendChild(r, q);
    expectFirsts("Q moved last");
    hierarchy->remove(record);
    expectFirsts("record removed");
    EXPECT_EQ(hierarchy->firstOfType(T_RECORD), nullptr);
    ASSERT_TRUE(hierarchy->removeAll());
    for (unsigned type : {T_ROOT, T_FOLDER, T_FILE})
        EXPECT_EQ(hierarchy->firstOfType(type), nullptr) << type;
}

// An object that notes each node it loses, a second node with a mark, in the order they go, and
// counts how often it is asked for its main node.
class NotedObject : public IPelnaCore {
public:
    NotedObject(const std::string& name, std::string& log, unsigned& asked)
        : IPelnaCore({PRODUCT, T_FILE, 0}), m_log(log), m_asked(asked)
    {
        getName() = name;
    }
    bool removeRef(TreeNode* node) override
    {
        m_log += getName() + (node == IPelnaCore::getTreeMainRef() ? " " : "' ");
        return IPelnaCore::removeRef(node);
    }
    TreeNode* getTreeMainRef() const override
    {
        ++m_asked;
        return IPelnaCore::getTreeMainRef();
    }

private:
    std::string& m_log;
    unsigned& m_asked;
};

struct EraseCase {
    const char* name;
    const char* second;      // the object shown a second time, null for none
    bool secondFirst;        // the second node goes first under Q, else last
    const char* removed;     // the node removed, null for the whole tree
    bool raises;
    const char* destroyed;   // the nodes in the order they went
    const char* left;        // a walk of what is left
};

void PrintTo(const EraseCase& c, std::ostream* out)
{
    *out << c.name;
}

// R holds P, Q and S; P holds A (with A1 and A2) and B; Q holds Q1. Every node goes after its
// subtree, and along a row of siblings the subtrees go first, in order, then the siblings from
// the last one back.
// A tree of noted objects, each node named after its object, and the log of what went.
class NotedTree : public ProductFixture {
protected:
    void TearDown() override
    {
        hierarchy->removeAll();
        noted.clear();
        ProductFixture::TearDown();
    }

    TreeNode* node(const std::string& name, TreeNode* parent)
    {
        return nodes[name] = add(object(name), parent);
    }

    NotedObject* object(const std::string& name)
    {
        noted.push_back(std::make_unique<NotedObject>(name, log, asked));
        return noted.back().get();
    }

    // Orders written with ranges: "f40..f1 F" is "f40 f39 ... f1 F ".
    static std::string expand(const std::string& written)
    {
        std::string out;
        std::size_t at = 0;
        while (at < written.size()) {
            std::size_t end = written.find(' ', at);
            if (end == std::string::npos)
                end = written.size();
            const std::string word = written.substr(at, end - at);
            const std::size_t dots = word.find("..");
            if (dots == std::string::npos) {
                out += word + " ";
            } else {
                const std::size_t digits = word.find_first_of("0123456789");
                const std::string stem = word.substr(0, digits);
                const int from = std::stoi(word.substr(digits, dots - digits));
                const int to = std::stoi(word.substr(dots + 2 + stem.size()));
                for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
                    out += stem + std::to_string(i) + " ";
            }
            at = end + 1;
        }
        return out;
    }

    std::string log;
    unsigned asked = 0;
    std::vector<std::unique_ptr<NotedObject>> noted;
    std::map<std::string, TreeNode*> nodes;
};

class EraseOrder : public NotedTree, public ::testing::WithParamInterface<EraseCase> {
protected:
    void SetUp() override
    {
        NotedTree::SetUp();
        TreeNode* r = node("R", nullptr);
        TreeNode* p = node("P", r);
        TreeNode* a = node("A", p);
        node("A1", a);
        node("A2", a);
        node("B", p);
        TreeNode* q = node("Q", r);
        node("Q1", q);
        node("S", r);
    }

    std::string left() const
    {
        std::string out;
        NodeIterator it(hierarchy->getRoot(), true, nullptr);
        for (TreeNode* at = it.getNext(); !it.isDone(); at = it.getNext())
            out += at->getReference()->getName() + " ";
        return out;
    }
};

TEST_P(EraseOrder, NodesGoInTheTreesOrder)
{
    const EraseCase& c = GetParam();
    if (c.second) {
        IPelna* shown = nodes.at(c.second)->getReference();
        if (c.secondFirst)
            hierarchy->insertBefore(shown, nodes.at("Q1"));
        else
            add(shown, nodes.at("Q"));
    }
    if (!c.removed)
        EXPECT_TRUE(hierarchy->removeAll());
    else if (c.raises)
        EXPECT_THROW(hierarchy->remove(nodes.at(c.removed)), PelnaCoreException);
    else
        EXPECT_TRUE(hierarchy->remove(nodes.at(c.removed)));
    EXPECT_EQ(log, c.destroyed);
    EXPECT_EQ(left(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Table, EraseOrder,
    ::testing::Values(
        EraseCase{"wholeTree", nullptr, false, nullptr, false, "A2 A1 B A Q1 S Q P R ", ""},
        EraseCase{"folderWithSubfolder", nullptr, false, "P", false, "A2 A1 B A P ", "R Q Q1 S "},
        EraseCase{"folderOfOneFile", nullptr, false, "Q", false, "Q1 Q ", "R P A A1 A2 B S "},
        EraseCase{"lastFile", nullptr, false, "A2", false, "A2 ", "R P A A1 B Q Q1 S "},
        EraseCase{"firstFile", nullptr, false, "A1", false, "A1 ", "R P A A2 B Q Q1 S "},
        // The second node and the siblings after it go first, the last one first.
        EraseCase{"secondNodeWithSiblingsAfterIt", "B", true, nullptr, false, "Q1 B' A2 A1 B A S Q P R ", ""},
        EraseCase{"secondNodeLast", "A1", false, nullptr, false, "A1' A2 A1 B A Q1 S Q P R ", ""},
        // B's main node cannot go while its second node remains: what went before stays gone.
        EraseCase{"mainNodeBeforeSecond", "B", false, "P", true, "A2 A1 B ", "R P A Q Q1 B S "}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

// Rows longer than the few members an erase looks ahead of the one going: R holds F and the
// objects shown again; F holds files 1 to 40 and, where asked, a folder G of files 1 to 20 in
// place of its file 20. Expected orders are written with ranges: "f40..f1" is f40 f39 ... f1.
struct LongRowCase {
    const char* name;
    bool folderInRow;     // G stands in F's row in place of f20
    const char* second;   // the object shown a second time, null for none
    const char* before;   // the node of F's row the second node goes before, null for last under R
    const char* removed;  // the node removed, null for the whole tree
    const char* destroyed;
};

void PrintTo(const LongRowCase& c, std::ostream* out)
{
    *out << c.name;
}

class LongRowErase : public NotedTree, public ::testing::WithParamInterface<LongRowCase> {};

TEST_P(LongRowErase, NodesGoInTheTreesOrder)
{
    const LongRowCase& c = GetParam();
    TreeNode* r = node("R", nullptr);
    TreeNode* f = node("F", r);
    for (int i = 1; i <= 40; ++i) {
        if (i == 20 && c.folderInRow) {
            TreeNode* g = node("G", f);
            for (int j = 1; j <= 20; ++j)
                node("g" + std::to_string(j), g);
        } else {
            node("f" + std::to_string(i), f);
        }
    }
    if (c.second) {
        IPelna* shown = nodes.at(c.second)->getReference();
        if (c.before)
            hierarchy->insertBefore(shown, nodes.at(c.before));
        else
            add(shown, r);
    }
    if (c.removed)
        EXPECT_TRUE(hierarchy->remove(nodes.at(c.removed)));
    else
        EXPECT_TRUE(hierarchy->removeAll());
    EXPECT_EQ(log, expand(c.destroyed));
}

INSTANTIATE_TEST_SUITE_P(Table, LongRowErase,
    ::testing::Values(
        LongRowCase{"wholeTree", false, nullptr, nullptr, nullptr, "f40..f1 F R"},
        LongRowCase{"folder", false, nullptr, nullptr, "F", "f40..f1 F"},
        LongRowCase{"folderInTheRow", true, nullptr, nullptr, nullptr, "g20..g1 f40..f21 G f19..f1 F R"},
        LongRowCase{"folderInTheRowRemoved", true, nullptr, nullptr, "G", "g20..g1 G"},
        // The second node and the siblings after it go first, the last one first.
        LongRowCase{"secondNodeLastUnderTheRoot", false, "f5", nullptr, nullptr, "f5' f40..f1 F R"},
        LongRowCase{"secondNodeNearTheRowsEnd", false, "f2", "f38", nullptr, "f40..f38 f2' f37..f1 F R"},
        LongRowCase{"secondNodeNearTheRowsStart", false, "f1", "f3", nullptr, "f40..f3 f1' f2 f1 F R"}),
    [](const ::testing::TestParamInfo<LongRowCase>& info) { return std::string(info.param.name); });

// A row whose members had no children when it was made, and whose members gain subtrees later:
// a child made under a member, a folder with files moved into the row. R holds F (files 1 to 40)
// and the folder G (files 1 to 3); what goes must go in the tree's order whatever came later.
struct LaterSubtreeCase {
    const char* name;
    const char* childUnder;  // the member of F's row given a child h1 after the row was made
    bool grandchild;         // h1 given a child k1 in turn
    bool childRemoved;       // h1 removed again before the erase
    const char* moveBefore;  // G moved into F's row before this member; "" for last; null: stays
    const char* removed;     // the node removed, null for the whole tree
    const char* destroyed;
};

void PrintTo(const LaterSubtreeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LaterSubtree : public NotedTree, public ::testing::WithParamInterface<LaterSubtreeCase> {};

TEST_P(LaterSubtree, NodesGoInTheTreesOrder)
{
    const LaterSubtreeCase& c = GetParam();
    TreeNode* r = node("R", nullptr);
    TreeNode* f = node("F", r);
    for (int i = 1; i <= 40; ++i)
        node("f" + std::to_string(i), f);
    TreeNode* g = node("G", r);
    for (int j = 1; j <= 3; ++j)
        node("g" + std::to_string(j), g);
    if (c.childUnder) {
        TreeNode* h = node("h1", nodes.at(c.childUnder));
        if (c.grandchild)
            node("k1", h);
        if (c.childRemoved) {
            ASSERT_TRUE(hierarchy->remove(h));
        }
    }
    if (c.moveBefore && *c.moveBefore)
        hierarchy->insertBefore(g, nodes.at(c.moveBefore));
    else if (c.moveBefore)
        hierarchy->appendChild(f, g);
    log.clear();
    if (c.removed) {
        EXPECT_TRUE(hierarchy->remove(nodes.at(c.removed)));
    } else {
        EXPECT_TRUE(hierarchy->removeAll());
        EXPECT_EQ(hierarchy->getRoot(), nullptr);
        for (const auto& object : noted)
            EXPECT_EQ(object->getRefCount(), 0u) << object->getName();
    }
    EXPECT_EQ(log, expand(c.destroyed));
}

INSTANTIATE_TEST_SUITE_P(Table, LaterSubtree,
    ::testing::Values(
        LaterSubtreeCase{"memberGivenAChild", "f10", false, false, nullptr, nullptr, "h1 f40..f1 g3..g1 G F R"},
        LaterSubtreeCase{"lastMemberGivenAChild", "f40", false, false, nullptr, nullptr, "h1 f40..f1 g3..g1 G F R"},
        LaterSubtreeCase{"memberGivenTwoLevels", "f10", true, false, nullptr, nullptr, "k1 h1 f40..f1 g3..g1 G F R"},
        LaterSubtreeCase{"memberGivenAChildRemovedAgain", "f10", false, true, nullptr, nullptr, "f40..f1 g3..g1 G F R"},
        LaterSubtreeCase{"folderMovedIntoTheRow", nullptr, false, false, "f20", nullptr, "g3..g1 f40..f20 G f19..f1 F R"},
        LaterSubtreeCase{"folderMovedLast", nullptr, false, false, "", nullptr, "g3..g1 G f40..f1 F R"},
        LaterSubtreeCase{"folderMovedInRemovedWithItsRow", nullptr, false, false, "f1", "F", "g3..g1 f40..f1 G F"},
        LaterSubtreeCase{"rowRemovedWithAMembersChild", "f10", false, false, nullptr, "F", "h1 f40..f1 F"}),
    [](const ::testing::TestParamInfo<LaterSubtreeCase>& info) { return std::string(info.param.name); });

// R holds F (files f1 to f3) and the empty folder E. What happens before the close decides whether
// the tree holds second nodes; the close searches for them only then, and the nodes go in the
// same order as when it searched every time.
struct SecondNodeCase {
    const char* name;
    const char* shownUnderE;      // files shown a second time under E, by number, in this order
    const char* removedFirst;     // removed before the close: "E", or a second node as "f2'"
    bool refDroppedOutside;       // the first second node is dropped by its object's own call
    bool searched;                // the close asked objects for their main nodes
    const char* destroyed;        // the nodes in the order the close destroyed them
};

void PrintTo(const SecondNodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SecondNodes : public NotedTree, public ::testing::WithParamInterface<SecondNodeCase> {
protected:
    void SetUp() override
    {
        NotedTree::SetUp();
        TreeNode* r = node("R", nullptr);
        TreeNode* f = node("F", r);
        for (const char* name : {"f1", "f2", "f3"})
            node(name, f);
        node("E", r);
    }

    // Closes the tree: what went, in order, and whether the close searched for second nodes.
    void expectClose(const std::string& gone, bool searched)
    {
        log.clear();
        asked = 0;
        EXPECT_TRUE(hierarchy->removeAll());
        EXPECT_EQ(asked != 0, searched);
        EXPECT_EQ(log, gone);
    }

    // Every object lost every node, and the hierarchy has no tree.
    void expectAllGone() const
    {
        EXPECT_EQ(hierarchy->getRoot(), nullptr);
        for (const auto& object : noted) {
            EXPECT_EQ(object->getRefCount(), 0u) << object->getName();
            EXPECT_EQ(object->IPelnaCore::getTreeMainRef(), nullptr) << object->getName();
        }
    }
};

TEST_P(SecondNodes, AreSearchedOnlyWhileTheTreeHoldsThem)
{
    const SecondNodeCase& c = GetParam();
    std::vector<TreeNode*> seconds;
    for (const char* digit = c.shownUnderE; *digit; ++digit) {
        if (*digit == ' ')
            continue;
        const std::string file = std::string("f") + *digit;
        seconds.push_back(nodes[file + "'"] = add(nodes.at(file)->getReference(), nodes.at("E")));
    }
    if (c.refDroppedOutside)
        seconds.front()->getReference()->removeRef(seconds.front());
    if (c.removedFirst) {
        EXPECT_TRUE(hierarchy->remove(nodes.at(c.removedFirst)));
    }
    expectClose(c.destroyed, c.searched);
    expectAllGone();
}

INSTANTIATE_TEST_SUITE_P(Table, SecondNodes,
    ::testing::Values(
        SecondNodeCase{"none", "", nullptr, false, false, "f3 f2 f1 E F R "},
        SecondNodeCase{"one", "2", nullptr, false, true, "f2' f3 f2 f1 E F R "},
        SecondNodeCase{"two", "2 3", nullptr, false, true, "f3' f2' f3 f2 f1 E F R "},
        SecondNodeCase{"theOneRemoved", "2", "f2'", false, false, "f3 f2 f1 E F R "},
        SecondNodeCase{"oneOfTwoRemoved", "2 3", "f2'", false, true, "f3' f3 f2 f1 E F R "},
        SecondNodeCase{"bothRemovedWithTheirFolder", "2 3", "E", false, false, "f3 f2 f1 F R "},
        // Still a second node of the tree: it goes first, before its object's main node.
        SecondNodeCase{"droppedByItsObject", "2", nullptr, true, true, "f2' f3 f2 f1 E F R "},
        SecondNodeCase{"droppedByItsObjectThenRemoved", "2", "f2'", true, false, "f3 f2 f1 E F R "}),
    [](const ::testing::TestParamInfo<SecondNodeCase>& info) { return std::string(info.param.name); });

// Second nodes that come with a subtree from another tree, or with a whole tree, are searched
// for as those made here.
TEST_F(SecondNodes, BroughtFromAnotherTreeAreSearched)
{
    HierarchyManager other({PRODUCT, 9});
    TreeNode* x = other.appendChild(object("X"), nullptr);
    TreeNode* g = other.appendChild(object("G"), x);
    other.appendChild(nodes.at("f1")->getReference(), g);
    hierarchy->appendChild(nodes.at("E"), g);
    expectClose("f1' f3 f2 f1 G E F R ", true);
    // The other tree keeps what it had left.
    log.clear();
    EXPECT_TRUE(other.removeAll());
    EXPECT_EQ(log, "X ");
}

TEST_F(SecondNodes, ARootSetWithItsTreeIsSearched)
{
    HierarchyManager other({PRODUCT, 9});
    TreeNode* x = other.appendChild(object("X"), nullptr);
    other.setRoot(nullptr);
    EXPECT_TRUE(hierarchy->remove(nodes.at("E")));
    hierarchy->appendChild(x, nodes.at("F"));
    add(nodes.at("f2")->getReference(), x);
    // X's tree is taken whole, its second node last under X: it has to go before f2's main node.
    TreeNode* r = hierarchy->getRoot();
    hierarchy->setRoot(nullptr);
    hierarchy->setRoot(x);
    expectClose("f2' f3 f2 f1 F X ", true);
    hierarchy->setRoot(r);
    expectClose("R ", false);
    expectAllGone();
}

// A close of a tree with second nodes leaves what a close without them leaves, and the next tree
// starts with none noted.
TEST_F(SecondNodes, TheNextTreeAfterACloseStartsWithNone)
{
    IPelna* f1 = nodes.at("f1")->getReference();
    IPelna* f2 = nodes.at("f2")->getReference();
    add(f1, nodes.at("E"));
    EXPECT_TRUE(hierarchy->removeAll());
    expectAllGone();
    TreeNode* r = add(f1, nullptr);
    add(f2, r);
    expectClose("f2 f1 ", false);
    expectAllGone();
}

// A second node that left for another tree is no longer this tree's once it closed.
TEST_F(SecondNodes, OneThatLeftIsForgottenAtTheClose)
{
    HierarchyManager other({PRODUCT, 9});
    NotedObject* shown = object("X");
    TreeNode* x = other.appendChild(shown, nullptr);
    other.appendChild(x, add(shown, nodes.at("E")));
    IPelna* f1 = nodes.at("f1")->getReference();
    IPelna* f2 = nodes.at("f2")->getReference();
    EXPECT_TRUE(hierarchy->removeAll());
    TreeNode* r = add(f1, nullptr);
    add(f2, r);
    expectClose("f2 f1 ", false);
    log.clear();
    EXPECT_TRUE(other.removeAll());
    EXPECT_EQ(log, "X' X ");
}

TEST_F(TreeFixture, FilterFactoryBuildsNoFilter)
{
    FilterFactory factory({PRODUCT, 6});
    EXPECT_EQ(factory.create(), nullptr);
}

// A node outside any tree, as a caller may make one to hold links.
class LooseNode : public TreeNode {
public:
    LooseNode() = default;
    using TreeNode::appendChild;
};

// The copy constructor takes links and flags; assignment takes the links and keeps the node's
// own flags; comparing looks at the links alone.
TEST(TreeNodeCopies, LinksAndFlagsAreCopiedApart)
{
    LooseNode parent, first, second;
    parent.appendChild(&first);
    parent.appendChild(&second);
    second.isNormal(true);
    second.isParent(true);

    TreeNode copy(second);
    EXPECT_TRUE(copy.isNormal());
    EXPECT_TRUE(copy.isParent());
    EXPECT_FALSE(copy.isFirstChild());
    EXPECT_EQ(copy.getPreviousSibling(), &first);
    EXPECT_EQ(copy.getParentNode(), &parent);
    EXPECT_EQ(copy == second, 1);

    LooseNode assigned;
    assigned.isNormal(true);
    assigned = first;
    EXPECT_TRUE(assigned.isNormal());
    EXPECT_FALSE(assigned.isParent());
    EXPECT_FALSE(assigned.isFirstChild());
    // The first child's link leads to the last child; without its flag the copy answers it.
    EXPECT_EQ(assigned.getPreviousSibling(), &second);
    EXPECT_EQ(assigned.getNextSibling(), &second);
    EXPECT_EQ(assigned == first, 1);
    EXPECT_TRUE(first.isFirstChild());
    EXPECT_EQ(first.getPreviousSibling(), nullptr);
    EXPECT_EQ(parent.getLastChild(), &second);

    LooseNode never;
    EXPECT_EQ(never.getPreviousSibling(), &never);
    never.isFirstChild(true);
    never.isParent(true);
    never.isFirstChild(false);
    EXPECT_EQ(never.getPreviousSibling(), &never);
    EXPECT_TRUE(never.isParent());
    EXPECT_EQ(never == never, 1);
    EXPECT_EQ(never == first, 0);
}

}  // namespace

// Trees are built on worker threads too: every node place given out at one time is a place of its
// own, whichever thread asks for it and however places are given back and taken again.
TEST(TreeNodePlaces, PlacesTakenOnThreadsAtOnceAreEachTheirOwn)
{
    constexpr std::size_t THREADS = 4;
    constexpr std::size_t EACH = 3000;  // more than a slab holds
    std::vector<std::vector<void*>> taken(THREADS);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < THREADS; ++t) {
        workers.emplace_back([t, &taken] {
            for (std::size_t i = 0; i < EACH; ++i) {
                void* place = TreeNode::operator new(sizeof(TreeNode));
                const std::uintptr_t mark = t * EACH + i;
                std::memcpy(place, &mark, sizeof mark);
                taken[t].push_back(place);
                // Every third place goes back at once and is taken again by a later round.
                if (i % 3 == 2) {
                    TreeNode::operator delete(taken[t].back(), sizeof(TreeNode));
                    taken[t].pop_back();
                }
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    std::vector<void*> all;
    for (std::size_t t = 0; t < THREADS; ++t) {
        for (void* place : taken[t]) {
            std::uintptr_t mark = 0;
            std::memcpy(&mark, place, sizeof mark);
            EXPECT_EQ(mark / EACH, t);
            all.push_back(place);
        }
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    for (void* place : all)
        TreeNode::operator delete(place, sizeof(TreeNode));
}
