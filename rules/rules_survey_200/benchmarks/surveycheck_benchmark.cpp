// The data check of a SURVEY 2.00 project of 1,000 and of 10,000 location records, each with a
// finding, so that the walk hands over every record; the floor reads each record's area number
// once through the design schema, as every check of a record does at least. The check is linear
// when its time per record stays that of 1,000 records at 10,000.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/datachecker.h"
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

    // Exactly `count` location records below SURVEY, each numbered one past the next, so that
    // each is out of sequence.
    const std::vector<brisco::IPelna*>& areas(int count)
    {
        if (static_cast<int>(m_areas.size()) != count) {
            removeProject();
            buildProject();
            folder = first(rules_survey_100::SURVEY_FOLDER);
            m_areas.clear();
            for (int i = 0; i < count; ++i)
                m_areas.push_back(area(std::to_string(2 * i + 1), {"1393000", "1394500", "0354500", "0353000"}));
        }
        return m_areas;
    }

private:
    std::vector<brisco::IPelna*> m_areas;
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
    for (auto _ : state) {
        rules_survey_100::DataChecker checker(rules_survey_200::Rule::getInstance());
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            ++stops;
    }
    state.SetComplexityN(state.range(0));
    state.counters["stops"] = benchmark::Counter(static_cast<double>(stops), benchmark::Counter::kAvgIterations);
}

void BM_SurveyCheckFloor(benchmark::State& state)
{
    const auto& areas = project().areas(static_cast<int>(state.range(0)));
    std::size_t read = 0;
    for (auto _ : state) {
        for (brisco::IPelna* record : areas)
            read += vanto::DesignCommonFunction::getXMLSpecialData(record, rules_survey_100::AREA_NUMBER).size();
    }
    benchmark::DoNotOptimize(read);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_SurveyCheckFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SurveyCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
