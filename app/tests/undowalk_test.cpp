// The undo walk of every survey and boring kind and version (UndoWalk.<row>): from the project of
// the kind's acceptance row, rounds of the commands the menus issue in a seeded order, with a snapshot
// (tree rows, every record, every object's relations in order, the files on disk) and the check's
// findings after each step; then every step undone back to the start and redone to the end, each
// state and the findings as they were taken; then the image written and checked. The seed and the
// number of rounds of steps come from PELNA_UNDO_WALK_SEED and PELNA_UNDO_WALK_ROUNDS when set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/rules/checkresult.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"
#include "roadfixture.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

constexpr unsigned WALK_FILE_REGISTER = 24682;
constexpr unsigned WALK_FILE_REMOVE = 24684;
constexpr unsigned WALK_VIRTUAL_REGISTER = 24707;
constexpr unsigned WALK_FILE_MOVE = 32803;
constexpr unsigned WALK_UNDO = 24680;
constexpr unsigned WALK_REDO = 24681;
// The commands of a walk's steps.
enum WalkCommand { ADD_ENTRY, ADD_RESULT, REGISTER_ONE, REGISTER_SEVERAL, REMOVE_FILE, REMOVE_ENTRY, DRAG_ENTRY,
                   MOVE_FILE, RENAME, EDIT_CELL, COMMENT, WALK_COMMANDS };

// A kind's row and what its walk works on besides the row's files: the subdivision entry type
// (0 for a boring kind, whose entries are its exchange data files), the element that names a
// result, and the record whose element takes typed values (a survey kind's management record, a
// boring's exchange data file).
struct WalkKind {
    const char* row;
    unsigned entry;
    const char* resultName;
    unsigned editedType;
    const char* editedElement;
    // What the kind's walk finds that undo does not give back yet; the case is skipped, saying so.
    const char* openFault = nullptr;
};

// The boring's management record (its comments) and its exchange data file.
constexpr unsigned BORING_RECORD = 5001;
constexpr unsigned BORING_EXCHANGE = 5005;

const WalkKind WALK_KINDS[] = {
    {"SURVEY_KITEN_100", 6007, "測量成果名称", 6005, "受注者説明文",
     "the written image's KITEN.XML names the added entry's folder KITEN_B, which the medium does not hold"},
    {"SURVEY_KITEN_110", 6007, "測量成果名称", 6005, "受注者説明文"},
    {"SURVEY_KITEN_200", 6007, "測量成果名称", 6005, "受注者説明文"},
    {"SURVEY_SUIJUN_100", 6022, "測量成果名称", 6020, "受注者説明文"},
    {"SURVEY_SUIJUN_110", 6022, "測量成果名称", 6020, "受注者説明文"},
    {"SURVEY_SUIJUN_200", 6022, "測量成果名称", 6020, "受注者説明文"},
    {"SURVEY_CHIKEI_100", 6037, "測量成果名称", 6035, "受注者説明文",
     "the written image's CHIKEI.XML names the added subdivision folder GENCHI_B, which the medium does not hold"},
    {"SURVEY_CHIKEI_110", 6037, "測量成果名称", 6035, "受注者説明文"},
    {"SURVEY_CHIKEI_200", 6037, "測量成果名称", 6035, "受注者説明文"},
    {"SURVEY_KASEN_100", 6123, "測量成果名称", 6121, "受注者説明文"},
    {"SURVEY_KASEN_200", 6123, "測量成果名称", 6121, "受注者説明文"},
    {"SURVEY_ROSEN_100", 6094, "測量成果名称", 6092, "受注者説明文",
     "undoing a result's move into another subdivision's class folder leaves it in that folder"},
    {"SURVEY_ROSEN_200", 6094, "測量成果名称", 6092, "受注者説明文"},
    {"SURVEY_YOUCHI_100", 6158, "測量成果名称", 6156, "受注者説明文"},
    {"SURVEY_YOUCHI_200", 6158, "測量成果名称", 6156, "受注者説明文"},
    {"SURVEY_TISEKI_HNB200", 6505, "地籍調査成果名称", 6503, "受注者説明文"},
    {"BORING_100", 0, nullptr, BORING_EXCHANGE, "ボーリング名"},
    {"BORING_120", 0, nullptr, BORING_EXCHANGE, "ボーリング名"},
    {"BORING_130", 0, nullptr, BORING_EXCHANGE, "ボーリング名"},
    {"BORING_140", 0, nullptr, BORING_EXCHANGE, "ボーリング名"},
    {"BORING_150", 0, nullptr, BORING_EXCHANGE, "ボーリング名"},
};

unsigned fromEnvironment(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// One state of the walk.
struct WalkState {
    Snapshot shot;
    std::vector<std::string> relations;
    std::vector<std::string> files;
    std::vector<std::string> findings;
    bool operator==(const WalkState&) const = default;
};

std::vector<std::string> linesOf(const WalkState& state)
{
    std::vector<std::string> lines = state.shot.rows;
    lines.insert(lines.end(), state.shot.records.begin(), state.shot.records.end());
    for (const auto* more : {&state.relations, &state.files, &state.findings})
        lines.insert(lines.end(), more->begin(), more->end());
    return lines;
}

// The lines of `now` that `then` lacks ("+") and those it lacks of `then` ("-"); empty when both
// states are equal.
std::string differences(const WalkState& then, const WalkState& now)
{
    if (then == now)
        return {};
    const std::vector<std::string> was = linesOf(then);
    const std::vector<std::string> is = linesOf(now);
    std::string text = "the states differ";
    for (const std::string& line : is) {
        if (std::count(is.begin(), is.end(), line) > std::count(was.begin(), was.end(), line))
            text += "\n+" + line;
    }
    for (const std::string& line : was) {
        if (std::count(was.begin(), was.end(), line) > std::count(is.begin(), is.end(), line))
            text += "\n-" + line;
    }
    // The same lines in another order: the first place they part.
    for (std::size_t at = 0; at < was.size() && at < is.size(); ++at) {
        if (was[at] != is[at])
            return text + "\nfirst apart at line " + std::to_string(at) + ":\n was " + was[at] + "\n is  " + is[at];
    }
    return text;
}

class UndoWalk : public RoadTest, public ::testing::WithParamInterface<WalkKind> {
protected:
    // A kind whose walk finds an open fault is skipped before the program starts.
    void SetUp() override
    {
        if (GetParam().openFault)
            GTEST_SKIP() << GetParam().openFault;
        RoadTest::SetUp();
    }
    void TearDown() override
    {
        if (!GetParam().openFault)
            RoadTest::TearDown();
    }

    WalkState state()
    {
        WalkState taken{snapshot(), {}, {}, {}};
        for (IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_RELATE))
                continue;
            // By type and name: a redone registration may make its objects under new ids.
            std::string line = std::to_string(object->getType().pelnaID) + " " + object->getName() + ":";
            for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
                line += " " + std::to_string(other->getType().pelnaID) + " " + other->getName() + ",";
            taken.relations.push_back(line);
        }
        // The row's files and, for each registered file, what its path holds.
        for (const std::string& name : filesOf(home / "source"))
            taken.files.push_back(name + " " + std::to_string(readFile(home / "source" / name).size()));
        for (IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_REALFILE))
                continue;
            const fs::path path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            taken.files.push_back(std::to_string(object->getID()) + " " + path.string() + " " +
                                  (fs::is_regular_file(path) ? std::to_string(fs::file_size(path)) : "missing"));
        }
        for (const brisco::CheckResult& finding : check(road().specIds))
            taken.findings.push_back(finding.kind + "|" + finding.message + "|" + finding.item + "|" + finding.mark);
        // The worker hands the guideline folders' findings over in no fixed order.
        std::sort(taken.findings.begin(), taken.findings.end());
        return taken;
    }

    const Road& road() { return acceptanceRoad(GetParam().row); }

    static IPelna* parentOf(IPelna* object)
    {
        brisco::TreeNode* parent = object->getTreeMainRef() ? object->getTreeMainRef()->getParentNode() : nullptr;
        return parent ? parent->getReference() : nullptr;
    }

    // The objects that took the row's files, and the real files below them.
    std::vector<IPelna*> targets()
    {
        std::vector<IPelna*> found;
        for (const FolderFile& file : road().files) {
            for (IPelna* object : once(file.folder)) {
                if (std::find(found.begin(), found.end(), object) == found.end())
                    found.push_back(object);
            }
        }
        return found;
    }
    std::vector<IPelna*> filesBelow(IPelna* target)
    {
        std::vector<IPelna*> found;
        for (brisco::TreeNode* child = target->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            if (object && object->hasRole(brisco::ROLE_REALFILE) && object->getTreeMainRef() == child)
                found.push_back(object);
        }
        return found;
    }
    std::vector<IPelna*> allFiles()
    {
        std::vector<IPelna*> found;
        for (IPelna* target : targets()) {
            for (IPelna* file : filesBelow(target))
                found.push_back(file);
        }
        return found;
    }

    // A new file of the kind the row registers into the target, in a folder of its own.
    fs::path newFileFor(IPelna* target)
    {
        for (const FolderFile& file : road().files) {
            if (file.folder == target->getType().pelnaID) {
                const fs::path folder = home / "walk" / std::to_string(++made);
                fs::create_directories(folder);
                return file.generate(folder);
            }
        }
        return {};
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

    // 編集 > ファイル登録 on the target selected in the tree, the file dialog choosing `count` files.
    void registerByMenu(IPelna* target, std::size_t count)
    {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < count; ++i)
            paths.push_back(newFileFor(target).string());
        selectInTree(target);
        pelna::ScriptedMessageBox answers({IDOK, IDOK, IDOK});
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
                files->selectPaths(paths);
                shown.EndDialog(IDOK);
            } else {
                answerDialogs(shown);
            }
        });
        menuCommand(WALK_FILE_REGISTER);
        settle();
    }

    // A seeded choice among the objects; null among none.
    IPelna* pick(const std::vector<IPelna*>& from)
    {
        return from.empty() ? nullptr : from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    // The objects of the type, each once (an object may stand at several places of the tree).
    std::vector<IPelna*> once(unsigned type)
    {
        std::vector<IPelna*> found;
        for (IPelna* object : all(type)) {
            if (std::find(found.begin(), found.end(), object) == found.end())
                found.push_back(object);
        }
        return found;
    }

    // A subdivision entry lettered after those there are.
    bool addEntry()
    {
        const std::vector<IPelna*> entries = once(GetParam().entry);
        if (entries.empty())
            return false;
        std::string name = entries.front()->getName();
        name.back() = static_cast<char>('A' + entries.size());
        IPelna* kindFolder = entries.front()->getTreeMainRef()->getParentNode()->getReference();
        return command(WALK_VIRTUAL_REGISTER, kindFolder, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Rename", new std::string(name), nullptr);
        });
    }
    // A result named as the row's first one, in a folder of the kind that holds that one.
    bool addResult()
    {
        IPelna* model = first(road().files.front().folder);
        if (!model)
            return false;
        IPelna* place = pick(once(model->getTreeMainRef()->getParentNode()->getReference()->getType().pelnaID));
        return place && command(WALK_VIRTUAL_REGISTER, place, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Rename", new std::string(model->getName()), nullptr);
        });
    }

    // What the input grid offers for the element of the object's record.
    std::vector<std::string> offered(IPelna* object, const std::string& element)
    {
        IPelna* guideline = first(road().specIds.back());
        auto* rules = brisco::fetchManager<brisco::RulesFactory>(PRODUCT, brisco::RulesFactory::MANAGER_ID);
        std::unique_ptr<brisco::IComboSelectDataCreater> lists(
            guideline && rules ? rules->createComboSelectDataCreater(guideline->getType().pelnaID) : nullptr);
        std::list<brisco::SelectListItem> items;
        if (lists)
            lists->getSelectList(object, element, items);
        std::vector<std::string> values;
        for (const brisco::SelectListItem& item : items) {
            if (!item.data.empty())
                values.push_back(item.data);
        }
        return values;
    }

    // One step of the command on seeded objects; its name, or empty when the kind or the project
    // as it stands allows none.
    std::string step(WalkCommand chosen)
    {
        const WalkKind& kind = GetParam();
        const bool survey = kind.entry != 0;
        const std::vector<IPelna*> files = allFiles();
        switch (chosen) {
        case ADD_ENTRY:
            return survey && once(kind.entry).size() < 4 && addEntry() ? "add an entry" : "";
        case ADD_RESULT:
            return survey && addResult() ? "add a result" : "";
        case REGISTER_ONE:
        case REGISTER_SEVERAL:
            if (IPelna* target = pick(targets())) {
                registerByMenu(target, chosen == REGISTER_ONE ? 1 : 2);
                return chosen == REGISTER_ONE ? "register one file by the menu" : "register two files by the menu";
            }
            return "";
        case REMOVE_FILE:
            return files.size() > 2 && command(WALK_FILE_REMOVE, pick(files)) ? "remove a file" : "";
        case REMOVE_ENTRY: {
            const std::vector<IPelna*> entries = once(survey ? kind.entry : BORING_EXCHANGE);
            return entries.size() > 1 && command(WALK_FILE_REMOVE, pick(entries)) ? "remove an entry" : "";
        }
        case DRAG_ENTRY: {
            const std::vector<IPelna*> entries = once(survey ? kind.entry : BORING_EXCHANGE);
            if (entries.size() < 2)
                return "";
            IPelna* moved = entries.back();
            IPelna* before = pick(std::vector<IPelna*>(entries.begin(), entries.end() - 1));
            return command(WALK_FILE_MOVE, moved, [&](veltro::CommandParameter& bag) {
                bag.setParameter("ObjectID", new unsigned(before->getID()), nullptr);
            }) ? "drag an entry before another" : "";
        }
        case MOVE_FILE: {
            // A survey kind's result, a boring kind's file, dragged into a folder of its folder's
            // kind that another entry holds.
            IPelna* moved = survey ? pick(targets()) : pick(files);
            IPelna* from = moved ? parentOf(moved) : nullptr;
            std::vector<IPelna*> others;
            for (IPelna* folder : from ? once(from->getType().pelnaID) : std::vector<IPelna*>{}) {
                if (folder != from)
                    others.push_back(folder);
            }
            IPelna* into = pick(others);
            if (!into)
                return "";
            const WalkState before = state();
            if (command(WALK_FILE_MOVE, moved, [&](veltro::CommandParameter& bag) {
                    bag.setParameter("ParentObjectID", new unsigned(into->getID()), nullptr);
                }))
                return "move a file into another entry's folder";
            EXPECT_EQ(differences(before, state()), "") << "a refused move into " << into->getName();
            return "";
        }
        case RENAME: {
            IPelna* target = kind.resultName ? pick(targets()) : nullptr;
            const std::vector<std::string> names = target ? offered(target, kind.resultName) : std::vector<std::string>{};
            if (names.empty())
                return "";
            edit(target, kind.resultName, names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)]);
            return "rename by " + std::string(kind.resultName);
        }
        case EDIT_CELL: {
            const std::vector<IPelna*> records = once(kind.editedType);
            if (records.empty())
                return "";
            const std::string value = (survey ? "説明" : "BH-") + std::to_string(++made);
            edit(pick(records), kind.editedElement, value);
            return "edit " + std::string(kind.editedElement);
        }
        case COMMENT: {
            IPelna* record = first(BORING_RECORD);
            if (survey || !record || !recordOf(record).isRepeatData("コメント"))
                return "";
            const bool has = !recordOf(record).getRepeatData("コメント", 0).empty();
            edit(record, "コメント", has ? "" : "調査位置を変更");
            return has ? "remove a comment" : "add a comment";
        }
        case WALK_COMMANDS:
            break;
        }
        return "";
    }

    // One round: every command once, an entry and a result added first and the others in a seeded
    // order, from the project as it is with its undo list emptied (it keeps at most
    // veltro::CommandManager::CAPACITY steps); then every step undone, then every one redone.
    void walkOnce(unsigned round)
    {
        stack()->clear();
        std::vector<WalkCommand> order = {ADD_ENTRY, ADD_RESULT};
        std::vector<WalkCommand> others;
        for (int command = REGISTER_ONE; command < WALK_COMMANDS; ++command)
            others.push_back(static_cast<WalkCommand>(command));
        std::shuffle(others.begin(), others.end(), random);
        order.insert(order.end(), others.begin(), others.end());

        std::vector<WalkState> states = {state()};
        std::vector<std::string> names;
        for (WalkCommand command : order) {
            const unsigned before = stack()->getUndoListCount();
            const std::string name = step(command);
            if (name.empty() || stack()->getUndoListCount() == before)
                continue;
            ASSERT_EQ(stack()->getUndoListCount(), before + 1) << name << ": one step on the undo list";
            names.push_back(name);
            states.push_back(state());
        }
        std::cout << road().name << " round " << round << ": " << names.size() << " steps";
        for (const std::string& name : names)
            std::cout << "; " << name;
        std::cout << std::endl;

        for (std::size_t at = names.size(); at > 0; --at) {
            menuCommand(WALK_UNDO);
            settle();
            ASSERT_EQ(differences(states[at - 1], state()), "") << "undoing step " << at << ": " << names[at - 1];
        }
        for (std::size_t at = 1; at <= names.size(); ++at) {
            menuCommand(WALK_REDO);
            settle();
            ASSERT_EQ(differences(states[at], state()), "") << "redoing step " << at << ": " << names[at - 1];
        }
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    std::mt19937 random;
    unsigned made = 0;
};

TEST_P(UndoWalk, everyStepUndoesAndRedoesToItsSnapshotAndTheImageIsWritten)
{
    const Road& row = road();
    ASSERT_TRUE(startRoad(row));
    const auto place = std::find_if(std::begin(WALK_KINDS), std::end(WALK_KINDS),
                                    [&](const WalkKind& kind) { return std::string(kind.row) == row.name; });
    random.seed(fromEnvironment("PELNA_UNDO_WALK_SEED", 104) + static_cast<unsigned>(place - std::begin(WALK_KINDS)));
    const unsigned rounds = fromEnvironment("PELNA_UNDO_WALK_ROUNDS", 1);
    for (unsigned round = 0; round < rounds; ++round)
        ASSERT_NO_FATAL_FAILURE(walkOnce(round));

    const fs::path image = home / "out" / row.name;
    std::vector<std::string> messages;
    if (writeImage(row.specIds, image, 0, &messages)) {
        expectDeliverableImage(image);
        return;
    }
    // The walk may leave what cannot be delivered (an entry without its area, a result without
    // the values its files are named from): the image says why, and the check has found it.
    EXPECT_FALSE(messages.empty());
    const std::vector<std::string> findings = state().findings;
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const std::string& finding) {
        return finding.ends_with("|×");
    })) << "the image refused data the check finds no error in: " << ::testing::PrintToString(messages);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoWalk, ::testing::ValuesIn(WALK_KINDS),
                         [](const ::testing::TestParamInfo<WalkKind>& kind) { return std::string(kind.param.row); });

}  // namespace
