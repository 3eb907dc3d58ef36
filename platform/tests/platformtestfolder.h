#pragma once
// A temporary folder for one test, removed with everything in it; the per-user XDG folders and
// the temporary folder point into it, so no test touches the real home. The variables are set
// back as they were when it goes.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class PlatformTestFolder {
 public:
  PlatformTestFolder();
  ~PlatformTestFolder();
  PlatformTestFolder(const PlatformTestFolder&) = delete;
  PlatformTestFolder& operator=(const PlatformTestFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& relative) const { return path_ + "/" + relative; }
  void write(const std::string& relative, const std::string& content) const;
  std::string read(const std::string& relative) const;

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
