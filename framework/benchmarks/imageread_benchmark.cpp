// Reading a delivery image of 100, 1,000 and 5,000 report files of 500 KB back into a project with
// the real index and report rule modules and the framework's command managers, against validating
// its two management files with `xmllint --valid` and a scan of every file of the medium, in the
// same run. The read is the media controller's, from the index file's head to taking the read
// folder away: the controller prepares the medium, runs the read command inside the read's macro
// command and cleans up as in the program. What the benchmark itself does before and after a read
// (a new project tree, counting the files read) is not timed. The machine's speed drifts within a
// run and between runs, and the two benchmarks run at different moments: the read's "to_floor"
// counter, the ratio of processor times to the floor's work done on the same medium right after
// each read, compares the two under the same state of the machine.

#include <benchmark/benchmark.h>


#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/benchmarks/benchenvironment.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/imagecontroller.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/threadmanager.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/nowindows.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

constexpr unsigned PRODUCT = 1009;
constexpr unsigned INDEX_FOLDER = 1001;
constexpr unsigned REPORT_FOLDER = 2000;
constexpr unsigned REPORT_FILE = 2003;
constexpr std::size_t FILE_SIZE = 500 * 1024;

template <typename T>
void install()
{
    CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, new T({PRODUCT, T::MANAGER_ID}));
}

// The manager goes; its place in the registry is left empty.
template <typename T>
void uninstall()
{
    CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, nullptr);
}

std::unique_ptr<PelnaTypeMasterOperator> types()
{
    auto op = std::make_unique<PelnaTypeMasterOperator>(
        CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    op->initData();
    return op;
}

std::size_t countOf(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    if (!top)
        return 0;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    std::size_t count = 0;
    while (walk.getNext())
        ++count;
    return count;
}

// The edition's media controller as far as a read needs it: the file given is a medium's index
// file, and the read is the one the menu and the start-up command run.
class MediaController : public veltro::ImageController {
public:
    explicit MediaController(unsigned productId) : ImageController(productId) {}

    bool read(const std::string& indexFile) { return doImageRead(indexFile); }

protected:
    READFILETYPE getFileType(const std::string&) override { return INDEX_FILE; }
    std::string getIndexControlFileName() override { return ImageController::getIndexControlFileName(); }
};

// No windows: the read's own work is what is measured. The benchmark makes the new project's tree
// before each read, so the controller finds a project open (its folder tree shown) and reads into it.
class ReadWindows : public pelnatest::NoWindows {
public:
    explicit ReadWindows(MANAGER_TYPE type) : NoWindows(type) { tree = &m_tree; }

private:
    pelnatest::ShownTree m_tree;
};

// The shipped master set and rule modules, a project of INDEX 1.00 and REPORT 1.00 with
// `count` report files, and its image written once.
struct Environment : benchenv::GuidelineProject {
    std::size_t count;
    fs::path root;
    fs::path medium;

    explicit Environment(std::size_t files)
        : benchenv::GuidelineProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2001_8"}, {REPORT_FOLDER, "DEF_2001_8"}}),
          count(files),
          root(benchenv::home() / ("imageread-bench-" + std::to_string(files))),
          medium(root / "image" / "DISK01")
    {
        benchenv::writeReportSources(root / "source", count, FILE_SIZE);
    }

    ~Environment() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The report reader registers the files it reads through the framework's commands.
    void enter() override
    {
        install<veltro::CommandUtils>();
        install<veltro::CommandManager>();
        install<veltro::ChangeManager>();
        install<veltro::ThreadManager>();
        install<veltro::LogManager>();
        install<ReadWindows>();
        benchenv::GuidelineProject::enter();
    }

    void leave() override
    {
        uninstall<ReadWindows>();
        uninstall<veltro::LogManager>();
        uninstall<veltro::ThreadManager>();
        uninstall<veltro::ChangeManager>();
        uninstall<veltro::CommandManager>();
        uninstall<veltro::CommandUtils>();
    }

    void build() override
    {
        benchenv::buildNewProjectTree();
        if (fs::exists(medium))
            return;
        TreeNode* folder = benchenv::firstOfType(REPORT_FOLDER)->getTreeMainRef();
        TreeNode* before = benchenv::firstOfType(2004) ? benchenv::firstOfType(2004)->getTreeMainRef() : nullptr;
        const unsigned roles = types()->getRoleType(REPORT_FILE);
        for (std::size_t i = 0; i < count; ++i) {
            IPelna* report = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, REPORT_FILE, roles}, 0);
            if (before)
                CoreMain::getHierarchyManager(PRODUCT)->insertBefore(report, before);
            else
                CoreMain::getHierarchyManager(PRODUCT)->appendChild(report, folder);
            dynamic_cast<PelnaRealFile&>(report->getRole(ROLE_REALFILE)).setPath(benchenv::reportSource(root / "source", i).string());
            char name[32];
            std::snprintf(name, sizeof name, "REPORT%04zu.PDF", i + 1);
            auto& record = dynamic_cast<PelnaXmlData&>(report->getRole(ROLE_XMLDATA));
            record.setData("報告書ファイル名", name);
            record.setData("報告書名", "報告書 " + std::to_string(i + 1));
        }
        IMAGE_INFO info;
        info.outputFolder = (root / "image").string();
        info.mediaSize = std::int64_t{4} << 30;
        info.charCode = 1;
        info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
        info.optionIDs = {1, 2};
        ImageResultList written;
        pelna::ScriptedMessageBox boxes;
        if (!ImageOperator(PRODUCT).createImage(&info, written))
            throw std::runtime_error("image not written");
    }
};

// One project per size; the sources and image of each stay for the run.
Environment& environment(std::size_t count)
{
    return benchenv::sized<Environment>(count);
}

// The floor: what any reader must do at least, validate the management files and look at each file.
// Answers an error, or "" when both were done.
std::string validateAndScan(const Environment& env)
{
    const std::string index = (env.medium / "INDEX_D.XML").string();
    const std::string report = (env.medium / "REPORT" / "REPORT.XML").string();
    if (!benchenv::runTool({"xmllint", "--valid", "--noout", index, report}))
        return "xmllint --valid failed";
    std::uintmax_t bytes = 0;
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(env.medium)) {
        if (entry.is_regular_file()) {
            bytes += entry.file_size();
            ++files;
        }
    }
    benchmark::DoNotOptimize(bytes);
    return files < env.count ? "files missing" : "";
}

// Beside each read (while the timing is paused) the floor's work is done once more on the same
// medium, so that the counter "to_floor", the ratio of the two's processor times (xmllint's
// included), compares them under the same state of the machine.
void BM_ReadImageBack(benchmark::State& state)
{
    Environment& env = environment(static_cast<std::size_t>(state.range(0)));
    // The read shows its wait dialog.
    benchenv::application();
    pelna::ScriptedMessageBox boxes;
    double ours = 0;
    double floor = 0;
    MediaController controller(PRODUCT);
    const std::string index = (env.medium / "INDEX_D.XML").string();
    for (auto _ : state) {
        state.PauseTiming();
        benchenv::buildNewProjectTree();
        state.ResumeTiming();
        const double start = benchenv::processCpuMs();
        if (!controller.read(index)) {
            state.SkipWithError("image not read");
            break;
        }
        ours += benchenv::processCpuMs() - start;
        state.PauseTiming();
        const std::size_t read = countOf(REPORT_FILE);
        if (read != env.count) {
            state.SkipWithError(("report files read: " + std::to_string(read)).c_str());
            break;
        }
        const double bare = benchenv::processCpuMs() + benchenv::childrenCpuMs();
        if (const std::string error = validateAndScan(env); !error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        floor += benchenv::processCpuMs() + benchenv::childrenCpuMs() - bare;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * env.count));
    state.counters["to_floor"] = floor > 0 ? ours / floor : 0;
}

// xmllint's own CPU time (ms an iteration) is the counter "xmllint_cpu_ms": with the scan's, in
// the CPU time, it is the floor's processor time.
void BM_ValidateAndScan(benchmark::State& state)
{
    Environment& env = environment(static_cast<std::size_t>(state.range(0)));
    const double before = benchenv::childrenCpuMs();
    for (auto _ : state) {
        if (const std::string error = validateAndScan(env); !error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * env.count));
    state.counters["xmllint_cpu_ms"] =
        benchmark::Counter(benchenv::childrenCpuMs() - before, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_ReadImageBack)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5))->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_ValidateAndScan)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5))->Arg(100)->Arg(1000)->Arg(5000);

}  // namespace
