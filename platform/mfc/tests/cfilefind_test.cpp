// The folder walk: every entry of a pattern once, the last one answered by FindNextFile false,
// paths from the pattern's folder, relative patterns against the current folder.
#include "platform/mfc/cfilefind.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

struct FindFolder {
  FindFolder() : path(fs::temp_directory_path() / ("cfilefind-" + std::to_string(::getpid()))) {
    fs::create_directories(path / "sub");
    std::ofstream(path / "a.dxf") << "12345";
    std::ofstream(path / "B.DXF") << "x";
    std::ofstream(path / ".hidden") << "";
  }
  ~FindFolder() { fs::remove_all(path); }
  fs::path path;
};

// Name -> (path, directory, length) of every entry the walk gives.
std::map<std::string, std::tuple<std::string, bool, unsigned long long>> walk(const std::string& pattern, int& last) {
  std::map<std::string, std::tuple<std::string, bool, unsigned long long>> seen;
  CFileFind find;
  BOOL more = find.FindFile(pattern.c_str());
  last = 0;
  while (more) {
    more = find.FindNextFile();
    if (!more) ++last;
    if (find.IsDots()) continue;
    EXPECT_EQ(seen.count(find.GetFileName()), 0u) << find.GetFileName();
    seen[find.GetFileName()] = {find.GetFilePath(), find.IsDirectory() != 0, find.GetLength()};
  }
  // Past the end nothing more comes.
  EXPECT_FALSE(find.FindNextFile());
  return seen;
}

TEST(CFileFind, EveryEntryOnceWithItsPathAndKind) {
  FindFolder folder;
  int last = 0;
  auto all = walk((folder.path / "*.*").string(), last);
  EXPECT_EQ(last, 1) << "the last entry is told once";
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(std::get<0>(all["a.dxf"]), (folder.path / "a.dxf").string());
  EXPECT_FALSE(std::get<1>(all["a.dxf"]));
  EXPECT_EQ(std::get<2>(all["a.dxf"]), 5u);
  EXPECT_TRUE(std::get<1>(all["sub"]));
  EXPECT_EQ(all.count(".hidden"), 1u);

  // The pattern's name part matches without regard to case.
  auto drawings = walk((folder.path / "*.dxf").string(), last);
  EXPECT_EQ(drawings.size(), 2u);
  EXPECT_EQ(drawings.count("B.DXF"), 1u);

  // A relative pattern is taken in the current folder; its paths are whole.
  const fs::path before = fs::current_path();
  fs::current_path(folder.path);
  auto relative = walk("a.*", last);
  fs::current_path(before);
  ASSERT_EQ(relative.size(), 1u);
  EXPECT_EQ(std::get<0>(relative["a.dxf"]), (fs::canonical(folder.path) / "a.dxf").string());
}

TEST(CFileFind, NothingToFindAnswersFalseAtOnce) {
  FindFolder folder;
  for (const fs::path& pattern : {folder.path / "none" / "*.*", folder.path / "*.jww"}) {
    SCOPED_TRACE(pattern.string());
    CFileFind find;
    EXPECT_FALSE(find.FindFile(pattern.c_str()));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_EQ(find.GetFileName(), "");
    EXPECT_EQ(find.GetFilePath(), "");
  }
}

}  // namespace
