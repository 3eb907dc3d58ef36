#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

PlatformTestFolder::PlatformTestFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelna-platform-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  for (const char* sub : {"data", "config", "runtime", "tmp"}) std::filesystem::create_directory(path_ + "/" + sub);
  setenv("XDG_DATA_HOME", (path_ + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (path_ + "/runtime").c_str(), 1);
  setenv("TMPDIR", (path_ + "/tmp").c_str(), 1);
}

PlatformTestFolder::~PlatformTestFolder() {
  std::error_code ignored;
  // Read-only files and folders made by a test must not stop the clean-up.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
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

std::string PlatformTestFolder::read(const std::string& relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
