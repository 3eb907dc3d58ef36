// The kind's edit follow-ups as the user makes them, through the grid's XML update on the command
// stack: a subdivision folder's subdivision and WORK path make, rename and remove its class folder,
// its area number relates it to a location record, an emptied data path drops the records related
// to it; a record's subdivision information moves its relation and a sibling's result name is
// refused. Each edit is one undo step: undo and redo give back the tree, the records and the files
// on disk exactly, also after a refused edit.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/inamingrule.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_topo_100/topotypes.h"
#include "editfixture.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

using topotest::Lines;
using topotest::SUBDIVISION;
using topotest::WORK_PATH;
using topotest::DATA_PATH;
using topotest::AREA;
using topotest::INFO;
using topotest::RESULT_NAME;
using topotest::OTHER_DATA_PATH;
using topotest::PRODUCT;
using vanto::DesignCommonFunction;


class TopoFollowUp : public topotest::TopoEdits {};

TEST_P(TopoFollowUp, aNewSubdivisionFolderGetsTheClassFolderOfItsSubdivisionAndTheRegistrationIsOneStep)
{
    const Lines before = state();
    IPelna* first = addSubdivision("GENCHI_A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(special(first, WORK_PATH), "SURVEY/CHIKEI/WORK/GENCHI_A");
    EXPECT_EQ(children(work()), (Lines{"6039 GENCHI_A"}));
    EXPECT_EQ(relations(first), (Lines{"6039 GENCHI_A"}));
    EXPECT_TRUE(first->getTreeMainRef() && work()->getTreeMainRef()->getFirstChild()->getReference()->hasRole(
                                                 ROLE_REGULATIONFOLDER));
    const Lines one = state();

    // A second folder of another class gets its own; one of the same class the next letter.
    IPelna* other = addSubdivision("HYOTEI_A");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(special(other, WORK_PATH), "SURVEY/CHIKEI/WORK/HYOTEI_A");
    EXPECT_EQ(relations(other), (Lines{"6045 HYOTEI_A"}));
    IPelna* second = addSubdivision("GENCHI_B");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(special(second, WORK_PATH), "SURVEY/CHIKEI/WORK/GENCHI_B");
    EXPECT_EQ(relations(second), (Lines{"6039 GENCHI_B"}));
    const Lines three = state();

    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(changes(one, state()), Lines{});
    ASSERT_TRUE(undo());
    EXPECT_EQ(changes(before, state()), Lines{});
    ASSERT_TRUE(redo());
    EXPECT_EQ(changes(one, state()), Lines{});
    ASSERT_TRUE(redo());
    ASSERT_TRUE(redo());
    EXPECT_EQ(changes(three, state()), Lines{});
}

TEST_P(TopoFollowUp, aNewSubdivisionMakesTheClassFolderOfTheClassInOneStepAndAnEmptyOneIsRefused)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    const Lines before = state();
    ASSERT_TRUE(edit(folder, SUBDIVISION, "SATSUE_A"));
    EXPECT_EQ(special(folder, WORK_PATH), "SURVEY/CHIKEI/WORK/SATSUE_A");
    EXPECT_EQ(relations(folder), (Lines{"6039 GENCHI_A", "6042 SATSUE_A"}));
    const Lines after = state();
    expectOneStep(before, after);

    // The bare class name stands for the folder's own letter.
    ASSERT_TRUE(edit(folder, SUBDIVISION, "HYOTEI_"));
    EXPECT_EQ(special(folder, WORK_PATH), "SURVEY/CHIKEI/WORK/HYOTEI_A");
    const Lines named = state();

    EXPECT_FALSE(edit(folder, SUBDIVISION, ""));
    EXPECT_EQ(changes(named, state()), Lines{});
    ASSERT_TRUE(undo());
    EXPECT_EQ(changes(after, state()), Lines{});
}

TEST_P(TopoFollowUp, aWorkPathIsRefusedWithoutSlashAndRenamesTheClassFolderOfItsClass)
{
    IPelna* first = addSubdivision("GENCHI_A");
    IPelna* second = addSubdivision("GENCHI_B");
    ASSERT_TRUE(first && second);
    const Lines before = state();
    EXPECT_FALSE(edit(second, WORK_PATH, "GENCHI_A"));
    EXPECT_EQ(changes(before, state()), Lines{});

    // Writing the path its class already has changes no folder.
    ASSERT_TRUE(edit(second, WORK_PATH, "SURVEY/CHIKEI/WORK/GENCHI_B"));
    EXPECT_EQ(children(work()), (Lines{"6039 GENCHI_A", "6039 GENCHI_B"}));
    if (oneHundred())
        return;
    // Once the first lost its class folder the second is the class's first: its folder is renamed.
    ASSERT_TRUE(edit(first, WORK_PATH, ""));
    EXPECT_EQ(children(work()), (Lines{"6039 GENCHI_B"}));
    EXPECT_TRUE(relations(first).empty());
    const Lines cleared = state();
    ASSERT_TRUE(edit(second, WORK_PATH, "SURVEY/CHIKEI/WORK/GENCHI_A"));
    EXPECT_EQ(children(work()), (Lines{"6039 GENCHI_A"}));
    EXPECT_EQ(relations(second), (Lines{"6039 GENCHI_A"}));
    expectOneStep(cleared, state());
}

std::string repeatedText(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A sub-folder name no medium holds, or a path leading out of the kind's folder, is refused where
// it is typed, with its limit, and no folder of that name is made or renamed: the image would fail
// at it, or lead out of WORK.
TEST_P(TopoFollowUp, aWorkPathWhoseFolderNoMediumHoldsIsRefusedAsItIsTyped)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    takeLog();
    const Lines before = state();
    struct Case {
        std::string path;
        std::string log;
    };
    const Case cases[] = {
        {"SURVEY/CHIKEI/WORK/" + std::string(300, 'G'),
         "フォルダ名: フォルダ名は255バイト以内で入力してください。（300バイトです。）"},
        {"SURVEY/CHIKEI/WORK/" + std::string(128, 'G') + repeatedText("名", 64),
         "フォルダ名: フォルダ名は255バイト以内で入力してください。（256バイトです。）"},
        {"SURVEY/CHIKEI/WORK/..", "フォルダ名: フォルダ名に「..」は使用できません。"},
        {"SURVEY/CHIKEI/WORK/.", "フォルダ名: フォルダ名に「.」は使用できません。"},
        {"SURVEY/CHIKEI/WORK/", "フォルダ名: フォルダ名がありません。"},
        {"SURVEY/CHIKEI/WORK/A*B", "フォルダ名: フォルダ名には次の文字は使用できません。\n\\/:*?\"<>|"},
        {"../../escape", "フォルダ名: フォルダ名に「..」は使用できません。"},
        {"/elsewhere", "フォルダ名: フォルダパス名は「/」で始めずに入力してください。"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(edit(folder, WORK_PATH, c.path)) << c.path;
        EXPECT_EQ(changes(before, state()), Lines{}) << c.path;
        EXPECT_EQ(takeLog(), Lines{c.log}) << c.path;
    }
    // At the limit, counted in Shift_JIS bytes, the name is taken.
    EXPECT_TRUE(edit(folder, WORK_PATH, "SURVEY/CHIKEI/WORK/" + std::string(127, 'G') + repeatedText("名", 64)));
    EXPECT_EQ(takeLog(), Lines{});
}

TEST_P(TopoFollowUp, emptyingTheWorkPathRemovesTheClassFolderInOneStep)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    const Lines before = state();
    if (oneHundred()) {
        // 1.00 takes an emptied path for one without "/".
        EXPECT_FALSE(edit(folder, WORK_PATH, ""));
        EXPECT_EQ(changes(before, state()), Lines{});
        return;
    }
    ASSERT_TRUE(edit(folder, WORK_PATH, ""));
    EXPECT_TRUE(children(work()).empty());
    EXPECT_TRUE(relations(folder).empty());
    expectOneStep(before, state());
}

TEST_P(TopoFollowUp, aNewMarkedSubdivisionClearsThePathAndLettersTheFollowingFoldersAgain)
{
    IPelna* first = addSubdivision("GENCHI_A");
    IPelna* second = addSubdivision("GENCHI_B");
    ASSERT_TRUE(first && second);
    if (oneHundred())
        GTEST_SKIP() << "1.00 has no new-subdivision mark";
    const Lines before = state();
    ASSERT_TRUE(edit(first, SUBDIVISION, "新規測量細区分"));
    EXPECT_EQ(special(first, WORK_PATH), "");
    EXPECT_TRUE(relations(first).empty());
    EXPECT_EQ(special(second, SUBDIVISION), second->getImageName());
    expectOneStep(before, state());
    // With the path already empty nothing more changes.
    const Lines cleared = state();
    ASSERT_TRUE(edit(first, SUBDIVISION, "新規測量細区分"));
    EXPECT_EQ(changes(cleared, state()), Lines{});
}

TEST_P(TopoFollowUp, theAreaNumberRelatesTheFolderToItsLocationRecordInOneStep)
{
    IPelna* north = addArea("1");
    IPelna* south = addArea("2");
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_TRUE(north && south && folder);
    ASSERT_EQ(special(north, 1071), "1");
    ASSERT_TRUE(edit(folder, AREA, "1"));
    EXPECT_EQ(relations(folder), (Lines{"6003 " + north->getName(), "6039 GENCHI_A"}));
    EXPECT_EQ(relations(north), (Lines{"6037 GENCHI_A"}));
    const Lines first = state();
    ASSERT_TRUE(edit(folder, AREA, "2"));
    EXPECT_TRUE(relations(north).empty());
    EXPECT_EQ(relations(south), (Lines{"6037 GENCHI_A"}));
    expectOneStep(first, state());
    // A number no record has relates nothing; clearing it drops the relation.
    ASSERT_TRUE(edit(folder, AREA, "9"));
    EXPECT_EQ(relations(south), (Lines{"6037 GENCHI_A"}));
    const Lines numbered = state();
    ASSERT_TRUE(edit(folder, AREA, ""));
    EXPECT_TRUE(relations(south).empty());
    expectOneStep(numbered, state());
}

TEST_P(TopoFollowUp, emptyingTheDataPathRemovesTheRelatedDataRecordsInOneStep)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    IPelna* record = addResult(data(), folder, "数値地形図データ", {"DM001.DM"});
    IPelna* other = addResult(othrs(), folder, "その他", {"OT001.DAT"});
    ASSERT_TRUE(folder && record && other);
    ASSERT_TRUE(edit(folder, DATA_PATH, "SURVEY/CHIKEI/DATA"));
    EXPECT_EQ(children(data()).size(), 1u);
    // 1.00 counts the result kinds in the management file: the removal counts them again and its
    // undo gives the count back with the records.
    IPelna* management = first(rules_topo_100::CHIKEI_KIND.xml);
    ASSERT_NE(management, nullptr);
    const std::string counted = special(management, 1096);
    const Lines before = state();
    ASSERT_TRUE(edit(folder, DATA_PATH, ""));
    EXPECT_TRUE(children(data()).empty());
    EXPECT_EQ(children(othrs()).size(), 1u);
    const std::string recounted = special(management, 1096);
    if (oneHundred()) {
        EXPECT_NE(recounted, counted);
    }
    ASSERT_TRUE(undo());
    EXPECT_EQ(special(management, 1096), counted);
    ASSERT_TRUE(redo());
    expectOneStep(before, state());
    EXPECT_EQ(special(management, 1096), recounted);
    if (!twoHundred())
        return;
    const Lines again = state();
    ASSERT_TRUE(edit(folder, OTHER_DATA_PATH, ""));
    EXPECT_TRUE(children(othrs()).empty());
    expectOneStep(again, state());
}

// Several DATA records of several files each: the emptied path takes them all, and undo gives
// back the records, their files and the counted result kinds together; redo takes them again.
TEST_P(TopoFollowUp, emptyingTheDataPathOfSeveralRecordsUndoesAndRedoesTheirCountWithThem)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    IPelna* digital = addResult(data(), folder, "数値地形図データ", {"DM001.DM", "DM002.DM"});
    IPelna* map = addResult(data(), folder, "地形図データ", {"TZ001.DAT", "TZ002.DAT"});
    ASSERT_TRUE(digital && map);
    ASSERT_TRUE(edit(folder, DATA_PATH, "SURVEY/CHIKEI/DATA"));
    ASSERT_EQ(children(data()).size(), 2u);
    IPelna* management = first(rules_topo_100::CHIKEI_KIND.xml);
    ASSERT_NE(management, nullptr);
    const std::string counted = special(management, 1096);
    const Lines before = state();
    ASSERT_TRUE(edit(folder, DATA_PATH, ""));
    EXPECT_TRUE(children(data()).empty());
    const std::string recounted = special(management, 1096);
    const Lines after = state();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(undo());
        EXPECT_EQ(special(management, 1096), counted) << round;
        EXPECT_EQ(changes(before, state()), Lines{}) << round;
        ASSERT_TRUE(redo());
        EXPECT_EQ(special(management, 1096), recounted) << round;
        EXPECT_EQ(changes(after, state()), Lines{}) << round;
    }
}

TEST_P(TopoFollowUp, theSubdivisionInformationMovesTheRecordsRelationToTheNamedFolder)
{
    IPelna* first = addSubdivision("GENCHI_A");
    IPelna* second = addSubdivision("GENCHI_B");
    IPelna* record = addResult(data(), first, "数値地形図データ", {"DM001.DM"});
    ASSERT_TRUE(first && second && record);
    const Lines before = state();
    ASSERT_TRUE(edit(record, INFO, "GENCHI_B"));
    EXPECT_EQ(relations(record), (Lines{"6037 GENCHI_B"}));
    if (!oneHundred()) {
        EXPECT_EQ(special(second, DATA_PATH), "SURVEY/CHIKEI/DATA");
    }
    expectOneStep(before, state());

    IPelna* other = addResult(othrs(), first, "その他", {"OT001.DAT"});
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(edit(other, INFO, "GENCHI_B"));
    EXPECT_EQ(relations(other), (Lines{"6037 GENCHI_B"}));
    if (twoHundred()) {
        EXPECT_EQ(special(second, OTHER_DATA_PATH), "SURVEY/CHIKEI/OTHRS");
    }
    // A name no subdivision folder bears leaves the record related to none; the edit succeeds.
    ASSERT_TRUE(edit(other, INFO, "GENCHI_Z"));
    EXPECT_TRUE(relations(other).empty());
}

TEST_P(TopoFollowUp, aResultNameASiblingBearsIsRefusedWithTheReportAndChangesNothing)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    IPelna* first = addResult(data(), folder, "数値地形図データ", {"DM001.DM"});
    IPelna* twin = addResult(data(), folder, "地形図", {});
    ASSERT_TRUE(folder && first && twin);
    if (oneHundred())
        GTEST_SKIP() << "1.00 checks result names through the tree's references";
    // DATA's results may repeat in different subdivisions: the two name the same one.
    const std::string info = DesignCommonFunction::getXMLSpecialElement(twin, INFO);
    set(first, info, "GENCHI_A");
    set(twin, info, "GENCHI_A");
    // The user's file is there before its registration, as addFile leaves it.
    fs::create_directories(root / "source");
    std::ofstream(root / "source" / "DM002.DM", std::ios::binary) << std::string(16, 'x');
    const Lines beforeFile = state();
    addFile(twin, "DM002.DM");
    takeLog();
    const Lines before = state();
    EXPECT_FALSE(edit(twin, RESULT_NAME, "数値地形図データ"));
    EXPECT_EQ(changes(before, state()), Lines{});
    EXPECT_EQ(takeLog(), (Lines{"成果品名称変更: 既に同種類の成果品名称が登録されています。"}));
    // The step before the refused edit still undoes and redoes.
    expectOneStep(beforeFile, before);
    // A free name passes, and so does the other's name in another subdivision.
    ASSERT_TRUE(edit(twin, RESULT_NAME, "地形図"));
    set(twin, info, "GENCHI_B");
    ASSERT_TRUE(edit(twin, RESULT_NAME, "数値地形図データ"));
    EXPECT_TRUE(takeLog().empty());
}

TEST_P(TopoFollowUp, otherElementsAndObjectsPassUntouched)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    const Lines work = children(this->work());
    const Lines related = relations(folder);
    ASSERT_TRUE(edit(folder, 1072, "地形測量（変更）"));
    EXPECT_EQ(children(this->work()), work);
    EXPECT_EQ(relations(folder), related);
    EXPECT_EQ(special(folder, WORK_PATH), "SURVEY/CHIKEI/WORK/GENCHI_A");
}

TEST_P(TopoFollowUp, aWorkPathOfNoClassMakesAClassFolderOfTheLastClass)
{
    if (oneHundred())
        GTEST_SKIP() << "1.00 writes the WORK path from the subdivision only";
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(edit(folder, WORK_PATH, ""));
    const Lines before = state();
    ASSERT_TRUE(edit(folder, WORK_PATH, "SURVEY/CHIKEI/WORK/JIYU_X"));
    EXPECT_EQ(children(work()), (Lines{"6057 JIYU_X"}));
    EXPECT_EQ(relations(folder), (Lines{"6057 JIYU_X"}));
    expectOneStep(before, state());
}

TEST_P(TopoFollowUp, theClassesOf200BeforeTheLastTakeTheirOwnClassFolders)
{
    if (!twoHundred())
        GTEST_SKIP() << "the two further work classes are those of 2.00";
    IPelna* laser = addSubdivision("LASER_A");
    IPelna* last = addSubdivision("HOBI_A");
    ASSERT_TRUE(laser && last);
    EXPECT_EQ(relations(laser), (Lines{"6203 LASER_A"}));
    EXPECT_EQ(relations(last), (Lines{"6057 HOBI_A"}));
}

TEST_P(TopoFollowUp, aNewResultNameRenamesTheRecordsFilesByItsPatternInOneStep)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    IPelna* record = addResult(data(), folder, "地形図データ", {"TZ001.DAT", "TZ002.DAT"});
    ASSERT_TRUE(folder && record);
    if (!oneHundred()) {
        ASSERT_TRUE(edit(record, INFO, "GENCHI_A"));
    }
    TreeNode* file = record->getTreeMainRef()->getFirstChild();
    ASSERT_TRUE(file && file->getNextSibling());
    ASSERT_EQ(special(file->getReference(), 1090), "TZADAT01.DAT");
    const Lines before = state();
    ASSERT_TRUE(edit(record, RESULT_NAME, "数値地形図データ"));
    // The record bears its new result name in the tree; 1.00 rewrites the files' names without
    // asking for the new pattern, so they keep theirs.
    EXPECT_EQ(record->getName(), "数値地形図データ");
    const std::string stem = oneHundred() ? "TZADAT" : "DMADAT";
    EXPECT_EQ(special(file->getReference(), 1090), stem + "01.DAT");
    EXPECT_EQ(file->getReference()->getImageName(), stem + "01.DAT");
    EXPECT_EQ(special(file->getNextSibling()->getReference(), 1090), stem + "02.DAT");
    EXPECT_EQ(file->getNextSibling()->getReference()->getImageName(), stem + "02.DAT");
    expectOneStep(before, state());
    // The names stay when the image is built.
    std::unique_ptr<INamingRule> naming(rule()->createNamingRule());
    EXPECT_EQ(naming->getImageFileName(file->getReference()), stem + "01.DAT");
}

INSTANTIATE_TEST_SUITE_P(Topo, TopoFollowUp, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
