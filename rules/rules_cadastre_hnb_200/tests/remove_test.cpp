// Removals and moves in the cadastral kind, each one undo step: undo and redo give back the tree,
// the records and the relations exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "cadastrefixture.h"
#include "core/rules/ifilemover.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_cadastre_hnb_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

using cadastretest::PRODUCT;

class CadastreRemove : public cadastretest::CadastreFixture {
protected:
    void SetUp() override
    {
        CadastreFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(buildKind());
    }

    bool remove(IPelna* object)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(object->getID()));
        return veltro::processCommandWithParameter(24684, bag);
    }

    // The kind's tree and records, every object's relations by name and id, and the files on
    // disk below the project's folder.
    std::vector<std::string> fullState()
    {
        std::vector<std::string> lines = kindState();
        for (unsigned type = KIND_FOLDER; type <= OTHRS_FILE; ++type) {
            for (IPelna* object : all(type)) {
                if (!object->hasRole(ROLE_RELATE))
                    continue;
                std::string line = object->getName() + " " + std::to_string(object->getID()) + " ~";
                for (IPelna* other : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
                    line += " " + other->getName() + " " + std::to_string(other->getID());
                lines.push_back(line);
            }
        }
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / "source", error)) {
            if (entry.is_regular_file())
                lines.push_back(fs::relative(entry.path(), root).string() + " " + std::to_string(entry.file_size()));
        }
        return lines;
    }

    // The undo gives back the state before, the redo the state after.
    void expectUndoRedo(const std::vector<std::string>& before, const std::vector<std::string>& after)
    {
        ASSERT_TRUE(undo());
        EXPECT_EQ(kindState(), before) << "undone";
        ASSERT_TRUE(redo());
        EXPECT_EQ(kindState(), after) << "redone";
    }
};

TEST_F(CadastreRemove, aResultRecordGoesWithItsFilesInOneUndoStep)
{
    IPelna* record = first(resultRecordOf(0));
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(remove(record));
    EXPECT_TRUE(all(resultFileOf(0)).empty()) << "its files go with it";
    EXPECT_TRUE(all(resultRecordOf(0)).empty());
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

// A WORK or DATA result record whose subdivision information was cleared is related to no
// survey-info record: its removal takes back no relation, and undo and redo give back every file,
// record and relation, the other records around it untouched.
TEST_F(CadastreRemove, aResultRecordRelatedToNoSurveyInfoComesBackWithEveryFile)
{
    struct Case {
        unsigned folder;
        const char* result;
        std::vector<std::string> files;
    };
    const Case cases[] = {{resultFolderOf(0), "地籍調査票", {"hyo1.pdf", "hyo2.pdf", "hyo3.pdf"}},
                          {resultFolderOf(12), "地籍図", {"chiseki1.pdf", "chiseki2.pdf"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        IPelna* folder = first(c.folder);
        ASSERT_NE(folder, nullptr);
        IPelna* loose = addRecord(folder, c.result);
        ASSERT_NE(loose, nullptr);
        edit(loose, "地籍調査成果名称", c.result);
        for (const std::string& file : c.files)
            ASSERT_NE(addFile(loose, file), nullptr);
        ASSERT_TRUE(edit(loose, "地籍調査細区分情報", ""));
        ASSERT_TRUE(loose->hasRole(ROLE_RELATE));
        for (IPelna* other : dynamic_cast<PelnaRelate&>(loose->getRole(ROLE_RELATE)).getRelateList())
            ASSERT_NE(other->getType().pelnaID, SURVEY_INFO) << "the record is related to no survey-info record";
        const std::vector<std::string> before = fullState();

        ASSERT_TRUE(remove(loose));
        const std::vector<std::string> after = fullState();
        ASSERT_TRUE(undo());
        EXPECT_EQ(fullState(), before) << "undone";
        ASSERT_TRUE(redo());
        EXPECT_EQ(fullState(), after) << "redone";
    }
}

TEST_F(CadastreRemove, aResultFileBeforeAnotherRenamesTheFollower)
{
    const std::vector<IPelna*> files = all(resultFileOf(0));
    ASSERT_EQ(files.size(), 2u);
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(remove(files[0]));
    EXPECT_EQ(value(files[1], "地籍調査成果ファイル名"), "ITAZU01.PDF") << "the follower is numbered again";
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

TEST_F(CadastreRemove, aSurveyInfoRecordTakesItsFoldersAndOthrsRecordsAndComesBackWhole)
{
    IPelna* info = first(SURVEY_INFO);
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(remove(info));
    EXPECT_TRUE(all(resultFolderOf(0)).empty()) << "its WORK folder";
    EXPECT_TRUE(all(resultFolderOf(12)).empty()) << "its DATA folder";
    EXPECT_TRUE(all(OTHRS_RECORD).empty()) << "its OTHRS record";
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

// A survey-info record holding a DATA result record besides its WORK one, both with files: undo
// gives back every record, relation and file, redo takes them again.
TEST_F(CadastreRemove, aSurveyInfoRecordWithWorkAndDataResultsComesBackWithEveryFile)
{
    IPelna* info = first(SURVEY_INFO);
    IPelna* data = addRecord(first(resultFolderOf(12)), "地籍図");
    ASSERT_NE(data, nullptr);
    edit(data, "地籍調査成果名称", "地籍図");
    ASSERT_NE(addFile(data, "chiseki1.pdf"), nullptr);
    ASSERT_NE(addFile(data, "chiseki2.pdf"), nullptr);
    ASSERT_EQ(all(resultRecordOf(12)).size(), 1u);
    const std::vector<std::string> before = fullState();

    ASSERT_TRUE(remove(info));
    EXPECT_TRUE(all(resultRecordOf(0)).empty());
    EXPECT_TRUE(all(resultRecordOf(12)).empty());
    const std::vector<std::string> after = fullState();
    ASSERT_TRUE(undo());
    EXPECT_EQ(fullState(), before) << "undone";
    ASSERT_TRUE(redo());
    EXPECT_EQ(fullState(), after) << "redone";
}

// The OTHRS records name their survey-info record; one removed, those naming a later record move
// up a letter, those naming an earlier one keep theirs and stay related to it.
TEST_F(CadastreRemove, onlyTheOthrsRecordsOfLaterSurveyInfoRecordsShiftTheirLetter)
{
    const std::vector<std::string> names = {"一筆地調査A", "一筆地調査B", "一筆地調査C", "一筆地調査D"};
    // B's result has a name that A's has not: moved to A it would be taken.
    const std::vector<std::string> results = {"一筆地調査写真", "作業記録簿", "一筆地調査写真", "一筆地調査写真"};
    for (std::size_t i = 1; i < names.size(); ++i) {
        ASSERT_NE(addRecord(first(KIND_FOLDER), names[i]), nullptr) << names[i];
        IPelna* other = addRecord(first(OTHRS_FOLDER), results[i]);
        ASSERT_NE(other, nullptr) << names[i];
        ASSERT_TRUE(edit(other, "地籍調査細区分情報", names[i]));
    }
    const std::vector<IPelna*> infos = all(SURVEY_INFO);
    const std::vector<IPelna*> others = all(OTHRS_RECORD);
    ASSERT_EQ(infos.size(), 4u);
    ASSERT_EQ(others.size(), 4u);
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(value(others[i], "地籍調査細区分情報"), names[i]);
    const std::vector<std::string> before = kindState();

    ASSERT_TRUE(remove(infos[2]));
    const std::vector<IPelna*> left = all(OTHRS_RECORD);
    EXPECT_EQ(left, (std::vector<IPelna*>{others[0], others[1], others[3]})) << "the removed record's own goes with it";
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(value(others[i], "地籍調査細区分情報"), names[i]);
        const PelnaRelate::RelateList& related = dynamic_cast<PelnaRelate&>(others[i]->getRole(ROLE_RELATE)).getRelateList();
        EXPECT_NE(std::find(related.begin(), related.end(), infos[i]), related.end()) << "still related to its record";
    }
    EXPECT_EQ(value(others[3], "地籍調査細区分情報"), "一筆地調査C");
    // The DATA folder comes back under a new id (only the WORK folder's is kept).
    expectUndoRedo(before, kindState());
}

TEST_F(CadastreRemove, aMovedRecordOtherThanSurveyInfoNeedsNothing)
{
    std::unique_ptr<IFileMover> mover(cadastral()->createFileMover());
    const std::vector<std::string> before = kindState();
    EXPECT_TRUE(mover->afterAction(first(resultRecordOf(0)), nullptr));
    EXPECT_EQ(kindState(), before);
}

}  // namespace

namespace {

// A survey-info record dragged before the first: the records are lettered in the new order, the
// OTHRS records, which name no sub-folder, still name none, and undo and redo give each state back.
TEST_F(CadastreRemove, aSurveyInfoRecordDraggedFirstLettersAgainAndUndoesAndRedoesExactly)
{
    IPelna* firstInfo = first(SURVEY_INFO);
    IPelna* second = addRecord(first(KIND_FOLDER), "一筆地調査B");
    ASSERT_TRUE(firstInfo && second);
    IPelna* other = addRecord(first(OTHRS_FOLDER), "一筆地調査写真");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(edit(other, "地籍調査細区分情報", "一筆地調査B"));
    const std::vector<std::string> before = kindState();

    auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
    bag->setTarget(new unsigned(second->getID()));
    bag->setParameter("ObjectID", new unsigned(firstInfo->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32803, bag));
    EXPECT_EQ(all(SURVEY_INFO), (std::vector<IPelna*>{second, firstInfo}));
    for (IPelna* record : all(OTHRS_RECORD))
        EXPECT_EQ(value(record, "地籍調査細区分フォルダ名"), "") << record->getName();
    const std::vector<std::string> after = kindState();
    EXPECT_NE(after, before);
    expectUndoRedo(before, after);
}


// The drag letters the sub-folders anew: every result standing in a renamed folder that named it
// by its old name names it by the new one, also one related to no entry, so that each still
// stands where its record says; undo and redo give each state back.
TEST_F(CadastreRemove, aDraggedSurveyInfoRecordRenamesTheFolderNameOfEveryResultStandingInItsFolders)
{
    IPelna* firstInfo = first(SURVEY_INFO);
    IPelna* folder = first(resultFolderOf(0));
    ASSERT_TRUE(firstInfo && folder);
    IPelna* related = first(resultRecordOf(0));
    IPelna* alone = addRecord(folder, related->getName());
    ASSERT_NE(alone, nullptr);
    ASSERT_TRUE(relatedObjects(alone).empty()) << "a second result of the class is related to no entry";
    ASSERT_EQ(value(alone, "地籍調査細区分フォルダ名"), "ITPITU_A");
    IPelna* second = addRecord(first(KIND_FOLDER), "一筆地調査B");
    ASSERT_NE(second, nullptr);
    const std::vector<std::string> before = kindState();

    auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
    bag->setTarget(new unsigned(second->getID()));
    bag->setParameter("ObjectID", new unsigned(firstInfo->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32803, bag));
    ASSERT_EQ(folder->getName(), "ITPITU_B");
    EXPECT_EQ(value(related, "地籍調査細区分フォルダ名"), "ITPITU_B");
    EXPECT_EQ(value(alone, "地籍調査細区分フォルダ名"), "ITPITU_B");
    const std::vector<std::string> after = kindState();
    expectUndoRedo(before, after);
}

}  // namespace

namespace {

// Edits in a row, each one undo step: every one undone back to the start and redone to the end
// gives each step's state back.
class CadastreSteps : public CadastreRemove {
protected:
    // The lines one state holds more often than the other ("+" now, "-" then); empty when equal.
    static std::string differences(const std::vector<std::string>& then, const std::vector<std::string>& now)
    {
        if (then == now)
            return {};
        std::string text = "the states differ";
        for (const auto& [from, to, mark] : {std::tuple{&now, &then, "\n+"}, std::tuple{&then, &now, "\n-"}}) {
            for (const std::string& line : *from) {
                if (std::count(from->begin(), from->end(), line) > std::count(to->begin(), to->end(), line))
                    text += mark + line;
            }
        }
        // The same lines in another order: the first place where they part.
        const auto parted = std::mismatch(then.begin(), then.end(), now.begin(), now.end());
        if (parted.first != then.end() && parted.second != now.end())
            text += "\nat line " + std::to_string(parted.first - then.begin()) + ": -" + *parted.first + " +" + *parted.second;
        return text;
    }

    struct Step {
        const char* name;
        std::function<bool()> run;
    };

    // The first steps and then the others, as one composition.
    void expectEachStepUndoneAndRedone(std::vector<Step> steps, const std::vector<Step>& more)
    {
        steps.insert(steps.end(), more.begin(), more.end());
        expectEachStepUndoneAndRedone(steps);
    }

    void expectEachStepUndoneAndRedone(const std::vector<Step>& steps)
    {
        std::vector<std::vector<std::string>> states = {fullState()};
        for (const Step& step : steps) {
            ASSERT_TRUE(step.run()) << step.name;
            states.push_back(fullState());
        }
        for (std::size_t at = steps.size(); at > 0; --at) {
            ASSERT_TRUE(undo()) << "undoing " << steps[at - 1].name;
            ASSERT_EQ(differences(states[at - 1], fullState()), "") << "undoing " << steps[at - 1].name;
        }
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            ASSERT_TRUE(redo()) << "redoing " << steps[at - 1].name;
            ASSERT_EQ(differences(states[at], fullState()), "") << "redoing " << steps[at - 1].name;
        }
    }

    bool drag(IPelna* moved, IPelna* before)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
        bag->setTarget(new unsigned(moved->getID()));
        bag->setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        return veltro::processCommandWithParameter(32803, bag);
    }

    // The WORK result record of the survey-info record.
    IPelna* workResultOf(IPelna* info)
    {
        for (IPelna* record : all(resultRecordOf(0))) {
            if (value(record, "地籍調査細区分情報") == value(info, "地籍調査細区分"))
                return record;
        }
        return nullptr;
    }

    IPelna* last(unsigned type) { return all(type).empty() ? nullptr : all(type).back(); }

    // Steps adding a second survey-info record (`second`) with a WORK result named 調査図素図 and
    // three files registered into it by the menu, one and then two, and dragging it before the
    // first record; `dragged` checks what the drag left.
    std::vector<Step> secondRecordWithFilesDraggedFirst(IPelna*& second, std::function<void()> dragged)
    {
        const std::vector<std::string> files = sourceFiles({"b1.pdf", "b2.pdf", "b3.pdf"});
        IPelna* firstInfo = first(SURVEY_INFO);
        return {
            {"add a survey-info record", [&second, this] { return (second = addRecord(first(KIND_FOLDER), "一筆地調査B")) != nullptr; }},
            {"add its WORK result", [this] { return addRecord(all(resultFolderOf(0)).back(), "調査図素図") != nullptr; }},
            {"name the result", [this] { return edit(last(resultRecordOf(0)), "地籍調査成果名称", "調査図素図"); }},
            {"register a file by the menu", [&second, files, this] { return registerByMenu(workResultOf(second), {files[0]}); }},
            {"register two files by the menu",
             [&second, files, this] { return registerByMenu(workResultOf(second), {files[1], files[2]}); }},
            {"drag it before the first",
             [&second, firstInfo, dragged, this] {
                 if (!drag(second, firstInfo))
                     return false;
                 dragged();
                 return true;
             }},
        };
    }

    // The name of the folder the record's path element names.
    std::string pathFolderOf(IPelna* info, const char* element)
    {
        const std::string path = value(info, element);
        return path.substr(path.rfind('/') + 1);
    }
};

// A second survey-info record with a WORK result whose files come by the menu, dragged before the
// first: each record's WORK and DATA sub-folders take the names its paths give them, and every
// step undoes and redoes exactly.
TEST_F(CadastreSteps, theSubFoldersOfDraggedSurveyInfoRecordsFollowTheirPaths)
{
    IPelna* firstInfo = first(SURVEY_INFO);
    IPelna* second = nullptr;
    expectEachStepUndoneAndRedone(secondRecordWithFilesDraggedFirst(second, [&] {
        for (IPelna* info : {second, firstInfo}) {
            SCOPED_TRACE(value(info, "地籍調査細区分"));
            for (IPelna* folder : relatedObjects(info)) {
                const unsigned type = folder->getType().pelnaID;
                if (type == resultFolderOf(0)) {
                    EXPECT_EQ(folder->getName(), pathFolderOf(info, "地籍調査記録フォルダパス名"));
                } else if (type == resultFolderOf(12)) {
                    EXPECT_EQ(folder->getName(), pathFolderOf(info, "地籍調査成果フォルダパス名"));
                }
            }
        }
        EXPECT_EQ(pathFolderOf(second, "地籍調査記録フォルダパス名"), "ITPITU_A");
    }));
}

// Two survey-info records, the second with a WORK result whose files come by the menu, the second
// dragged before the first and then one of them removed: each record is named by its subdivision,
// each result names the record it is related to, each result file is lettered by the folder it
// stands in, and every step, the removal too, undoes and redoes exactly.
class CadastreDragThenRemove : public CadastreSteps, public ::testing::WithParamInterface<bool> {
protected:
    // What the drag and the removal leave: the records' names and subdivisions agree, a result's
    // subdivision information names the record it is related to, and its files' delivery names
    // carry the letter of their sub-folder.
    void expectNamesFollowLetters()
    {
        for (IPelna* info : all(SURVEY_INFO))
            EXPECT_EQ(info->getName(), value(info, "地籍調査細区分")) << "a record is named by its subdivision";
        for (IPelna* record : all(resultRecordOf(0))) {
            SCOPED_TRACE(value(record, "地籍調査細区分情報"));
            std::vector<std::string> infos;
            for (IPelna* related : relatedObjects(record)) {
                if (related->getType().pelnaID == SURVEY_INFO)
                    infos.push_back(value(related, "地籍調査細区分"));
            }
            EXPECT_EQ(infos, std::vector<std::string>{value(record, "地籍調査細区分情報")});
            const std::string folder = parentObject(record)->getName();
            EXPECT_EQ(value(record, "地籍調査細区分フォルダ名"), folder);
            for (IPelna* file : all(resultFileOf(0))) {
                if (parentObject(file) != record)
                    continue;
                const std::string name = value(file, "地籍調査成果ファイル名");
                EXPECT_EQ(name.substr(0, 5), "IT" + folder.substr(folder.size() - 1) + "ZU") << name << " in " << folder;
                EXPECT_EQ(name, file->getImageName());
            }
        }
    }
};

TEST_P(CadastreDragThenRemove, namesFollowTheLettersAndEveryStepUndoesAndRedoesExactly)
{
    IPelna* firstInfo = first(SURVEY_INFO);
    IPelna* second = nullptr;
    const auto dragged = [&] {
        EXPECT_EQ(all(SURVEY_INFO), (std::vector<IPelna*>{second, firstInfo}));
        EXPECT_EQ(value(second, "地籍調査細区分"), "一筆地調査A");
        EXPECT_EQ(value(firstInfo, "地籍調査細区分"), "一筆地調査B");
        expectNamesFollowLetters();
    };
    expectEachStepUndoneAndRedone(secondRecordWithFilesDraggedFirst(second, dragged), {
        {GetParam() ? "remove the dragged record" : "remove the record it was dragged before",
         [&] {
             if (!remove(GetParam() ? second : firstInfo))
                 return false;
             EXPECT_EQ(all(SURVEY_INFO).size(), 1u);
             EXPECT_EQ(value(first(SURVEY_INFO), "地籍調査細区分"), "一筆地調査A");
             expectNamesFollowLetters();
             return true;
         }},
    });
}

INSTANTIATE_TEST_SUITE_P(Removed, CadastreDragThenRemove, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "theDraggedRecord" : "theRecordItWasDraggedBefore";
                         });

}  // namespace
