/*
 * Checks SHFileOperation on real folders below a test folder: copying merges into a target,
 * deleting takes a whole tree, and unsupported requests are refused. Tests go through run(), which
 * builds the operation and returns its result, while the abort flag is kept in aborted_ for the
 * test to read afterwards.
 */
#include "platform/win/error.h"
#include "platform/win/fileoperation.h"
#include "platform/win/files.h"

#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FileOperationTest : public ::testing::Test {
 protected:
  // Runs one operation. pFrom and pTo are lists closed by an empty entry, so a zero is added to
  // the one c_str() supplies; an empty target is passed as null. Both strings are locals that
  // outlive the call.
  int run(UINT function, const std::string& from, const std::string& to, FILEOP_FLAGS flags) {
    const std::string source = from + std::string(1, '\0');
    const std::string target = to + std::string(1, '\0');
    SHFILEOPSTRUCT operation{};
    operation.wFunc = function;
    operation.pFrom = source.c_str();
    operation.pTo = to.empty() ? nullptr : target.c_str();
    operation.fFlags = flags;
    const int result = SHFileOperation(&operation);
    aborted_ = operation.fAnyOperationsAborted != FALSE;
    return result;
  }
  static constexpr FILEOP_FLAGS kQuiet = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  PlatformTestFolder folder_;
  bool aborted_ = false;
};

TEST_F(FileOperationTest, CopiesAFolderIntoATargetFolderUnderItsOwnName) {
  folder_.write("app/MASTER/1009/MASTERVERSION.TXT", "6\n");
  folder_.write("app/MASTER/1009/conf/code.csv", "a");
  folder_.write("user/PELNA/1009/MASTERVERSION.TXT", "5\n");
  folder_.write("user/PELNA/1009/mine.xml", "keep");
  // With FOF_NOCONFIRMATION even a read-only target file is replaced: the version goes from 5 to
  // 6, while mine.xml, absent from the source, stays.
  SetFileAttributes(folder_.file("user/PELNA/1009/MASTERVERSION.TXT").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_EQ(run(FO_COPY, folder_.file("app/MASTER/1009"), folder_.file("user/PELNA/"), kQuiet), 0);
  EXPECT_FALSE(aborted_);
  EXPECT_EQ(folder_.read("user/PELNA/1009/MASTERVERSION.TXT"), "6\n");
  EXPECT_EQ(folder_.read("user/PELNA/1009/conf/code.csv"), "a");
  EXPECT_EQ(folder_.read("user/PELNA/1009/mine.xml"), "keep");
}

TEST_F(FileOperationTest, WithoutNoConfirmationExistingFilesAreKept) {
  folder_.write("a/s/f.txt", "new");
  folder_.write("b/s/f.txt", "old");
  ASSERT_EQ(run(FO_COPY, folder_.file("a/s"), folder_.file("b"), FOF_SILENT), 0);
  // The result is 0 although nothing was copied; the skipped file shows in the abort flag alone.
  EXPECT_TRUE(aborted_);
  EXPECT_EQ(folder_.read("b/s/f.txt"), "old");
}

TEST_F(FileOperationTest, DeletesAWholeFolder) {
  folder_.write("user/PELNA/1009/conf/x.csv", "x");
  SetFileAttributes(folder_.file("user/PELNA/1009/conf/x.csv").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_EQ(run(FO_DELETE, folder_.file("user/PELNA/1009"), "", kQuiet), 0);
  EXPECT_EQ(GetFileAttributes(folder_.file("user/PELNA/1009").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributes(folder_.file("user/PELNA").c_str()), INVALID_FILE_ATTRIBUTES);
  // Deleting the same folder again reports that it is missing.
  EXPECT_EQ(run(FO_DELETE, folder_.file("user/PELNA/1009"), "", kQuiet), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileOperationTest, RefusesWhatItCannotDoBeforeTouchingAnything) {
  folder_.write("a/f.txt", "x");
  EXPECT_EQ(run(FO_DELETE, folder_.file("a"), "", kQuiet | FOF_ALLOWUNDO), ERROR_NOT_SUPPORTED);
  EXPECT_EQ(run(FO_MOVE, folder_.file("a"), folder_.file("b"), kQuiet), ERROR_NOT_SUPPORTED);
  // The file is still readable, so neither refused call had begun its work.
  EXPECT_EQ(folder_.read("a/f.txt"), "x");
  // A copy into the folder itself would never end.
  EXPECT_EQ(run(FO_COPY, folder_.file("a"), folder_.file("a"), kQuiet), ERROR_INVALID_PARAMETER);
}

}  // namespace
