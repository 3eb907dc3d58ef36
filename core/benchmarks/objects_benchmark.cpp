// Building, walking, searching and closing a folder of 1,000 to 100,000 file objects.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchenvironment.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace {

using namespace brisco;
namespace fs = std::filesystem;

// A product of its own: the managers below are made by hand, beside the core's product of the
// other benchmarks of the run.
constexpr unsigned PRODUCT = 9001;
constexpr unsigned T_FOLDER = 200;
// Both numbers match the pelnaID entries of the master that Product writes.
constexpr unsigned T_FILE = 300;

// One product with an object-type master, registered once for the process.
struct Product : benchenv::Project {
    Product()
    {
        // mkdtemp writes the folder's unique name over the six X's in place, so it needs a
        // writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "objects-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        const fs::path types = folder / "PELNATYPE.XML";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // setMasterType gets its path.
        std::ofstream(types) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t><example><pelna_object><pelnaID/>"
                                "<typename/></pelna_object></example><l>"
                                "<pelna_object><pelnaID>200</pelnaID><typename>フォルダ</typename></pelna_object>"
                                "<pelna_object><pelnaID>300</pelnaID><typename>ファイル</typename></pelna_object>"
                                "</l></t>\n";
        hierarchy = new HierarchyManager({PRODUCT, 1});
        // The second number of each key tells the product's three managers apart: 1 for the tree,
        // 2 for the objects, 3 for the masters.
        CoreMain::appendManager({PRODUCT, 1}, hierarchy);
        objects = new ObjectManager({PRODUCT, 2});
        CoreMain::appendManager({PRODUCT, 2}, objects);
        auto* common = new CommonMasterManager({PRODUCT, 3});
        CoreMain::appendManager({PRODUCT, 3}, common);
        common->setMasterType(MT_PELNATYPE, types.string());
    }
    ~Product() override { fs::remove_all(folder); }

    void enter() override { CoreMain::setActiveProductID(PRODUCT); }

    fs::path folder;
    HierarchyManager* hierarchy;
    ObjectManager* objects;
};

Product& product()
{
    static Product instance;
    // The instance is made once but activated on every call, as a benchmark of another project may
    // have run in between.
    instance.activate();
    return instance;
}

// A root folder with `count` file objects below it.
TreeNode* buildFolder(Product& p, unsigned count, std::vector<unsigned>& ids)
{
    TreeNode* root = p.hierarchy->appendChild(p.objects->create({PRODUCT, T_FOLDER, 0x80}, 0), nullptr);
    // Callers reuse one vector across iterations; clearing it leaves just the IDs of the tree
    // built now, in creation order.
    ids.clear();
    for (unsigned i = 0; i < count; ++i) {
        IPelna* file = p.objects->create({PRODUCT, T_FILE, 0x1}, 0);
        p.hierarchy->appendChild(file, root);
        ids.push_back(file->getID());
    }
    return root;
}

// The tree goes first because its nodes refer to the objects. The product is shared by all
// benchmarks here, so each must leave it empty for the next.
void closeProject(Product& p)
{
    p.hierarchy->removeAll();
    p.objects->removeAll();
}

// The close is kept out of the timing, yet has to happen so that each build starts from an empty
// product. The rate counts files and leaves out the root: 1,000 items for 1,001 objects made.
void BM_BuildFolder(benchmark::State& state)
{
    Product& p = product();
    std::vector<unsigned> ids;
    for (auto _ : state) {
        buildFolder(p, static_cast<unsigned>(state.range(0)), ids);
        state.PauseTiming();
        closeProject(p);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IterateFolder(benchmark::State& state)
{
    Product& p = product();
    std::vector<unsigned> ids;
    TreeNode* root = buildFolder(p, static_cast<unsigned>(state.range(0)), ids);
    for (auto _ : state) {
        NodeIterator it = p.hierarchy->getNodeIterator(root);
        unsigned visited = 0;
        // The walk fetches before it asks isDone, so node is read only after isDone has answered
        // no.
        for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext())
            visited += node->getReference()->getID() != 0;
        benchmark::DoNotOptimize(visited);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    closeProject(p);
}

void BM_IterateFolderFiltered(benchmark::State& state)
{
    Product& p = product();
    std::vector<unsigned> ids;
    TreeNode* root = buildFolder(p, static_cast<unsigned>(state.range(0)), ids);
    // The iterator gets the filter's address, so the filter is made before the loop and outlives
    // each walk.
    PelnaIDFilter files(T_FILE, true);
    for (auto _ : state) {
        NodeIterator it(root, true, &files);
        unsigned visited = 0;
        for (it.getNext(); !it.isDone(); it.getNext())
            ++visited;
        benchmark::DoNotOptimize(visited);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    closeProject(p);
}

void BM_FindById(benchmark::State& state)
{
    Product& p = product();
    std::vector<unsigned> ids;
    buildFolder(p, static_cast<unsigned>(state.range(0)), ids);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.objects->getIPelna(ids[next]));
        // The step is prime and shares no factor with 1,000 or 10,000, so the lookups reach every
        // ID before one repeats, in an order that jumps about. With 1,000 IDs the indexes run 0,
        // 919, 838, 757.
        next = (next + 7919) % ids.size();
    }
    state.SetItemsProcessed(state.iterations());
    closeProject(p);
}

// Closing empties the product, so each iteration needs a new tree, built with the clock stopped.
// The timed part covers both halves, tree and objects.
void BM_CloseProject(benchmark::State& state)
{
    Product& p = product();
    std::vector<unsigned> ids;
    for (auto _ : state) {
        state.PauseTiming();
        buildFolder(p, static_cast<unsigned>(state.range(0)), ids);
        state.ResumeTiming();
        closeProject(p);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The close's second half alone: the objects go once the tree that showed them has gone.
void BM_CloseObjects(benchmark::State& state)
{
    Product& p = product();
    std::vector<unsigned> ids;
    for (auto _ : state) {
        state.PauseTiming();
        buildFolder(p, static_cast<unsigned>(state.range(0)), ids);
        // Done with the clock stopped, so the difference to BM_CloseProject is roughly the cost of
        // removing the tree.
        p.hierarchy->removeAll();
        state.ResumeTiming();
        p.objects->removeAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildFolder)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IterateFolder)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IterateFolderFiltered)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindById)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CloseProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
