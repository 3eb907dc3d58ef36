// Opening a project file of 10,000 registered files through the core (the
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

constexpr std::size_t FILE_COUNT = 10000;

struct Environment : benchenv::Environment {
    fs::path project;

    Environment() : benchenv::Environment("projectfile-bench"), project(root / "x.qds") {}

    void build() override
    {
        TreeNode* folder = createReportFolder();
        for (std::size_t i = 0; i < FILE_COUNT; ++i)
            createReport(folder, root / "source" / ("report" + std::to_string(i) + ".pdf"), i);
        if (!AssistFileOperator(benchenv::PRODUCT).createAssistFile(project.string()))
            throw std::runtime_error("project file not written");
    }
};

Environment& environment()
{
    static Environment instance;
    instance.activate();
    return instance;
}

void emptyProject()
{
    CoreMain::getHierarchyManager(benchenv::PRODUCT)->removeAll();
    CoreMain::getObjectManager(benchenv::PRODUCT)->removeAll();
}

void BM_OpenProjectFile(benchmark::State& state)
{
    Environment& env = environment();
    for (auto _ : state) {
        state.PauseTiming();
        emptyProject();
        state.ResumeTiming();
        AssistFileOperator reader(benchenv::PRODUCT);
        if (!reader.initRead(env.project.string()) || !reader.readAssistFile())
            state.SkipWithError("project file not read");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT));
}

void BM_DomParse(benchmark::State& state)
{
    Environment& env = environment();
    xercesc::XMLPlatformUtils::Initialize();
    for (auto _ : state) {
        xercesc::XercesDOMParser parser;
        parser.setLoadExternalDTD(false);
        parser.parse(env.project.c_str());
        if (parser.getErrorCount() != 0 || !parser.getDocument())
            state.SkipWithError("project file not parsed");
    }
    xercesc::XMLPlatformUtils::Terminate();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT));
}

}  // namespace

BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DomParse)->Unit(benchmark::kMillisecond)->Iterations(5);
