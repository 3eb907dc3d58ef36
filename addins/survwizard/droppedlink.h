#pragma once
// What a file dropped from the desktop stands for: a symbolic link its target, a desktop entry of
// the link type the local file it names; anything else itself.

#include <filesystem>
#include <string>

namespace SurveyOp01 {

// The local file a desktop entry of the link type names; empty for any other file.
std::string desktopLinkTarget(const std::filesystem::path& path);
// A link's target, else the path itself (also for a link that leads nowhere).
std::string droppedTarget(const std::string& dropped);

}  // namespace SurveyOp01
