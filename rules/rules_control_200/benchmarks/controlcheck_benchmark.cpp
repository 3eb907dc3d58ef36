// The data check of the control-point kind (KITEN 2.00) over a project of 1,000 and of 10,000
// result files, 500 in the 観測手簿 result of each subdivision entry (a result takes at most 999, and
// the names of an entry's results differ), registered as the user registers them,
// against the floor of every data check: validating the kind's management file, KITEN.XML as the
// image writes it, with `xmllint --valid`, and a stat of every registered file. The check is linear when its time per file
// stays that of 1,000 files at 10,000.

#include <benchmark/benchmark.h>


#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandmanager.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_control_110/tests/controlfixture.h"
#include "rules/rules_control_200/imagecreater.h"
#include "rules/rules_control_200/rule.h"
#include "rules/rules_survey_100/benchmarks/checkfloor.h"
#include "rules/rules_report_100/benchmarks/qtbenchmark.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The fixture's project of the 2.00 edition, started once for the run.
class Project : public controltest::ControlFixture {
public:
    Project() : ControlFixture("DEF_2004_6") { SetUp(); }
    ~Project() override { TearDown(); }
    void TestBody() override {}

    // At least `count` result files registered, 500 into the result of each subdivision entry,
    // the runs asking for more, never fewer; KITEN.XML written for the floor.
    void files(std::size_t count)
    {
        if (m_count >= count)
            return;
        for (std::size_t i = m_count; i < count; ++i) {
            if (i % FILES_A_RESULT == 0)
                m_results.push_back(newResult(i / FILES_A_RESULT));
            if (!addFile(m_results.back(), "w" + std::to_string(i + 1) + ".pdf"))
                throw std::runtime_error("a result file was not registered");
        }
        stack->clear();
        m_count = count;
        writeManagementFile();
    }

    fs::path managementFile() const { return root / "floor" / "KITEN.XML"; }
    const std::vector<std::string>& registered() const { return m_files; }

    // The findings of one whole check of the kind.
    std::size_t checkAll()
    {
        auto* rules = fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);
        std::unique_ptr<IDataChecker> checker(rules->createDataChecker(controltest::KITEN_FOLDER));
        std::size_t findings = 0;
        for (bool more = checker->checkData(); more; more = checker->checkNextData())
            findings += checker->getCheckResults().size();
        return findings;
    }

private:
    static constexpr std::size_t FILES_A_RESULT = 500;

    // The n-th subdivision entry (A, B, ...) with its WORK result.
    IPelna* newResult(std::size_t n)
    {
        if (!addEntry(std::string("基準点測量細区分") + static_cast<char>('A' + n)))
            throw std::runtime_error("the subdivision entry was not registered");
        IPelna* result = addResult(all(controltest::WORK_SUB).back(), "観測手簿");
        if (!result || !edit(result, vanto::DesignCommonFunction::getXMLSpecialElement(result, 1089), "観測手簿"))
            throw std::runtime_error("a result was not registered");
        return result;
    }

    void writeManagementFile()
    {
        fs::remove_all(root / "floor");
        fs::create_directories(root / "floor");
        fs::copy_file(userSet / "schema" / "KITEN" / "V200" / "KITEN03.DTD", root / "floor" / "KITEN03.DTD");
        rules_control_200::ImageCreater creater(rules_control_200::Rule::getInstance());
        m_files = testsupport::writeCheckFloor(controltest::PRODUCT, controltest::KITEN_FOLDER, creater, managementFile());
    }

    std::vector<IPelna*> m_results;
    std::size_t m_count = 0;
    std::vector<std::string> m_files;
};

std::unique_ptr<Project> shared;

Project& project(const benchmark::State& state)
{
    if (!shared)
        shared = std::make_unique<Project>();
    shared->files(static_cast<std::size_t>(state.range(0)));
    return *shared;
}

void BM_ControlCheckFloor(benchmark::State& state)
{
    Project& p = project(state);
    const std::string file = p.managementFile().string();
    for (auto _ : state) {
        if (const std::string failed = testsupport::validateAndStat(file, p.registered()); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            break;
        }
    }
}

void BM_ControlCheck(benchmark::State& state)
{
    Project& p = project(state);
    const std::size_t expected = p.checkAll();
    std::size_t findings = 0;
    for (auto _ : state)
        findings += p.checkAll();
    // The project is clean: every run finds nothing, as the check always found here.
    if (expected != 0 || findings != 0)
        state.SkipWithError("the check's findings changed");
    state.counters["findings"] = static_cast<double>(expected);
}

// The project only grows: each size is checked, beside its floor, before the next is made.
BENCHMARK(BM_ControlCheckFloor)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlCheck)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlCheckFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlCheck)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// The fixture's main window, dialogs and Qt's image formats need the application.
int main(int argc, char** argv)
{
    return benchsupport::runWithQt(argc, argv, [] { shared.reset(); });
}
