// The binary file object: open failures reported in the exception given, short reads, errors thrown.
#include "platform/mfc/cfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running side by side out of each other's files.
// Declare it before any CFile in a test: locals are destroyed in reverse order, so the file object
// goes first and the folder is removed last.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("cfile-" + std::to_string(::getpid()))) { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

TEST(CFile, OpenFailuresFillTheException) {
  Folder folder;
  const struct {
    const char* what;
    std::string path;
    int cause;
  } rows[] = {{"missing", (folder.path / "none.bin").string(), CFileException::fileNotFound},
              {"folder", folder.path.string(), CFileException::accessDenied},
              {"below a file", (folder.path / "none.bin" / "x").string(), CFileException::fileNotFound}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(row.path.c_str(), CFile::modeRead | CFile::typeBinary, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.m_cause, row.cause);
    // The exception has to carry the path exactly as it was passed to Open, next to the cause.
    EXPECT_EQ(error.m_strFileName.str(), row.path);
  }
}

TEST(CFile, WritesAndReadsShortAtTheEnd) {
  Folder folder;
  const std::string path = (folder.path / "data.bin").string();
  {
    // The inner scope destroys the writing object before the same path is opened for reading.
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    file.Write("abcdef", 6);
  }
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary));
  EXPECT_EQ(file.GetFilePath().str(), path);
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 4), 4u);
  // Six bytes are stored, so after the first four only two are left. A short count is no error,
  // and the next read gives 0.
  EXPECT_EQ(file.Read(buffer + 4, 4), 2u);
  EXPECT_STREQ(buffer, "abcdef");
  EXPECT_EQ(file.Read(buffer, 4), 0u);
  file.Close();
  // Reading a closed file throws, unlike reading at the end.
  EXPECT_THROW(file.Read(buffer, 1), CFileException);
}

}  // namespace
