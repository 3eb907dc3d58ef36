#pragma once
// The one home of a benchmark run, with the core started in it, and the projects the
// benchmarks take turns to make current.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"

class QApplication;

namespace benchmark {
class State;
}

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace benchenv {

inline constexpr unsigned PRODUCT = 1009;
inline constexpr unsigned REPORT_FOLDER = 2000;

// A benchmark's fixed count of iterations, or one in a run that only shows that the benchmarks
// work (scripts/bench-once sets PELNA_BENCH_ONCE).
int iterations(int measured);

std::string readText(const std::filesystem::path& path);
void writeText(const std::filesystem::path& path, const std::string& text);

// report<i>.pdf in `folder`.
std::filesystem::path reportSource(const std::filesystem::path& folder, std::size_t i);
// `count` report sources of `size` bytes in `folder`, each with bytes of its own.
void writeReportSources(const std::filesystem::path& folder, std::size_t count, std::size_t size);

// The first main node's object of that type in the tree of PRODUCT, the top object included.
brisco::IPelna* firstOfType(unsigned pelnaId);
// Empties the tree of PRODUCT and builds it again as a new project does: every type the
// object-type master creates with a project, under the first object of its parent type.
void buildNewProjectTree();

// Runs a program found on PATH with `arguments` (its name first); true when it exits with 0.
bool runTool(std::vector<std::string> arguments);
// The CPU time (user and system, ms) of the children waited for so far.
double childrenCpuMs();
// The process's processor time in ms; a wait for a core does not count.
double processCpuMs();

// The run's one offscreen application, made by the first call (with the font database read),
// for what shows windows.
QApplication& application();

// Removes each of `outputs` and waits until the file system has done what is still due for them
// and for what was written before (the writeback, the discards of freed blocks, the journal): a
// timed copy of 500 MB that starts while the last one's are still going shares the disk and the
// file system's locks with them, by as much as the flusher happens to have left.
void freshOutputs(const std::vector<std::filesystem::path>& outputs);

// One environment per size, made by the first call for that size and kept for the run (its
// sources and outputs with it), made the current project by each call.
template <class Environment>
Environment& sized(std::size_t count)
{
    static std::map<std::size_t, std::unique_ptr<Environment>> made;
    std::unique_ptr<Environment>& one = made[count];
    if (!one)
        one = std::make_unique<Environment>(count);
    one->activate();
    return *one;
}

// A wall time and a processor time, ms.
struct Clocks {
    double wallMs = 0;
    double cpuMs = 0;
};

// One floor copy, `cp -r` of `sources` to `output` (which must not exist), adding to `took` its
// wall time and the copy's own CPU time (user and system); false when cp failed.
bool copyOnce(const std::filesystem::path& sources, const std::filesystem::path& output, Clocks& took);

// The floor of the image benchmarks: `cp -r` of `sources` to a fresh `output` per iteration, with
// `bytes` processed per iteration. The copy's own CPU time (user and system, ms an iteration) is the
// counter "cp_cpu_ms", to set beside the CPU time of the image: other work on the machine moves
// it less than the wall time, which includes waiting for a core.
void copyFloor(benchmark::State& state, const std::filesystem::path& sources, const std::filesystem::path& output,
               std::int64_t bytes);

// The floor copy made again beside each timed image, from the same fresh state, while the timing
// is paused. The machine's speed drifts within a run and between the image's and the floor's
// benchmarks; these counters compare the two under the same state of it: "to_floor" is the ratio
// of processor times (the image's process against cp's), "to_floor_wall" that of wall times, each
// the median of the ratios of the iterations' pairs (one iteration that the machine slowed on one
// side alone moves it little).
class FloorBeside {
public:
    // The floor copies `sources` to `output`; `image` is the folder the image writes. Each timed
    // part, the image's and the copy's, starts with both gone and the file system settled.
    FloorBeside(std::filesystem::path sources, std::filesystem::path output, std::filesystem::path image);
    // The benchmark's loop: each iteration times `writeImage` into the image's folder, made empty,
    // then makes the floor copy with the timing paused; the counters are set at the end. An image
    // that answers false, or a failed copy, ends the run with its error.
    void time(benchmark::State& state, const std::function<bool(const std::filesystem::path&)>& writeImage);

private:
    void prepare();

    std::filesystem::path m_sources;
    std::filesystem::path m_output;
    std::filesystem::path m_image;
    std::vector<double> m_cpuRatios;
    std::vector<double> m_wallRatios;
};

// A new folder /tmp/<name>-XXXXXX, made the user's data, configuration and temporary home.
std::filesystem::path makeHome(const std::string& name);
// The shipped master set as the user's below `root`, current already, its configuration
// without the user interface's libraries and managers; answers the set's folder.
std::filesystem::path installUserMasters(const std::filesystem::path& root);

// The run's one home, made by the first call and removed at the end: the user's master set, in
// which REPORT 2.00 is served by the fixture report rule module and REPORT 1.00 takes any number
// of report files per folder, and the core started in it for PRODUCT. The core is one per
// process and keeps the home and masters it started with, so every benchmark works in this one.
const std::filesystem::path& home();

// What a benchmark works on: the active product, its managers and its project. The benchmark
// about to run makes its own current; the one before gives way first. Once it is current, the
// process's peak memory starts again from what it holds then.
class Project {
public:
    virtual ~Project();
    void activate();

protected:
    Project() = default;
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    virtual void enter() = 0;
    virtual void leave() {}
};

using Guidelines = std::vector<SpecDefItem>;

// A project of PRODUCT in the run's home with its guideline choice: when it becomes current the
// tree of the one before is emptied, its guidelines chosen and its tree built again.
class GuidelineProject : public Project {
protected:
    explicit GuidelineProject(Guidelines guidelines);
    void enter() override;
    virtual void build() = 0;

private:
    Guidelines m_guidelines;
};

// A folder `name` of the run's home with REPORT 2.00 served by the fixture report rule module.
class Environment : public GuidelineProject {
public:
    explicit Environment(const std::string& name);
    ~Environment() override;

    brisco::IPelna* create(unsigned pelnaId, unsigned roles, brisco::TreeNode* parent);
    // The project's top object and the report folder with its management file and DTD; the folder's node.
    brisco::TreeNode* createReportFolder();
    // A registered report of `file`, delivered as R<index>.PDF.
    brisco::IPelna* createReport(brisco::TreeNode* folder, const std::filesystem::path& file, std::size_t index);

    std::filesystem::path root;
};

}  // namespace benchenv
