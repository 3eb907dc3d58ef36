// Opening the file list of a folder of 1,000 and 10,000 report files, against
// reading the same records without the view: each file's information and the
// data of the elements the list shows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/benchmarks/benchenvironment.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filelistsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/fileinfo.h"
#include "framework/panes/filelistobserver.h"
#include "framework/panes/filelistwnd.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"

namespace {

using namespace brisco;
namespace fs = std::filesystem;

constexpr unsigned PRODUCT = 1009;
constexpr unsigned FILE_LIST = 24780;

// The project both benchmarks work on: one folder whose number of report files is changed only
// when another size is asked for.
class Folder : public benchenv::Environment {
public:
    Folder() : Environment("filelist") {}

    // The folder holds `count` report files.
    void fill(std::size_t count)
    {
        // Activation comes before the comparison because build() sets m_count to 0, after which
        // any other count fills the folder anew.
        activate();
        // The benchmark library may call a function several times at one size to settle the
        // iteration count; the later calls reuse the folder.
        if (count == m_count)
            return;
        CoreMain::getHierarchyManager(PRODUCT)->removeAll();
        CoreMain::getObjectManager(PRODUCT)->removeAll();
        TreeNode* node = createReportFolder();
        folder = node->getReference();
        const fs::path sources = root / "source";
        // The last argument is the size of each file, kept tiny here because the list is measured
        // and not the reading of contents.
        benchenv::writeReportSources(sources, count, 16);
        // Sources count from 0 and reports from 1: source 0 becomes report 1.
        for (std::size_t i = 0; i < count; ++i)
            createReport(node, benchenv::reportSource(sources, i), i + 1);
        m_count = count;
    }

    // Null until the first fill(); a refill removes the object behind it, so it must be read again
    // after each fill().
    IPelna* folder = nullptr;

protected:
    void build() override { m_count = 0; }

private:
    std::size_t m_count = 0;
};

Folder& environment()
{
    static Folder instance;
    return instance;
}

// A file list opened as its command does, without the controllers and the toolbar: its pane in a
// frame of its own, the subject's list of the folder and the grid built from it.
struct OpenList {
    explicit OpenList(IPelna* folder)
    {
        CCreateContext context;
        context.m_pNewViewClass = &veltro::FileListWnd::classFileListWnd;
        frame = new CFrameWnd;
        frame->Create(nullptr, "", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1000, 600}, nullptr, nullptr, 0, &context);
        auto* pane = dynamic_cast<veltro::FileListWnd*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        frame->SetActiveView(pane);
        // Creating the frame only makes the pane, so its initial update is called by hand before
        // any data reaches it.
        pane->OnInitialUpdate();
        frame->RecalcLayout();
        subject = std::make_unique<veltro::FileListSubject>(PRODUCT);
        auto* observer = new veltro::FileListObserver;
        // The observer is attached and knows its pane, and the filter is set, before update()
        // runs, since update() is what fills the grid.
        subject->attachObserver(observer);
        observer->setTargetWindow(pane);
        subject->setFilter(subject->createFilter());
        veltro::CommandParameter bag({PRODUCT, FILE_LIST, 0});
        bag.setTarget(folder);
        opened = subject->update(&bag);
        // The count includes the header row: 1,000 files give 1,001 rows.
        rows = pane->getGrid().GetRows();
        // The header texts double as element names of the record. The first column and the last
        // three are left out: with 10 columns, 1 to 6 are taken.
        for (long col = 1; col < pane->getGrid().GetCols() - 3; ++col)
            elements.push_back(pane->getGrid().GetTextMatrix(0, col));
    }
    ~OpenList()
    {
        frame->DestroyWindow();
        delete frame;
    }

    CFrameWnd* frame = nullptr;
    std::unique_ptr<veltro::FileListSubject> subject;
    bool opened = false;
    long rows = 0;
    std::vector<std::string> elements;
};

void BM_OpenFileList(benchmark::State& state)
{
    benchenv::application();
    Folder& env = environment();
    env.fill(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The list is destroyed at the end of each pass, so the time covers closing the window as
        // well as opening it.
        OpenList list(env.folder);
        // Without this check a list that failed to open would count as a very fast one.
        if (!list.opened || list.rows != state.range(0) + 1) {
            state.SkipWithError("the list did not open with every file");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: every file's information and the listed elements of its record.
void BM_ReadListedRecords(benchmark::State& state)
{
    benchenv::application();
    Folder& env = environment();
    env.fill(static_cast<std::size_t>(state.range(0)));
    std::vector<std::string> elements;
    {
        // One list is opened outside the timed loop just to learn the shown elements, and it is
        // closed again before timing starts.
        OpenList sample(env.folder);
        elements = sample.elements;
    }
    for (auto _ : state) {
        std::size_t read = 0;
        // Only direct children of the folder are visited, and those of another type are skipped.
        for (TreeNode* child = env.folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* file = child->getReference();
            if (!file || file->getType().pelnaID != 2003)
                continue;
            veltro::FileInfo info;
            info.makeFileInfo(file);
            auto& record = dynamic_cast<PelnaXmlData&>(file->getRole(ROLE_XMLDATA));
            // The results are otherwise unused; DoNotOptimize keeps the compiler from dropping the
            // reads.
            for (const std::string& element : elements)
                benchmark::DoNotOptimize(record.getData(element));
            benchmark::DoNotOptimize(info.size);
            ++read;
        }
        // The floor is comparable only if it read as many files as the list shows.
        if (read != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("files missing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both benchmarks use the same sizes and unit, so their lines can be set side by side; the tenfold
// step shows how the cost grows with the folder.
BENCHMARK(BM_OpenFileList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadListedRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
