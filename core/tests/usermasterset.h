#pragma once
// The user's master set that the core's test fixtures start from.

#include <filesystem>
#include <string>

namespace testsupport {

// Copies the product's master set of the source tree to the user's place below
// `dataHome`, marked current so that start-up keeps it; answers its folder.
std::filesystem::path copyUserMasterSet(const std::filesystem::path& dataHome, unsigned product);

// A configuration that loads the core's managers 1 to `lastManager` and names
// the master files; the framework's managers are left to the fixture.
std::string coreConfig(unsigned lastManager);

}  // namespace testsupport
