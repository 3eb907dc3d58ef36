// Every command of the soil-test folder of guideline 1.20 is one undo step: registering each kind
// of file, the image place-holders, the data-sheet and store folders made and removed, removing
// each kind of object and moving sheets and photos. For each, undo brings back the tree with its
// records, delivery names and flags and the files on disk as they were, and redo what the
// command did. (An image place-holder removed on its own comes back last in its store folder:
// SoilTest120Remove shows that.)

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/tests/refusedchange.h"
#include "rules/rules_soiltest_120/tests/undofixture.h"

namespace {

using namespace soiltest120;

class SoilTest120EveryCommand : public SoilTest120Undo {
protected:
    // A site folder with sheet a (exchange file, both images, a photo), sheet b with empty image
    // place-holders, sheet c as registered (place-holder and store folder only) and sheet d
    // without a store folder; an existing-hole folder.
    void buildBase()
    {
        site = newFolder(36867);
        ASSERT_NE(site, nullptr);
        a = fullSheet(site, "a");
        b = fullSheet(site, "b", false);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(a, nullptr);
        c = registerFile(site, "c.pdf", "%PDF-1.4\nc\n%%EOF\n");
        d = registerFile(site, "d.pdf", "%PDF-1.4\nd\n%%EOF\n");
        ASSERT_NE(d, nullptr);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(run(36872, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(storeOf(d)->getID())); }));
        settleNames({a, b, c, d});
        hole = newFolder(36865);
        ASSERT_NE(hole, nullptr);
    }

    bool onTarget(unsigned command, IPelna* target)
    {
        return run(command, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(target->getID())); });
    }

    static IPelna* below(IPelna* object, unsigned type) { return childOfType(object, type); }

    // A step that writes the user's file before the registration is measured.
    std::function<bool()> stage(const std::string& name, const std::string& content)
    {
        return [this, name, content] {
            writeFile(root / "source" / name, content);
            return true;
        };
    }

    IPelna* site = nullptr;
    IPelna* hole = nullptr;
    IPelna* a = nullptr;
    IPelna* b = nullptr;
    IPelna* c = nullptr;
    IPelna* d = nullptr;
};

TEST_F(SoilTest120EveryCommand, EveryCommandIsOneStepThatUndoAndRedoRestoreExactly)
{
    const struct {
        const char* name;
        std::function<bool()> prepare;  // may be empty
        std::function<bool()> command;
        std::vector<int> answers;
    } cases[] = {
        {"register a data sheet", stage("e.pdf", "%PDF-1.4\ne\n%%EOF\n"), [&] { return registerExisting(site, "e.pdf") != nullptr; }, {}},
        {"register an exchange file", [&] { return stage("c.xml", exchangeSheet(special(site, 1079)))(); },
         [&] { return registerExisting(below(c, EXCHANGE_HOLDER), "c.xml") != nullptr; }, {}},
        {"register a graph image", stage("bg.jpg", "graph b"),
         [&] { return registerExisting(below(storeOf(b), GRAPH_HOLDER), "bg.jpg") != nullptr; }, {}},
        {"register a sketch image", stage("bs.jpg", "sketch b"),
         [&] { return registerExisting(below(storeOf(b), SKETCH_HOLDER), "bs.jpg") != nullptr; }, {}},
        {"register a sample photo", stage("y.jpg", "photo y"), [&] { return registerExisting(photoFolder(site), "y.jpg") != nullptr; }, {}},
        {"register the result list", stage("STLIST.PDF", "%PDF-1.4\n%%EOF\n"),
         [&] { return registerExisting(first(TEST_FOLDER), "STLIST.PDF") != nullptr; }, {}},
        {"add a graph place-holder", {}, [&] { return placeholder(storeOf(c), GRAPH_HOLDER) != nullptr; }, {}},
        {"add a sketch place-holder", {}, [&] { return placeholder(storeOf(c), SKETCH_HOLDER) != nullptr; }, {}},
        {"make a store folder", {}, [&] { return onTarget(36871, d); }, {}},
        // Without its photo, so that the sheet's relations keep their order (see the report).
        {"remove a store folder", [&] { return removeFile(below(photoFolder(site), PHOTO_FILE)); },
         [&] { return onTarget(36872, storeOf(a)); }, {}},
        {"make an existing-hole folder", {}, [&] { return registerFolder(36865); }, {}},
        {"make a site folder", {}, [&] { return registerFolder(36867); }, {}},
        {"make a boring folder", {}, [&] { return registerFolder(36869); }, {IDYES}},
        {"remove an existing-hole folder", {}, [&] { return onTarget(36866, hole); }, {}},
        {"remove a site folder with everything in it", {}, [&] { return onTarget(36868, site); }, {}},
        {"remove a boring folder", [&] { return registerFolder(36869); },
         [&] { return onTarget(36870, all(DATASHEET_FOLDER).front()); }, {IDYES}},
        {"remove a data sheet", {}, [&] { return removeFile(a); }, {}},
        {"remove an exchange file", {}, [&] { return removeFile(below(below(a, EXCHANGE_HOLDER), EXCHANGE_FILE)); }, {}},
        {"remove an exchange-file place-holder", {}, [&] { return removeFile(below(a, EXCHANGE_HOLDER)); }, {}},
        {"remove a graph image", {}, [&] { return removeFile(below(below(storeOf(a), GRAPH_HOLDER), GRAPH_FILE)); }, {}},
        {"remove a sketch image", {}, [&] { return removeFile(below(below(storeOf(a), SKETCH_HOLDER), SKETCH_FILE)); }, {}},
        {"remove a sketch place-holder", {}, [&] { return removeFile(below(storeOf(b), SKETCH_HOLDER)); }, {}},
        {"remove a sample photo", {}, [&] { return removeFile(below(photoFolder(site), PHOTO_FILE)); }, {}},
        {"remove the result list", [&] { return registerFile(first(TEST_FOLDER), "STLIST.XML", "<?xml version=\"1.0\"?><l/>") != nullptr; },
         [&] { return removeFile(first(STLIST_FILE)); }, {}},
        {"move a sheet before another", {}, [&] { return move(c, a); }, {}},
        {"move a sheet to the end", {}, [&] { return move(a, nullptr); }, {}},
        {"drop a sheet on another folder", {}, [&] { return moveInto(a, hole); }, {}},
        {"remove a folder a sheet was dropped on", [&] { return moveInto(a, hole); }, [&] { return onTarget(36866, hole); }, {}},
        {"remove a sheet dropped on another folder", [&] { return moveInto(a, hole); }, [&] { return removeFile(a); }, {}},
        {"remove a dropped sheet another dropped one follows", [&] { return moveInto(a, hole) && moveInto(b, hole); },
         [&] { return removeFile(a); }, {}},
        {"remove the last of two dropped sheets", [&] { return moveInto(a, hole) && moveInto(b, hole); },
         [&] { return removeFile(b); }, {}},
        {"remove a folder whose dropped sheets stand before their store folders",
         [&] { return moveInto(b, hole) && moveInto(a, hole) && move(a, b); }, [&] { return onTarget(36866, hole); }, {}},
        {"remove a folder with a sheet of its own and dropped sheets before their store folders",
         [&] {
             return registerFile(hole, "e.pdf", "%PDF-1.4\ne\n%%EOF\n") != nullptr && moveInto(b, hole) && moveInto(a, hole) &&
                    move(a, b);
         },
         [&] { return onTarget(36866, hole); }, {}},
        {"move a sample photo", [&] { return registerFile(photoFolder(site), "y.jpg", "photo y") != nullptr; },
         [&] { return move(all(PHOTO_FILE).back(), all(PHOTO_FILE).front()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        removeProject();
        buildProject();
        buildBase();
        if (c.prepare) {
            pelna::ScriptedMessageBox answers(c.answers);
            ASSERT_TRUE(c.prepare());
        }
        const auto before = state();
        const auto files = filesOnDisk();
        clearUndoList();
        {
            pelna::ScriptedMessageBox answers(c.answers);
            ASSERT_TRUE(c.command());
            EXPECT_EQ(answers.unscripted(), 0);
        }
        EXPECT_NE(state(), before) << "the command changed nothing";
        expectOneUndoStep(before, files);
    }
}

// A sheet dropped on a folder stands last there, after the sample-photo folder; its store folder
// follows it, after it, so that a removal of that folder, which takes the last child first, meets
// the store folder before the sheet that takes it along.
TEST_F(SoilTest120EveryCommand, ASheetDroppedOnAFolderTakesItsStoreFolderAlongBehindIt)
{
    ASSERT_NO_FATAL_FAILURE(buildBase());
    IPelna* store = storeOf(a);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(moveInto(a, hole));
    ASSERT_NE(a->getTreeMainRef(), nullptr);
    ASSERT_NE(store->getTreeMainRef(), nullptr);
    EXPECT_EQ(a->getTreeMainRef()->getParentNode(), hole->getTreeMainRef());
    EXPECT_EQ(a->getTreeMainRef()->getNextSibling(), store->getTreeMainRef());
    EXPECT_EQ(childOfType(site, STORE_FOLDER), storeOf(b)) << "the store folder left the site folder with its sheet";
    const std::size_t folders = all(DATASHEET_FOLDER).size();
    const unsigned storeId = store->getID();
    ASSERT_TRUE(onTarget(36866, hole));
    EXPECT_EQ(all(DATASHEET_FOLDER).size(), folders - 1) << "the existing-hole folder stays";
    const std::vector<IPelna*> stores = all(STORE_FOLDER);
    EXPECT_TRUE(std::none_of(stores.begin(), stores.end(), [&](IPelna* left) { return left->getID() == storeId; }))
        << "the store folder stays";
}

// The undo of a folder's removal registers the folder again: when that registration fails, the
// undo is refused whole and the step stays; the retry brings the folder back.
TEST_F(SoilTest120EveryCommand, AFolderWhoseRegistrationFailsInTheRemovalsUndoIsRefusedWhole)
{
    ASSERT_NO_FATAL_FAILURE(buildBase());
    const unsigned holeId = hole->getID();
    const struct {
        const char* name;
        std::function<bool()> removal;
        std::function<bool()> present;
        unsigned registration;
    } cases[] = {
        {"a store folder", [&] { return onTarget(36872, storeOf(b)); }, [&] { return storeOf(b) != nullptr; }, 36871},
        {"an existing-hole folder", [&] { return onTarget(36866, hole); },
         [&] {
             const std::vector<IPelna*> folders = all(DATASHEET_FOLDER);
             return std::any_of(folders.begin(), folders.end(), [&](IPelna* folder) { return folder->getID() == holeId; });
         },
         36865},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.removal()) << c.name;
        ASSERT_FALSE(c.present()) << c.name;
        const unsigned steps = stack()->getUndoListCount();
        {
            fwtest::RefusedChange refused(pelnatest::PRODUCT, c.registration);
            EXPECT_FALSE(stack()->undo()) << c.name;
            EXPECT_GT(refused.refused(), 0u) << c.name;
        }
        EXPECT_FALSE(c.present()) << c.name;
        EXPECT_EQ(stack()->getUndoListCount(), steps) << c.name;
        ASSERT_TRUE(stack()->undo()) << c.name;
        EXPECT_TRUE(c.present()) << c.name;
    }
}

// A data sheet's removal removes its store folder inside it: when that fails, the sheet's removal
// fails and the project is as it was. (Without the sheet's photo, as "remove a store folder" above.)
TEST_F(SoilTest120EveryCommand, ASheetWhoseStoreFolderCannotBeRemovedStaysWithItsStoreFolder)
{
    ASSERT_NO_FATAL_FAILURE(buildBase());
    ASSERT_TRUE(removeFile(below(photoFolder(site), PHOTO_FILE)));
    const std::vector<std::string> before = state();
    const auto files = filesOnDisk();
    const unsigned steps = stack()->getUndoListCount();
    {
        fwtest::RefusedChange refused(pelnatest::PRODUCT, 36872);
        EXPECT_FALSE(removeFile(a));
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_SAME_TREE(before, state());
    EXPECT_EQ(filesOnDisk(), files);
    EXPECT_EQ(stack()->getUndoListCount(), steps);
}

// The undo of a sheet's removal brings it back before the sheets after it and renames them and
// their store folders: when a renaming fails, the undo is refused whole, the step stays, and the
// retry brings the sheet back.
TEST_F(SoilTest120EveryCommand, ASheetBroughtBackWhoseFollowersCannotBeRenamedIsRefusedWhole)
{
    ASSERT_NO_FATAL_FAILURE(buildBase());
    const std::vector<std::string> before = state();
    ASSERT_TRUE(removeFile(a));
    const std::vector<std::string> removed = state();
    const unsigned steps = stack()->getUndoListCount();
    for (const unsigned refusedId : {32822u, 32835u}) {
        fwtest::RefusedChange refused(pelnatest::PRODUCT, refusedId);
        EXPECT_FALSE(stack()->undo()) << refusedId;
        EXPECT_GT(refused.refused(), 0u) << refusedId;
        EXPECT_SAME_TREE(removed, state());
        EXPECT_EQ(stack()->getUndoListCount(), steps) << refusedId;
    }
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, state());
}

}  // namespace
