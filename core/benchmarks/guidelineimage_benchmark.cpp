// Writing a delivery image of 1,000 report files of 500 KB with the shipped
// index and report rule modules (INDEX_D.XML, REPORT.XML, their DTDs and style
// sheets), against `cp -r` of the same files in the same run, and beside each image (the "to_floor"
// counters).

#include <benchmark/benchmark.h>


#include <cstdio>
#include <filesystem>
#include <string>

#include "benchenvironment.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

constexpr std::size_t FILE_COUNT = 1000;
constexpr std::size_t FILE_SIZE = 500 * 1024;
constexpr unsigned INDEX_FOLDER = 1001;
constexpr unsigned REPORT_FOLDER = 2000;
constexpr unsigned REPORT_FILE = 2003;
constexpr unsigned ORG_FOLDER = 2004;

// The shipped master set with INDEX 1.00 and REPORT 1.00, the project a new
// project makes, and FILE_COUNT report files.
struct Environment : benchenv::GuidelineProject {
    fs::path root;
    fs::path sources;

    Environment()
        : benchenv::GuidelineProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2001_8"}, {REPORT_FOLDER, "DEF_2001_8"}}),
          root(benchenv::home() / "guideline-image-bench"),
          sources(root / "source")
    {
        benchenv::writeReportSources(sources, FILE_COUNT, FILE_SIZE);
    }

    ~Environment() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void build() override
    {
        benchenv::buildNewProjectTree();
        PelnaTypeMasterOperator types(
            CoreMain::getCommonMasterManager(benchenv::PRODUCT)->getMaster({benchenv::PRODUCT, MT_PELNATYPE}), false);
        types.initData();
        const unsigned roles = types.getRoleType(REPORT_FILE);
        TreeNode* org = benchenv::firstOfType(ORG_FOLDER)->getTreeMainRef();
        for (std::size_t i = 0; i < FILE_COUNT; ++i) {
            IPelna* report = CoreMain::getObjectManager(benchenv::PRODUCT)->create({benchenv::PRODUCT, REPORT_FILE, roles}, 0);
            CoreMain::getHierarchyManager(benchenv::PRODUCT)->insertBefore(report, org);
            dynamic_cast<PelnaRealFile&>(report->getRole(ROLE_REALFILE)).setPath(benchenv::reportSource(sources, i).string());
            char name[32];
            std::snprintf(name, sizeof name, "REPORT%04zu.PDF", i + 1);
            dynamic_cast<PelnaXmlData&>(report->getRole(ROLE_XMLDATA)).setData("報告書ファイル名", name);
        }
    }
};

Environment& environment()
{
    static Environment instance;
    instance.activate();
    return instance;
}

// The image into `output`, an empty folder; false unless every file and both management files were written.
bool writeImage(const fs::path& output)
{
    IMAGE_INFO info;
    info.outputFolder = output.string();
    info.mediaSize = 4480LL * 1048576;
    info.charCode = 1;
    info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
    info.optionIDs = {1, 2};
    ImageResultList result;
    ImageOperator image(benchenv::PRODUCT);
    return image.createImage(&info, result) && result.size() == FILE_COUNT &&
           fs::exists(output / "DISK01" / "INDEX_D.XML") && fs::exists(output / "DISK01" / "REPORT" / "REPORT.XML");
}

void BM_GuidelineImage(benchmark::State& state)
{
    Environment& env = environment();
    benchenv::FloorBeside floor(env.sources, env.root / "copy", env.root / "image");
    floor.time(state, writeImage);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT * FILE_SIZE));
}

void BM_GuidelineImageFloorCopy(benchmark::State& state)
{
    Environment& env = environment();
    benchenv::copyFloor(state, env.sources, env.root / "copy", static_cast<std::int64_t>(FILE_COUNT * FILE_SIZE));
}

BENCHMARK(BM_GuidelineImage)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5));
BENCHMARK(BM_GuidelineImageFloorCopy)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(5));

}  // namespace
