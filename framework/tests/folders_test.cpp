// User folders (24683/24688) and guideline folders (32872/32873) with undo, through the
// command manager's stack as the menus run them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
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

// A user-folder type below the report folder, as the default guideline gives one.
const char* const USER_FOLDER_TYPE = R"(><pelna_object
    ><pelnaID>2099</pelnaID
    ><roletype>1152</roletype
    ><createtype>0</createtype
    ><typename>フォルダ</typename
    ><parentID>2000</parentID
    ><regulation></regulation
    ><schemaID></schemaID
    ><schemaVersion></schemaVersion
    ><schemaSectionID></schemaSectionID
    ><relateID></relateID
    ><説明>ユーザー定義フォルダ</説明
    ><registMax>0</registMax
  ></pelna_object
  >)";

// Fixture for the folder commands: the master data gains the user-folder type before a test
// starts, commands run through `run`, and `stack()` undoes and redoes them. Tests check a result
// in two ways, by the direct children of a folder (`childNames`, `childNamed`, the inherited
// `childTypes`) or by a snapshot of the whole tree with `treeAndRecords`, taken before a command
// and compared after its undo or its refusal.
class FoldersTest : public RegistrationFixture {
protected:
    void editMasters(const std::filesystem::path& user) override
    {
        const std::filesystem::path structure = user / "schema/REPORT/STRUCT.XML";
        std::ifstream in(structure, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The match begins with the `>` that closes the tag before the element, because these
        // masters put each closing bracket at the start of the next line.
        const std::string beforeOrg = "><pelna_object\n    ><pelnaID>2004</pelnaID";
        // Only that one `>` is replaced. The inserted text begins with a `>` of its own and ends
        // with another, so the element with 2004 follows the new one and the XML stays well
        // formed. If the pattern is not found, `find` gives `npos` and `replace` throws
        // `std::out_of_range`, so no test runs without the type.
        text.replace(text.find(beforeOrg), 1, USER_FOLDER_TYPE);
        // Opening the output stream empties the file, so the whole text has to be in memory by
        // now. The temporary stream writes out and closes at the end of this statement.
        std::ofstream(structure, std::ios::binary) << text;
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // Builds the parameter bag for one command and runs it, answering whether it succeeded. `fill`
    // adds what a particular command needs beyond its target; without it the command gets the
    // target alone.
    bool run(unsigned id, unsigned target, const std::function<void(veltro::CommandParameter&)>& fill = {})
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(target));
        if (fill)
            fill(*bag);
        // The bag is neither used nor deleted here after this call, so a test that wants to read
        // the parameters afterwards must build the command itself, as the test of the empty
        // guideline folder does.
        return veltro::processCommandWithParameter(id, bag);
    }

    // An empty name leaves "Rename" out of the bag altogether, and the command then picks its
    // numbered default name. The numbering tests depend on this difference.
    bool makeUserFolder(IPelna* parent, const std::string& name = {})
    {
        return run(24683, parent->getID(), [&](veltro::CommandParameter& bag) {
            if (!name.empty())
                bag.setParameter("Rename", new std::string(name), nullptr);
        });
    }

    // Names of the direct children only, in sibling order, so tests can use an index as the place
    // of a folder.
    static std::vector<std::string> childNames(IPelna* folder)
    {
        std::vector<std::string> names;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(child->getReference()->getName());
        return names;
    }

    // Answers the first child in sibling order whose name matches exactly, case included, or null
    // when there is none. Where two siblings share a name, the later one cannot be reached this
    // way.
    static IPelna* childNamed(IPelna* folder, const std::string& name)
    {
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            if (child->getReference()->getName() == name)
                return child->getReference();
        }
        return nullptr;
    }

    // The cast is to a reference, so an object whose role is of another class throws
    // `std::bad_cast` instead of yielding null. `shapeOf` asks `hasRole` first; other callers pass
    // objects they expect to have a record.
    static brisco::PelnaXmlData& dataOf(IPelna* object)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    }

    // The tree below `node`, one row per node in tree order: depth, id, type and name, and for an
    // object with a record every element with its text.
    static void shapeOf(TreeNode* node, const std::string& indent, std::vector<std::string>& rows)
    {
        // Siblings are walked by the loop and children by recursion; a null node, as a childless
        // object gives, ends the descent at once.
        for (; node; node = node->getNextSibling()) {
            IPelna* object = node->getReference();
            std::string row = indent + std::to_string(object->getID()) + " " +
                              std::to_string(object->getType().pelnaID) + " " + object->getName();
            if (object->hasRole(brisco::ROLE_XMLDATA)) {
                // Element texts are part of the row, so a record that comes back with one value
                // missing or changed makes two snapshots differ even if the tree itself matches.
                for (const auto& element : dataOf(object).getXmlDocument()->listElements())
                    row += " <" + element.name + ">" + element.text;
            }
            // The row goes in before those of its children, which fixes the order. The indent
            // grows by one space a level: none for the project, one for the report folder, two for
            // what lies in it.
            rows.push_back(row);
            shapeOf(node->getFirstChild(), indent + " ", rows);
        }
    }

    // An object of the DTD's type in the folder: no removal command takes it, it goes with the
    // folder's node.
    IPelna* keptIn(IPelna* folder, const std::string& name)
    {
        // The DTD in the report folder serves only as the source of the type. If it is missing or
        // the creation fails, the answer is null, which callers assert against.
        IPelna* dtd = childNamed(report, "REP01.DTD");
        IPelna* made = dtd ? brisco::fetchManager<brisco::ObjectManager>(PRODUCT, brisco::ObjectManager::MANAGER_ID)
                                 ->create(dtd->getType(), 0)
                           : nullptr;
        if (!made)
            return nullptr;
        // `getName()` gives a reference, so this assignment names the object itself.
        made->getName() = name;
        // Appended through the hierarchy manager and not by a command, so making this object goes
        // through neither `run` nor the undo stack.
        brisco::fetchManager<brisco::HierarchyManager>(PRODUCT, brisco::HierarchyManager::MANAGER_ID)
            ->appendChild(made, folder->getTreeMainRef());
        return made;
    }

    // Snapshot for comparing the state before and after. Rows carry ids, so an object restored
    // under a new id counts as a difference; they carry no addresses, so tests that need the very
    // same object compare pointers as well.
    std::vector<std::string> treeAndRecords()
    {
        std::vector<std::string> rows;
        shapeOf(project->getTreeMainRef(), "", rows);
        return rows;
    }
};

// The running number of default names counts on over the process, so the
// test reads it from the first folder.
TEST_F(FoldersTest, userFoldersWithoutANameCountOnAndRedoNamesAFolderAnewUnderTheSameId)
{
    ASSERT_TRUE(makeUserFolder(project));
    ASSERT_TRUE(makeUserFolder(project));
    const std::vector<std::string> names = childNames(project);
    // The report folder comes first below the project, so the two new folders are at indexes 1 and
    // 2.
    ASSERT_EQ(names.size(), 3u);
    const std::string first = names[1];
    // The stem is everything before the first digit, which keeps the test free of the wording of
    // the default name. If the first folder is called stem plus 7, the second must be stem plus 8.
    const std::string stem = first.substr(0, first.find_first_of("0123456789"));
    ASSERT_FALSE(stem.empty());
    const unsigned number = std::stoul(first.substr(stem.size()));
    EXPECT_EQ(names[2], stem + std::to_string(number + 1));
    IPelna* second = childNamed(project, names[2]);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->hasRole(brisco::ROLE_USERFOLDER));
    const unsigned id = second->getID();
    EXPECT_EQ(std::vector<unsigned>(seenIds.begin(), seenIds.end()), (std::vector<unsigned>{24683, 24683}));

    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childNames(project).size(), 2u);
    ASSERT_TRUE(stack()->redo());
    IPelna* again = object(id);
    ASSERT_NE(again, nullptr);
    // Undo does not wind the running number back. With 7 and 8 used, the folder made again by redo
    // is stem plus 9, though it keeps the id it had as number 8.
    EXPECT_EQ(again->getName(), stem + std::to_string(number + 2));
    EXPECT_EQ(again->getTreeMainRef()->getParentNode(), project->getTreeMainRef());
}

TEST_F(FoldersTest, aUserFolderGoesBeforeTheFirstSubFolderBelowAFolderAndLastBelowTheRoot)
{
    // `types` lists the types of all children of the parent in the order expected after the
    // command.
    struct Case {
        const char* where;
        bool belowRoot;
        bool zeroInsertId;
        std::vector<unsigned> types;
    };
    // Below the report folder the new 2099 goes in front of the `ORG_FOLDER`, behind the two
    // entries that are not folders to go before. An insertID of 0 must give the same place as no
    // insertID. Below the root it follows the report folder even though that is a folder.
    const Case cases[] = {
        {"below the report folder", false, false, {2001, 2002, 2099, ORG_FOLDER}},
        {"below the report folder, insertID 0", false, true, {2001, 2002, 2099, ORG_FOLDER}},
        {"below the root", true, false, {REPORT_FOLDER, 2099}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        IPelna* parent = c.belowRoot ? project : report;
        ASSERT_TRUE(run(24683, parent->getID(), [&](veltro::CommandParameter& bag) {
            bag.setParameter("Rename", new std::string("作業"), nullptr);
            if (c.zeroInsertId)
                bag.setParameter("insertID", new unsigned(0), nullptr);
        }));
        EXPECT_EQ(childTypes(parent), c.types);
        // Takes the folder away again, so the next case starts from the same children; without it
        // the expected lists would hold a second 2099.
        ASSERT_TRUE(stack()->undo());
    }
}

TEST_F(FoldersTest, undoingTheRemovalOfAUserFolderPutsItBackUnderItsNameAndId)
{
    ASSERT_TRUE(makeUserFolder(report, "図面"));
    IPelna* folder = childNamed(report, "図面");
    ASSERT_NE(folder, nullptr);
    const unsigned id = folder->getID();
    ASSERT_TRUE(run(24688, id));
    EXPECT_EQ(childNamed(report, "図面"), nullptr);
    // The id must no longer resolve while the folder is removed, so finding it again below shows
    // that the undo registered it anew.
    EXPECT_EQ(object(id), nullptr);
    ASSERT_TRUE(stack()->undo());
    // From here the folder is looked up by name again; the test does not use the `folder` pointer
    // after the removal, nor does it ask for the same object.
    ASSERT_NE(childNamed(report, "図面"), nullptr);
    EXPECT_EQ(childNamed(report, "図面")->getID(), id);
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, 2099, ORG_FOLDER}));
}

TEST_F(FoldersTest, aGuidelineFolderIsMadeWithItsTypeNameAndPlaceAndUndoneInOneStep)
{
    ASSERT_TRUE(run(32872, report->getID(), [&](veltro::CommandParameter& bag) {
        bag.setParameter("PelnaID", new unsigned(ORG_FOLDER), nullptr);
        bag.setParameter("name", new std::string("ORG2 原稿フォルダ"), &veltro::CommandParameter::defaultDeleteFunc);
        // The insertID names the sibling the new folder goes in front of, here the existing `org`,
        // so the new one takes index 2 and `org` moves to 3.
        bag.setParameter("insertID", new unsigned(org->getID()), nullptr);
    }));
    EXPECT_EQ(childNames(report)[2], "ORG2 原稿フォルダ");
    IPelna* made = childNamed(report, "ORG2 原稿フォルダ");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->hasRole(brisco::ROLE_REGULATIONFOLDER));
    // Both folders have the same type, so this list alone cannot tell which came first; the check
    // of the name at index 2 does that.
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER, ORG_FOLDER}));
    // Type, name and place are given in one command and have to be one step, so the single undo
    // below removes the folder completely.
    EXPECT_EQ(stack()->getUndoListCount(), 1u);
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
}

TEST_F(FoldersTest, undoingTheRemovalOfOneGuidelineFolderBringsBackTheSameFolder)
{
    const unsigned id = org->getID();
    // A copy of the name, taken before the removal, so the later comparison does not read both
    // sides from the same object.
    const std::string name = org->getName();
    ASSERT_TRUE(run(32874, id));
    EXPECT_EQ(object(id), nullptr);
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
    EXPECT_EQ(object(id), org) << "the folder kept aside comes back, not a new one";
    EXPECT_EQ(org->getName(), name);
    EXPECT_EQ(org->getTreeMainRef()->getParentNode(), report->getTreeMainRef());
}

TEST_F(FoldersTest, removingAGuidelineFolderTakesItsContentAndUndoBringsBackTheSameObjectsWithTheirRecords)
{
    ASSERT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
    ASSERT_TRUE(org->getTreeMainRef()->getFirstChild());
    IPelna* file = org->getTreeMainRef()->getFirstChild()->getReference();
    // Sets a value in the file's record by hand, so that a restored file with an empty or fresh
    // record would be noticed.
    dataOf(file).setData("報告書オリジナルファイル作成ソフトウェア名", "CAD 3.0");
    ASSERT_TRUE(makeUserFolder(org, "下書き"));
    const std::vector<std::string> inside = childNames(org);
    ASSERT_EQ(inside.size(), 2u);
    const unsigned fileId = file->getID();
    const unsigned orgId = org->getID();
    // Preparing the folder has already run commands, so the test measures the growth of the undo
    // list and not its absolute length.
    const unsigned countBefore = stack()->getUndoListCount();

    ASSERT_TRUE(run(32873, orgId));
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002}));
    EXPECT_EQ(object(fileId), nullptr);
    EXPECT_EQ(object(orgId), nullptr);
    EXPECT_EQ(stack()->getUndoListCount(), countBefore + 1) << "one undo step";

    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
    // Pointer comparison: the undo has to bring back the same folder and file objects, not equal
    // copies under the old ids.
    EXPECT_EQ(object(orgId), org);
    EXPECT_EQ(object(fileId), file);
    EXPECT_EQ(dataOf(file).getData("報告書オリジナルファイル作成ソフトウェア名"), "CAD 3.0");
    EXPECT_EQ(childNames(org), inside);

    // The redo works on the objects the undo has just restored, and must remove the folder with
    // its content once more.
    ASSERT_TRUE(stack()->redo());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002}));
}

TEST_F(FoldersTest, removingAnEmptyGuidelineFolderRunsOneRemovalAndListsIt)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32873, 1});
    bag->setTarget(new unsigned(org->getID()));
    // The command is made and run here instead of through `run`, because the test has to read its
    // parameters after execution and then undo it directly. The `unique_ptr` deletes the command
    // at the end of the test.
    std::unique_ptr<veltro::ICommand> removal(veltro::createCommandWithParameter(32873, bag));
    ASSERT_TRUE(veltro::runInProcessCommand(removal.get()));
    std::list<void*>* removed = removal->getParameter()->getParameter("InstanceRemoveObject");
    ASSERT_NE(removed, nullptr);
    // Checked before the loop, which would pass without testing anything on an empty list.
    ASSERT_FALSE(removed->empty());
    // The list holds untyped pointers to `unsigned` ids; with nothing inside the folder, each
    // entry must be the folder's own id.
    for (void* id : *removed)
        EXPECT_EQ(*static_cast<unsigned*>(id), org->getID());
    // The command run is 32873, yet the ids seen hold just one 32874: the removal of the folder
    // with its content passes the folder itself on to the single-folder removal.
    EXPECT_EQ(seenIds, (std::vector<unsigned>{32874}));
    ASSERT_TRUE(removal->unexecute());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
}


// A removal undone sits on the redo side until the next command drops it: dropping it frees
// nothing that the undo has put back.
TEST_F(FoldersTest, aRemovalDroppedFromTheRedoSideLeavesTheRecordsItsUndoBroughtBack)
{
    // `targetIsFolder` chooses between `org` and the file inside it as the target, since two of
    // the three commands are tried on a file.
    struct Case {
        const char* what;
        unsigned command;
        bool targetIsFolder;
    };
    const Case cases[] = {
        {"a guideline folder with its content", 32873, true},
        {"one guideline folder's file", 32874, false},
        {"a file through the user-folder removal", 24688, false},
    };
    ASSERT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
    IPelna* file = org->getTreeMainRef()->getFirstChild()->getReference();
    dataOf(file).setData("報告書オリジナルファイル作成ソフトウェア名", "CAD 3.0");
    const unsigned fileId = file->getID();
    // Taken once, after the record has its value. Every round ends with all undone, so the same
    // snapshot serves for all the cases.
    const std::vector<std::string> before = treeAndRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(c.command, c.targetIsFolder ? org->getID() : fileId));
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(treeAndRecords(), before);
        // A new command clears the redo side and so destroys the undone removal. Had that removal
        // still owned the objects it gave back, they would be lost here, which the checks after
        // the next undo would show.
        ASSERT_TRUE(run(24684, fileId)) << "drops the undone removal from the redo side";
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(treeAndRecords(), before);
        // The file is looked up by its id again rather than through `file`, so the check covers
        // what the tree holds now.
        ASSERT_NE(object(fileId), nullptr);
        EXPECT_EQ(dataOf(object(fileId)).getData("報告書オリジナルファイル作成ソフトウェア名"), "CAD 3.0");
    }
}

TEST_F(FoldersTest, undoingTheRemovalOfAGuidelineFolderBringsBackItsManagementFileAndDtd)
{
    // The first child of the report folder has a record of its own; giving it a value makes the
    // snapshot show whether that record returns too.
    ASSERT_TRUE(dataOf(report->getTreeMainRef()->getFirstChild()->getReference()).setData("適用要領基準", "土木201603-01"));
    ASSERT_TRUE(registerFile(makeFile("報告書.pdf"), report->getID()));
    const std::vector<std::string> before = treeAndRecords();
    ASSERT_TRUE(run(32873, report->getID()));
    // The report folder was the only child of the project, so nothing may remain below it.
    EXPECT_EQ(childTypes(project), std::vector<unsigned>{});
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(treeAndRecords(), before);
    // A second round of redo and undo shows that the first undo did not use up what the command
    // needs to restore everything again.
    ASSERT_TRUE(stack()->redo());
    EXPECT_EQ(childTypes(project), std::vector<unsigned>{});
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(treeAndRecords(), before);
}

// A content removal the guideline refuses fails the whole removal: no undo step, the tree and
// every record as they were.
TEST_F(FoldersTest, aGuidelineFolderWhoseFileCannotBeRemovedIsNotRemoved)
{
    ASSERT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
    const std::vector<std::string> before = treeAndRecords();
    // Noted after the file is registered, so that step is already counted and a refused removal
    // must leave the number unchanged.
    const unsigned steps = stack()->getUndoListCount();
    ::setenv("FIXTURE_REMOVE_REFUSE", "1", 1);
    // The refusal is switched on by an environment variable just for this call and unset before
    // the checks, since it would otherwise also hit the removal that must succeed further down.
    EXPECT_FALSE(run(32873, report->getID()));
    ::unsetenv("FIXTURE_REMOVE_REFUSE");
    EXPECT_EQ(treeAndRecords(), before);
    EXPECT_EQ(stack()->getUndoListCount(), steps);
    ASSERT_TRUE(run(32873, report->getID())) << "the same removal goes through once allowed";
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(treeAndRecords(), before);
}

// A content removal refused after other content, folders among it, has gone: the removal is
// taken back as a whole, each folder and file at its place with its record, and the same removal
// goes through once allowed.
TEST_F(FoldersTest, aGuidelineFolderRemovalRefusedHalfwayPutsBackWhatHadGone)
{
    ASSERT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
    ASSERT_TRUE(registerFile(makeFile("下図.dwg"), org->getID()));
    ASSERT_TRUE(makeUserFolder(org, "下書き"));
    ASSERT_TRUE(makeUserFolder(report, "資料"));
    ASSERT_TRUE(registerFile(makeFile("報告書.pdf"), report->getID()));
    ASSERT_TRUE(registerFile(makeFile("概要.pdf"), report->getID()));
    const std::vector<std::string> before = treeAndRecords();
    const unsigned steps = stack()->getUndoListCount();
    // Each round refuses a different file, two in the report folder and two in `org`, so the
    // removal stops at different points with different amounts already gone. The rounds share one
    // tree: whatever a rollback fails to put back shows at once against `before`.
    for (const char* refused : {"概要.pdf", "報告書.pdf", "原図.dwg", "下図.dwg"}) {
        SCOPED_TRACE(refused);
        ::setenv("FIXTURE_REMOVE_REFUSE", refused, 1);
        EXPECT_FALSE(run(32873, report->getID()));
        ::unsetenv("FIXTURE_REMOVE_REFUSE");
        EXPECT_EQ(treeAndRecords(), before);
        // A removal that was rolled back must not be left as a step, or the next undo would
        // restore objects that never went.
        EXPECT_EQ(stack()->getUndoListCount(), steps);
    }
    // Run without any refusal after four rollbacks, so it also shows that the restored objects can
    // still be removed and brought back.
    ASSERT_TRUE(run(32873, report->getID()));
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(treeAndRecords(), before);
}

// The same inside a file's removal that takes a guideline folder with it: the folder's removal
// refused halfway fails the file's, and everything is back at its place, the folder's DTD too.
TEST_F(FoldersTest, aGuidelineFolderRemovalRefusedInsideAFilesRemovalPutsBackWhatHadGone)
{
    ASSERT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
    ASSERT_TRUE(registerFile(makeFile("下図.dwg"), org->getID()));
    ASSERT_TRUE(makeUserFolder(org, "下書き"));
    // Placed in `org` without a command, this object has no removal of its own and depends on the
    // folder being restored with what it holds.
    ASSERT_NE(keptIn(org, "ORG01.DTD"), nullptr);
    ASSERT_TRUE(registerFile(makeFile("報告書.pdf"), report->getID()));
    IPelna* file = childNamed(report, "報告書.pdf");
    ASSERT_NE(file, nullptr);
    const std::vector<std::string> before = treeAndRecords();
    const unsigned steps = stack()->getUndoListCount();
    ::setenv("FIXTURE_REMOVE_NESTS", "報告書.pdf:ORG", 1);
    // The nesting variable stays set through both refusals and the removal that succeeds, while
    // the refusal is set and unset in each round. With both set, the failure comes from inside
    // `org` although the command run is for the file in the report folder.
    for (const char* refused : {"原図.dwg", "下図.dwg"}) {
        SCOPED_TRACE(refused);
        ::setenv("FIXTURE_REMOVE_REFUSE", refused, 1);
        EXPECT_FALSE(run(24684, file->getID()));
        ::unsetenv("FIXTURE_REMOVE_REFUSE");
        EXPECT_EQ(treeAndRecords(), before);
        EXPECT_EQ(stack()->getUndoListCount(), steps);
    }
    ASSERT_TRUE(run(24684, file->getID()));
    ::unsetenv("FIXTURE_REMOVE_NESTS");
    // Shows that the nesting took effect and the folder went along with the file; otherwise the
    // undo below would prove nothing about it.
    EXPECT_EQ(childNamed(report, "ORG"), nullptr);
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(treeAndRecords(), before);
}

// A guideline folder inside the removed one holds an object no removal command takes (a DTD): a
// refusal after that folder has gone puts the folder back with that object inside it.
TEST_F(FoldersTest, aRemovalRefusedAfterAFolderWithAKeptObjectWentPutsTheObjectBackToo)
{
    IPelna* inner = keptIn(org, "ORG01.DTD");
    ASSERT_NE(inner, nullptr);
    ASSERT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
    ASSERT_TRUE(registerFile(makeFile("報告書.pdf"), report->getID()));
    const std::vector<std::string> before = treeAndRecords();
    ::setenv("FIXTURE_REMOVE_REFUSE", "報告書.pdf", 1);
    EXPECT_FALSE(run(32873, report->getID()));
    ::unsetenv("FIXTURE_REMOVE_REFUSE");
    EXPECT_EQ(treeAndRecords(), before);
    ASSERT_NE(childNamed(org, "ORG01.DTD"), nullptr);
    // The snapshot would accept another object with the same id, type and name, so the pointer is
    // compared to make sure the kept object itself is back.
    EXPECT_EQ(childNamed(org, "ORG01.DTD"), inner);
    ASSERT_TRUE(run(32873, report->getID()));
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(treeAndRecords(), before);
}

// An undo the guideline refuses stays on the undo side; the next undo tries the same records
// again, each with what it kept of the removed objects, and brings everything back.
TEST_F(FoldersTest, anUndoRefusedOnceIsTriedAgainWithTheSameRecords)
{
    struct Case {
        const char* what;
        // Makes what the case removes and answers the command and target of its removal.
        std::function<std::pair<unsigned, unsigned>()> make;
    };
    // Each `make` runs in the loop, not here, so a case adds its content to the tree the earlier
    // cases left. They use EXPECT because the fatal ASSERT macros return without a value, which a
    // lambda that answers a pair cannot do.
    const std::vector<Case> cases = {
        {"a file",
         [&] {
             EXPECT_TRUE(registerFile(makeFile("再試行.pdf"), report->getID()));
             return std::make_pair(24684u, lastRegistered(REPORT_FILE)->getID());
         }},
        {"a virtual file",
         [&] {
             EXPECT_TRUE(registerVirtual(report->getID()));
             return std::make_pair(24684u, lastRegistered(VIRTUAL_FILE)->getID());
         }},
        {"a guideline folder holding a file and a user folder",
         [&] {
             EXPECT_TRUE(registerFile(makeFile("原図.dwg"), org->getID()));
             EXPECT_TRUE(makeUserFolder(org, "下書き"));
             return std::make_pair(32873u, org->getID());
         }},
    };
    for (const Case& c : cases) {
        const auto [command, target] = c.make();
        // Has to follow `make`, so that the snapshot includes what is about to be removed.
        const std::vector<std::string> before = treeAndRecords();
        ASSERT_TRUE(run(command, target)) << c.what;
        // Counted after the removal, so the number includes the removal's own step, which the
        // refused undo must leave in place.
        const unsigned steps = stack()->getUndoListCount();

        ::setenv("FIXTURE_REGISTER_REFUSE", "after", 1);
        EXPECT_FALSE(stack()->undo()) << c.what;
        ::unsetenv("FIXTURE_REGISTER_REFUSE");
        // The refused undo must not look like a successful one: at this point the tree still
        // differs from the state before the removal.
        EXPECT_NE(treeAndRecords(), before) << c.what;
        EXPECT_EQ(stack()->getUndoListCount(), steps) << c.what << ": the step stays on the undo side";

        ASSERT_TRUE(stack()->undo()) << c.what;
        EXPECT_EQ(treeAndRecords(), before) << c.what;
    }
}

TEST_F(FoldersTest, aNewUserFolderPassesOverADefaultNameThatASiblingBears)
{
    ASSERT_TRUE(makeUserFolder(report));
    IPelna* first = nullptr;
    // The default name is not known beforehand, so the folder is found by its role. It is the only
    // user folder here, which makes it irrelevant that the loop would keep the last match.
    for (TreeNode* child = report->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference()->hasRole(brisco::ROLE_USERFOLDER))
            first = child->getReference();
    }
    ASSERT_NE(first, nullptr);
    const std::string stem = first->getName().substr(0, first->getName().find_first_of("0123456789"));
    const unsigned number = std::stoul(first->getName().substr(stem.size()));
    // The name the counter would give next. If the first folder got number 4, it is renamed to
    // number 5 here; the next folder then has to skip 5 and become number 6.
    const std::string taken = stem + std::to_string(number + 1);
    ASSERT_TRUE(run(32835, first->getID(), [&](veltro::CommandParameter& bag) {
        bag.setParameter("Rename", new std::string(taken), nullptr);
    }));
    ASSERT_TRUE(makeUserFolder(report));
    const std::vector<std::string> names = childNames(report);
    // Exactly one sibling may have the taken name: the renamed folder keeps it and the new one
    // does not repeat it.
    EXPECT_EQ(std::count(names.begin(), names.end(), taken), 1);
    EXPECT_NE(childNamed(report, stem + std::to_string(number + 2)), nullptr);
}
}  // namespace

namespace {

class FolderRenameTest : public FoldersTest {
protected:
    // Unlike `makeUserFolder`, this passes an empty name on as well, so the command itself has to
    // refuse it.
    bool rename(IPelna* folder, const std::string& name)
    {
        return run(32835, folder->getID(), [&](veltro::CommandParameter& bag) {
            bag.setParameter("Rename", new std::string(name), nullptr);
        });
    }
};

TEST_F(FolderRenameTest, aRefusedNameSaysWhyAndLeavesTheTreeAsItWas)
{
    ASSERT_TRUE(makeUserFolder(report, "図面"));
    ASSERT_TRUE(makeUserFolder(report, "写真"));
    IPelna* folder = childNamed(report, "図面");
    ASSERT_NE(folder, nullptr);
    const std::vector<std::string> before = childNames(report);
    const unsigned steps = stack()->getUndoListCount();
    struct Case {
        std::string name;
        std::string message;
    };
    // Three cases are less obvious. "org" is refused because of the sibling "ORG", so the
    // comparison ignores case; "図面" is the folder's own present name and still counts as taken;
    // and 256 characters are one more than the 255 that the next test has accepted.
    const Case cases[] = {
        {"", "名前を入力してください。"},
        {".hidden", "名前を入力してください。"},
        {"a/b", "ファイル名には次の文字は使用できません。\n\\/:*?\"<>|"},
        {"図面?", "ファイル名には次の文字は使用できません。\n\\/:*?\"<>|"},
        {"写真", "名前を変更できません。指定された名前は既に存在します。別の名前を指定してください。"},
        {"図面", "名前を変更できません。指定された名前は既に存在します。別の名前を指定してください。"},
        {"org", "名前を変更できません。指定された名前は既に存在します。別の名前を指定してください。"},
        {std::string(256, 'x'), "ファイル名に255文字以上使用することはできません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so `shown()` holds the boxes of this rename alone.
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(rename(folder, c.name));
        // Must be an ASSERT, since the next line reads element 0. Exactly one box is allowed, so a
        // name is refused for one reason only.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.message);
        EXPECT_EQ(childNames(report), before);
        EXPECT_EQ(stack()->getUndoListCount(), steps);
    }
}

TEST_F(FolderRenameTest, anAcceptedNameIsOneUndoStepAndAGuidelineFolderMayRepeatASiblingsName)
{
    ASSERT_TRUE(makeUserFolder(report, "図面"));
    IPelna* folder = childNamed(report, "図面");
    ASSERT_NE(folder, nullptr);
    const std::string longest(255, 'y');
    ASSERT_TRUE(rename(folder, "図面（改）"));
    EXPECT_EQ(folder->getName(), "図面（改）");
    ASSERT_TRUE(rename(folder, longest));
    EXPECT_EQ(folder->getName(), longest);
    // Two renames were made, so each undo must go back by exactly one name: from the longest to
    // the revised one, then to the original.
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(folder->getName(), "図面（改）");
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(folder->getName(), "図面");

    // After the undos the user folder is called "図面" again, so this name is taken by a sibling. A
    // user folder is refused in that situation, as the test above shows, but the guideline folder
    // `org` is renamed.
    ASSERT_TRUE(rename(org, "図面"));
    EXPECT_EQ(org->getName(), "図面");
}

}  // namespace
