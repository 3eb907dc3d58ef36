#pragma once
// What the project-file commands tell the main window after a file was read
// or written.

#include <string>

namespace veltro {

class CommandParameter;

// The recent-file list takes the bag's "Path"; the bag stays the sender's.
void registerRecentProjectFile(CommandParameter* bag);
// The main window's title becomes the project file's path.
void showProjectFileTitle(const std::string& path);

}  // namespace veltro
