#pragma once
// Outside programs the tests check their results with (xmllint and the like).

#include <string>
#include <vector>

namespace testsupport {

// Runs the program named first with the other arguments, searched on PATH, without a shell;
// answers its exit status, or -1 when it could not be started or did not exit.
int runProgram(std::vector<std::string> arguments);

}  // namespace testsupport
