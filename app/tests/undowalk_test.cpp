// The undo walk of every survey and boring kind and version (UndoWalk.<row>): from the project of
// the kind's acceptance row, or from that project written as an image and read back into a new
// project, grown so that every step applies (a second subdivision entry, more BED files, a result
// with a file in every entry), rounds of the commands the menus, a drag and the file list's
// buttons issue, each round every command once in a seeded order, with a snapshot (tree rows,
// every record, every object's relations in order, the files on disk by their bytes) and the
// check's findings after each step; then every step undone back to the round's start and redone
// to its end, each state and the findings as they were taken, the undo of a step that removed
// files refused first while one of them is away on disk; then the project file saved and opened
// again, to the same state. A refused step says why; a step that answers true is on the undo
// list. The image is written once within each round's steps and at the end, where the guideline
// version is changed too; the management files of each image written hold the records' values.
// The seed and the number of rounds come from PELNA_UNDO_WALK_SEED and PELNA_UNDO_WALK_ROUNDS when
// set. A walk that fails prints its seed, its rounds and its steps as a case of the table of faults
// found (UndoWalkCase), which walks those steps again; PELNA_UNDO_WALK_STEPS walks a case's rounds
// without the table.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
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
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/commands/filelistsubject.h"
#include "framework/panes/filelistwnd.h"
#include "platform/mfc/cgrid.h"
#include "framework/dialogs/selectspecdlg.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "roadfixture.h"
#include "testids.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

// The commands of a walk's steps.
enum WalkCommand { ADD_ENTRY, ADD_RESULT, REGISTER_ONE, REGISTER_SEVERAL, REMOVE_FILE, REMOVE_ENTRY, DRAG_ENTRY,
                   MOVE_FILE, MOVE_IN_LIST, RENAME, EDIT_CELL, COMMENT, WRITE_IMAGE, WALK_COMMANDS };
// As a case of the table of faults names them.
const char* const WALK_COMMAND_NAMES[WALK_COMMANDS] = {
    "ADD_ENTRY", "ADD_RESULT", "REGISTER_ONE", "REGISTER_SEVERAL", "REMOVE_FILE", "REMOVE_ENTRY",
    "DRAG_ENTRY", "MOVE_FILE", "MOVE_IN_LIST", "RENAME", "EDIT_CELL", "COMMENT", "WRITE_IMAGE"};

// Where a walk starts: the row's project grown, or that project written as an image and read
// back into a new project.
enum WalkStart { NEW_PROJECT, MEDIUM_READ };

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
};

// The boring's guideline folder, its management record (its comments), its DATA folder and its
// exchange data file.
constexpr unsigned BORING_FOLDER = 5000;
constexpr unsigned BORING_RECORD = 5001;
constexpr unsigned BORING_DATA_FOLDER = 5003;
constexpr unsigned BORING_EXCHANGE = 5005;

const WalkKind WALK_KINDS[] = {
    {"SURVEY_KITEN_100", 6007, "測量成果名称", 6005, "受注者説明文"},
    {"SURVEY_KITEN_110", 6007, "測量成果名称", 6005, "受注者説明文"},
    {"SURVEY_KITEN_200", 6007, "測量成果名称", 6005, "受注者説明文"},
    {"SURVEY_SUIJUN_100", 6022, "測量成果名称", 6020, "受注者説明文"},
    {"SURVEY_SUIJUN_110", 6022, "測量成果名称", 6020, "受注者説明文"},
    {"SURVEY_SUIJUN_200", 6022, "測量成果名称", 6020, "受注者説明文"},
    {"SURVEY_CHIKEI_100", 6037, "測量成果名称", 6035, "受注者説明文"},
    {"SURVEY_CHIKEI_110", 6037, "測量成果名称", 6035, "受注者説明文"},
    {"SURVEY_CHIKEI_200", 6037, "測量成果名称", 6035, "受注者説明文"},
    {"SURVEY_KASEN_100", 6123, "測量成果名称", 6121, "受注者説明文"},
    {"SURVEY_KASEN_200", 6123, "測量成果名称", 6121, "受注者説明文"},
    {"SURVEY_ROSEN_100", 6094, "測量成果名称", 6092, "受注者説明文"},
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

const WalkKind& walkKindOf(const std::string& row)
{
    const auto place = std::find_if(std::begin(WALK_KINDS), std::end(WALK_KINDS),
                                    [&](const WalkKind& kind) { return kind.row == row; });
    if (place == std::end(WALK_KINDS))
        throw std::out_of_range("no walk of " + row);
    return *place;
}

// A fault a walk found: the seed of its choices and the commands of each of its rounds.
struct WalkCase {
    const char* row;
    unsigned seed;
    std::vector<std::vector<WalkCommand>> rounds;
    // What went wrong, as the walk found it.
    const char* fault;
    WalkStart start = NEW_PROJECT;
};

unsigned fromEnvironment(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// One state of the walk; the ids of the registered files apart, as the project file numbers its
// objects anew when it is opened.
struct WalkState {
    Snapshot shot;
    std::vector<std::string> relations;
    std::vector<std::string> files;
    std::vector<std::string> findings;
    std::vector<std::string> ids;
    // The paths of the registered files, each once.
    std::vector<fs::path> paths;
    bool operator==(const WalkState&) const = default;
};

// What a file holds: its size and a digest of its bytes, or that it is missing.
std::string contentOf(const fs::path& path)
{
    if (!fs::is_regular_file(path))
        return "missing";
    const std::string bytes = readFile(path);
    return std::to_string(bytes.size()) + " " +
           QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1).toHex().toStdString();
}

fs::path pathOf(IPelna* file)
{
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
}

// The state as the project file holds it: it numbers the objects anew when it is opened, and keeps
// the relations of each type in their order, not the order between types (the records name the
// objects they relate to, and the reader relates them record by record).
WalkState asReopened(WalkState state)
{
    state.ids.clear();
    for (std::string& line : state.relations) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        // " 6009 KITEN_A, 6003 本町地区," into its entries, each kept with its type.
        std::vector<std::pair<unsigned long, std::string>> related;
        std::size_t at = colon + 1;
        for (std::size_t end; (end = line.find(',', at)) != std::string::npos; at = end + 1) {
            const std::string entry = line.substr(at, end + 1 - at);
            related.emplace_back(std::strtoul(entry.c_str(), nullptr, 10), entry);
        }
        std::stable_sort(related.begin(), related.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        line.erase(colon + 1);
        for (const auto& entry : related)
            line += entry.second;
    }
    return state;
}

std::vector<std::string> linesOf(const WalkState& state)
{
    std::vector<std::string> lines = state.shot.rows;
    lines.insert(lines.end(), state.shot.records.begin(), state.shot.records.end());
    for (const auto* more : {&state.relations, &state.files, &state.findings, &state.ids})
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

// The user's answer to the questions of a step: yes, go on, as the step was meant, unless told
// no. The texts of the boxes are kept.
class Consenting {
public:
    explicit Consenting(int question = IDYES)
        : previous(pelna::setMessageBoxAnswerer([this, question](const pelna::MessageBoxRequest& request) {
              {
                  const std::lock_guard<std::mutex> hold(guard);
                  texts.push_back(request.text);
              }
              const UINT buttons = request.type & MB_TYPEMASK;
              if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
                  return question;
              if (buttons == MB_OK || buttons == MB_OKCANCEL)
                  return IDOK;
              return pelna::defaultMessageBoxButton(request.type);
          }))
    {
    }
    ~Consenting() { pelna::setMessageBoxAnswerer(std::move(previous)); }
    Consenting(const Consenting&) = delete;
    Consenting& operator=(const Consenting&) = delete;

    std::vector<std::string> shown() const
    {
        const std::lock_guard<std::mutex> hold(guard);
        return texts;
    }

private:
    mutable std::mutex guard;
    std::vector<std::string> texts;
    pelna::MessageBoxAnswerer previous;
};

// What a walk does, for a kind's walk and for a case of the table alike.
class UndoWalker : public RoadTest {
protected:
    virtual const WalkKind& kind() const = 0;

    WalkState state()
    {
        WalkState taken{snapshot(), {}, {}, {}, {}, {}};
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
            taken.files.push_back(name + " " + contentOf(home / "source" / name));
        for (IPelna* object : objects()) {
            if (!object->hasRole(brisco::ROLE_REALFILE))
                continue;
            const fs::path path = pathOf(object);
            taken.files.push_back(path.string() + " " + contentOf(path));
            taken.ids.push_back("id " + std::to_string(object->getID()) + " of " + path.string());
            if (std::find(taken.paths.begin(), taken.paths.end(), path) == taken.paths.end())
                taken.paths.push_back(path);
        }
        for (const brisco::CheckResult& finding : check(road().specIds))
            taken.findings.push_back(finding.kind + "|" + finding.message + "|" + finding.item + "|" + finding.mark);
        // The worker hands the guideline folders' findings over in no fixed order.
        std::sort(taken.findings.begin(), taken.findings.end());
        return taken;
    }

    const Road& road() { return acceptanceRoad(kind().row); }
    bool survey() const { return kind().entry != 0; }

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

    // The command on the target as the menu or a drag gives it, the user consenting; its answer.
    // What it said goes to `said`: the texts of its message boxes, then its lines in the log tab.
    bool command(unsigned id, IPelna* target, const std::function<void(veltro::CommandParameter&)>& more = {})
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
        bag->setTarget(new unsigned(target->getID()));
        if (more)
            more(*bag);
        const Consenting answers;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        bool done = false;
        const std::vector<std::string> logged = loggedDuring([&] {
            done = veltro::processCommandWithParameter(id, bag);
            settle();
        });
        said = answers.shown();
        said.insert(said.end(), logged.begin(), logged.end());
        return done;
    }

    // The name of a step the program refused, with what it said of why; a refusal without a word
    // fails the step.
    std::string refused(const std::string& name, const std::vector<std::string>& why)
    {
        EXPECT_FALSE(why.empty()) << "refused to " << name << " without saying why";
        return "refused to " + name + ": " + (why.empty() ? std::string("(nothing said)") : why.front());
    }

    // 編集 > ファイル登録 on the target selected in the tree, the file dialog choosing `count` files;
    // the texts of the message boxes it showed, then the lines it gave the log tab (where a
    // registration beyond the folder's limit says so).
    std::vector<std::string> registerByMenu(IPelna* target, std::size_t count)
    {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < count; ++i)
            paths.push_back(newFileFor(target).string());
        const Consenting answers;
        const std::vector<std::string> logged = loggedDuring([&] { registerThroughFileDialog(target, paths); });
        std::vector<std::string> texts = answers.shown();
        texts.insert(texts.end(), logged.begin(), logged.end());
        return texts;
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
        const std::vector<IPelna*> entries = once(kind().entry);
        if (entries.empty())
            return false;
        std::string name = entries.front()->getName();
        name.back() = static_cast<char>('A' + entries.size());
        IPelna* kindFolder = entries.front()->getTreeMainRef()->getParentNode()->getReference();
        return command(VIRTUAL_REGISTER, kindFolder, [&](veltro::CommandParameter& bag) {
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
        return place && command(VIRTUAL_REGISTER, place, [&](veltro::CommandParameter& bag) {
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

    // Whether the folder holds two files or results of one type, which its file list may show.
    static bool holdsTwoOfAType(IPelna* folder)
    {
        std::map<unsigned, int> held;
        for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            if (object && object->getTreeMainRef() == child &&
                (object->hasRole(brisco::ROLE_REALFILE) || object->hasRole(brisco::ROLE_VIRTUALFILE)) &&
                !object->hasRole(brisco::ROLE_SCHEMA) && ++held[object->getType().pelnaID] == 2)
                return true;
        }
        return false;
    }

    // The ids of the rows the open file list of the folder shows, in its order.
    std::vector<unsigned> listedIn(CWnd* list)
    {
        const veltro::WindowManager::WindowType shown = windows()->getWnd(list);
        auto* subject = shown.observer ? dynamic_cast<veltro::FileListSubject*>(shown.observer->getSubject()) : nullptr;
        return subject ? subject->getFileList() : std::vector<unsigned>{};
    }

    // Whether the command's item is enabled, as the menu shows it.
    bool enabled(unsigned id)
    {
        CCmdUI item;
        item.m_nID = id;
        item.Enable(TRUE);
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &item, nullptr);
        return item.enabled();
    }

    // A row of a folder's file list moved up or down by one, chosen by a click as the mouse
    // does, by the list's button where the list enables it (a survey folder keeps its items'
    // order): done as one step, the list then showing it one place further.
    std::string moveInList()
    {
        std::vector<IPelna*> folders;
        for (IPelna* folder : objects()) {
            if (folder->getTreeMainRef() && std::find(folders.begin(), folders.end(), folder) == folders.end() &&
                holdsTwoOfAType(folder))
                folders.push_back(folder);
        }
        while (!folders.empty()) {
            const auto chosen = folders.begin() + static_cast<std::ptrdiff_t>(std::uniform_int_distribution<std::size_t>(
                                                      0, folders.size() - 1)(random));
            IPelna* folder = *chosen;
            folders.erase(chosen);
            selectInTree(folder);
            menuCommand(FILE_LIST);
            CWnd* list = windows()->getWnd(4, folder->getID());
            auto* pane = list ? dynamic_cast<veltro::FileListWnd*>(list->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
            const std::vector<unsigned> rows = pane ? listedIn(list) : std::vector<unsigned>{};
            // The moves the buttons offer, each row clicked as the mouse does.
            std::vector<std::pair<std::size_t, bool>> offered;
            for (std::size_t row = 0; rows.size() > 1 && row < rows.size(); ++row) {
                clickRow(pane->getGrid(), static_cast<long>(row + 1));
                for (const bool up : {true, false}) {
                    if (enabled(up ? LIST_UP : LIST_DOWN))
                        offered.emplace_back(row, up);
                }
            }
            if (offered.empty()) {
                menuCommand(CLOSE_ALL_VIEWS);
                settle();
                continue;
            }
            const std::pair<std::size_t, bool> pressed =
                offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random)];
            const std::size_t row = pressed.first;
            const bool up = pressed.second;
            IPelna* moved = objectsById(rows[row]);
            const std::string name = "move " + (moved ? moved->getName() : std::to_string(rows[row])) + (up ? " up" : " down") +
                                     " in the file list of " + folder->getName();
            CGrid& grid = pane->getGrid();
            EXPECT_EQ(grid.GetRows(), static_cast<long>(rows.size() + 1)) << name << ": the rows of the list";
            EXPECT_TRUE(up ? row > 0 : row + 1 < rows.size()) << name << ": the button is enabled on the list's end";
            clickRow(grid, static_cast<long>(row + 1));
            {
                const Consenting answers;
                pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
                const std::vector<std::string> logged = loggedDuring([&] {
                    menuCommand(up ? LIST_UP : LIST_DOWN);
                    settle();
                });
                said = answers.shown();
                said.insert(said.end(), logged.begin(), logged.end());
            }
            std::vector<unsigned> wanted = rows;
            if (up ? row > 0 : row + 1 < rows.size())
                std::swap(wanted[row], wanted[up ? row - 1 : row + 1]);
            EXPECT_EQ(listedIn(list), wanted) << name << ": the rows after the move";
            menuCommand(CLOSE_ALL_VIEWS);
            settle();
            return name;
        }
        return "";
    }

    IPelna* objectsById(unsigned id)
    {
        for (IPelna* object : objects()) {
            if (object->getID() == id)
                return object;
        }
        return nullptr;
    }

    // The start project grown so that every command applies: a second subdivision entry with the
    // area and grade of the first, and in it a result named as the row's first with a file
    // registered by the menu (a boring's second and third BED files by the menu, with names and
    // serials of their own).
    void growStart()
    {
        if (survey()) {
            ASSERT_TRUE(addEntry()) << "a second subdivision entry";
            const std::vector<IPelna*> entries = once(kind().entry);
            ASSERT_EQ(entries.size(), 2u);
            for (const char* element : {"測量区域No", "等級"}) {
                const std::string value = recordOf(entries.front()).getData(element);
                if (!value.empty())
                    edit(entries.back(), element, value);
            }
        } else {
            // Three, so that one is left to drag after a removal; four where the round moves rows
            // in a file list, so that DATA lists two after a removal and a move out of it.
            IPelna* data = first(BORING_DATA_FOLDER);
            ASSERT_NE(data, nullptr);
            registerByMenu(data, bedFiles() - 1);
            const std::vector<IPelna*> beds = once(BORING_EXCHANGE);
            ASSERT_EQ(beds.size(), bedFiles()) << "more BED files by the menu";
            for (std::size_t at = 1; at < beds.size(); ++at) {
                edit(beds[at], "ボーリング名", "BH-" + std::to_string(at + 1));
                edit(beds[at], "ボーリング連番", std::to_string(at + 1));
            }
        }
        for (IPelna* target : survey() ? targets() : std::vector<IPelna*>{})
            startNames.push_back(recordOf(target).getData(kind().resultName));
        // A result of the second entry, so that one is left to register into when an entry is
        // removed.
        if (survey()) {
            ASSERT_NO_FATAL_FAILURE(resultsInEveryEntry());
        }
        ASSERT_NO_FATAL_FAILURE(filesToMoveInLists());
    }

    // In each folder of the kind that holds the row's first result, a result with a file: where
    // there is none, one named as the row's first result; where it has no file, one registered
    // by the menu.
    void resultsInEveryEntry()
    {
        const unsigned type = road().files.front().folder;
        const std::vector<IPelna*> models = once(type);
        ASSERT_FALSE(models.empty()) << "no result of the row's first kind is left";
        IPelna* model = models.front();
        for (IPelna* place : once(parentOf(model)->getType().pelnaID)) {
            const auto within = [&] {
                const std::vector<IPelna*> results = once(type);
                const auto found = std::find_if(results.begin(), results.end(), [&](IPelna* made) { return parentOf(made) == place; });
                return found == results.end() ? nullptr : *found;
            };
            IPelna* result = within();
            if (result && !filesBelow(result).empty())
                continue;
            if (!result) {
                ASSERT_TRUE(command(VIRTUAL_REGISTER, place, [&](veltro::CommandParameter& bag) {
                    bag.setParameter("Rename", new std::string(model->getName()), nullptr);
                })) << "a result in " << place->getName();
                result = within();
                ASSERT_NE(result, nullptr);
                if (const std::string name = recordOf(model).getData(kind().resultName); !name.empty())
                    edit(result, kind().resultName, name);
            }
            const std::size_t had = filesBelow(result).size();
            registerByMenu(result, 1);
            ASSERT_EQ(filesBelow(result).size(), had + 1) << "a file by the menu into " << result->getName();
        }
    }

    // Before a later round, the project grown again where the rounds before took what a command
    // needs: a result with a file in every entry (a boring's three BED files), a file that is not
    // an entry.
    void topUp()
    {
        if (survey()) {
            ASSERT_NO_FATAL_FAILURE(resultsInEveryEntry());
        } else if (const std::vector<IPelna*> had = once(BORING_EXCHANGE); had.size() < bedFiles()) {
            // The BED files again, with names and serials of their own, so that one is left to
            // drag after this round's removal.
            IPelna* data = first(BORING_DATA_FOLDER);
            ASSERT_NE(data, nullptr);
            registerByMenu(data, bedFiles() - had.size());
            const std::vector<IPelna*> beds = once(BORING_EXCHANGE);
            ASSERT_EQ(beds.size(), bedFiles()) << "BED files by the menu";
            for (std::size_t at = 0; at < beds.size(); ++at) {
                if (std::find(had.begin(), had.end(), beds[at]) != had.end())
                    continue;
                edit(beds[at], "ボーリング名", "BH-" + std::to_string(++made));
                edit(beds[at], "ボーリング連番", std::to_string(at + 1));
            }
        }
        const std::vector<IPelna*> files = allFiles();
        if (std::none_of(files.begin(), files.end(), [](IPelna* file) { return file->getType().pelnaID != BORING_EXCHANGE; })) {
            const std::vector<IPelna*> places = targets();
            const auto place = std::find_if(places.begin(), places.end(),
                                            [](IPelna* target) { return target->getType().pelnaID != BORING_DATA_FOLDER; });
            ASSERT_NE(place, places.end()) << "no folder is left to register into";
            registerByMenu(*place, 1);
        }
        ASSERT_NO_FATAL_FAILURE(filesToMoveInLists());
    }

    // Where the round moves rows in a file list, three files in each result of the row's files, so
    // that one holds two after a removal of its entry's and of a file (a survey folder keeps the
    // order of its items: only a result's own files move in its list).
    void filesToMoveInLists()
    {
        if (!listMoves || !survey())
            return;
        for (IPelna* target : targets()) {
            const std::size_t had = filesBelow(target).size();
            if (had >= 3)
                continue;
            registerByMenu(target, 3 - had);
            ASSERT_EQ(filesBelow(target).size(), 3u) << "files by the menu into " << target->getName();
        }
    }

    // The commands the kind's walk takes, each once a round.
    std::vector<WalkCommand> commands()
    {
        std::vector<WalkCommand> taken;
        for (int command = 0; command < WALK_COMMANDS; ++command) {
            const auto chosen = static_cast<WalkCommand>(command);
            // A boring's entries are its BED files, registered by the menu; its results have no
            // name to choose.
            if (!survey() && (chosen == ADD_ENTRY || chosen == ADD_RESULT || chosen == RENAME))
                continue;
            if (chosen == COMMENT && (survey() || !first(BORING_RECORD) || !recordOf(first(BORING_RECORD)).isRepeatData("コメント")))
                continue;
            taken.push_back(chosen);
        }
        return taken;
    }

    // The image into `output`: either deliverable or refused for what the check finds.
    void expectImageOrItsReason(const fs::path& output)
    {
        std::vector<std::string> messages;
        if (writeImage(road().specIds, output, 0, &messages)) {
            expectDeliverableImage(output);
            expectTheRecordsIn(output);
            return;
        }
        // The walk may leave what cannot be delivered (an entry without its area, a result without
        // the values its files are named from): the image names the file, and a finding of the
        // check names it too, or the record that holds it.
        ASSERT_FALSE(messages.empty()) << "the image was refused without a word";
        const std::vector<brisco::CheckResult> findings = check(road().specIds);
        std::string shown;
        for (const brisco::CheckResult& finding : findings)
            shown += "\n " + finding.mark + " " + finding.kind + " | " + finding.item + " | " + finding.message;
        for (const std::string& message : messages) {
            const std::size_t open = message.find("〔");
            const std::size_t close = open == std::string::npos ? open : message.find("〕", open);
            if (close == std::string::npos) {
                // A refusal of the whole management file (no valid entry left): the check finds an error.
                EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                                        [](const brisco::CheckResult& finding) { return finding.mark == "×"; }))
                    << "the image was refused naming no file, and the check finds no error: " << message << "\nthe findings:" << shown;
                continue;
            }
            // The brackets hold the file's name or, for a file its DTD refuses, the path the image
            // kept it at for the user: the file is the last part of either.
            const std::string named =
                fs::path(message.substr(open + std::string("〔").size(), close - open - std::string("〔").size()))
                    .filename()
                    .string();
            // The finding names the file, or the record that holds it (「name」), or stands on either.
            std::vector<std::string> names = {named};
            std::vector<unsigned> ids;
            for (IPelna* object : objects()) {
                if (!isNamed(object, named))
                    continue;
                ids.push_back(object->getID());
                if (IPelna* record = parentOf(object)) {
                    names.push_back("「" + record->getName() + "」");
                    ids.push_back(record->getID());
                }
            }
            const bool found = std::any_of(findings.begin(), findings.end(), [&](const brisco::CheckResult& finding) {
                if (finding.mark != "×")
                    return false;
                if (finding.objectID && std::find(ids.begin(), ids.end(), finding.objectID) != ids.end())
                    return true;
                return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                    return finding.message.find(name) != std::string::npos || finding.item.find(name) != std::string::npos;
                });
            });
            EXPECT_TRUE(found) << "the image was refused for 〔" << named << "〕, which no finding of the check names: "
                               << message << "\nthe findings:" << shown;
        }
    }

    // The image's management files hold what the records hold: each value of an element there
    // (an element holding text only) is one of that element in a record, as often; the files
    // delivered under the names of registered files are the user's own.
    void expectTheRecordsIn(const fs::path& image)
    {
        std::map<std::string, int> held;
        std::set<std::string> delivered;
        for (IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_REALFILE))
                delivered.insert(object->getImageName());
            if (!object->hasRole(brisco::ROLE_XMLDATA))
                continue;
            std::istringstream lines(recordValues(object));
            for (std::string line; std::getline(lines, line);) {
                const std::size_t equals = line.find('=');
                const std::size_t slash = line.rfind('/', equals);
                ++held[line.substr(slash == std::string::npos ? 0 : slash + 1)];
            }
        }
        std::map<std::string, int> written;
        std::map<std::string, std::string> where;
        for (const std::string& name : filesOf(image)) {
            const fs::path file = image / name;
            if (file.extension() != ".XML" || delivered.count(file.filename().string()))
                continue;
            const std::string text = cp932::toUtf8(readFile(file)).value_or("");
            static const std::regex leaf(R"(<([^<>/!?\s]+)>([^<]*)</\1>)");
            for (auto at = std::sregex_iterator(text.begin(), text.end(), leaf); at != std::sregex_iterator(); ++at) {
                if (road().madeByTheImage.count((*at)[1]) || (*at)[2].length() == 0)
                    continue;
                const std::string value = std::string((*at)[1]) + "=" + unescaped((*at)[2]);
                ++written[value];
                where[value] = name;
            }
        }
        for (const auto& [value, count] : written) {
            EXPECT_LE(count, held[value]) << where.at(value) << " in " << image << " writes " << value << " " << count
                                          << " times, which the records hold " << held[value] << " times";
        }
    }

    // The text of an element with its five named entities read.
    static std::string unescaped(const std::string& text)
    {
        static const std::pair<const char*, char> entities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
        std::string read;
        for (std::size_t at = 0; at < text.size();) {
            const auto entity = std::find_if(std::begin(entities), std::end(entities),
                                             [&](const auto& one) { return text.compare(at, std::strlen(one.first), one.first) == 0; });
            if (entity == std::end(entities)) {
                read += text[at++];
            } else {
                read += entity->second;
                at += std::strlen(entity->first);
            }
        }
        return read;
    }

    // A file named by its delivery name or by the name it was registered from.
    static bool isNamed(IPelna* file, const std::string& named)
    {
        return file->getName() == named || file->getImageName() == named ||
               (file->hasRole(brisco::ROLE_REALFILE) &&
                fs::path(dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath()).filename() == named);
    }

    // ファイル > 要領（案）・基準（案）の変更 to the next version offered of the kind's guideline, with
    // its other guideline folders where that version is offered for them, and to the next of the
    // index: done, or refused leaving the project as it was.
    void changeVersion()
    {
        std::map<unsigned, std::string> wanted;
        bool chosen = false;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (!dynamic_cast<veltro::SelectSpecDlg*>(&shown)) {
                answerDialogs(shown);
                return;
            }
            const auto offers = offeredVersions(shown);
            const auto ticked = tickedVersions(shown);
            const auto next = [&](unsigned guideline) -> std::string {
                const auto now = std::find_if(ticked.begin(), ticked.end(), [&](const auto& tick) { return tick.first == guideline; });
                if (now == ticked.end())
                    return {};
                auto at = std::find(offers.begin(), offers.end(), *now);
                return at != offers.end() && ++at != offers.end() && at->first == guideline ? at->second : std::string();
            };
            const unsigned main = survey() ? road().specIds.back() : BORING_FOLDER;
            if (const std::string version = next(main); !version.empty()) {
                for (unsigned guideline : road().specIds) {
                    if (guideline != INDEX_FOLDER &&
                        std::find(offers.begin(), offers.end(), std::make_pair(guideline, version)) != offers.end())
                        wanted[guideline] = version;
                }
            }
            if (const std::string version = next(INDEX_FOLDER); !version.empty())
                wanted[INDEX_FOLDER] = version;
            chosen = true;
            chooseVersions(shown, wanted);
        });
        const WalkState before = state();
        pelna::ScriptedMessageBox boxes;
        menuCommand(VERSION_CHANGE);
        settle();
        ASSERT_TRUE(chosen) << "the guideline choice did not open";
        std::string texts;
        for (const auto& box : boxes.shown())
            texts += box.text + "\n";
        std::cout << road().name << " version change to " << ::testing::PrintToString(wanted) << ": " << texts;
        if (texts.find("要領案の変更が完了しました。") != std::string::npos)
            return;
        ASSERT_NE(texts.find("要領案の変更を中止します。"), std::string::npos) << "the version change: " << texts;
        EXPECT_EQ(differences(before, state()), "") << "a refused version change";
    }

    // One step of the command on seeded objects; its name, or empty when the project as it stands
    // gives the command nothing to work on (a fault of the walk's start project).
    std::string step(WalkCommand chosen, unsigned round)
    {
        const std::vector<IPelna*> files = allFiles();
        switch (chosen) {
        case ADD_ENTRY:
            return addEntry() ? "add an entry" : "";
        case ADD_RESULT:
            return addResult() ? "add a result" : "";
        case REGISTER_ONE:
        case REGISTER_SEVERAL:
            if (IPelna* target = pick(targets())) {
                const unsigned before = stack()->getUndoListCount();
                const std::string name = std::string(chosen == REGISTER_ONE ? "register one file" : "register two files") +
                                         " by the menu into " + target->getName();
                const std::vector<std::string> texts = registerByMenu(target, chosen == REGISTER_ONE ? 1 : 2);
                // A registration refused says why.
                if (stack()->getUndoListCount() == before)
                    return refused(name, texts);
                return name;
            }
            return "";
        case REMOVE_FILE: {
            // A file that is not an entry (a boring's BED file is one).
            std::vector<IPelna*> removable;
            std::copy_if(files.begin(), files.end(), std::back_inserter(removable),
                         [](IPelna* file) { return file->getType().pelnaID != BORING_EXCHANGE; });
            if (removable.empty())
                return "";
            IPelna* removed = pick(removable);
            const std::string name = removed->getName();
            return command(FILE_REMOVE, removed) ? "remove the file " + name : refused("remove the file " + name, said);
        }
        case REMOVE_ENTRY: {
            const std::vector<IPelna*> entries = once(survey() ? kind().entry : BORING_EXCHANGE);
            if (entries.size() < 2)
                return "";
            IPelna* removed = pick(entries);
            const std::string name = removed->getName();
            return command(FILE_REMOVE, removed) ? "remove the entry " + name : refused("remove the entry " + name, said);
        }
        case DRAG_ENTRY: {
            const std::vector<IPelna*> entries = once(survey() ? kind().entry : BORING_EXCHANGE);
            if (entries.size() < 2)
                return "";
            IPelna* moved = entries.back();
            IPelna* before = pick(std::vector<IPelna*>(entries.begin(), entries.end() - 1));
            const std::string names = moved->getName() + " before " + before->getName();
            return command(FILE_MOVE, moved, [&](veltro::CommandParameter& bag) {
                bag.setParameter("ObjectID", new unsigned(before->getID()), nullptr);
            }) ? "drag the entry " + names : refused("drag the entry " + names, said);
        }
        case MOVE_FILE: {
            // A survey kind's result, a boring kind's file, dragged into a folder of its folder's
            // kind that another entry holds; where no other entry holds one, into another of the
            // row's folders.
            std::vector<std::pair<IPelna*, IPelna*>> moves;
            std::vector<std::pair<IPelna*, IPelna*>> elsewhere;
            for (IPelna* moved : survey() ? targets() : files) {
                IPelna* from = parentOf(moved);
                if (!from)
                    continue;
                for (IPelna* folder : once(from->getType().pelnaID)) {
                    if (folder != from)
                        moves.emplace_back(moved, folder);
                }
                for (IPelna* folder : survey() ? std::vector<IPelna*>{} : targets()) {
                    if (folder != from && folder->getType().pelnaID != from->getType().pelnaID)
                        elsewhere.emplace_back(moved, folder);
                }
            }
            if (moves.empty())
                moves = elsewhere;
            if (moves.empty())
                return "";
            const std::pair<IPelna*, IPelna*> chosenMove =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            IPelna* moved = chosenMove.first;
            IPelna* into = chosenMove.second;
            const std::string names = moved->getName() + " into " + into->getName();
            return command(FILE_MOVE, moved, [&](veltro::CommandParameter& bag) {
                bag.setParameter("ParentObjectID", new unsigned(into->getID()), nullptr);
            }) ? "move " + names : refused("move " + names, said);
        }
        case MOVE_IN_LIST:
            return moveInList();
        case RENAME: {
            // A result, and another name of those the grid offers it or, typed, of the results
            // the walk started from.
            std::vector<std::pair<IPelna*, std::string>> renames;
            for (IPelna* target : targets()) {
                std::vector<std::string> names = offered(target, kind().resultName);
                names.insert(names.end(), startNames.begin(), startNames.end());
                for (const std::string& name : names) {
                    if (!name.empty() && name != recordOf(target).getData(kind().resultName))
                        renames.emplace_back(target, name);
                }
            }
            if (renames.empty())
                return "";
            const auto& chosenRename = renames[std::uniform_int_distribution<std::size_t>(0, renames.size() - 1)(random)];
            IPelna* const target = chosenRename.first;
            const std::string& name = chosenRename.second;
            const std::string renamed = "rename " + target->getName() + " to " + name + " by " + kind().resultName;
            const unsigned before = stack()->getUndoListCount();
            std::string taken;
            const std::vector<std::string> logged = loggedDuring([&] { taken = editAsTyped(target, kind().resultName, name); });
            // A name another result of its folder bears is refused, the log tab saying why.
            if (taken != name && stack()->getUndoListCount() == before)
                return refused(renamed, logged);
            EXPECT_EQ(taken, name) << kind().resultName;
            return renamed;
        }
        case EDIT_CELL: {
            const std::vector<IPelna*> records = once(kind().editedType);
            if (records.empty())
                return "";
            const std::string value = (survey() ? "説明" : "BH-") + std::to_string(++made);
            edit(pick(records), kind().editedElement, value);
            return "edit " + std::string(kind().editedElement);
        }
        case COMMENT: {
            IPelna* record = first(BORING_RECORD);
            if (!record)
                return "";
            const bool has = !recordOf(record).getRepeatData("コメント", 0).empty();
            edit(record, "コメント", has ? "" : "調査位置を変更");
            return has ? "remove a comment" : "add a comment";
        }
        case WRITE_IMAGE:
            expectImageOrItsReason(home / "out" / road().name / ("round" + std::to_string(round)));
            return "write the image";
        case WALK_COMMANDS:
            break;
        }
        return "";
    }

    // Before the undo of a step that removed registered files: one of them moved away on disk, the
    // undo asks whether to register it though, and no refuses the undo, saying so; the project
    // and the undo list stay as they were. The file is then put back for the undo that follows.
    void undoRefusedForAMissingFile(const WalkState& before, const WalkState& after)
    {
        std::vector<fs::path> removed;
        for (const fs::path& path : before.paths) {
            if (std::find(after.paths.begin(), after.paths.end(), path) == after.paths.end() && fs::is_regular_file(path))
                removed.push_back(path);
        }
        if (removed.empty())
            return;
        const fs::path path = removed[std::uniform_int_distribution<std::size_t>(0, removed.size() - 1)(hiding)];
        const fs::path away = home / "away" / std::to_string(++movedAway);
        fs::create_directories(away);
        fs::rename(path, away / path.filename());
        const unsigned undoable = stack()->getUndoListCount();
        const unsigned redoable = stack()->getRedoListCount();
        std::vector<std::string> texts;
        {
            const Consenting answers(IDNO);
            menuCommand(UNDO);
            settle();
            texts = answers.shown();
        }
        fs::rename(away / path.filename(), path);
        const std::string shown = ::testing::PrintToString(texts);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(path.string() + "が見つかりません。") != std::string::npos;
        })) << "the undo did not ask about " << path << ": " << shown;
        EXPECT_TRUE(!texts.empty() && texts.back().find("元に戻すことができませんでした。") != std::string::npos)
            << "the refused undo did not say so: " << shown;
        ASSERT_EQ(stack()->getUndoListCount(), undoable) << "the refused undo left the undo list: " << shown;
        ASSERT_EQ(stack()->getRedoListCount(), redoable) << "the refused undo reached the redo list: " << shown;
        ASSERT_EQ(differences(after, state()), "") << "the refused undo changed the project: " << shown;
    }

    // The walk so far as a case of the table of faults, its steps so far below it.
    std::string walked() const
    {
        std::string text = "{\"" + std::string(kind().row) + "\", " + std::to_string(seed) + ", {";
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            text += round ? ", {" : "{";
            for (std::size_t at = 0; at < rounds[round].size(); ++at)
                text += (at ? ", " : "") + std::string(WALK_COMMAND_NAMES[rounds[round][at]]);
            text += "}";
        }
        text += std::string("}, \"...\"") + (start == MEDIUM_READ ? ", MEDIUM_READ}" : "}");
        for (std::size_t round = 0; round < steps.size(); ++round) {
            text += "\n round " + std::to_string(round) + ":";
            for (std::size_t at = 0; at < steps[round].size(); ++at)
                text += "\n  " + std::to_string(at + 1) + ". " + steps[round][at];
        }
        return text;
    }

    // One round of the commands in that order, from the project as it is with its undo list
    // emptied (it keeps at most veltro::CommandManager::CAPACITY steps); then every step undone,
    // then every one redone; then `end`, when given; then the project file saved and opened again.
    void walkOnce(const std::vector<WalkCommand>& order, const std::function<void()>& end = {})
    {
        const unsigned round = static_cast<unsigned>(rounds.size());
        rounds.emplace_back();
        steps.emplace_back();
        stack()->clear();
        std::vector<WalkState> states = {state()};
        // The steps on the undo list, each with the state after it.
        std::vector<std::string> undoable;
        for (WalkCommand command : order) {
            rounds.back().push_back(command);
            const unsigned before = stack()->getUndoListCount();
            const std::string name = step(command, round);
            ASSERT_FALSE(HasFatalFailure()) << "in the step " << WALK_COMMAND_NAMES[command];
            ASSERT_FALSE(name.empty()) << "the project gives " << WALK_COMMAND_NAMES[command] << " nothing to work on";
            steps.back().push_back(name);
            const bool refusal = name.starts_with("refused to ");
            if (stack()->getUndoListCount() == before) {
                // Only a refused move, registration or rename and the image leave the undo list as
                // it was, and the project too.
                ASSERT_TRUE(command == WRITE_IMAGE ||
                            (refusal && (command == MOVE_FILE || command == REGISTER_ONE || command == REGISTER_SEVERAL ||
                                         command == RENAME)))
                    << name << ": not on the undo list; it said: " << ::testing::PrintToString(said);
                ASSERT_EQ(differences(states.back(), state()), "") << name << " changed the project";
                continue;
            }
            ASSERT_FALSE(refusal) << name << ": yet on the undo list";
            ASSERT_EQ(stack()->getUndoListCount(), before + 1) << name << ": one step on the undo list";
            undoable.push_back(name);
            states.push_back(state());
        }
        std::cout << road().name << " seed " << seed << " round " << round << ": " << steps.back().size() << " steps";
        for (const std::string& name : steps.back())
            std::cout << "; " << name;
        std::cout << std::endl;

        for (std::size_t at = undoable.size(); at > 0; --at) {
            ASSERT_NO_FATAL_FAILURE(undoRefusedForAMissingFile(states[at - 1], states[at]))
                << "undoing step " << at << " of the undo list, a file it puts back moved away: " << undoable[at - 1];
            menuCommand(UNDO);
            settle();
            ASSERT_EQ(differences(states[at - 1], state()), "")
                << "undoing step " << at << " of the undo list: " << undoable[at - 1];
        }
        for (std::size_t at = 1; at <= undoable.size(); ++at) {
            menuCommand(REDO);
            settle();
            ASSERT_EQ(differences(states[at], state()), "")
                << "redoing step " << at << " of the undo list: " << undoable[at - 1];
        }
        // The end of the walk comes with the last round's steps still on the undo list.
        WalkState last = states.back();
        if (end) {
            ASSERT_NO_FATAL_FAILURE(end());
            last = state();
        }
        // The files read from a medium carry the medium they lie on, which the project file does
        // not keep: opened again, they are files of the project, checked as such.
        if (dropMediumRoles())
            last = state();
        ASSERT_NO_FATAL_FAILURE(saveAndReopen(home / "out" / "walk.qds"));
        ASSERT_EQ(differences(asReopened(last), asReopened(state())), "") << "after opening the project file again";
    }

    // From the row's project grown, the rounds; at the end of the last, before the project file,
    // the image and the version change. A walk that fails prints itself as a case of the table of
    // faults, with its steps.
    void walk(WalkStart from, unsigned walkSeed, const std::function<std::vector<WalkCommand>(unsigned round)>& orderOf,
              unsigned count)
    {
        start = from;
        seed = walkSeed;
        random.seed(seed + static_cast<unsigned>(&kind() - std::begin(WALK_KINDS)));
        hiding.seed(seed);
        walkRounds(orderOf, count);
        if (HasFailure())
            std::cout << "the walk that failed, as a case of the table of faults:\n" << walked() << std::endl;
    }
    void walkRounds(const std::function<std::vector<WalkCommand>(unsigned round)>& orderOf, unsigned count)
    {
        std::vector<WalkCommand> order = orderOf(0);
        listMoves = std::find(order.begin(), order.end(), MOVE_IN_LIST) != order.end();
        ASSERT_TRUE(startRoad(road()));
        if (start == MEDIUM_READ) {
            ASSERT_NO_FATAL_FAILURE(readFromMedium());
        }
        ASSERT_NO_FATAL_FAILURE(growStart());
        for (unsigned round = 0; round < count; ++round) {
            if (round) {
                order = orderOf(round);
                listMoves = std::find(order.begin(), order.end(), MOVE_IN_LIST) != order.end();
                ASSERT_NO_FATAL_FAILURE(topUp()) << "seed " << seed << ", before round " << round;
            }
            const auto end = [&] {
                ASSERT_NO_FATAL_FAILURE(expectImageOrItsReason(home / "out" / road().name / "end")) << "the image at the end";
                ASSERT_NO_FATAL_FAILURE(changeVersion());
                ASSERT_NO_FATAL_FAILURE(expectImageOrItsReason(home / "out" / road().name / "changed"))
                    << "the image after the version change";
            };
            ASSERT_NO_FATAL_FAILURE(walkOnce(order, round + 1 == count ? std::function<void()>(end) : nullptr))
                << "seed " << seed << ", round " << round;
        }
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // Takes the medium role off every object read from a medium; whether there was one.
    bool dropMediumRoles()
    {
        bool dropped = false;
        for (IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_MEDIA)) {
                object->eraseRole(brisco::ROLE_MEDIA);
                dropped = true;
            }
        }
        return dropped;
    }

    // The BED files a boring round starts from.
    std::size_t bedFiles() const { return listMoves ? 4 : 3; }

    // The row's project written as an image and read back into a new project, which the walk then
    // grows and walks: the records read back are those the image was written from.
    void readFromMedium()
    {
        const fs::path image = home / "out" / road().name / "medium";
        std::vector<std::string> messages;
        ASSERT_TRUE(writeImage(road().specIds, image, 0, &messages))
            << "the image to read back: " << ::testing::PrintToString(messages);
        ASSERT_NO_FATAL_FAILURE(expectDeliverableImage(image));
        std::set<std::string> compared = road().notDelivered;
        compared.insert(road().madeByTheImage.begin(), road().madeByTheImage.end());
        const Snapshot delivered = snapshot(true, compared);
        readBack(image / "DISK01" / "INDEX_D.XML");
        ASSERT_EQ(differences(WalkState{delivered, {}, {}, {}, {}, {}}, WalkState{snapshot(false, compared), {}, {}, {}, {}, {}}),
                  "")
            << "the project read back from its image";
    }

    std::mt19937 random;
    // The choice of the file moved away before an undo, apart from `random`, so that a case of
    // the table walks the choices it had before that step was added.
    std::mt19937 hiding;
    WalkStart start = NEW_PROJECT;
    // Whether the round walked moves rows in a file list.
    bool listMoves = false;
    unsigned movedAway = 0;
    unsigned seed = 0;
    unsigned made = 0;
    std::vector<std::vector<WalkCommand>> rounds;
    std::vector<std::vector<std::string>> steps;
    // The names of the results the walk started from.
    std::vector<std::string> startNames;
    // What the last command said: its message boxes, then its lines in the log tab.
    std::vector<std::string> said;
};

class UndoWalk : public UndoWalker, public ::testing::WithParamInterface<WalkKind> {
protected:
    const WalkKind& kind() const override { return walkKindOf(GetParam().row); }
    void walkFrom(WalkStart from);
};

// The rounds of a case as PELNA_UNDO_WALK_STEPS gives them: "ADD_ENTRY,REMOVE_FILE;DRAG_ENTRY",
// the rounds apart by semicolons; none when it is not set.
std::vector<std::vector<WalkCommand>> stepsFromEnvironment()
{
    const char* text = std::getenv("PELNA_UNDO_WALK_STEPS");
    std::vector<std::vector<WalkCommand>> rounds;
    if (!text || !*text)
        return rounds;
    rounds.emplace_back();
    std::string name;
    for (const char* at = text;; ++at) {
        if (*at == ',' || *at == ';' || !*at) {
            if (!name.empty()) {
                const auto found = std::find(std::begin(WALK_COMMAND_NAMES), std::end(WALK_COMMAND_NAMES), name);
                if (found == std::end(WALK_COMMAND_NAMES))
                    throw std::invalid_argument("PELNA_UNDO_WALK_STEPS: no command " + name);
                rounds.back().push_back(static_cast<WalkCommand>(found - std::begin(WALK_COMMAND_NAMES)));
            }
            name.clear();
            if (!*at)
                break;
            if (*at == ';')
                rounds.emplace_back();
        } else {
            name += *at;
        }
    }
    return rounds;
}

// The kind's walk from the start, over PELNA_UNDO_WALK_SEED's choices (104 unless set), or over
// PELNA_UNDO_WALK_STEPS's rounds.
void UndoWalk::walkFrom(WalkStart from)
{
    const unsigned walkSeed = fromEnvironment("PELNA_UNDO_WALK_SEED", 104);
    // A case of the table walked again, or shortened, without building the table anew.
    if (const auto rounds = stepsFromEnvironment(); !rounds.empty()) {
        walk(from, walkSeed, [&](unsigned round) { return rounds[round]; }, static_cast<unsigned>(rounds.size()));
        return;
    }
    const auto place = static_cast<unsigned>(&kind() - std::begin(WALK_KINDS));
    // The order of each round's commands has a generator of its own, so that a case of the table
    // walks its rounds with the choices they had here. An entry and a result come first.
    std::mt19937 orders(walkSeed * 7919u + place);
    walk(from, walkSeed, [&](unsigned) {
        std::vector<WalkCommand> order = commands();
        const auto rest = std::stable_partition(order.begin(), order.end(),
                                                [](WalkCommand command) { return command == ADD_ENTRY || command == ADD_RESULT; });
        std::shuffle(rest, order.end(), orders);
        return order;
    }, fromEnvironment("PELNA_UNDO_WALK_ROUNDS", 1));
}

TEST_P(UndoWalk, everyStepUndoesAndRedoesToItsSnapshotAndTheImageIsWritten)
{
    walkFrom(NEW_PROJECT);
}

TEST_P(UndoWalk, everyStepUndoesAndRedoesToItsSnapshotAfterAMediumRead)
{
    walkFrom(MEDIUM_READ);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoWalk, ::testing::ValuesIn(WALK_KINDS),
                         [](const ::testing::TestParamInfo<WalkKind>& kind) { return std::string(kind.param.row); });

// The faults the walk found, each its steps again, shortened to those that still show it.
const WalkCase WALK_CASES[] = {
    {"SURVEY_SUIJUN_110", 104, {{DRAG_ENTRY}},
     "the project file opened again puts the dragged entry 水準測量B back after 水準測量A, and the area's relations with it"},
    {"SURVEY_KITEN_110", 104, {{ADD_RESULT, RENAME, MOVE_FILE, REGISTER_ONE, REGISTER_SEVERAL, REMOVE_FILE, DRAG_ENTRY}},
     "undoing the drag of an entry before another does not give the state before it back"},
    {"SURVEY_KITEN_200", 104, {{ADD_RESULT, DRAG_ENTRY, MOVE_FILE, REMOVE_ENTRY}},
     "undoing an entry's removal after a drag gives 観測手簿 back in KITEN_B with 測量細区分フォルダ名 KITEN_A, "
     "which the check then finds"},
    {"SURVEY_CHIKEI_110", 104, {{ADD_ENTRY, ADD_RESULT, REMOVE_ENTRY, DRAG_ENTRY}},
     "undoing a drag after an entry's removal leaves 現地測量記録 naming GENCHI_B as its subdivision"},
    {"SURVEY_CHIKEI_100", 104, {{ADD_ENTRY, ADD_RESULT, EDIT_CELL, REGISTER_SEVERAL, RENAME, REMOVE_ENTRY, DRAG_ENTRY, MOVE_FILE}},
     "undoing the move of 現地測量記録 into GENCHI_A does not give the state before it back"},
    {"SURVEY_YOUCHI_100", 104, {{ADD_ENTRY, REGISTER_SEVERAL, REMOVE_FILE, REMOVE_ENTRY, DRAG_ENTRY, RENAME}},
     "undoing the result's new name after a removal and a drag does not give the state before it back"},
    {"SURVEY_TISEKI_HNB200", 104, {{ADD_ENTRY, ADD_RESULT, REMOVE_FILE, MOVE_FILE, REGISTER_ONE, REMOVE_ENTRY, WRITE_IMAGE}},
     "the image refuses 調査図素図.pdf, whose file name it cannot make, and no finding of the check names it; "
     "the image then letters the entries anew in the project"},
    {"BORING_100", 104, {{REGISTER_ONE, DRAG_ENTRY, EDIT_CELL, REGISTER_SEVERAL, REMOVE_ENTRY}},
     "undoing a BED file's removal after a drag does not give the state before it back"},
    {"BORING_120", 104, {{DRAG_ENTRY, WRITE_IMAGE}},
     "after a BED file's drag the image numbers the BED files anew in the project (BED0001.XML for the dragged one), "
     "outside the undo list"},
    {"BORING_130", 104, {{DRAG_ENTRY, WRITE_IMAGE}},
     "after a BED file's drag the image numbers the BED files and their logs anew in the project, outside the undo list"},
    {"BORING_140", 104,
     {{REGISTER_ONE, REGISTER_SEVERAL, EDIT_CELL, REMOVE_FILE, REMOVE_ENTRY, WRITE_IMAGE, MOVE_FILE, COMMENT, DRAG_ENTRY}},
     "the image refuses COREPIC.XML, which the DTD finds without デジタルコア写真情報, and no finding of the check says so"},
    {"BORING_150", 104, {{REGISTER_SEVERAL, EDIT_CELL, MOVE_FILE, WRITE_IMAGE}},
     "the image refuses BORING.XML, which the DTD finds without 電子柱状図 and 電子簡略柱状図 for the borings registered "
     "by the menu, and no finding of the check says so"},
    // Each case runs in a process of its own (a case before it may keep loaded the rule module
    // whose going this one needs).
    {"SURVEY_KITEN_100", 104, {{ADD_ENTRY}},
     "the version change after a new subdivision entry, its registration still on the undo list, ends the program "
     "(SEGV as the stack is cleared after the rule module went)"},
    // Control point and levelling: undo and redo of moves, drags and removals.
    {"SURVEY_KITEN_200", 104, {{ADD_RESULT, RENAME, DRAG_ENTRY, REMOVE_ENTRY}},
     "undoing an entry's removal gives 成果表, a result of its WORK folder related to no entry, back related to it "
     "with its 測量細区分情報"},
    // The image refused and the version change in the survey kinds; the cadastral row.
    {"SURVEY_CHIKEI_100", 104, {{EDIT_CELL}},
     "after the version change to 1.10 the image refuses SURVEY.XML: the subdivision's survey information keeps "
     "the 1.00 element 測量種類細部情報, which the 1.10 DTD lacks"},
    {"SURVEY_KITEN_100", 3, {{REGISTER_ONE, REMOVE_FILE, REMOVE_ENTRY}},
     "a removed result file leaves the next one its number (W1A002.PDF), which the entry's removal then numbers "
     "anew outside what its undo gives back"},
    {"SURVEY_KITEN_100", 6, {{REGISTER_SEVERAL, REMOVE_FILE, REMOVE_ENTRY}},
     "the removal of a result's last file leaves its 測量成果ファイル数 at 3, which undoing the entry's removal then "
     "counts anew as 2"},
    {"SURVEY_KITEN_110", 1, {{ADD_ENTRY, ADD_RESULT, REMOVE_ENTRY, DRAG_ENTRY}},
     "after the first entry's removal 観測手簿 of the entry lettered A anew still names 基準点測量細区分B, which "
     "undoing a later drag then gives back as 基準点測量細区分A"},
    {"SURVEY_SUIJUN_200", 15,
     {{ADD_ENTRY, ADD_RESULT, REGISTER_SEVERAL, DRAG_ENTRY, REMOVE_FILE, MOVE_FILE, REGISTER_ONE, REMOVE_ENTRY, EDIT_CELL, RENAME,
       WRITE_IMAGE},
      {ADD_ENTRY, ADD_RESULT, REMOVE_ENTRY, WRITE_IMAGE, REGISTER_SEVERAL, REGISTER_ONE, RENAME}},
     "the rename of 観測手簿 to 観測記簿, which another result of its folder bears, is refused in the log tab alone, "
     "which the walk did not read"},
    // Topographic, river, route and land.
    {"SURVEY_CHIKEI_110", 2, {{ADD_ENTRY, ADD_RESULT, MOVE_FILE, EDIT_CELL, REGISTER_ONE, RENAME, REMOVE_ENTRY}},
     "undoing an entry's removal relates 数値地形図データ, renamed to a name that left it naming no subdivision, to the "
     "entry whose folder it stands in, and names the entry as its subdivision"},
    {"SURVEY_KASEN_200", 1,
     {{ADD_ENTRY, ADD_RESULT, REGISTER_ONE, REMOVE_FILE, REGISTER_SEVERAL, RENAME, MOVE_FILE, DRAG_ENTRY, EDIT_CELL, REMOVE_ENTRY,
       WRITE_IMAGE}},
     "the new name 成果表 of a result whose file cannot be named leaves the naming request standing: the next name "
     "asked, WAA002.PDF's, is built afresh as WAA001.PDF, and the refused move then changes it back"},
    // BORING 1.00, 1.20 and 1.30.
    {"BORING_100", 1, {{MOVE_FILE, DRAG_ENTRY}},
     "undoing the drag of the BED file moved into LOG, before the BED file in DATA, leaves it at the end of DATA"},
    {"BORING_130", 27, {{REGISTER_SEVERAL}},
     "two result lists registered into TEST, which holds the one it may, are refused in the log tab alone, "
     "which the walk did not read"},
    // BORING 1.40 and 1.50.
    {"BORING_140", 104, {{EDIT_CELL, REMOVE_FILE, REMOVE_ENTRY, WRITE_IMAGE}},
     "after the BED file of the boring with the core photo is removed, the image refuses COREPIC.XML, which holds no "
     "record without a named photo, and no finding of the check names the photo whose name cannot be made"},
    {"BORING_150", 104, {{WRITE_IMAGE}},
     "the image refuses BORING.XML for the borings without their logs, and no finding of the check names BORING.XML"},
    {"BORING_150", 5, {{MOVE_FILE, REMOVE_ENTRY}},
     "a data sheet dropped on another boring's folder leaves its store folder behind; removing that boring then "
     "leaves its folder, and undoing the removal puts the store folder after the sample-photo folder"},
    // The project file saved and opened again (every row).
    {"SURVEY_SUIJUN_100", 104, {{ADD_RESULT}},
     "a result that never had a file comes back with 測量成果ファイル数 0, and the check no longer finds it empty"},
    {"SURVEY_SUIJUN_110", 104, {{ADD_RESULT, MOVE_FILE, RENAME}},
     "a result added beside one of its name stands related to no entry, and the project file opened again relates it "
     "to the entry of its folder"},
    {"SURVEY_CHIKEI_110", 104, {{ADD_RESULT, RENAME}},
     "a result renamed 数値地形図データ comes back named 現地測量記録 after the files it holds"},
    {"SURVEY_YOUCHI_100", 104, {{RENAME}},
     "a result renamed 復元測量データ comes back named 復元測量記録 after the files it holds"},
    // The project file saved and opened again in the boring rows.
    {"BORING_100", 104, {{REGISTER_ONE, WRITE_IMAGE, DRAG_ENTRY, EDIT_CELL, REGISTER_SEVERAL, REMOVE_ENTRY, REMOVE_FILE, MOVE_FILE}},
     "the log moved into DRA comes back in LOG, where the reader puts every log"},
    {"BORING_120", 104, {{DRAG_ENTRY, REMOVE_FILE, REGISTER_SEVERAL, WRITE_IMAGE, REGISTER_ONE, REMOVE_ENTRY, MOVE_FILE}},
     "the log moved into DRA comes back in LOG, where the reader puts every log"},
    // BORING 1.40 and 1.50: the soil-test section opened again.
    {"BORING_150", 9, {{REMOVE_FILE, REGISTER_ONE}},
     "a second STLIST.XML registered into TEST where STLIST.PDF was, which the check reports, is gone when the "
     "project file is opened again"},
    {"BORING_150", 1, {{REMOVE_ENTRY}},
     "the core photo of the removed boring comes back without its ボーリング連番 1 when the project file is opened "
     "again"},
    // BORING 1.50: a data sheet's removal undone.
    {"BORING_150", 104, {{REGISTER_SEVERAL, EDIT_CELL, MOVE_FILE, DRAG_ENTRY, REMOVE_FILE}},
     "a data sheet moved into another boring's folder stands after its TESTPIC folder, followed by its store folder; "
     "undoing its removal puts it back before TESTPIC"},
    // BORING 1.00, 1.20 and 1.30 over more seeds: files outside their kind's folder.
    {"BORING_100", 2, {{MOVE_FILE, WRITE_IMAGE}},
     "the image refuses BORING.XML, where the log moved into DATA keeps the project file's \"folder\", which the DTD "
     "lacks; opened again, the log stands between the BED files it followed"},
    {"BORING_100", 3, {{MOVE_FILE}},
     "the BED file moved into LOG comes back in DATA when the project file is opened again, and the image delivers it "
     "in LOG without its DTD"},
    {"BORING_120", 2, {{MOVE_FILE}},
     "the BED file moved into LOG behind its logs comes back in DATA, its logs written with the boring before it"},
    {"BORING_120", 4, {{WRITE_IMAGE, MOVE_FILE, COMMENT, REMOVE_FILE, REGISTER_SEVERAL, REGISTER_ONE, EDIT_CELL, DRAG_ENTRY}},
     "BED files registered into DATA renumber the BED file moved into LOG, whose record keeps its old name until "
     "undoing a later drag renews it"},
    {"BORING_120", 9, {{REGISTER_SEVERAL, WRITE_IMAGE, MOVE_FILE, REMOVE_ENTRY, COMMENT, REMOVE_FILE, DRAG_ENTRY, EDIT_CELL, REGISTER_ONE}},
     "removing a BED file renumbers the BED file moved into DRA, whose record keeps its old name until undoing a "
     "later drag renews it"},
    {"BORING_100", 8,
     {{MOVE_FILE, DRAG_ENTRY, WRITE_IMAGE, REGISTER_ONE, REMOVE_FILE, REMOVE_ENTRY, EDIT_CELL, REGISTER_SEVERAL},
      {DRAG_ENTRY, REGISTER_SEVERAL, EDIT_CELL, WRITE_IMAGE, REMOVE_FILE, REMOVE_ENTRY, REGISTER_ONE, MOVE_FILE},
      {REMOVE_FILE, DRAG_ENTRY, REMOVE_ENTRY, REGISTER_SEVERAL, MOVE_FILE, WRITE_IMAGE, REGISTER_ONE, EDIT_CELL}},
     "opened again, a drawing related to no boring comes back behind the drawings of the borings, whichever stood "
     "first in DRA"},
    // The cadastral row: the project file saved and opened again.
    {"SURVEY_TISEKI_HNB200", 5, {{ADD_RESULT, RENAME}},
     "a result of DATA renamed 調査図素図 comes back named 地籍図 after the files it holds"},
    {"SURVEY_TISEKI_HNB200", 1, {{ADD_RESULT, MOVE_FILE, RENAME}},
     "a result added beside one of its name and renamed 地籍調査票 stands related to no entry, and the project file "
     "opened again relates it to the entry of its folder"},
    // BORING 1.50: a core photo's removal undone after a drag.
    {"BORING_150", 6, {{REMOVE_FILE, REMOVE_ENTRY, DRAG_ENTRY}},
     "undoing a photo's removal after an entry's removal and a drag were undone shows the photo under its BED file "
     "right behind 柱状図.pdf, not last"},
    // Control point, levelling, topographic, river, route and land over more seeds.
    {"SURVEY_CHIKEI_110", 16,
     {{ADD_ENTRY, ADD_RESULT, DRAG_ENTRY, EDIT_CELL, MOVE_FILE, REMOVE_FILE, REGISTER_SEVERAL, REMOVE_ENTRY, WRITE_IMAGE, REGISTER_ONE,
       RENAME},
      {ADD_ENTRY, ADD_RESULT, WRITE_IMAGE, DRAG_ENTRY, MOVE_FILE, EDIT_CELL, REMOVE_FILE, REGISTER_SEVERAL, RENAME, REMOVE_ENTRY,
       REGISTER_ONE},
      {ADD_ENTRY, ADD_RESULT, REGISTER_ONE, MOVE_FILE, RENAME, EDIT_CELL, DRAG_ENTRY, REGISTER_SEVERAL, REMOVE_ENTRY, REMOVE_FILE,
       WRITE_IMAGE}},
     "after the version change to 2.00 no result has a file, yet the check does not find that no survey information "
     "can be delivered: the records kept from 1.10 lack その他データフォルダパス名, which the project file opened again "
     "gives them empty"},
    // BORING 1.00 and 1.20 over more seeds: a drawing's removal undone after later steps were undone.
    {"BORING_100", 22, {{REMOVE_ENTRY, REMOVE_FILE, REGISTER_SEVERAL, MOVE_FILE, DRAG_ENTRY, WRITE_IMAGE, EDIT_CELL, REGISTER_ONE}},
     "undoing the removal of 簡略柱状図.P21 after the later drag and registrations were undone shows its row under its "
     "BED file in front of 柱状図.pdf"},
    // BORING 1.40 and 1.50: a core photo's own removal undone.
    {"BORING_150", 11, {{MOVE_FILE, EDIT_CELL, REGISTER_SEVERAL, REMOVE_FILE}},
     "undoing the removal of a core photo whose ボーリング名 was left apart from its boring's edited name gives it "
     "the boring's name"},
    // Control point, levelling, topographic, river, route and land: an entry's removal among renamed results.
    {"SURVEY_SUIJUN_110", 57,
     {{ADD_ENTRY, ADD_RESULT, DRAG_ENTRY, REMOVE_ENTRY, REGISTER_SEVERAL, WRITE_IMAGE, EDIT_CELL, REMOVE_FILE, RENAME, REGISTER_ONE,
       MOVE_FILE},
      {ADD_ENTRY, ADD_RESULT, REGISTER_SEVERAL, WRITE_IMAGE, EDIT_CELL, REGISTER_ONE, REMOVE_ENTRY, DRAG_ENTRY, MOVE_FILE, REMOVE_FILE,
       RENAME},
      {ADD_ENTRY, ADD_RESULT, REMOVE_FILE, EDIT_CELL, RENAME, REMOVE_ENTRY}},
     "removing 水準測量A re-relates the results of the entry lettered anew in the other order than their folder "
     "holds them, which the project file read again gives; undoing the removal shows them below the entry in that "
     "other order"},
    // BORING 1.40 and 1.50: a boring's name undone.
    {"BORING_150", 1,
     {{REMOVE_ENTRY, REMOVE_FILE, REGISTER_SEVERAL, COMMENT, REGISTER_ONE, DRAG_ENTRY, EDIT_CELL, MOVE_FILE, WRITE_IMAGE},
      {REGISTER_ONE, REGISTER_SEVERAL, MOVE_FILE, DRAG_ENTRY, COMMENT, REMOVE_FILE, REMOVE_ENTRY, EDIT_CELL, WRITE_IMAGE}},
     "undoing an edit of ボーリング名 gives the boring's data-sheet folder the boring's old name as its 地点名, where "
     "the folder's own 地点名 had differed from it"},
    // BORING 1.30-1.50: data sheets behind the sample folder of a boring's data-sheet folder.
    {"BORING_130", 5, {{MOVE_FILE, REGISTER_SEVERAL, WRITE_IMAGE}},
     "two data sheets registered into BRG0003 go before its ORG folder, behind which the sheet moved there stands: "
     "its delivery name becomes TS000003.PDF, its record keeps TS000001.PDF, and the image renews it"},
    {"BORING_140", 3, {{MOVE_FILE, REGISTER_ONE, WRITE_IMAGE}},
     "a data sheet registered into BRG0002 goes before its ORG folder, behind which the sheet moved there stands: its "
     "delivery name becomes TS000002.PDF, its record keeps TS000001.PDF, and the image renews it"},
    {"BORING_140", 9, {{REGISTER_ONE, MOVE_FILE, REMOVE_FILE, WRITE_IMAGE}},
     "removing the data sheet before BRG0002's ORG folder makes the sheet moved behind it TS000001.PDF, whose record "
     "keeps TS000002.PDF, and the image renews it"},
    {"BORING_150", 17,
     {{EDIT_CELL, DRAG_ENTRY, COMMENT, REGISTER_ONE, REMOVE_FILE, MOVE_FILE, REMOVE_ENTRY, REGISTER_SEVERAL, WRITE_IMAGE}},
     "two data sheets registered into BRG0002 go before its TESTPIC folder, behind which the sheet moved there "
     "stands: its delivery name becomes TS000003.PDF, its record keeps TS000001.PDF, and the image renews it"},
    {"BORING_150", 16,
     {{REGISTER_SEVERAL, REMOVE_ENTRY, REMOVE_FILE, EDIT_CELL, COMMENT, WRITE_IMAGE, DRAG_ENTRY, REGISTER_ONE, MOVE_FILE},
      {REGISTER_SEVERAL, REMOVE_FILE, MOVE_FILE, REMOVE_ENTRY, COMMENT, WRITE_IMAGE}},
     "removing the BED file before the one moved into LOG makes that one BED0002.XML, whose record keeps "
     "BED0003.XML, and the image renews it"},
    // BORING 1.30 and 1.40: a data sheet registered in front of a sheet moved into its folder.
    {"BORING_130", 5, {{MOVE_FILE, REGISTER_ONE}, {COMMENT}},
     "a sheet registered into the BRG folder a sheet was moved into goes in front of it, which is delivered as "
     "TS000002.PDF while its record keeps TS000001.PDF until the project file is opened again"},
    {"BORING_140", 3, {{MOVE_FILE, REGISTER_ONE}, {COMMENT}},
     "a sheet registered into the BRG folder a sheet was moved into goes in front of it, which is delivered as "
     "TS000002.PDF while its record keeps TS000001.PDF until the project file is opened again"},
    // BORING 1.50: the rows of a boring's store folders in order after its entry's removal is undone.
    {"BORING_150", 7,
     {{COMMENT, MOVE_FILE, REGISTER_ONE, WRITE_IMAGE, REMOVE_FILE, REMOVE_ENTRY, EDIT_CELL, REGISTER_SEVERAL, DRAG_ENTRY},
      {DRAG_ENTRY, REGISTER_SEVERAL, WRITE_IMAGE, REMOVE_FILE, REGISTER_ONE, EDIT_CELL, MOVE_FILE, COMMENT, REMOVE_ENTRY}},
     "undoing the removal of 柱状図データ.xml shows the store folders under the boring's data-sheet folder in "
     "another order than the folder holds them"},
    // Soil tests 1.00 (beside BORING 1.30) and 1.20: the soil-test list dragged into a data-sheet folder.
    {"BORING_130", 107, {{REMOVE_FILE, MOVE_FILE}},
     "STLIST.XML moved into BRG0003 stands there until the project file is opened again, which puts it back "
     "in TEST"},
    {"BORING_150", 7, {{REMOVE_FILE, REMOVE_FILE, MOVE_FILE}},
     "STLIST.XML moved into BRG0001 stands there until the project file is opened again, which puts it back "
     "in TEST"},
    // BORING 1.30-1.50: a BED file dragged out of DATA.
    {"BORING_140", 112, {{DRAG_ENTRY, REMOVE_FILE, REGISTER_SEVERAL, MOVE_FILE, REMOVE_ENTRY}},
     "the BED file moved into DRA keeps its data-sheet folder BRG0002 after the BED file before it is removed, "
     "while the other folder becomes BRG0002 too; the project file opened again gives both folders empty"},
    {"BORING_150", 16,
     {{REGISTER_SEVERAL, REMOVE_ENTRY, REMOVE_FILE, EDIT_CELL, DRAG_ENTRY, REGISTER_ONE, MOVE_FILE},
      {REGISTER_SEVERAL, REMOVE_FILE, MOVE_FILE, REMOVE_ENTRY, REGISTER_ONE, DRAG_ENTRY}},
     "removing the BED file before the one moved into LOG makes that one BED0002.XML, whose folder's record keeps "
     "BED0003.XML; undoing a later drag renews it"},
    {"BORING_130", 31,
     {{EDIT_CELL, REGISTER_SEVERAL, REMOVE_ENTRY, DRAG_ENTRY, REGISTER_ONE, MOVE_FILE, REMOVE_FILE},
      {REMOVE_FILE, REMOVE_ENTRY, REGISTER_ONE, DRAG_ENTRY, MOVE_FILE},
      {REGISTER_ONE, MOVE_FILE, DRAG_ENTRY}},
     "a BED file registered into DATA in front of the one moved into DRA takes its number, and its new folder "
     "BRG0002 stands beside that one's BRG0002, which the check finds twice; undoing a later drag leaves one BRG0003"},
    {"BORING_140", 9, {{REMOVE_FILE, MOVE_FILE, REMOVE_ENTRY}},
     "removing a BED file of DATA numbers the one moved into DRA anew, whose data-sheet folder keeps BRG0003 in its "
     "record; the project file opened again finds no folder of that name and loses the folder's values"},
    {"BORING_150", 3, {{MOVE_FILE, REMOVE_ENTRY}, {MOVE_FILE}},
     "STLIST.PDF dropped on a data-sheet folder stands there, where the check no longer finds a result list; the "
     "project file opened again puts it back in TEST"},
    // The file list's buttons on a result's files.
    {"SURVEY_KITEN_200", 1, {{MOVE_IN_LIST}},
     "a result's file moved down in the result's file list is refused as a move under a file: the result that holds "
     "it is no folder"},
    {"SURVEY_KITEN_200", 2, {{MOVE_IN_LIST}},
     "a result's file moved up in the result's file list is refused as a move under a file: the result that holds it "
     "is no folder"},
    {"SURVEY_KITEN_100", 1, {{MOVE_IN_LIST}, {ADD_ENTRY}},
     "undoing an entry added after a result's file was moved up in its file list names that result's files anew by "
     "their places: the moved file W1A003.PDF becomes W1A002.PDF and the one it passed W1A003.PDF"},
    // The file list's buttons after a medium read: a data sheet behind its folder's ORG folder, a
    // core photo whose boring name was left apart from its boring's.
    {"BORING_130", 15, {{DRAG_ENTRY, REGISTER_ONE, MOVE_IN_LIST, MOVE_FILE}, {MOVE_IN_LIST}},
     "a data sheet moved down over the sheet that stands behind the ORG folder of BRG0004 stays where it was: it goes "
     "before ORG again",
     MEDIUM_READ},
    {"BORING_150", 11, {{REGISTER_ONE, EDIT_CELL, MOVE_IN_LIST}},
     "undoing the move of a core photo down in the file list of PIC gives both photos the boring's edited name BH-5, "
     "where they held BH-1",
     MEDIUM_READ},
    // A data-sheet folder's removal where a sheet stands behind its store folder.
    {"BORING_150", 113,
     {{REMOVE_ENTRY, DRAG_ENTRY, REGISTER_ONE, MOVE_IN_LIST, EDIT_CELL, MOVE_FILE, REMOVE_FILE, WRITE_IMAGE, REGISTER_SEVERAL},
      {EDIT_CELL, DRAG_ENTRY, REMOVE_FILE, MOVE_FILE, COMMENT, REGISTER_SEVERAL, REGISTER_ONE, MOVE_IN_LIST, REMOVE_ENTRY},
      {}},
     "removing the entry of BED0001 leaves its data-sheet folder BRG0001, whose sheet stands behind its store folder, "
     "beside the next entry's folder renamed BRG0001; the project file opened again holds one BRG0001"},
    // A boring whose drawing was moved into DATA, its log left in LOG.
    {"BORING_100", 146,
     {{EDIT_CELL, MOVE_IN_LIST, REMOVE_ENTRY, WRITE_IMAGE, MOVE_FILE, REGISTER_ONE, REGISTER_SEVERAL, DRAG_ENTRY, REMOVE_FILE},
      {REMOVE_ENTRY, WRITE_IMAGE, REGISTER_SEVERAL, REGISTER_ONE, DRAG_ENTRY, REMOVE_FILE, EDIT_CELL, MOVE_FILE, MOVE_IN_LIST},
      {}},
     "the project file writes the boring's drawing, moved into DATA, before its log in LOG; opened again, the reading "
     "stops at the drawing and the log BRG0003.PDF is gone"},
};

class UndoWalkCase : public UndoWalker, public ::testing::WithParamInterface<WalkCase> {
protected:
    const WalkKind& kind() const override { return walkKindOf(GetParam().row); }
};

TEST_P(UndoWalkCase, theStepsUndoAndRedoToTheirSnapshots)
{
    const WalkCase& fault = GetParam();
    SCOPED_TRACE(fault.fault);
    walk(fault.start, fault.seed, [&](unsigned round) { return fault.rounds[round]; },
         static_cast<unsigned>(fault.rounds.size()));
}

std::string walkCaseName(const ::testing::TestParamInfo<WalkCase>& walked)
{
    return std::string(walked.param.row) + "_seed" + std::to_string(walked.param.seed) +
           (walked.param.start == MEDIUM_READ ? "_medium_" : "_") + std::to_string(walked.index);
}

INSTANTIATE_TEST_SUITE_P(Faults, UndoWalkCase, ::testing::ValuesIn(WALK_CASES), walkCaseName);

}  // namespace

