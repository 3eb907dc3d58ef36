/*
 * Supplies what the benchmarks run on: a temporary home with its own masters and rule module,
 * projects built in the program's global managers, and clocks that compare a write with a plain cp
 * -r of the same sources. The home is made once, on the first call of home(), and has to exist
 * before a project is entered, which is why GuidelineProject's constructor asks for it. At most
 * one project is current; activate() leaves the previous one, enters the new one and settles disk
 * and memory before anything is timed. Timed code deletes and syncs its outputs while the
 * benchmark clock is paused, so that earlier writes are not charged to it.
 */
#include "benchenvironment.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/registry.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace brisco;

namespace benchenv {

// The variable's presence alone counts, so even an empty value reduces a benchmark to one
// iteration.
int iterations(int measured)
{
    return std::getenv("PELNA_BENCH_ONCE") ? 1 : measured;
}

namespace {

// Used both as the name written into the structure master and as the name of the file put into the
// RULES folder; the two must agree for the module to be found.
constexpr const char* RULE_MODULE = "fixture_report_rules.so";

}  // namespace

// A file that cannot be opened gives an empty string, not an exception, so callers that need
// certain content have to look for it.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces existing content. The stream is a temporary that closes at the end of its statement, so
// the text has been handed to the system on return.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

fs::path reportSource(const fs::path& folder, std::size_t i)
{
    return folder / ("report" + std::to_string(i) + ".pdf");
}

void writeReportSources(const fs::path& folder, std::size_t count, std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        // Every 97th byte depends on the file's index, so neighbouring files differ: byte 97 is 97
        // in report 0 and 98 in report 1. The values wrap at 256, so reports 256 apart have equal
        // content.
        for (std::size_t b = 0; b < bytes.size(); b += 97)
            bytes[b] = static_cast<char>(i + b);
        writeText(reportSource(folder, i), bytes);
    }
}

IPelna* firstOfType(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    if (!top)
        return nullptr;
    // The root is compared directly first, and the tree is walked only if it does not match. The
    // result is null when the tree is empty or holds no such type.
    if (top->getReference() && top->getReference()->getType().pelnaID == pelnaId)
        return top->getReference();
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

void buildNewProjectTree()
{
    // The tree is emptied before the objects that its nodes refer to.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    PelnaTypeMasterOperator types(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    types.initData();
    // The master is indexed from 1. A parent is looked up among the objects created so far, so its
    // type has to come before the types below it.
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const unsigned id = types.indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (types.getCreateType(id) != 1)
            continue;
        IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, id, types.getRoleType(id)}, 0);
        IPelna* parent = id == 0 ? nullptr : firstOfType(types.getParentID(id));
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent ? parent->getTreeMainRef() : nullptr);
    }
}

// The system counts a child here only once it has been waited for. runTool waits, so the
// difference of two readings around it is that tool's user and system time.
double childrenCpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QApplication& application()
{
    // QApplication keeps references to argc and argv, so they are static and last as long as it
    // does. The application itself is never deleted.
    static int argc = 1;
    static char name[] = "bench_core";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* made = new QApplication(argc, argv);
        pelna::mfc::attachGuiThread();
        // The program has drawn its windows before any of its work: the font database is read
        // here, not in the first timed run.
        benchmark::DoNotOptimize(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("A")));
        return made;
    }();
    return *app;
}

// Counts the processor time of all threads of this process, so work spread over threads can exceed
// the wall time.
double processCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

namespace {

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void freshOutputs(const std::vector<fs::path>& outputs)
{
    // All outputs are removed before the first sync, so that the deletions themselves are also
    // settled by it. The sync goes through the parent folder, since the output no longer exists;
    // that folder must therefore be there, or the function throws.
    for (const fs::path& output : outputs)
        fs::remove_all(output);
    for (const fs::path& output : outputs) {
        const int folder = ::open(output.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            throw std::runtime_error("no folder for the output " + output.string());
        const int synced = ::syncfs(folder);
        ::close(folder);
        if (synced != 0)
            throw std::runtime_error("the file system of " + output.string() + " was not synced");
    }
}

// Adds to the clocks it is given, so a caller can sum several copies. The output must not exist
// yet: cp -r would otherwise put the sources inside it.
bool copyOnce(const fs::path& sources, const fs::path& output, Clocks& took)
{
    const double wall = wallMs();
    const double cpu = childrenCpuMs();
    const bool copied = runTool({"cp", "-r", sources.string(), output.string()});
    took.wallMs += wallMs() - wall;
    took.cpuMs += childrenCpuMs() - cpu;
    return copied;
}

void copyFloor(benchmark::State& state, const fs::path& sources, const fs::path& output, std::int64_t bytes)
{
    Clocks took;
    for (auto _ : state) {
        state.PauseTiming();
        freshOutputs({output});
        state.ResumeTiming();
        if (!copyOnce(sources, output, took))
            state.SkipWithError("cp -r failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    // The time is summed over all iterations, and kAvgIterations divides it by their number when
    // it is reported.
    state.counters["cp_cpu_ms"] = benchmark::Counter(took.cpuMs, benchmark::Counter::kAvgIterations);
}

FloorBeside::FloorBeside(fs::path sources, fs::path output, fs::path image)
    : m_sources(std::move(sources)), m_output(std::move(output)), m_image(std::move(image))
{
}

// Only the image folder is made again; the copy's output stays absent so that cp creates it.
void FloorBeside::prepare()
{
    freshOutputs({m_image, m_output});
    fs::create_directories(m_image);
}

namespace {

// Takes a copy, so sorting leaves the caller's order alone. For 1, 2, 4 and 9 it gives (2 + 4) / 2
// = 3, and for no values 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

// Each image is followed at once by a copy of the sources, so both meet the disk in a similar
// state. Their ratio is taken pair by pair, and the median keeps a single disturbed pair from
// moving the result.
void FloorBeside::time(benchmark::State& state, const std::function<bool(const fs::path&)>& writeImage)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        // The image is written in this process and cp runs as a child, so their processor times
        // come from different clocks.
        const Clocks started{wallMs(), processCpuMs()};
        const bool written = writeImage(m_image);
        const Clocks took{wallMs() - started.wallMs, processCpuMs() - started.cpuMs};
        state.PauseTiming();
        if (!written) {
            state.SkipWithError("image not written");
            break;
        }
        freshOutputs({m_image, m_output});
        Clocks floor;
        // The floor divides below. A copy too small for the clocks to register would give zero, so
        // it ends the benchmark like a failed copy.
        if (!copyOnce(m_sources, m_output, floor) || floor.cpuMs <= 0 || floor.wallMs <= 0) {
            state.SkipWithError("cp -r failed");
            break;
        }
        // An image that took 30 ms against a copy of 20 ms counts as 1.5. The lists are members,
        // so the medians cover all calls on this object.
        m_cpuRatios.push_back(took.cpuMs / floor.cpuMs);
        m_wallRatios.push_back(took.wallMs / floor.wallMs);
        state.ResumeTiming();
    }
    state.counters["to_floor"] = median(m_cpuRatios);
    state.counters["to_floor_wall"] = median(m_wallRatios);
}

// The arguments are taken by value because the spawn call wants writable, null-terminated strings.
// At least one is required, the program's name, which is looked up on PATH. Only a normal exit
// with status 0 gives true; a failed start or a death by signal gives false.
bool runTool(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
           ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

fs::path makeHome(const std::string& name)
{
    // TMPDIR picks the file system the run writes to (a tmpfs shows what is ours and what is
    // the disk's); the run then sets its own below its home.
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in the string itself, so pattern holds the real folder
    // name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    const fs::path root = pattern;
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    fs::create_directories(root / "tmp");
    return root;
}

fs::path installUserMasters(const fs::path& root)
{
    // Three steps up from this source file lead past core/benchmarks to the top of the source
    // tree, so the tree must still be where it was compiled.
    const fs::path sourceTree = fs::path(__FILE__).parent_path().parent_path().parent_path();
    const fs::path user = root / "data/PELNA" / std::to_string(PRODUCT);
    // Only the parent is created; the recursive copy then makes the user folder itself.
    fs::create_directories(user.parent_path());
    fs::copy(sourceTree / "master" / std::to_string(PRODUCT), user, fs::copy_options::recursive);
    writeText(user / "MASTERVERSION.TXT", "999999\n");
    std::string config = readText(user / "PELNA.XML");
    // Each pattern also takes the white space before its element, so no blank lines remain. The
    // stripped entries include those that name the pelnaui and designui libraries.
    config = std::regex_replace(config, std::regex(R"(\s*<library>[^<]*</library>)"), "");
    config = std::regex_replace(config, std::regex(R"(\s*<(manager|resource) [^>]*lib="(pelnaui|designui)\.so"/>)"), "");
    config = std::regex_replace(config, std::regex(R"(\s*<manager id="9" [^>]*/>)"), "");
    writeText(user / "PELNA.XML", config);
    return user;
}

namespace {

// The run's home: made at the first call of home(), removed at the end of the run.
struct Home {
    fs::path root;

    // The order matters: the environment, the masters and the rule module must be in place before
    // the registry is read again and the core starts from them.
    Home() : root(makeHome("pelna-bench"))
    {
        const fs::path user = installUserMasters(root);
        const fs::path structure = user / "schema/REPORT/STRUCT.XML";
        std::string text = std::regex_replace(readText(structure), std::regex(R"(lib="rules_report_200\.so")"),
                                              std::string("lib=\"") + RULE_MODULE + "\"");
        // REPORT 1.00 allows 99 report files per folder; the image benchmarks write and read 1,000.
        const std::size_t from = text.find("<DEF_2001_8 ");
        // The replacement is confined to the text between this element's opening and closing tags,
        // so equal limits elsewhere in the master stay.
        const std::size_t to = text.find("</DEF_2001_8", from);
        if (from == std::string::npos || to == std::string::npos)
            throw std::runtime_error("no REPORT 1.00 in the structure master");
        text = text.substr(0, from) +
               std::regex_replace(text.substr(from, to - from), std::regex("<registMax>99</registMax"),
                                  "<registMax>0</registMax") +
               text.substr(to);
        writeText(structure, text);

        const fs::path rules = fs::path(CoreMain::getApplicationPath()) / "RULES";
        fs::create_directories(rules);
        // Another run of this build may have the module loaded: it is replaced by a rename, never
        // rewritten in place under that run's mapping of it.
        const fs::path staged = rules / (std::string(RULE_MODULE) + "." + std::to_string(::getpid()));
        // The process id keeps the staged copies of parallel runs apart. Staging in the same
        // folder keeps the rename within one file system, where it replaces the name in one step.
        fs::copy_file(PELNA_BENCH_RULE_MODULE, staged, fs::copy_options::overwrite_existing);
        fs::rename(staged, rules / RULE_MODULE);

        pelna::reloadRegistry();
        CoreMain::initialize(PRODUCT);
    }

    ~Home()
    {
        // The overload with an error code is used because an exception must not leave a
        // destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// The project whose tree the global managers hold, or null. It is a plain pointer without
// ownership, which the project's destructor clears.
Project* current = nullptr;

}  // namespace

const fs::path& home()
{
    static Home instance;
    return instance.root;
}

Project::~Project()
{
    // Without this the next activate() would call leave() on a destroyed project.
    if (current == this)
        current = nullptr;
}

void Project::activate()
{
    if (current != this) {
        if (current != nullptr)
            current->leave();
        // Cleared before enter(), so that if enter() throws, no project counts as current and the
        // next activate() starts afresh.
        current = nullptr;
        enter();
        current = this;
    }
    // What was written before (a set-up, an earlier benchmark's image) goes to the disk now, not
    // while the benchmark about to run, or its floor, is timed.
    ::sync();
    // The run's peak memory (/usr/bin/time -v) is then that of the benchmark, not of its set-up:
    // what the set-up freed goes back to the system first.
    ::malloc_trim(0);
    // Writing 5 to this Linux file resets the process's peak resident size to its present size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

GuidelineProject::GuidelineProject(Guidelines guidelines) : m_guidelines(std::move(guidelines))
{
    home();
}

// Starts from empty managers whatever the project before left there. The type master is made from
// the guideline selection before build() runs, as objects are created by the types it lists.
void GuidelineProject::enter()
{
    CoreMain::initialize(PRODUCT);
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    PelnaTypeMasterInitializer initializer(PRODUCT);
    if (!initializer.initData(m_guidelines) || !initializer.makePelnaTypeMaster())
        throw std::runtime_error("no guideline selection");
    build();
}

Environment::Environment(const std::string& name)
    : GuidelineProject({{0, "NONE"}, {REPORT_FOLDER, "DEF_2004_6"}}), root(home() / name)
{
    fs::create_directories(root);
}

Environment::~Environment()
{
    // A folder that cannot be removed is left behind without an error, since this is a destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// The object is created by the manager and then hung below the parent; a null parent is passed for
// the top of the tree.
IPelna* Environment::create(unsigned pelnaId, unsigned roles, TreeNode* parent)
{
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, roles}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
    return object;
}

// Builds the top object, the report folder below it and two objects inside that folder. The
// folder's node is returned as the parent for createReport.
TreeNode* Environment::createReportFolder()
{
    TreeNode* top = create(0, 640, nullptr)->getTreeMainRef();
    TreeNode* folder = create(REPORT_FOLDER, 4480, top)->getTreeMainRef();
    create(2001, 36, folder);
    create(2002, 8, folder);
    return folder;
}

IPelna* Environment::createReport(TreeNode* folder, const fs::path& file, std::size_t index)
{
    IPelna* object = create(2003, 97, folder);
    // The casts are to references, so an object whose roles lack the file or the data part raises
    // std::bad_cast here. The index only forms the name: 7 gives R7.PDF.
    dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(file.string());
    dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).setData("報告書ファイル名", "R" + std::to_string(index) + ".PDF");
    return object;
}

}  // namespace benchenv
