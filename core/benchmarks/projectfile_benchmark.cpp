// Opening a project file of 1,000, 10,000 and 100,000 registered files through the core (the
// file read, the object-type master rebuilt, the rule module's section read
// into a new tree), against a bare Xerces DOM parse of the same file in the
// same run.

#include <benchmark/benchmark.h>

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "benchenvironment.h"
#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct Environment : benchenv::Environment {
    std::size_t count;
    fs::path project;

    explicit Environment(std::size_t files)
        : benchenv::Environment("projectfile-bench-" + std::to_string(files)), count(files), project(root / "x.qds")
    {
    }

    void build() override
    {
        TreeNode* folder = createReportFolder();
        for (std::size_t i = 0; i < count; ++i)
            createReport(folder, root / "source" / ("report" + std::to_string(i) + ".pdf"), i);
        if (!AssistFileOperator(benchenv::PRODUCT).createAssistFile(project.string()))
            throw std::runtime_error("project file not written");
    }
};

// One project file per size, written once for the run.
Environment& environment(std::size_t count)
{
    return benchenv::sized<Environment>(count);
}

void emptyProject()
{
    CoreMain::getHierarchyManager(benchenv::PRODUCT)->removeAll();
    CoreMain::getObjectManager(benchenv::PRODUCT)->removeAll();
}

void BM_OpenProjectFile(benchmark::State& state)
{
    Environment& env = environment(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        emptyProject();
        state.ResumeTiming();
        AssistFileOperator reader(benchenv::PRODUCT);
        if (!reader.initRead(env.project.string()) || !reader.readAssistFile())
            state.SkipWithError("project file not read");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * env.count));
}

void BM_DomParse(benchmark::State& state)
{
    Environment& env = environment(static_cast<std::size_t>(state.range(0)));
    // As the open starts from an empty project, so does its floor: the peak memory of the two
    // runs differs by what the open builds beside the parse.
    emptyProject();
    xercesc::XMLPlatformUtils::Initialize();
    for (auto _ : state) {
        xercesc::XercesDOMParser parser;
        parser.setLoadExternalDTD(false);
        parser.parse(env.project.c_str());
        if (parser.getErrorCount() != 0 || !parser.getDocument())
            state.SkipWithError("project file not parsed");
    }
    xercesc::XMLPlatformUtils::Terminate();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * env.count));
}

}  // namespace

BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5))->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_DomParse)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5))->Arg(1000)->Arg(10000)->Arg(100000);
