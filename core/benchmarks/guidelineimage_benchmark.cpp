// Writing a delivery image of 1,000 report files of 500 KB with the shipped
// index and report rule modules (INDEX_D.XML, REPORT.XML, their DTDs and style
// sheets), against `cp -r` of the same files in the same run.

#include <benchmark/benchmark.h>


#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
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
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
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

IPelna* firstOfType(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(benchenv::PRODUCT)->getRoot();
    if (!top)
        return nullptr;
    if (top->getReference() && top->getReference()->getType().pelnaID == pelnaId)
        return top->getReference();
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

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
        std::string bytes(FILE_SIZE, '\0');
        for (std::size_t i = 0; i < FILE_COUNT; ++i) {
            for (std::size_t b = 0; b < bytes.size(); b += 97)
                bytes[b] = static_cast<char>(i + b);
            benchenv::writeText(source(i), bytes);
        }
    }

    ~Environment() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path source(std::size_t i) const { return sources / ("report" + std::to_string(i) + ".pdf"); }

    void build() override
    {
        buildProject();
        TreeNode* org = firstOfType(ORG_FOLDER)->getTreeMainRef();
        for (std::size_t i = 0; i < FILE_COUNT; ++i) {
            IPelna* report = create(REPORT_FILE, nullptr, org);
            dynamic_cast<PelnaRealFile&>(report->getRole(ROLE_REALFILE)).setPath(source(i).string());
            char name[32];
            std::snprintf(name, sizeof name, "REPORT%04zu.PDF", i + 1);
            dynamic_cast<PelnaXmlData&>(report->getRole(ROLE_XMLDATA)).setData("報告書ファイル名", name);
        }
    }

    IPelna* create(unsigned pelnaId, TreeNode* parent, TreeNode* before)
    {
        PelnaTypeMasterOperator types(
            CoreMain::getCommonMasterManager(benchenv::PRODUCT)->getMaster({benchenv::PRODUCT, MT_PELNATYPE}), false);
        types.initData();
        IPelna* object =
            CoreMain::getObjectManager(benchenv::PRODUCT)->create({benchenv::PRODUCT, pelnaId, types.getRoleType(pelnaId)}, 0);
        auto* hierarchy = CoreMain::getHierarchyManager(benchenv::PRODUCT);
        if (before)
            hierarchy->insertBefore(object, before);
        else
            hierarchy->appendChild(object, parent);
        return object;
    }

    // Every type the object-type master creates with a new project.
    void buildProject()
    {
        PelnaTypeMasterOperator types(
            CoreMain::getCommonMasterManager(benchenv::PRODUCT)->getMaster({benchenv::PRODUCT, MT_PELNATYPE}), false);
        types.initData();
        for (unsigned i = 1; i <= types.getCount(); ++i) {
            const unsigned id = types.indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
            if (types.getCreateType(id) != 1)
                continue;
            IPelna* parent = id == 0 ? nullptr : firstOfType(types.getParentID(id));
            create(id, parent ? parent->getTreeMainRef() : nullptr, nullptr);
        }
    }
};

Environment& environment()
{
    static Environment instance;
    instance.activate();
    return instance;
}

void BM_GuidelineImage(benchmark::State& state)
{
    Environment& env = environment();
    const fs::path output = env.root / "image";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(output);
        fs::create_directories(output);
        state.ResumeTiming();
        IMAGE_INFO info;
        info.outputFolder = output.string();
        info.mediaSize = 4480LL * 1048576;
        info.charCode = 1;
        info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
        info.optionIDs = {1, 2};
        ImageResultList result;
        ImageOperator image(benchenv::PRODUCT);
        if (!image.createImage(&info, result) || result.size() != FILE_COUNT ||
            !fs::exists(output / "DISK01" / "INDEX_D.XML") || !fs::exists(output / "DISK01" / "REPORT" / "REPORT.XML"))
            state.SkipWithError("image not written");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT * FILE_SIZE));
}

void BM_GuidelineImageFloorCopy(benchmark::State& state)
{
    Environment& env = environment();
    benchenv::copyFloor(state, env.sources, env.root / "copy", static_cast<std::int64_t>(FILE_COUNT * FILE_SIZE));
}

BENCHMARK(BM_GuidelineImage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GuidelineImageFloorCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
