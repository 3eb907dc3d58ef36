// The survey results import of 100 and 1,000 exchange files into a control-point project of
// guideline 2.00, against the floor of a bare Xerces parse of the same files. Each file brings
// index data (a name and repeated keywords), a location found again with a new name and a result
// found again with its file, so that every file runs commands on the import's own stack. The
// import is cancelled after each iteration (not timed), so each starts from the same project.
// The import is linear when its time per file stays that of 100 files at 1,000.
// A shared machine's load drifts within a run: every case is repeated, the repetitions of all
// cases are run in a shuffled order so that ours and the floor see the same load, and the medians
// are reported. Each repetition runs long enough for several imports of 1,000 files. The import's
// own "to_floor" counter is the ratio to the floor parsing the same files right after each import.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <QApplication>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "addins/survimport/dataexchangethread.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "app/tests/programfixture.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/widgetpeer.h"

namespace {

namespace fs = std::filesystem;

class NoSheet : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return true; }
    unsigned getType() override { return 62; }
};

// The Qt application, made before the program's application object.
class QtApplication {
protected:
    QtApplication()
    {
        static int argc = 1;
        static char name[] = "bench_survimport";
        static char* argv[] = {name, nullptr};
        m_qt = std::make_unique<QApplication>(argc, argv);
        pelna::mfc::attachGuiThread();
    }

private:
    std::unique_ptr<QApplication> m_qt;
};

// The running program with its project and the exchange files, made once for the run.
class ImportProject : private QtApplication, public apptest::ProgramTest {
public:
    ImportProject()
    {
        makeHome("/tmp/pelna-importbench-XXXXXX", {"exchange"});
        startProgram();
        newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {6000, "DEF_2004_6"}, {6004, "DEF_2004_6"}});
        const fs::path masterFolder = brisco::CoreMain::getMasterPath(apptest::PRODUCT);
        masters()->setMasterType(401, (masterFolder / "conf/surveydataexchangedef.xml").string());
        masters()->setMasterType(110, (masterFolder / "conf/surveyclass_def_2004_6.xml").string());
        apptest::writeDeliverablePdf(home / "exchange" / "観測手簿.pdf");
        // The location and the result the files find again.
        survimport::SurveyDataExchangeSubject* model = begin();
        read(*model, exchangeFiles(1));
        end(model, false);
    }
    ~ImportProject() override
    {
        closeProgram();
        removeHome();
    }
    void TestBody() override {}

    static veltro::ChangeManager* changes()
    {
        return brisco::fetchActiveManager<veltro::ChangeManager>(veltro::ChangeManager::MANAGER_ID);
    }
    static brisco::CommonMasterManager* masters()
    {
        return brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    }

    // The first `count` exchange files, written once.
    std::vector<std::string> exchangeFiles(int count)
    {
        while (static_cast<int>(m_files.size()) < count) {
            const std::string n = std::to_string(m_files.size());
            const fs::path path = home / "exchange" / ("E" + n + ".xml");
            std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SurveyExchangeData version=\"2003_06_18\">"
                                   "<softInfo><soft_name>測量ソフト</soft_name><soft_version>1.0</soft_version></softInfo>"
                                   "<gyomudata><業務名称>基準点測量業務"
                                << n << "</業務名称><業務キーワード>基準点</業務キーワード><業務キーワード>GPS" << n
                                << "</業務キーワード></gyomudata><SURVEY><測量場所情報><測量区域番号>1</測量区域番号>"
                                   "<測量区域名>地区"
                                << n
                                << "</測量区域名></測量場所情報><測量成果情報><測量区分>基準点測量</測量区分>"
                                   "<測量細区分>基準点測量細区分</測量細区分><測量区域No>1</測量区域No><等級>11</等級>"
                                   "<測量成果名称>観測手簿</測量成果名称><測量成果ファイル形式>PDF</測量成果ファイル形式>"
                                   "<測量成果作成ソフトウェア名>測量ソフト</測量成果作成ソフトウェア名>"
                                   "<測量成果作成ソフトウェアバージョン情報>1.0</測量成果作成ソフトウェアバージョン情報>"
                                   "<測量成果作成ソフトウェアメーカ名>測量社</測量成果作成ソフトウェアメーカ名>"
                                   "<測量成果作成ソフトウェアメーカ連絡先>03</測量成果作成ソフトウェアメーカ連絡先>"
                                   "<測量成果ファイル名>観測手簿.pdf</測量成果ファイル名></測量成果情報></SURVEY>"
                                   "</SurveyExchangeData>\n";
            m_files.push_back(path.string());
        }
        return {m_files.begin(), m_files.begin() + count};
    }

    // The import model as the receiver makes it, registered with the change manager.
    survimport::SurveyDataExchangeSubject* begin()
    {
        auto* model = new survimport::SurveyDataExchangeSubject(apptest::PRODUCT);
        model->SetSpecIndexTag("DEF_2004_6");
        model->SetSpecSurveyTag("DEF_2004_6");
        model->SetLoadPath((home / "exchange").string());
        model->attachObserver(new NoSheet);
        model->initUpdate();
        changes()->appendSubject(model);
        return model;
    }
    // The files read as the worker reads them, its commands one batch for the status bar.
    static void read(survimport::SurveyDataExchangeSubject& model, const std::vector<std::string>& files)
    {
        const veltro::commandprogress::Batch batch;
        survimport::DataExchangeThread reader(model);
        for (const std::string& file : files)
            reader.importFile(file);
    }
    // Cancels or keeps the import and removes the model; answers its number of error rows.
    static std::size_t end(survimport::SurveyDataExchangeSubject* model, bool cancel)
    {
        std::vector<survimport::ERROR_INFO> rows;
        model->GetErrorLogList(rows);
        if (cancel)
            model->stackCancel();
        else
            model->assistStackClear();
        changes()->removeSubject(model);
        return rows.size();
    }

private:
    std::vector<std::string> m_files;
};

// Made by the first benchmark, ended by main while the thread's own data still lives.
std::unique_ptr<ImportProject> shared;

ImportProject& project()
{
    if (!shared)
        shared = std::make_unique<ImportProject>();
    return *shared;
}

// The time per file beside the time per run, for the growth from 100 to 1,000 files.
void perFile(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per_file"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: each file parsed by a parser of its own, as a bare reader of the files would.
void parseBare(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        xercesc::XercesDOMParser parser;
        parser.parse(file.c_str());
        benchmark::DoNotOptimize(parser.getDocument());
    }
}

// The process's processor time in seconds: a process that waits for a core meanwhile does not
// count its wait.
double processSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Beside each import (while the timing is paused) the floor parses the same files, so that the
// ratio "to_floor" of their processor times compares the two under the same load of the machine.
void BM_SurveyImport(benchmark::State& state)
{
    const std::vector<std::string> files = project().exchangeFiles(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    double ours = 0;
    double floor = 0;
    xercesc::XMLPlatformUtils::Initialize();
    for (auto _ : state) {
        const double start = processSeconds();
        survimport::SurveyDataExchangeSubject* model = project().begin();
        ImportProject::read(*model, files);
        ours += processSeconds() - start;
        state.PauseTiming();
        rows += ImportProject::end(model, true);
        const double bare = processSeconds();
        parseBare(files);
        floor += processSeconds() - bare;
        state.ResumeTiming();
    }
    xercesc::XMLPlatformUtils::Terminate();
    if (rows)
        state.SkipWithError("the import logged rows");
    perFile(state);
    state.counters["to_floor"] = floor > 0 ? ours / floor : 0;
}

void BM_SurveyImportFloor(benchmark::State& state)
{
    const std::vector<std::string> files = project().exchangeFiles(static_cast<int>(state.range(0)));
    xercesc::XMLPlatformUtils::Initialize();
    for (auto _ : state)
        parseBare(files);
    xercesc::XMLPlatformUtils::Terminate();
    perFile(state);
}

constexpr int REPETITIONS = 7;
constexpr double MIN_SECONDS = 2.0;

// A run that only shows that the benchmarks work (scripts/bench-once sets PELNA_BENCH_ONCE)
// measures each once, without the repetitions a figure needs.
void registerBenchmarks()
{
    const bool once = std::getenv("PELNA_BENCH_ONCE") != nullptr;
    for (const auto& [name, function] : {std::pair{"BM_SurveyImportFloor", &BM_SurveyImportFloor},
                                         std::pair{"BM_SurveyImport", &BM_SurveyImport}}) {
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(name, function);
        registered->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
        if (!once)
            registered->MinTime(MIN_SECONDS)->Repetitions(REPETITIONS)->ReportAggregatesOnly();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Shuffled repetitions unless the command line says otherwise (a later flag wins).
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    registerBenchmarks();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
