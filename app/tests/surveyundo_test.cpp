// Survey kinds' edits composed in fixed orders, on the project of the kind's acceptance row: after
// each step a snapshot (tree rows, every record, every object's relations in order, the files on
// disk) and the check's findings; then every step undone back to the start and redone to the end,
// each state as it was taken; then the image written, or refused for a finding the check gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/scriptedmessagebox.h"
#include "roadfixture.h"
#include "testids.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;


// One step of a case, on the entries (subdivision entries), results (the objects that took the
// row's files) and folders of the results' folder kind, each counted in tree order from 0 (from
// the end when negative).
enum EditStepKind {
    EDITS_ADD_ENTRY,         // a subdivision entry lettered after the others
    EDITS_ADD_RESULT,        // a result named as the first into folder `at`
    EDITS_REGISTER_FILE,     // a file by 編集 > ファイル登録 into result `at`
    EDITS_REMOVE_ENTRY,      // entry `at`
    EDITS_REMOVE_FILE,       // the first file of result `at`
    EDITS_DRAG_ENTRY,        // entry `at` before entry `before`
    EDITS_MOVE_RESULT,       // result `at` into folder `before` of those it does not stand in (accepted
                       // or refused)
    EDITS_NAME_FOLDER,       // 測量細区分フォルダ名 of result `at` typed as `value`, or as the name of
                       // the folder it stands in with the next last letter
    EDITS_CLEAR_ELEMENT,     // the element `value` of entry `at` emptied
};

struct EditStep {
    EditStepKind kind;
    int at = 0;
    int before = 0;
    const char* value = "";
    // The row's file whose result kind the results of the step are (the row's first by default).
    std::size_t row = 0;
};

// What the case expects at the end of the redo: the image written, or refused naming `refusal`
// (one of its message's words) while the check finds an error whose line holds `finding` (any
// error for an empty one).
struct EditCase {
    const char* name;
    const char* row;
    unsigned entry;
    std::vector<EditStep> steps;
    const char* refusal = nullptr;
    const char* finding = nullptr;
    // Steps taken before the project is written as an image and read back into a new project,
    // from which the case's steps start.
    std::vector<EditStep> beforeRead = {};
};

struct EditState {
    Snapshot shot;
    std::vector<std::string> relations;
    std::vector<std::string> files;
    std::vector<std::string> findings;
    bool operator==(const EditState&) const = default;
};

void PrintTo(const EditState& state, std::ostream* out)
{
    PrintTo(state.shot, out);
    for (const auto* lines : {&state.relations, &state.files, &state.findings}) {
        for (const std::string& line : *lines)
            *out << "\n" << line;
    }
}

void PrintTo(const EditCase& edit, std::ostream* out)
{
    *out << edit.name;
}

class SurveyEdits : public RoadTest, public ::testing::WithParamInterface<EditCase> {
protected:
    const Road& road() { return acceptanceRoad(GetParam().row); }

    EditState state()
    {
        EditState taken{snapshot(), {}, {}, {}};
        for (IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_RELATE))
                continue;
            std::string line = std::to_string(object->getType().pelnaID) + " " + object->getName() + ":";
            for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
                line += " " + std::to_string(other->getType().pelnaID) + " " + other->getName() + ",";
            taken.relations.push_back(line);
        }
        for (IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_REALFILE))
                continue;
            const fs::path path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            taken.files.push_back(std::to_string(object->getID()) + " " + path.string() + " " +
                                  (fs::is_regular_file(path) ? std::to_string(fs::file_size(path)) : "missing"));
        }
        for (const brisco::CheckResult& finding : check(road().specIds))
            taken.findings.push_back(finding.kind + "|" + finding.message + "|" + finding.item + "|" + finding.mark);
        std::sort(taken.findings.begin(), taken.findings.end());
        return taken;
    }

    static IPelna* parentOf(IPelna* object)
    {
        brisco::TreeNode* parent = object->getTreeMainRef() ? object->getTreeMainRef()->getParentNode() : nullptr;
        return parent ? parent->getReference() : nullptr;
    }
    // The objects of the type, each once, in tree order.
    std::vector<IPelna*> once(unsigned type)
    {
        std::vector<IPelna*> found;
        for (IPelna* object : all(type)) {
            if (std::find(found.begin(), found.end(), object) == found.end())
                found.push_back(object);
        }
        return found;
    }
    std::vector<IPelna*> results(std::size_t row = 0) { return once(road().files.at(row).folder); }
    std::vector<IPelna*> folders(std::size_t row = 0)
    {
        IPelna* model = first(road().files.at(row).folder);
        return model ? once(parentOf(model)->getType().pelnaID) : std::vector<IPelna*>{};
    }
    // The object at the index, counted from the end when negative (-1 the last).
    static IPelna* at(const std::vector<IPelna*>& objects, int index)
    {
        const long size = static_cast<long>(objects.size());
        const long place = index < 0 ? size + index : index;
        return place >= 0 && place < size ? objects[static_cast<std::size_t>(place)] : nullptr;
    }

    bool command(unsigned id, IPelna* target, const std::function<void(veltro::CommandParameter&)>& more = {})
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(target->getID()));
        if (more)
            more(*bag);
        pelna::ScriptedMessageBox answers({IDOK, IDOK, IDOK});
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        const bool done = veltro::processCommandWithParameter(id, bag);
        settle();
        return done;
    }

    void registerByMenu(IPelna* target)
    {
        std::vector<std::string> paths;
        for (const FolderFile& file : road().files) {
            if (file.folder == target->getType().pelnaID) {
                const fs::path folder = home / "edits" / std::to_string(++made);
                fs::create_directories(folder);
                paths.push_back(file.generate(folder).string());
                break;
            }
        }
        ASSERT_EQ(paths.size(), 1u) << "no file of the row for " << target->getName();
        pelna::ScriptedMessageBox answers({IDOK, IDOK, IDOK});
        registerThroughFileDialog(target, paths);
    }

    // Takes the step; false when its objects are not there.
    bool take(const EditStep& step)
    {
        const std::vector<IPelna*> entries = once(GetParam().entry);
        switch (step.kind) {
        case EDITS_ADD_ENTRY: {
            std::string name = entries.front()->getName();
            name.back() = static_cast<char>('A' + entries.size());
            return command(VIRTUAL_REGISTER, parentOf(entries.front()), [&](veltro::CommandParameter& bag) {
                bag.setParameter("Rename", new std::string(name), nullptr);
            });
        }
        case EDITS_ADD_RESULT: {
            IPelna* folder = at(folders(), step.at);
            return folder && command(VIRTUAL_REGISTER, folder, [&](veltro::CommandParameter& bag) {
                bag.setParameter("Rename", new std::string(first(road().files.front().folder)->getName()), nullptr);
            });
        }
        case EDITS_REGISTER_FILE: {
            IPelna* result = at(results(step.row), step.at);
            if (!result)
                return false;
            registerByMenu(result);
            return true;
        }
        case EDITS_REMOVE_FILE: {
            IPelna* result = at(results(step.row), step.at);
            IPelna* file = nullptr;
            for (brisco::TreeNode* node = result ? result->getTreeMainRef()->getFirstChild() : nullptr; node && !file;
                 node = node->getNextSibling()) {
                if (node->getReference() && node->getReference()->hasRole(brisco::ROLE_REALFILE))
                    file = node->getReference();
            }
            return file && command(FILE_REMOVE, file);
        }
        case EDITS_REMOVE_ENTRY: {
            IPelna* entry = at(entries, step.at);
            return entry && command(FILE_REMOVE, entry);
        }
        case EDITS_DRAG_ENTRY: {
            IPelna* moved = at(entries, step.at);
            IPelna* before = at(entries, step.before);
            return moved && before && command(FILE_MOVE, moved, [&](veltro::CommandParameter& bag) {
                bag.setParameter("ObjectID", new unsigned(before->getID()), nullptr);
            });
        }
        case EDITS_MOVE_RESULT: {
            IPelna* moved = at(results(step.row), step.at);
            std::vector<IPelna*> others;
            for (IPelna* folder : folders(step.row)) {
                if (moved && folder != parentOf(moved))
                    others.push_back(folder);
            }
            IPelna* into = at(others, step.before);
            if (!moved || !into)
                return false;
            command(FILE_MOVE, moved, [&](veltro::CommandParameter& bag) {
                bag.setParameter("ParentObjectID", new unsigned(into->getID()), nullptr);
            });
            return true;
        }
        case EDITS_NAME_FOLDER: {
            IPelna* result = at(results(step.row), step.at);
            if (!result)
                return false;
            std::string value = step.value;
            if (value.empty()) {
                value = parentOf(result)->getName();
                ++value.back();
            }
            edit(result, "測量細区分フォルダ名", value);
            return true;
        }
        case EDITS_CLEAR_ELEMENT: {
            IPelna* entry = at(entries, step.at);
            if (!entry)
                return false;
            edit(entry, step.value, "");
            return true;
        }
        }
        return false;
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    unsigned made = 0;
};

TEST_P(SurveyEdits, everyStepUndoesAndRedoesToItsSnapshotAndTheImageNamesOnlyFoldersItHolds)
{
    const EditCase& edits = GetParam();
    ASSERT_TRUE(startRoad(road()));
    for (std::size_t index = 0; index < edits.beforeRead.size(); ++index)
        ASSERT_TRUE(take(edits.beforeRead[index])) << "step " << index + 1 << " before the read";
    if (!edits.beforeRead.empty()) {
        const fs::path medium = home / "out" / (std::string(edits.name) + "_medium");
        std::vector<std::string> messages;
        ASSERT_TRUE(writeImage(road().specIds, medium, 0, &messages)) << ::testing::PrintToString(messages);
        readBack(medium / "DISK01" / "INDEX_D.XML");
    }
    // The undo list keeps at most veltro::CommandManager::CAPACITY steps: the road's are let go.
    stack()->clear();
    // A refused step leaves everything as it was, and nothing on the undo list.
    std::vector<EditState> states = {state()};
    for (std::size_t index = 0; index < edits.steps.size(); ++index) {
        const unsigned before = stack()->getUndoListCount();
        ASSERT_TRUE(take(edits.steps[index])) << "step " << index + 1;
        if (stack()->getUndoListCount() == before) {
            ASSERT_EQ(state(), states.back()) << "step " << index + 1 << " refused";
            continue;
        }
        ASSERT_EQ(stack()->getUndoListCount(), before + 1) << "step " << index + 1;
        states.push_back(state());
        // No step leaves two files with one delivery name.
        const std::vector<std::string>& findings = states.back().findings;
        EXPECT_TRUE(std::none_of(findings.begin(), findings.end(), [](const std::string& finding) {
            return finding.starts_with("重複ファイル名|");
        })) << "step " << index + 1 << ": " << ::testing::PrintToString(findings);
    }
    for (std::size_t index = states.size() - 1; index > 0; --index) {
        menuCommand(UNDO);
        settle();
        ASSERT_EQ(state(), states[index - 1]) << "undoing step " << index;
    }
    for (std::size_t index = 1; index < states.size(); ++index) {
        menuCommand(REDO);
        settle();
        ASSERT_EQ(state(), states[index]) << "redoing step " << index;
    }

    const fs::path image = home / "out" / edits.name;
    std::vector<std::string> messages;
    const bool written = writeImage(road().specIds, image, 0, &messages);
    if (!edits.refusal) {
        ASSERT_TRUE(written) << ::testing::PrintToString(messages);
        expectDeliverableImage(image);
        return;
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
        return message.find(edits.refusal) != std::string::npos;
    })) << ::testing::PrintToString(messages);
    const std::vector<std::string> findings = states.back().findings;
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&](const std::string& finding) {
        return finding.find(edits.finding) != std::string::npos && finding.ends_with("|×");
    })) << ::testing::PrintToString(findings);
}

const EditCase EDIT_CASES[] = {
    // The removal of the first entry letters the others anew, their sub-folders and what the
    // results' records name of them alike.
    {"Kiten100RemoveFirstEntry", "SURVEY_KITEN_100", 6007,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}, {EDITS_REMOVE_ENTRY, 0}}},
    {"Chikei100RemoveFirstEntry", "SURVEY_CHIKEI_100", 6037,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}, {EDITS_REMOVE_ENTRY, 0}}},
    {"Suijun100RemoveFirstEntry", "SURVEY_SUIJUN_100", 6022,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 2}, {EDITS_REGISTER_FILE, -1}, {EDITS_REMOVE_ENTRY, 0}}},
    // A result whose record names a folder other than the one it stands in is found by the check
    // of every kind, and the image refuses, naming the management file and the folder.
    {"Kiten110NamesAnotherFolder", "SURVEY_KITEN_110", 6007, {{EDITS_NAME_FOLDER, 0}},
     "管理ファイル「KITEN.XML」に書く測量細区分フォルダ名「KITEN_B」のフォルダが媒体にありません。",
     "測量細区分フォルダ名"},
    {"Chikei110NamesAnotherFolder", "SURVEY_CHIKEI_110", 6037, {{EDITS_NAME_FOLDER, 0}},
     "管理ファイル「CHIKEI.XML」に書く測量細区分フォルダ名「GENCHI_B」のフォルダが媒体にありません。",
     "測量細区分フォルダ名"},
    {"Chikei100NamesAnotherFolder", "SURVEY_CHIKEI_100", 6037, {{EDITS_NAME_FOLDER, 0}},
     "管理ファイル「CHIKEI.XML」に書く測量細区分フォルダ名「GENCHI_B」のフォルダが媒体にありません。",
     "測量細区分フォルダ名"},
    {"Rosen200NamesAnotherFolder", "SURVEY_ROSEN_200", 6094, {{EDITS_NAME_FOLDER, 0}},
     "管理ファイル「ROSEN.XML」に書く測量細区分フォルダ名「SENKEI_B」のフォルダが媒体にありません。",
     "測量細区分フォルダ名"},
    {"Youchi200NamesAnotherFolder", "SURVEY_YOUCHI_200", 6158, {{EDITS_NAME_FOLDER, 0}},
     "管理ファイル「YOUCHI.XML」に書く測量細区分フォルダ名「FUKUGE_B」のフォルダが媒体にありません。",
     "測量細区分フォルダ名"},
    // Files of results in two entries, the last entry dragged first, the middle one removed: the
    // delivery names of the files follow the letters through the removal, its undo and redo.
    {"Youchi200RemoveMiddleEntryAfterDrag", "SURVEY_YOUCHI_200", 6158,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}, {EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 2},
      {EDITS_REGISTER_FILE, -1}, {EDITS_DRAG_ENTRY, 2, 0}, {EDITS_REMOVE_ENTRY, 1}}},
    // An entry dragged before the first: its class folders, lettered anew, keep their results, whose
    // records name them by their new names, so a result still goes only into its own folder and a
    // move among them undoes; a removal after such a drag undoes too. A result without files is
    // named by the check and stops the image; the one of the route survey holds a file and is
    // delivered.
    {"Chikei110MoveResultsAfterDrag", "SURVEY_CHIKEI_110", 6037,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 0}, {EDITS_DRAG_ENTRY, 1, 0}, {EDITS_MOVE_RESULT, 0, 0},
      {EDITS_MOVE_RESULT, 1, 0}, {EDITS_MOVE_RESULT, -1, 0}},
     "成果「現地測量記録」にファイルが登録されていません。ファイルのない成果は管理ファイル「CHIKEI.XML」に書けない",
     "成果「現地測量記録」にファイルが登録されていません。"},
    {"Rosen100MoveResultsAfterDrag", "SURVEY_ROSEN_100", 6094,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 0}, {EDITS_REGISTER_FILE, -1}, {EDITS_DRAG_ENTRY, 1, 0}, {EDITS_MOVE_RESULT, 0, 0},
      {EDITS_MOVE_RESULT, 1, 0}, {EDITS_MOVE_RESULT, -1, 0}}},
    // The entry left has no area of its own: the image refuses for what the check finds.
    {"Kasen100RemoveEntryAfterDrag", "SURVEY_KASEN_100", 6123,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 0}, {EDITS_REGISTER_FILE, -1}, {EDITS_DRAG_ENTRY, 1, 0},
      {EDITS_REMOVE_ENTRY, 0}},
     "有効な測量情報が１つも登録されていません。", ""},
    // Files whose serial numbers a removal moved up keep them through the undo of a drag and of the
    // entry's registration: the records give the names back, none is numbered afresh.
    {"Kiten200UndoesDragOverSerialGap", "SURVEY_KITEN_200", 6007,
     {{EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_REMOVE_FILE, 0, 0, "", 2},
      {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 1, 0}}},
    {"Kasen200UndoesDragOverSerialGap", "SURVEY_KASEN_200", 6123,
     {{EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_REMOVE_FILE, 0, 0, "", 2},
      {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 1, 0}}},
    // A drag over an entry whose DATA result holds several files: their serial names come back with
    // the letters.
    {"Kasen100DragEntryOverDataFiles", "SURVEY_KASEN_100", 6123,
     {{EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 1, 0},
      {EDITS_REGISTER_FILE, 0, 0, "", 2}, {EDITS_DRAG_ENTRY, 1, 0}}},
    // A result's first file removed: the files after it move up a number, so that the file then
    // registered takes the last number, not the name another file keeps.
    {"Kiten110RemoveFileThenRegister", "SURVEY_KITEN_110", 6007, {{EDITS_REMOVE_FILE, 0}, {EDITS_REGISTER_FILE, 0}}},
    {"Kiten100RemoveFileThenRegister", "SURVEY_KITEN_100", 6007, {{EDITS_REMOVE_FILE, 0}, {EDITS_REGISTER_FILE, 0}}},
    // Read from a medium whose second entry delivered no DATA folder, as it held no file there: the
    // entry has its DATA folder as in the project that wrote it, and a drag and a removal that
    // letter the entries anew undo there as they do in that project.
    {"Kiten200RemoveAfterRead", "SURVEY_KITEN_200", 6007, {{EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 2, 0}, {EDITS_REMOVE_ENTRY, 2}},
     nullptr, nullptr,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}}},
    {"Kasen100DragAfterRead", "SURVEY_KASEN_100", 6123, {{EDITS_DRAG_ENTRY, 1, 0}}, nullptr, nullptr,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}}},
    {"Rosen100DragAfterRead", "SURVEY_ROSEN_100", 6094, {{EDITS_DRAG_ENTRY, 1, 0}}, nullptr, nullptr,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}}},
    {"Youchi200DragAfterRead", "SURVEY_YOUCHI_200", 6158, {{EDITS_DRAG_ENTRY, 1, 0}}, nullptr, nullptr,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}}},
    {"Tiseki200RemoveAfterRead", "SURVEY_TISEKI_HNB200", 6505,
     {{EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 2, 0}, {EDITS_REMOVE_ENTRY, 2}}, nullptr, nullptr,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1}}},
    // An entry whose results path was emptied has no DATA sub-folder: a drag or a removal that
    // letters it anew gives it none, and their undo leaves it without one.
    {"Kiten200DragAndRemoveWithoutData", "SURVEY_KITEN_200", 6007,
     {{EDITS_ADD_ENTRY}, {EDITS_CLEAR_ELEMENT, 1, 0, "測量成果フォルダパス名"}, {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 2, 0},
      {EDITS_REMOVE_ENTRY, 2}}},
    {"Kasen100DragWithoutData", "SURVEY_KASEN_100", 6123,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1},
      {EDITS_CLEAR_ELEMENT, 1, 0, "測量成果フォルダパス名"}, {EDITS_DRAG_ENTRY, 1, 0}}},
    {"Rosen100DragWithoutData", "SURVEY_ROSEN_100", 6094,
     {{EDITS_ADD_ENTRY}, {EDITS_ADD_RESULT, 1}, {EDITS_REGISTER_FILE, -1},
      {EDITS_CLEAR_ELEMENT, 1, 0, "測量成果フォルダパス名"}, {EDITS_DRAG_ENTRY, 1, 0}}},
    {"Rosen100RemoveWithoutData", "SURVEY_ROSEN_100", 6094,
     {{EDITS_ADD_ENTRY}, {EDITS_CLEAR_ELEMENT, 1, 0, "測量成果フォルダパス名"}, {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 2, 0},
      {EDITS_REMOVE_ENTRY, 2}}},
    {"Youchi100RemoveWithoutData", "SURVEY_YOUCHI_100", 6158,
     {{EDITS_ADD_ENTRY}, {EDITS_CLEAR_ELEMENT, 1, 0, "測量成果フォルダパス名"}, {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 2, 0},
      {EDITS_REMOVE_ENTRY, 2}}},
    {"Tiseki200RemoveWithoutData", "SURVEY_TISEKI_HNB200", 6505,
     {{EDITS_ADD_ENTRY}, {EDITS_CLEAR_ELEMENT, 1, 0, "地籍調査成果フォルダパス名"}, {EDITS_ADD_ENTRY}, {EDITS_DRAG_ENTRY, 2, 0},
      {EDITS_REMOVE_ENTRY, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SurveyEdits, ::testing::ValuesIn(EDIT_CASES),
                         [](const ::testing::TestParamInfo<EditCase>& edit) { return std::string(edit.param.name); });

// A result file registered by the menu and removed, its file then deleted from its folder: the
// undo of the removal asks whether the file stays registered; no refuses the undo, which stays on
// the list with everything as the removal left it; yes brings the file back, which the check then
// finds missing.
class RemovedFileGone : public SurveyEdits {};

TEST_P(RemovedFileGone, undoingItsRemovalAsksAndRefusesOnNo)
{
    ASSERT_TRUE(startRoad(road()));
    stack()->clear();
    IPelna* result = at(results(), 0);
    ASSERT_NE(result, nullptr);
    registerByMenu(result);
    std::vector<IPelna*> files;
    for (brisco::TreeNode* node = result->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getReference() && node->getReference()->hasRole(brisco::ROLE_REALFILE))
            files.push_back(node->getReference());
    }
    ASSERT_FALSE(files.empty());
    IPelna* file = files.back();
    const fs::path path = dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
    ASSERT_TRUE(path.string().find("/edits/") != std::string::npos) << path;
    const EditState registered = state();
    ASSERT_TRUE(command(FILE_REMOVE, file));
    const EditState removed = state();
    ASSERT_NE(removed, registered);
    fs::remove(path);
    const unsigned steps = stack()->getUndoListCount();

    for (const int answer : {IDNO, IDYES}) {
        pelna::ScriptedMessageBox boxes({answer});
        menuCommand(UNDO);
        settle();
        const std::vector<pelna::MessageBoxRequest> shown = boxes.shown();
        std::string texts;
        for (const pelna::MessageBoxRequest& box : shown)
            texts += box.text + "\n";
        // No: the question, then the notice that the step was not undone.
        ASSERT_EQ(shown.size(), answer == IDNO ? 2u : 1u) << "answered " << answer << ": " << texts;
        EXPECT_NE(shown.front().text.find(path.string() + "が見つかりません。"), std::string::npos) << texts;
        if (answer == IDNO) {
            EXPECT_NE(shown.back().text.find("元に戻すことができませんでした。"), std::string::npos) << texts;
            EXPECT_EQ(stack()->getUndoListCount(), steps);
            EXPECT_EQ(state(), removed);
            continue;
        }
        EXPECT_EQ(stack()->getUndoListCount(), steps - 1);
        const EditState back = state();
        EXPECT_EQ(back.shot, registered.shot);
        EXPECT_EQ(back.relations, registered.relations);
    }
}

const EditCase GONE_FILE_ROWS[] = {
    {"Kiten110", "SURVEY_KITEN_110", 6007, {}},
    {"Chikei200", "SURVEY_CHIKEI_200", 6037, {}},
    {"Kasen100", "SURVEY_KASEN_100", 6123, {}},
    {"Youchi200", "SURVEY_YOUCHI_200", 6158, {}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RemovedFileGone, ::testing::ValuesIn(GONE_FILE_ROWS),
                         [](const ::testing::TestParamInfo<EditCase>& edit) { return std::string(edit.param.name); });

}  // namespace
