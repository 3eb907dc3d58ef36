/*
 * Sets the offscreen platform only if QT_QPA_PLATFORM is not already set, then creates the Qt
 * application and attaches the GUI thread before the benchmark library parses its arguments and
 * runs.
 */
#include "rules/rules_report_100/benchmarks/qtbenchmark.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "platform/mfc/widgetpeer.h"

namespace benchsupport {

int runWithQt(int argc, char** argv, const std::function<void()>& atEnd)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    pelna::mfc::attachGuiThread();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    atEnd();
    return 0;
}

}  // namespace benchsupport
