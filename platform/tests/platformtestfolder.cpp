/*
 * Redirects the process environment into a fresh folder and undoes it on destruction. The
 * constructor saves each variable before overwriting it; the destructor replays that list and then
 * deletes the tree. The environment is shared by the whole process, so overlapping objects must be
 * destroyed in reverse order of creation.
 */
#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

PlatformTestFolder::PlatformTestFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelna-platform-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the pattern must be writable. A failure throws
  // before any variable has changed.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  const std::pair<const char*, const char*> folders[] = {
      {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}, {"HOME", "home"}};
  for (const auto& [variable, sub] : folders) {
    const char* old = std::getenv(variable);
    // The value is copied before setenv can invalidate the pointer. An empty optional marks a
    // variable that was not set, as opposed to one set to an empty text.
    saved_.emplace_back(variable, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    std::filesystem::create_directory(path_ + "/" + sub);
    setenv(variable, (path_ + "/" + sub).c_str(), 1);
  }
}

PlatformTestFolder::~PlatformTestFolder() {
  for (const auto& [variable, value] : saved_) {
    if (value) {
      setenv(variable.c_str(), value->c_str(), 1);
    } else {
      unsetenv(variable.c_str());
    }
  }
  // The overloads taking an error code keep the clean-up from throwing file system errors out of
  // the destructor.
  std::error_code ignored;
  // Read-only files and folders made by a test must not stop the clean-up.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Runs before the iterator advances, because advancing is what opens a folder to go down into
    // it.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

void PlatformTestFolder::write(const std::string& relative, const std::string& content) const {
  const std::filesystem::path target = file(relative);
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary);
  out << content;
}

// A file that cannot be opened reads as an empty text, the same as an empty file.
std::string PlatformTestFolder::read(const std::string& relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
