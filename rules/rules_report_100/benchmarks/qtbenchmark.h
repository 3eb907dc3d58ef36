#pragma once
// The main of a benchmark whose fixture needs the Qt application (image readers and writers, the
// framework's dialogs and main window).

#include <functional>

namespace benchsupport {

// Runs the benchmarks the command line names inside an offscreen Qt application; `atEnd` ends
// what they share while the application still exists. Answers main's exit status.
int runWithQt(int argc, char** argv, const std::function<void()>& atEnd);

}  // namespace benchsupport
