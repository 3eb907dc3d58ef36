// The data check of a SURVEY 2.00 project of 1,000 and of 10,000 location records, each with a
// finding, so that the walk hands over every record; the floor validates the records' management
// file, SURVEY.XML as the image writes it, with `xmllint --valid`, and looks at every registered
// file, as the core data check is measured. The check is linear when its time per record stays
// that of 1,000 records at 10,000.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "rules/rules_survey_100/benchmarks/checkfloor.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/tests/checkfixture.h"

namespace {

// The test fixture's project, started once for the run.
class Project : public surveytest::CheckFixture {
public:
    Project() : CheckFixture("DEF_2004_6", "V200") { SetUp(); }
    ~Project() override { TearDown(); }
    void TestBody() override {}

    // Exactly `count` location records below SURVEY, numbered 2, 4, 6, ..., so that each is out
    // of sequence, the first too. Each bears a name of its own (the fixture's), which the check
    // takes as typed.
    const std::vector<brisco::IPelna*>& areas(int count)
    {
        if (static_cast<int>(m_areas.size()) != count) {
            removeProject();
            buildProject();
            folder = first(rules_survey_100::SURVEY_FOLDER);
            m_areas.clear();
            for (int i = 0; i < count; ++i)
                m_areas.push_back(area(std::to_string(2 * i + 2), {"1393000", "1394500", "0354500", "0353000"}));
            writeManagementFile();
        }
        return m_areas;
    }

    // SURVEY.XML as the image writes it, its DTD beside it.
    std::filesystem::path managementFile() const { return root / "floor" / "SURVEY.XML"; }
    // The paths of the project's registered files.
    const std::vector<std::string>& files() const { return m_files; }

private:
    void writeManagementFile()
    {
        namespace fs = std::filesystem;
        fs::remove_all(root / "floor");
        fs::create_directories(root / "floor");
        fs::copy_file(userSet / "schema" / "SURVEY" / "V200" / "SURV03.DTD", root / "floor" / "SURV03.DTD");
        rules_survey_100::ImageCreater creater(rules_survey_200::Rule::getInstance());
        m_files = testsupport::writeCheckFloor(surveytest::PRODUCT, rules_survey_100::SURVEY_FOLDER, creater,
                                               managementFile());
    }

    std::vector<brisco::IPelna*> m_areas;
    std::vector<std::string> m_files;
};

Project& project()
{
    static Project shared;
    return shared;
}

void BM_SurveyCheck(benchmark::State& state)
{
    project().areas(static_cast<int>(state.range(0)));
    std::size_t stops = 0;
    std::size_t findings = 0;
    for (auto _ : state) {
        rules_survey_100::DataChecker checker(rules_survey_200::Rule::getInstance());
        std::size_t run = 0;
        for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
            ++run;
            findings += checker.getCheckResults().size();
        }
        // Each record is out of sequence: the check stops at every one.
        if (run != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the check stopped at other records than the ones out of sequence");
            break;
        }
        stops += run;
    }
    // What the check finds in these projects, a faster check the same: each record out of
    // sequence, and each number past three bytes (1000 on) too long.
    const std::size_t expected = state.range(0) == 1000 ? 1000 + 501 : 10000 + 9501;
    if (state.iterations() != 0 && findings != expected * state.iterations())
        state.SkipWithError("the check's findings changed");
    state.SetComplexityN(state.range(0));
    state.counters["stops"] = benchmark::Counter(static_cast<double>(stops), benchmark::Counter::kAvgIterations);
    state.counters["findings"] = benchmark::Counter(static_cast<double>(findings), benchmark::Counter::kAvgIterations);
}

// The floor: validate the records' management file, and look at every registered file.
void BM_SurveyCheckFloor(benchmark::State& state)
{
    project().areas(static_cast<int>(state.range(0)));
    const std::string file = project().managementFile().string();
    const std::vector<std::string>& files = project().files();
    for (auto _ : state) {
        if (const std::string failed = testsupport::validateAndStat(file, files); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_SurveyCheckFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SurveyCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
