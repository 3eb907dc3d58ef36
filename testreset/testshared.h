#pragma once
// What the test fixtures share: the product they register under, the root and
// folder types of their object-type masters, whole-file reads and writes. One
// definition for all: a unity build compiles the files of several fixtures
// together, where two constants or helpers of one name would be ambiguous.

#include <filesystem>
#include <string>

namespace pelnatest {

inline constexpr unsigned PRODUCT = 1009;
inline constexpr unsigned T_ROOT = 100;
inline constexpr unsigned T_FOLDER = 200;

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Creates the missing folders above the file.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// Puts a copy of source at target when target is missing or older: copied
// beside it and renamed into place, so a process loading from the target's
// folder meanwhile (the tests run side by side) never maps half a library.
void placeFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace pelnatest
