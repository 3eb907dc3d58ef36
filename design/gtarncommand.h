#pragma once
#include <string>

namespace tarnel {

// The command line that opens a drawing in the outside CAD program: its
// registered open command without the argument placeholder (cut at the last
// space), a space, and the file's path in double quotes.
std::string gtarnCommandLine(const std::string& registered, const std::string& path);

}  // namespace tarnel
