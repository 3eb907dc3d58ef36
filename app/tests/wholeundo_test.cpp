// An undo is whole or none (WholeUndo.<row>): the removal of a survey kind's subdivision entry, its
// result holding three files, or of a boring's middle one of three BED files, each removed file in
// turn moved away on disk and 編集 > 元に戻す answered no when it asks for that file. The undo then
// says it was not done and leaves the project as the removal left it (tree rows, records,
// relations in their order, the files and their bytes), the step still on the undo list; once the
// file is back the same undo gives the project back as it was before the removal, and the redo
// as the removal left it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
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

// A boring's exchange data file, the entry of a boring kind.
constexpr unsigned WHOLE_UNDO_BED = 5005;

// A row and the entry type whose first entry is removed; 0 for a boring kind.
struct WholeUndoRow {
    const char* row;
    unsigned entry;
};

void PrintTo(const WholeUndoRow& row, std::ostream* out)
{
    *out << row.row;
}

struct WholeUndoState {
    Snapshot shot;
    std::vector<std::string> relations;
    std::vector<std::string> files;
    bool operator==(const WholeUndoState&) const = default;
};

void PrintTo(const WholeUndoState& state, std::ostream* out)
{
    PrintTo(state.shot, out);
    for (const auto* lines : {&state.relations, &state.files}) {
        for (const std::string& line : *lines)
            *out << "\n" << line;
    }
}

std::string wholeUndoPath(IPelna* file)
{
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
}

class WholeUndo : public RoadTest, public ::testing::WithParamInterface<WholeUndoRow> {
protected:
    const Road& road() { return acceptanceRoad(GetParam().row); }

    // Every object's relations in their order, and every registered file with its bytes.
    WholeUndoState state()
    {
        WholeUndoState taken{snapshot(), {}, {}};
        for (IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_RELATE)) {
                std::string line = std::to_string(object->getID()) + " " + object->getName() + ":";
                for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
                    line += " " + std::to_string(other->getID());
                taken.relations.push_back(line);
            }
            if (object->hasRole(brisco::ROLE_REALFILE)) {
                const fs::path path = wholeUndoPath(object);
                std::ifstream in(path, std::ios::binary);
                const std::string bytes = in ? std::string(std::istreambuf_iterator<char>(in), {}) : "missing";
                taken.files.push_back(std::to_string(object->getID()) + " " + path.string() + " " + bytes);
            }
        }
        return taken;
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // The row's first generated file of the folder type, made `count` times, each in a folder of
    // its own.
    std::vector<std::string> generated(unsigned folderType, int count)
    {
        std::vector<std::string> paths;
        for (const FolderFile& file : road().files) {
            if (file.folder != folderType)
                continue;
            for (int made = 0; made < count; ++made) {
                const fs::path folder = home / "more" / std::to_string(++m_made);
                fs::create_directories(folder);
                paths.push_back(file.generate(folder).string());
            }
            break;
        }
        return paths;
    }

    static std::vector<IPelna*> filesBelow(IPelna* object)
    {
        std::vector<IPelna*> files;
        for (brisco::TreeNode* node = object->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
            if (node->getReference() && node->getReference()->hasRole(brisco::ROLE_REALFILE))
                files.push_back(node->getReference());
        }
        return files;
    }

    // The survey kind's first result made to hold three files; its entry, the first.
    IPelna* surveyEntry()
    {
        IPelna* result = first(road().files.front().folder);
        if (!result)
            return nullptr;
        const int more = 3 - static_cast<int>(filesBelow(result).size());
        if (more > 0) {
            pelna::ScriptedMessageBox answers({IDOK, IDOK, IDOK});
            registerThroughFileDialog(result, generated(result->getType().pelnaID, more));
        }
        EXPECT_EQ(filesBelow(result).size(), 3u) << result->getName();
        return first(GetParam().entry);
    }

    // Two more BED files registered beside the first; the middle one of the three.
    IPelna* middleBed()
    {
        IPelna* data = first(WHOLE_UNDO_BED) ? first(WHOLE_UNDO_BED)->getTreeMainRef()->getParentNode()->getReference()
                                             : nullptr;
        if (!data)
            return nullptr;
        for (const std::string& path : generated(road().files.front().folder, 2)) {
            auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER, 1});
            bag->setParameter("Path", new std::string(path), nullptr);
            bag->setTarget(new unsigned(data->getID()));
            pelna::ScriptedMessageBox answers({IDYES, IDYES});
            EXPECT_TRUE(veltro::processCommandWithParameter(FILE_REGISTER, bag)) << path;
            settle();
        }
        const std::vector<IPelna*> beds = all(WHOLE_UNDO_BED);
        return beds.size() == 3 ? beds[1] : nullptr;
    }

    unsigned m_made = 0;
};

TEST_P(WholeUndo, aRemovalWhoseFileIsAwayIsNotUndoneAtAllAndUndoesExactlyOnceTheFileIsBack)
{
    ASSERT_TRUE(startRoad(road()));
    IPelna* removed = GetParam().entry ? surveyEntry() : middleBed();
    ASSERT_NE(removed, nullptr);
    ASSERT_FALSE(HasFailure());
    stack()->clear();
    const WholeUndoState before = state();
    std::vector<std::string> paths;
    for (IPelna* object : objects()) {
        if (object->hasRole(brisco::ROLE_REALFILE))
            paths.push_back(wholeUndoPath(object));
    }

    auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REMOVE, 1});
    bag->setTarget(new unsigned(removed->getID()));
    {
        pelna::ScriptedMessageBox answers({IDOK, IDOK, IDOK});
        ASSERT_TRUE(veltro::processCommandWithParameter(FILE_REMOVE, bag));
        settle();
    }
    const WholeUndoState after = state();
    ASSERT_EQ(stack()->getUndoListCount(), 1u);
    // The files the removal took with it: each one's undo asks for it.
    std::vector<std::string> gone;
    for (const std::string& path : paths) {
        bool still = false;
        for (IPelna* object : objects())
            still = still || (object->hasRole(brisco::ROLE_REALFILE) && wholeUndoPath(object) == path);
        if (!still)
            gone.push_back(path);
    }
    ASSERT_GE(gone.size(), GetParam().entry ? 3u : 1u);

    for (const std::string& path : gone) {
        SCOPED_TRACE(path);
        const fs::path away = path + ".away";
        fs::rename(path, away);
        pelna::ScriptedMessageBox boxes({IDNO});
        menuCommand(UNDO);
        settle();
        std::vector<std::string> texts;
        for (const pelna::MessageBoxRequest& box : boxes.shown())
            texts.push_back(box.text);
        EXPECT_EQ(texts, (std::vector<std::string>{path + "が見つかりません。\nこのファイルを登録しますか。",
                                                   "元に戻すことができませんでした。\nこの操作はまだ元に戻されていません。"}));
        EXPECT_EQ(stack()->getUndoListCount(), 1u);
        EXPECT_EQ(stack()->getRedoListCount(), 0u);
        fs::rename(away, path);
        ASSERT_EQ(state(), after);
    }

    pelna::ScriptedMessageBox boxes;
    menuCommand(UNDO);
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(stack()->getUndoListCount(), 0u);
    EXPECT_EQ(state(), before);
    menuCommand(REDO);
    settle();
    EXPECT_EQ(state(), after);
}

const WholeUndoRow WHOLE_UNDO_ROWS[] = {
    {"SURVEY_KITEN_100", 6007},  {"SURVEY_KITEN_110", 6007},  {"SURVEY_KITEN_200", 6007},
    {"SURVEY_SUIJUN_100", 6022}, {"SURVEY_SUIJUN_110", 6022}, {"SURVEY_SUIJUN_200", 6022},
    {"SURVEY_CHIKEI_100", 6037}, {"SURVEY_CHIKEI_110", 6037}, {"SURVEY_CHIKEI_200", 6037},
    {"SURVEY_KASEN_100", 6123},  {"SURVEY_KASEN_200", 6123},  {"SURVEY_ROSEN_100", 6094},
    {"SURVEY_ROSEN_200", 6094},  {"SURVEY_YOUCHI_100", 6158}, {"SURVEY_YOUCHI_200", 6158},
    {"SURVEY_TISEKI_HNB200", 6505},
    {"BORING_100", 0}, {"BORING_120", 0}, {"BORING_130", 0}, {"BORING_140", 0}, {"BORING_150", 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, WholeUndo, ::testing::ValuesIn(WHOLE_UNDO_ROWS),
                         [](const ::testing::TestParamInfo<WholeUndoRow>& info) { return std::string(info.param.row); });

}  // namespace
