// The hierarchy manager's answers about a folder's children (a real file of a
// path, the first sub-folder) and the counts of main nodes of a type below a
// node stay those of a walk through every change of the tree and of its objects.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "core/runtime/typecounts.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;

// Paths 1 to 3 are in the tree from the start, 5, 8 and 9 come in only through changes, and the
// empty path is asked for as well.
const std::vector<std::string> PROBES = {"/d/1.pdf", "/d/2.pdf", "/d/3.pdf", "/d/5.pdf", "/d/8.pdf", "/d/9.pdf", ""};
const std::vector<unsigned> TYPES = {T_ROOT, T_FOLDER, T_FILE};

// R: P (f1 /d/1.pdf, f2 /d/2.pdf, A, f3 /d/3.pdf), Q (f4 /d/1.pdf).
class FolderAnswers : public ProductFixture {
public:
    // The table's changes work on the fixture's tree.
    using ProductFixture::hierarchy;
    using ProductFixture::objects;

    void SetUp() override
    {
        ProductFixture::SetUp();
        build();
    }

    // Also called by changes that have emptied the tree: it sets every node pointer anew, so what
    // follows in such a change works on the new nodes.
    void build()
    {
        r = add(make(T_ROOT, 0x280), nullptr);
        p = add(make(T_FOLDER, 0x180), r);
        f1 = add(file("/d/1.pdf"), p);
        f2 = add(file("/d/2.pdf"), p);
        a = add(make(T_FOLDER, 0x180), p);
        f3 = add(file("/d/3.pdf"), p);
        q = add(make(T_FOLDER, 0x180), r);
        // The same path as f1 but another object in another folder, so losing f1 must change the
        // answer for P and leave the one for Q.
        f4 = add(file("/d/1.pdf"), q);
    }

    // The object has its path before it is hung into the tree, so a path change and an insertion
    // stay separate events.
    IPelna* file(const std::string& path)
    {
        IPelna* object = make(T_FILE, 0x1);
        setPath(object, path);
        return object;
    }

    // The path belongs to the object, not to the node: every node that refers to the object shows
    // the new one. The object must already have a real-file role of this class, as the cast to a
    // reference throws otherwise.
    static void setPath(IPelna* object, const std::string& path)
    {
        dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
    }

    std::vector<TreeNode*> everyNode() const
    {
        std::vector<TreeNode*> nodes;
        NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
            nodes.push_back(node);
        return nodes;
    }

    // Looks at direct children only. The role is tested before it is fetched, so a plain folder
    // never reaches the cast, and an object with both roles still counts as a file.
    static bool walkHasFile(TreeNode* folder, const std::string& path)
    {
        for (TreeNode* child = folder->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            if (object->hasRole(ROLE_REALFILE) &&
                dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath() == path)
                return true;
        }
        return false;
    }

    // The first in sibling order, whatever files stand before it; null when no direct child has a
    // folder role.
    static TreeNode* walkFirstSubFolder(TreeNode* folder)
    {
        for (TreeNode* child = folder->getFirstChild(); child; child = child->getNextSibling())
            if (child->getReference()->hasRole(ROLE_FOLDER))
                return child;
        return nullptr;
    }

    // Asks every question once, so that what follows changes answers already kept.
    void ask()
    {
        // File nodes are asked too, since a file can get children, as f4 does in one of the
        // changes.
        for (TreeNode* node : everyNode()) {
            hierarchy->getFirstSubFolder(node);
            for (const std::string& path : PROBES)
                hierarchy->hasFileOfPath(node, path);
            for (unsigned type : TYPES)
                hierarchy->countOfType(node, type);
        }
    }

    // The expected side is worked out from the links as they are at this moment, so it holds for
    // any change. As it puts the same questions as ask(), it also leaves answers behind for a
    // later change to upset.
    void expectTheWalksAnswers(const std::string& step)
    {
        for (TreeNode* node : everyNode()) {
            EXPECT_EQ(hierarchy->getFirstSubFolder(node), walkFirstSubFolder(node)) << step;
            for (const std::string& path : PROBES)
                EXPECT_EQ(hierarchy->hasFileOfPath(node, path), walkHasFile(node, path)) << step << " " << path;
            for (unsigned type : TYPES)
                EXPECT_EQ(hierarchy->countOfType(node, type), TypeCounts::walk(node, type)) << step << " " << type;
        }
    }

    // Nodes of the tree built last. Removing one does not reset its pointer here; the expectations
    // collect the nodes afresh instead of using these.
    TreeNode *r = nullptr, *p = nullptr, *a = nullptr, *q = nullptr;
    TreeNode *f1 = nullptr, *f2 = nullptr, *f3 = nullptr, *f4 = nullptr;
};

// The name also becomes the test's name, so it has to be unique and made of letters and digits.
struct Change {
    const char* name;
    std::function<void(FolderAnswers&)> apply;
};

// GoogleTest finds this through the namespace of Change; without it a parameter would be printed
// as raw bytes.
void PrintTo(const Change& change, std::ostream* os)
{
    *os << change.name;
}

// The fixture already is a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class FolderAnswersThrough : public FolderAnswers, public ::testing::WithParamInterface<Change> {};

TEST_P(FolderAnswersThrough, StayThoseOfTheWalk)
{
    ask();
    // A mismatch here lies in the first answers, not in the change that follows.
    expectTheWalksAnswers("before");
    GetParam().apply(*this);
    expectTheWalksAnswers(GetParam().name);
}

// Each change gets a newly built tree whose questions have all been answered, and may call ask()
// midway to have the answers of a half-way state kept too.
INSTANTIATE_TEST_SUITE_P(
    Table, FolderAnswersThrough,
    ::testing::Values(
        Change{"FileInsertedBeforeTheFirstSubFolder", [](FolderAnswers& t) { t.hierarchy->insertBefore(t.file("/d/5.pdf"), t.a); }},
        Change{"FileAppended", [](FolderAnswers& t) { t.hierarchy->appendChild(t.file("/d/5.pdf"), t.p); }},
        Change{"FilesAppendedToASubFolderAndAFile",
               [](FolderAnswers& t) {
                   // The first file makes A a folder with one path; after ask() the second must
                   // join answers already kept for A. The last goes below f4, which is a file and
                   // had no children.
                   t.hierarchy->appendChild(t.file("/d/5.pdf"), t.a);
                   t.ask();
                   t.hierarchy->appendChild(t.file("/d/8.pdf"), t.a);
                   t.hierarchy->appendChild(t.file("/d/9.pdf"), t.f4);
               }},
        Change{"SecondReferenceAdded", [](FolderAnswers& t) { t.hierarchy->insertBefore(t.f2->getReference(), t.f4); }},
        Change{"SamePathTwiceThenOneRemoved",
               [](FolderAnswers& t) {
                   // P now holds /d/2.pdf twice. Removing one of the two must leave the answer at
                   // yes, which an index that only noted the path's presence would get wrong.
                   TreeNode* again = t.hierarchy->appendChild(t.file("/d/2.pdf"), t.p);
                   t.hierarchy->remove(again);
               }},
        Change{"FolderInsertedBeforeTheFirstSubFolder",
               [](FolderAnswers& t) { t.hierarchy->insertBefore(t.objects->create({PRODUCT, T_FOLDER, 0x180}, 0), t.f1); }},
        Change{"FolderAppendedAfterTheFirst",
               [](FolderAnswers& t) { t.hierarchy->appendChild(t.objects->create({PRODUCT, T_FOLDER, 0x180}, 0), t.p); }},
        Change{"FirstSubFolderRemoved", [](FolderAnswers& t) { t.hierarchy->remove(t.a); }},
        Change{"FileRemoved", [](FolderAnswers& t) { t.hierarchy->remove(t.f1); }},
        Change{"FileMovedToAnotherFolder", [](FolderAnswers& t) { t.hierarchy->appendChild(t.q, t.f2); }},
        Change{"FileMovedBeforeAnotherOfItsFolder", [](FolderAnswers& t) { t.hierarchy->insertBefore(t.f3, t.f1); }},
        Change{"FileMovedBeforeAFileOfAnotherFolder", [](FolderAnswers& t) { t.hierarchy->insertBefore(t.f3, t.f4); }},
        Change{"FirstSubFolderMovedOut", [](FolderAnswers& t) { t.hierarchy->appendChild(t.q, t.a); }},
        Change{"FolderMovedInBeforeTheFiles", [](FolderAnswers& t) { t.hierarchy->insertBefore(t.q, t.f1); }},
        Change{"FolderWithItsFilesMovedIntoAnother", [](FolderAnswers& t) { t.hierarchy->appendChild(t.a, t.q); }},
        Change{"FilesPathChanged", [](FolderAnswers& t) { t.setPath(t.f1->getReference(), "/d/9.pdf"); }},
        Change{"PathChangedToOneItsFolderHas", [](FolderAnswers& t) { t.setPath(t.f3->getReference(), "/d/2.pdf"); }},
        Change{"PathOfAFileShownInTwoFoldersChanged",
               [](FolderAnswers& t) {
                   // One object now hangs in both P and Q. After its path changes, both must say
                   // no to /d/2.pdf and yes to /d/8.pdf, not just the folder it was in first.
                   t.hierarchy->appendChild(t.f2->getReference(), t.q);
                   t.ask();
                   t.setPath(t.f2->getReference(), "/d/8.pdf");
               }},
        Change{"SecondReferenceRemoved",
               [](FolderAnswers& t) {
                   // Only the added node goes: Q loses /d/2.pdf while P, where the object still
                   // hangs, keeps it.
                   TreeNode* second = t.hierarchy->appendChild(t.f2->getReference(), t.q);
                   t.ask();
                   t.hierarchy->remove(second);
               }},
        Change{"FileBecomesAFolder", [](FolderAnswers& t) { t.objects->changeRoles(t.f2->getReference(), 0x80); }},
        Change{"FolderBecomesAFile",
               [](FolderAnswers& t) {
                   // The roles come first, as setting the path needs the real-file role. A was the
                   // only sub-folder of P, so P is left without one and gains /d/5.pdf.
                   t.objects->changeRoles(t.a->getReference(), 0x1);
                   t.setPath(t.a->getReference(), "/d/5.pdf");
               }},
        // Roles added or replaced one by one: only a real-file or a folder role changes the answers.
        Change{"MediaRoleAddedToEveryFile",
               [](FolderAnswers& t) {
                   for (TreeNode* node : {t.f1, t.f2, t.f3, t.f4})
                       node->getReference()->addRole(new PelnaMedia({PRODUCT, T_FILE, ROLE_MEDIA}));
               }},
        Change{"FolderRoleAddedToAFile", [](FolderAnswers& t) { t.objects->changeRoles(t.f2->getReference(), 0x81); }},
        Change{"RealFileRoleAddedToAFolder",
               [](FolderAnswers& t) { t.a->getReference()->addRole(new PelnaRealFile({PRODUCT, T_FOLDER, ROLE_REALFILE})); }},
        Change{"RealFileRoleReplaced",
               [](FolderAnswers& t) { new PelnaRealFile({PRODUCT, T_FILE, ROLE_REALFILE}, t.f1->getReference()); }},
        Change{"TreeRemovedAndBuiltAgain",
               [](FolderAnswers& t) {
                   // No question is put between the building and the path change, so the new path
                   // must be found even though nothing was asked about this tree before.
                   t.hierarchy->removeAll();
                   t.objects->removeAll();
                   t.build();
                   t.setPath(t.f2->getReference(), "/d/9.pdf");
               }},
        // After a close the index knows nothing; one question of one kind is enough for it to
        // follow the links again.
        Change{"OnlyAPathAskedAfterAClose",
               [](FolderAnswers& t) {
                   t.hierarchy->removeAll();
                   t.objects->removeAll();
                   t.build();
                   // The answer is no at this point, and the file appended next turns it into yes;
                   // a no kept from here without following the links would show up as a mismatch.
                   t.hierarchy->hasFileOfPath(t.p, "/d/5.pdf");
                   t.hierarchy->appendChild(t.file("/d/5.pdf"), t.p);
               }},
        Change{"OnlyTheSubFolderAskedAfterAClose",
               [](FolderAnswers& t) {
                   t.hierarchy->removeAll();
                   t.objects->removeAll();
                   t.build();
                   // This gives A; the folder then inserted before f1 stands ahead of it and must
                   // take its place as the answer.
                   t.hierarchy->getFirstSubFolder(t.p);
                   t.hierarchy->insertBefore(t.objects->create({PRODUCT, T_FOLDER, 0x180}, 0), t.f1);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
