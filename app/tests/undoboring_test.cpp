// Fixed compositions of edits in the boring kinds that carry data-sheet folders and core photos
// (UndoBoring.<row>): each step one undo step, every one undone back to the start and redone to the
// end, the folder tree, every record and every object's relations in order as each step left them;
// and a data sheet's place in its folder through the project file saved and opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/win/scriptedmessagebox.h"
#include "roadfixture.h"
#include "testids.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

constexpr unsigned UNDONE_BED = 5005;
constexpr unsigned UNDONE_LOG = 5007;
constexpr unsigned UNDONE_DRAWING = 5009;
constexpr unsigned UNDONE_PHOTO = 5011;
constexpr unsigned UNDONE_SHEET_FOLDER = 5018;
constexpr unsigned UNDONE_SHEET = 5019;
constexpr unsigned RELATE_ON = 32772;
constexpr unsigned RELATE_OFF = 32773;
constexpr unsigned UNDONE_LIST = 5016;

struct BoringState {
    Snapshot shot;
    std::vector<std::string> relations;
    bool operator==(const BoringState&) const = default;
};

void PrintTo(const BoringState& state, std::ostream* out)
{
    PrintTo(state.shot, out);
    for (const std::string& line : state.relations)
        *out << "\n" << line;
}

class UndoBoring : public RoadTest, public ::testing::WithParamInterface<const char*> {
protected:
    struct Step {
        const char* name;
        std::function<bool()> run;
    };

    BoringState state()
    {
        BoringState taken{snapshot(), {}};
        for (IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_RELATE))
                continue;
            std::string line = std::to_string(object->getID()) + " " + object->getName() + ":";
            for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
                line += " " + std::to_string(other->getID());
            taken.relations.push_back(line);
        }
        return taken;
    }

    bool run(unsigned id, IPelna* target)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(target->getID()));
        pelna::ScriptedMessageBox answers({IDOK, IDOK, IDOK});
        const bool done = veltro::processCommandWithParameter(id, bag);
        settle();
        return done;
    }

    // The photo related to the boring (32772) or its relation dropped (32773); a photo related to
    // another boring is moved over when the user agrees.
    bool relation(unsigned id, IPelna* boring, IPelna* photo)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(boring->getID()));
        bag->setParameter("ObjectID", new unsigned(photo->getID()), nullptr);
        pelna::ScriptedMessageBox answers({IDYES});
        const bool done = veltro::processCommandWithParameter(id, bag);
        settle();
        return done;
    }

    // The step that types the value into the object's element as the input grid does.
    Step typed(IPelna* object, const std::string& element, const std::string& value)
    {
        return {"type a value into the record", [this, object, element, value] {
                    edit(object, element, value);
                    settle();
                    return recordOf(object).getData(element) == value;
                }};
    }

    // Whether the photo's record holds the boring's name.
    bool sameName(IPelna* photo, IPelna* boring)
    {
        return recordOf(photo).getData("ボーリング名") == recordOf(boring).getData("ボーリング名");
    }

    // A BED file of the row's kind registered by the menu's command into the folder of the first.
    bool registerBoring(const Road& row)
    {
        IPelna* data = first(UNDONE_BED)->getTreeMainRef()->getParentNode()->getReference();
        const fs::path folder = home / "more" / std::to_string(all(UNDONE_BED).size());
        fs::create_directories(folder);
        const fs::path file = row.files.front().generate(folder);
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        bag->setTarget(new unsigned(data->getID()));
        pelna::ScriptedMessageBox answers({IDYES, IDYES});
        const bool done = veltro::processCommandWithParameter(FILE_REGISTER, bag);
        settle();
        return done;
    }

    // Whether every data sheet's record names the file it is delivered as (each one that does not
    // is reported).
    bool sheetsNamedAsDelivered()
    {
        for (IPelna* each : all(UNDONE_SHEET)) {
            EXPECT_EQ(recordOf(each).getData("電子データシートファイル名"), each->getImageName()) << each->getName();
        }
        return !::testing::Test::HasFailure();
    }

    // The step that registers a second boring and finds its data-sheet folder, the one beside `own`.
    Step secondBoring(const Road& row, IPelna* own, IPelna*& other)
    {
        return {"register a second boring, with its data-sheet folder", [this, &row, own, &other] {
                    if (!registerBoring(row))
                        return false;
                    for (IPelna* folder : all(UNDONE_SHEET_FOLDER))
                        if (folder != own && !other)
                            other = folder;
                    return other != nullptr;
                }};
    }

    // A data sheet registered by the menu's command at the end of the folder.
    bool registerSheet(IPelna* folder, const std::string& name)
    {
        const fs::path file = writeDeliverablePdf(home / "more" / "sheets" / name);
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        bag->setTarget(new unsigned(folder->getID()));
        pelna::ScriptedMessageBox answers({IDYES, IDYES});
        const bool done = veltro::processCommandWithParameter(FILE_REGISTER, bag);
        settle();
        return done;
    }

    // Moved to the end of the folder, as a drop onto the folder moves it.
    bool moveInto(IPelna* moved, IPelna* folder)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_MOVE, 1});
        bag->setTarget(new unsigned(moved->getID()));
        bag->setParameter("ParentObjectID", new unsigned(folder->getID()), nullptr);
        const bool done = veltro::processCommandWithParameter(FILE_MOVE, bag);
        settle();
        return done;
    }

    bool drag(IPelna* moved, IPelna* before)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_MOVE, 1});
        bag->setTarget(new unsigned(moved->getID()));
        bag->setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        const bool done = veltro::processCommandWithParameter(FILE_MOVE, bag);
        settle();
        return done;
    }

    // A second BED file registered, dragged before the first, then one of the two removed: the
    // delivery names, the data-sheet folders and their records, and the relations of both come
    // back as each step left them.
    void removeAfterADrag(bool dragged)
    {
        const Road& row = acceptanceRoad(GetParam());
        ASSERT_TRUE(startRoad(row));
        IPelna* bed = first(UNDONE_BED);
        ASSERT_NE(bed, nullptr);
        IPelna* second = nullptr;
        expectEachStepUndoneAndRedone({
            secondRegistered(row, bed, second),
            {"drag it before the first", [&] { return drag(second, bed); }},
            {"remove one", [&] { return run(FILE_REMOVE, dragged ? second : bed); }},
        });
    }

    // The step that registers a second boring beside `bed`, found in `second`.
    Step secondRegistered(const Road& row, IPelna* bed, IPelna*& second)
    {
        return {"register a second boring", [this, &row, bed, &second] {
                    second = registerBoring(row) ? all(UNDONE_BED).back() : nullptr;
                    return second && second != bed;
                }};
    }

    // The core photo's own name typed, then the photo related to its boring again after its
    // relation was dropped, or `moved` to a second boring of a name of its own: each step undone
    // and redone gives back the photo's record as the step left it.
    void relateAfterTypingItsName(bool moved)
    {
        const Road& row = acceptanceRoad(GetParam());
        ASSERT_TRUE(startRoad(row));
        IPelna* bed = first(UNDONE_BED);
        IPelna* photo = first(UNDONE_PHOTO);
        ASSERT_TRUE(bed && photo);
        IPelna* boring = bed;
        std::vector<Step> steps;
        if (moved) {
            steps.push_back(secondRegistered(row, bed, boring));
            steps.push_back({"type the second boring's name", [&] { return typed(boring, "ボーリング名", "BH-7").run(); }});
        } else {
            steps.push_back({"drop the photo's relation", [&] { return relation(RELATE_OFF, bed, photo); }});
        }
        steps.push_back(typed(photo, "ボーリング名", "コア-1"));
        steps.push_back({"relate the photo", [&] { return relation(RELATE_ON, boring, photo) && sameName(photo, boring); }});
        expectEachStepUndoneAndRedone(steps);
    }

    void expectEachStepUndoneAndRedone(const std::vector<Step>& steps)
    {
        auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
        stack->clear();
        std::vector<BoringState> states = {state()};
        for (const Step& step : steps) {
            ASSERT_TRUE(step.run()) << step.name;
            ASSERT_EQ(stack->getUndoListCount(), states.size()) << step.name << ": one undo step";
            states.push_back(state());
        }
        for (std::size_t at = steps.size(); at > 0; --at) {
            ASSERT_TRUE(stack->undo()) << "undoing " << steps[at - 1].name;
            settle();
            ASSERT_EQ(state(), states[at - 1]) << "undoing " << steps[at - 1].name;
        }
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            ASSERT_TRUE(stack->redo()) << "redoing " << steps[at - 1].name;
            settle();
            ASSERT_EQ(state(), states[at]) << "redoing " << steps[at - 1].name;
        }
    }
};

// The core photo related to the boring took its name; the name typed over afterwards, the
// boring's removal undone gives the photo its record back as it was, not the typed name.
TEST_P(UndoBoring, aBoringsRemovalUndoneGivesItsCorePhotoTheRecordItHad)
{
    ASSERT_TRUE(startRoad(acceptanceRoad(GetParam())));
    IPelna* bed = first(UNDONE_BED);
    IPelna* photo = first(UNDONE_PHOTO);
    ASSERT_TRUE(bed && photo);
    const std::string taken = recordOf(photo).getData("ボーリング名");
    expectEachStepUndoneAndRedone({
        {"type the boring's name", [&] {
             edit(bed, "ボーリング名", "BH-6");
             settle();
             return recordOf(bed).getData("ボーリング名") == "BH-6";
         }},
        {"remove the boring", [&] { return run(FILE_REMOVE, bed); }},
    });
    EXPECT_EQ(recordOf(photo).getData("ボーリング名"), taken);
}

// A core photo related to a boring takes the boring's serial number and name. The photo's own
// name, typed while it was related to nothing or to another boring, comes back with the
// relation's undo, and the redo takes the boring's again.
TEST_P(UndoBoring, aCorePhotoRelatedAgainGetsItsOwnNameBackWithTheUndo)
{
    relateAfterTypingItsName(false);
}

TEST_P(UndoBoring, aCorePhotoMovedToAnotherBoringGetsItsOwnNameBackWithTheUndo)
{
    relateAfterTypingItsName(true);
}

// A core photo whose relation was dropped loses its delivery name with its record's 写真ファイル名;
// related again it is delivered under the boring's serial once more, and its record says so, as
// the relate's own record that the undo takes back, before and after a later registration.
TEST_P(UndoBoring, aCorePhotoRelatedAgainHasItsDeliveryNameInItsRecordThroughEveryUndo)
{
    const Road& row = acceptanceRoad(GetParam());
    ASSERT_TRUE(startRoad(row));
    IPelna* bed = first(UNDONE_BED);
    IPelna* photo = first(UNDONE_PHOTO);
    ASSERT_TRUE(bed && photo);
    const std::string delivered = photo->getImageName();
    ASSERT_EQ(recordOf(photo).getData("写真ファイル名"), delivered);
    IPelna* second = nullptr;
    expectEachStepUndoneAndRedone({
        {"drop the photo's relation",
         [&] { return relation(RELATE_OFF, bed, photo) && recordOf(photo).getData("写真ファイル名").empty(); }},
        {"relate the photo again",
         [&] {
             return relation(RELATE_ON, bed, photo) && photo->getImageName() == delivered &&
                    recordOf(photo).getData("写真ファイル名") == delivered;
         }},
        secondRegistered(row, bed, second),
    });
    EXPECT_EQ(recordOf(photo).getData("写真ファイル名"), delivered);
}

TEST_P(UndoBoring, theRemovalOfABoringDraggedFirstUndoesAndRedoesExactly)
{
    removeAfterADrag(true);
}

TEST_P(UndoBoring, theRemovalOfTheBoringDraggedBeforeUndoesAndRedoesExactly)
{
    removeAfterADrag(false);
}

// The data-sheet folder's relation stands first in the boring's list but its node after the log's
// and drawing's, before the core photo's; the photo removed, the folder's node stands last. The
// boring's removal undone gives every node under it back where it stood, the folder's last.
TEST_P(UndoBoring, theRemovalOfABoringWhoseLastNodeIsNotItsLastRelationUndoesAndRedoesExactly)
{
    ASSERT_TRUE(startRoad(acceptanceRoad(GetParam())));
    IPelna* bed = first(UNDONE_BED);
    IPelna* photo = first(UNDONE_PHOTO);
    ASSERT_TRUE(bed && photo);
    expectEachStepUndoneAndRedone({
        {"remove the core photo", [&] { return run(FILE_REMOVE, photo); }},
        {"remove the boring", [&] { return run(FILE_REMOVE, bed); }},
    });
}

// The sheets of a folder are numbered by their places (TS000001.PDF for the first), so a sheet
// moved out of its folder, into another or before its neighbour renames those after it: their
// records hold the names the image delivers them under, with each step's undo and redo, and the
// image has nothing to rename.
TEST_P(UndoBoring, aDataSheetMovedOrDraggedLeavesEverySheetsRecordNamedAsItIsDelivered)
{
    const Road& row = acceptanceRoad(GetParam());
    ASSERT_TRUE(startRoad(row));
    IPelna* sheet = first(UNDONE_SHEET);
    ASSERT_NE(sheet, nullptr);
    IPelna* own = sheet->getTreeMainRef()->getParentNode()->getReference();
    IPelna* other = nullptr;
    expectEachStepUndoneAndRedone({
        secondBoring(row, own, other),
        {"register a second sheet into the first boring's folder",
         [&] { return registerSheet(own, "含水比試験.pdf") && sheetsNamedAsDelivered(); }},
        {"register a third", [&] { return registerSheet(own, "粒度試験.pdf") && sheetsNamedAsDelivered(); }},
        {"drag the last sheet before the first", [&] { return drag(all(UNDONE_SHEET).back(), sheet) && sheetsNamedAsDelivered(); }},
        {"move the first registered sheet into the second boring's folder",
         [&] { return moveInto(sheet, other) && sheetsNamedAsDelivered(); }},
    });
    EXPECT_TRUE(sheetsNamedAsDelivered());
}

// A sheet moved into another boring's folder stands behind that folder's ORG folder, while a sheet
// registered there goes in front of it, so the moved sheet's name counts each sheet registered or
// removed in front of it: its record holds the name it is delivered under, with each step's undo
// and redo.
TEST_P(UndoBoring, aDataSheetRegisteredOrRemovedInFrontOfASheetMovedBehindTheFoldersChildrenRenamesItsRecord)
{
    const Road& row = acceptanceRoad(GetParam());
    ASSERT_TRUE(startRoad(row));
    IPelna* sheet = first(UNDONE_SHEET);
    ASSERT_NE(sheet, nullptr);
    IPelna* own = sheet->getTreeMainRef()->getParentNode()->getReference();
    const auto sheetNamed = [&](const std::string& name) -> IPelna* {
        for (IPelna* each : all(UNDONE_SHEET))
            if (each->getName() == name)
                return each;
        return nullptr;
    };
    IPelna* other = nullptr;
    expectEachStepUndoneAndRedone({
        secondBoring(row, own, other),
        {"move the sheet into the second boring's folder", [&] { return moveInto(sheet, other) && sheetsNamedAsDelivered(); }},
        {"register a sheet there", [&] { return registerSheet(other, "含水比試験.pdf") && sheetsNamedAsDelivered(); }},
        {"register another", [&] { return registerSheet(other, "粒度試験.pdf") && sheetsNamedAsDelivered(); }},
        {"remove the first registered one",
         [&] { return sheetNamed("含水比試験.pdf") && run(FILE_REMOVE, sheetNamed("含水比試験.pdf")) && sheetsNamedAsDelivered(); }},
    });
    EXPECT_TRUE(sheetsNamedAsDelivered());
}

// The project file's reader makes a data-sheet folder's sheets before its other children (ORG, the
// sample-photo and store folders). A sheet the user moved behind them, into another boring's folder
// and back into its own, stands there again each time the project file is opened again, and
// dragged back before them it stands there after the next opening; the image's GRNDTST.XML keeps
// to its DTD.
TEST_P(UndoBoring, aDataSheetMovedBehindAFoldersOtherChildrenStandsThereWhenTheProjectFileIsOpenedAgain)
{
    const Road& row = acceptanceRoad(GetParam());
    ASSERT_TRUE(startRoad(row));
    IPelna* sheet = first(UNDONE_SHEET);
    ASSERT_NE(sheet, nullptr);
    const std::string sheetName = sheet->getName();
    const std::string ownName = sheet->getTreeMainRef()->getParentNode()->getReference()->getName();
    ASSERT_TRUE(registerBoring(row));
    std::string otherName;
    for (IPelna* folder : all(UNDONE_SHEET_FOLDER))
        if (folder->getName() != ownName && otherName.empty())
            otherName = folder->getName();
    ASSERT_FALSE(otherName.empty());
    const auto folderNamed = [&](const std::string& name) -> IPelna* {
        for (IPelna* folder : all(UNDONE_SHEET_FOLDER))
            if (folder->getName() == name)
                return folder;
        return nullptr;
    };
    const auto childrenOf = [&](const std::string& name) {
        std::vector<std::string> names;
        if (IPelna* folder = folderNamed(name))
            for (brisco::TreeNode* node = folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling())
                names.push_back(node->getReference()->getName());
        return names;
    };
    const auto theSheet = [&]() -> IPelna* {
        for (IPelna* each : all(UNDONE_SHEET))
            if (each->getName() == sheetName)
                return each;
        return nullptr;
    };
    // Moved into the folder, the sheet stands behind another child; the project file opened again
    // gives every folder's children back in order.
    const auto movedBehindAndOpenedAgain = [&](const std::string& into, const char* project) {
        ASSERT_TRUE(moveInto(theSheet(), folderNamed(into)));
        const std::vector<std::string> behind = childrenOf(into);
        const auto at = std::find(behind.begin(), behind.end(), sheetName);
        ASSERT_TRUE(at != behind.end() && at != behind.begin()) << "the sheet stands behind another child of " << into;
        const Snapshot moved = snapshot();
        ASSERT_NO_FATAL_FAILURE(saveAndReopen(home / "out" / project));
        EXPECT_EQ(childrenOf(into), behind);
        EXPECT_EQ(snapshot(), moved);
    };
    ASSERT_NO_FATAL_FAILURE(movedBehindAndOpenedAgain(otherName, "other.qds"));
    ASSERT_NO_FATAL_FAILURE(movedBehindAndOpenedAgain(ownName, "own.qds"));

    // The second boring, which the image would refuse without its logs, removed.
    IPelna* otherBoring = all(UNDONE_BED).back();
    ASSERT_TRUE(run(FILE_REMOVE, otherBoring));
    ASSERT_EQ(folderNamed(otherName), nullptr);
    const Snapshot kept = snapshot();
    const fs::path image = home / "out" / "image";
    std::vector<std::string> messages;
    ASSERT_TRUE(writeImage(row.specIds, image, 0, &messages)) << ::testing::PrintToString(messages);
    expectDeliverableImage(image);
    std::vector<fs::path> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(image))
        if (entry.path().filename() == "GRNDTST.XML")
            written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(readFile(written.front()).find("order="), std::string::npos);
    EXPECT_EQ(snapshot(), kept) << "the image leaves the project as it was";

    // Dragged before the child in front of it.
    IPelna* sheetNow = theSheet();
    ASSERT_TRUE(drag(sheetNow, sheetNow->getTreeMainRef()->getPreviousSibling()->getReference()));
    const std::vector<std::string> dragged = childrenOf(ownName);
    const Snapshot draggedShot = snapshot();
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(home / "out" / "dragged.qds"));
    EXPECT_EQ(childrenOf(ownName), dragged);
    EXPECT_EQ(snapshot(), draggedShot);
}

// A core photo dropped into a soil test's data-sheet folder, or a data sheet into the photo
// folder: no management file of either guideline would hold it, and the project file saved and
// opened again lost it. The move is refused with a message naming the file, and changes nothing.
TEST_P(UndoBoring, aFileDroppedIntoAnotherGuidelinesFolderIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(startRoad(acceptanceRoad(GetParam())));
    IPelna* photo = first(UNDONE_PHOTO);
    IPelna* sheet = first(UNDONE_SHEET);
    ASSERT_TRUE(photo && sheet);
    IPelna* sheetFolder = sheet->getTreeMainRef()->getParentNode()->getReference();
    IPelna* photoFolder = photo->getTreeMainRef()->getParentNode()->getReference();
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const std::size_t undoable = stack->getUndoListCount();
    const BoringState before = state();
    for (auto [moved, folder] : {std::pair{photo, sheetFolder}, std::pair{sheet, photoFolder}}) {
        pelna::ScriptedMessageBox answers({IDOK});
        EXPECT_FALSE(moveInto(moved, folder)) << moved->getName() << " into " << folder->getName();
        ASSERT_EQ(answers.shown().size(), 1u) << moved->getName();
        EXPECT_NE(answers.shown().front().text.find("「" + moved->getName() + "」"), std::string::npos)
            << answers.shown().front().text;
        EXPECT_EQ(state(), before) << moved->getName() << " into " << folder->getName();
        EXPECT_EQ(stack->getUndoListCount(), undoable) << "a refused move leaves no undo step";
    }
}

// A result list dropped on a data-sheet folder or its sub-folder: the project file and the medium
// hold it only in the soil-test folder itself, the check no longer found it there, and the project
// file opened again put it back. The move is refused with a message naming the list, and changes
// nothing; a drag that leaves it in the soil-test folder goes on.
class UndoBoringLists : public UndoBoring {};

TEST_P(UndoBoringLists, aResultListDroppedOnADataSheetFolderIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(startRoad(acceptanceRoad(GetParam())));
    const std::vector<IPelna*> lists = all(UNDONE_LIST);
    IPelna* sheet = first(UNDONE_SHEET);
    ASSERT_TRUE(!lists.empty() && sheet);
    IPelna* sheetFolder = sheet->getTreeMainRef()->getParentNode()->getReference();
    std::vector<IPelna*> folders = {sheetFolder};
    for (brisco::TreeNode* child = sheetFolder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->hasRole(brisco::ROLE_FOLDER))
            folders.push_back(child->getReference());
    }
    ASSERT_GT(folders.size(), 1u) << "the data-sheet folder has a sub-folder";
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const std::size_t undoable = stack->getUndoListCount();
    const BoringState before = state();
    for (IPelna* list : lists) {
        for (IPelna* folder : folders) {
            pelna::ScriptedMessageBox answers({IDOK});
            EXPECT_FALSE(moveInto(list, folder)) << list->getName() << " into " << folder->getName();
            ASSERT_EQ(answers.shown().size(), 1u) << list->getName() << " into " << folder->getName();
            EXPECT_NE(answers.shown().front().text.find("「" + list->getName() + "」"), std::string::npos)
                << answers.shown().front().text;
            EXPECT_EQ(state(), before) << list->getName() << " into " << folder->getName();
            EXPECT_EQ(stack->getUndoListCount(), undoable) << "a refused move leaves no undo step";
        }
    }
    pelna::ScriptedMessageBox answers({IDOK});
    EXPECT_TRUE(drag(lists.front(), sheetFolder)) << "before the data-sheet folder, in the soil-test folder";
    EXPECT_TRUE(answers.shown().empty());
    EXPECT_EQ(lists.front()->getTreeMainRef()->getNextSibling(), sheetFolder->getTreeMainRef());
}

// The boring's log and drawing stand in its list in the order they were related; the one related
// first moved into the other's folder behind it, the other's removal undone gives it back last in
// the list, where it stood, not before the file its node now precedes.
// Every boring row has the log and drawing.
class UndoBoringFiles : public UndoBoring {};

TEST_P(UndoBoringFiles, aRelatedFileRemovedAfterItsPartnerMovedBehindItComesBackWhereItStoodInTheList)
{
    ASSERT_TRUE(startRoad(acceptanceRoad(GetParam())));
    IPelna* bed = first(UNDONE_BED);
    IPelna* log = first(UNDONE_LOG);
    IPelna* drawing = first(UNDONE_DRAWING);
    ASSERT_TRUE(bed && log && drawing);
    const auto& related = dynamic_cast<brisco::PelnaRelate&>(bed->getRole(brisco::ROLE_RELATE)).getRelateList();
    const auto logAt = std::find(related.begin(), related.end(), log);
    const auto drawingAt = std::find(related.begin(), related.end(), drawing);
    ASSERT_TRUE(logAt != related.end() && drawingAt != related.end()) << "both are related to the boring";
    const bool logFirst = std::distance(related.begin(), logAt) < std::distance(related.begin(), drawingAt);
    IPelna* moved = logFirst ? log : drawing;
    IPelna* removed = logFirst ? drawing : log;
    IPelna* folder = removed->getTreeMainRef()->getParentNode()->getReference();
    expectEachStepUndoneAndRedone({
        {"move the file related first behind the other", [&] { return moveInto(moved, folder); }},
        {"remove the other", [&] { return run(FILE_REMOVE, removed); }},
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, UndoBoring, ::testing::Values("BORING_130", "BORING_140", "BORING_150"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// The rows whose soil-test folder holds a result list.
INSTANTIATE_TEST_SUITE_P(Rows, UndoBoringLists, ::testing::Values("BORING_150"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

INSTANTIATE_TEST_SUITE_P(Rows, UndoBoringFiles,
                         ::testing::Values("BORING_100", "BORING_120", "BORING_130", "BORING_140", "BORING_150"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
