#pragma once
// A result file the program cannot name stops the image, which delivers each file under the name
// its naming rule gives it: the data check of every survey kind finds such a file first, naming
// the result whose name and subdivision its name comes from.

#include <optional>

#include "rules/surveykind/resultplace.h"

namespace brisco {
class IPelna;
}

namespace surveykind {

// The check's finding ("×") on a result file the image could not name: its item, message and
// element; none for a file with a delivery name or one read from a medium, which keeps the name
// it was delivered under.
std::optional<PlaceFinding> unnamedFileFinding(brisco::IPelna* file);

}  // namespace surveykind
