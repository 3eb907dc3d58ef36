#pragma once
// The management files of a read that the open project has no guideline folder for: a guideline or
// kind it follows no version of is never read into it, neither as its own folder nor as a user's.

#include <string>

#include "core/rules/readfileinfo.h"

namespace veltro {

// The line naming the management file `file` of kind `id` as one the project follows no version
// of; "" when it follows one.
std::string kindLeftOutLine(unsigned id, const std::string& file);

// The lines of every management file of `info` that the project follows no version of, one a
// line; "" when it follows a version of each.
std::string kindsLeftOut(const brisco::READIMAGE_INFO& info);

// The lines of every management file of `info` of another version than the project follows of
// its kind, whose reader in the project takes nothing converted, one a line, and what the user
// does instead; "" when every file is read as it stands or converted.
std::string kindsNotConverted(const brisco::READIMAGE_INFO& info);

}  // namespace veltro
