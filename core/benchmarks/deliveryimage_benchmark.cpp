// Writing a delivery image of 1,000 files of 500 KB, against a plain copy of
// the same files with `cp -r` in the same run, and beside each image (the "to_floor" counters).

#include <benchmark/benchmark.h>


#include <filesystem>
#include <string>

#include "benchenvironment.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

constexpr std::size_t FILE_COUNT = 1000;
constexpr std::size_t FILE_SIZE = 500 * 1024;

// A project of FILE_COUNT registered files.
struct Environment : benchenv::Environment {
    fs::path sources;

    Environment() : benchenv::Environment("delivery-bench"), sources(root / "source")
    {
        std::string bytes(FILE_SIZE, '\0');
        for (std::size_t i = 0; i < FILE_COUNT; ++i) {
            for (std::size_t b = 0; b < bytes.size(); b += 97)
                bytes[b] = static_cast<char>(i + b);
            benchenv::writeText(source(i), bytes);
        }
    }

    fs::path source(std::size_t i) const { return sources / ("report" + std::to_string(i) + ".pdf"); }

    void build() override
    {
        TreeNode* folder = createReportFolder();
        for (std::size_t i = 0; i < FILE_COUNT; ++i)
            createReport(folder, source(i), i);
    }
};

Environment& environment()
{
    static Environment instance;
    instance.activate();
    return instance;
}

// The image into `output`, an empty folder; false unless every file was written.
bool writeImage(const fs::path& output)
{
    IMAGE_INFO info;
    info.outputFolder = output.string();
    info.mediaSize = std::int64_t{4} << 30;
    info.charCode = 1;
    info.specIDs = {benchenv::REPORT_FOLDER};
    info.optionIDs = {2};
    ImageResultList result;
    ImageOperator image(benchenv::PRODUCT);
    return image.createImage(&info, result) && result.size() == FILE_COUNT;
}

void BM_CreateImage(benchmark::State& state)
{
    Environment& env = environment();
    benchenv::FloorBeside floor(env.sources, env.root / "copy", env.root / "image");
    floor.time(state, writeImage);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT * FILE_SIZE));
}

void BM_PlainCopy(benchmark::State& state)
{
    Environment& env = environment();
    benchenv::copyFloor(state, env.sources, env.root / "copy", static_cast<std::int64_t>(FILE_COUNT * FILE_SIZE));
}

BENCHMARK(BM_CreateImage)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5));
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5));

}  // namespace
