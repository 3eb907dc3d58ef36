#pragma once
// The user's master set that the core's test fixtures start from.

#include <filesystem>
#include <string>

namespace testsupport {

// The product's master set of the source tree at the user's place below a data
// folder this process keeps for all its cases (made on first use, removed at
// exit), marked current so that start-up keeps it, and put back before each
// case as it was copied:
// what a case changed, added or removed is copied again or removed, and every
// other file keeps its identity, so the core's master cache keeps what it read
// of it, as a program started again keeps its files. Answers the data folder
// (for XDG_DATA_HOME) and the set's folder.
struct SharedMasterSet {
    std::filesystem::path dataHome;
    std::filesystem::path userSet;
};
SharedMasterSet sharedUserMasterSet(unsigned product);

// A configuration that loads the core's managers 1 to `lastManager` and names
// the master files; the framework's managers are left to the fixture.
std::string coreConfig(unsigned lastManager);

}  // namespace testsupport
