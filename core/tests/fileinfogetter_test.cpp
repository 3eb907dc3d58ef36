/*
 * Checks how paths are split into their parts against a table of examples, and how size and time
 * are read against files in a folder of its own. The split cases create no files. The others get a
 * folder under the system's temporary directory, made before each test and removed with its
 * contents afterwards.
 */
#include "core/runtime/fileinfogetter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/runtime/pelnacoreexception.h"

namespace fs = std::filesystem;
using brisco::FileInfoGetter;

namespace {

struct SplitCase {
    const char* path;
    const char* name;
    const char* fileName;
    const char* ext;
    const char* parent;
};

class FileInfoGetterSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FileInfoGetterSplit, SplitsAsTheRunTimeDoes)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(FileInfoGetter::getName(c.path), c.name);
    EXPECT_EQ(FileInfoGetter::getFileName(c.path), c.fileName);
    EXPECT_EQ(FileInfoGetter::getExt(c.path), c.ext);
    EXPECT_EQ(FileInfoGetter::getParentPath(c.path), c.parent);
}

// The extension is cut at the last dot of the whole path, so /dir.old/file gives old/file, while
// the file name is cut within the last part only: a.tar.gz gives a.tar. An ending slash leaves the
// name empty.
INSTANTIATE_TEST_SUITE_P(Paths, FileInfoGetterSplit,
                         ::testing::Values(SplitCase{"/a/b.txt", "b.txt", "b", "txt", "/a"},
                                           SplitCase{"/b.txt", "b.txt", "b", "txt", ""},
                                           SplitCase{"b.txt", "b.txt", "b", "txt", ""},
                                           SplitCase{"/a/b/", "", "", "", "/a/b"},
                                           SplitCase{"/dir.old/file", "file", "file", "old/file", "/dir.old"},
                                           SplitCase{"/x/a.tar.gz", "a.tar.gz", "a.tar", "gz", "/x"},
                                           SplitCase{"/x/報告書.PDF", "報告書.PDF", "報告書", "PDF", "/x"},
                                           SplitCase{"name", "name", "name", "", ""}));

class FileInfoGetterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs going on at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("fileinfo-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FileInfoGetterFiles, MissingFileHasNoTimeButItsSizeRaisesNamingIt)
{
    const std::string missing = (folder / "missing.dat").string();
    EXPECT_EQ(FileInfoGetter::getUpdateTime(missing), -1);
    try {
        FileInfoGetter::getFileSize(missing);
        // Without this, a call that returned normally would let the test pass.
        FAIL() << "no exception";
    } catch (const brisco::PelnaCoreException& e) {
        EXPECT_NE(std::string(e.what()).find("missing.dat"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ファイルサイズの取得に失敗しました。"), std::string::npos) << e.what();
    }
}

TEST_F(FileInfoGetterFiles, SizeAndTimeOfAnExistingFile)
{
    const fs::path file = folder / "data.bin";
    // The unnamed stream closes at the end of the statement, so all 1234 bytes are written before
    // the size is asked for.
    std::ofstream(file, std::ios::binary) << std::string(1234, 'x');
    EXPECT_EQ(FileInfoGetter::getFileSize(file.string()), 1234);
    // The file clock's epoch is not fixed by the standard, so the time is first converted to the
    // system clock, then cut to whole seconds.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::file_clock::to_sys(fs::last_write_time(file)).time_since_epoch())
                             .count();
    EXPECT_EQ(FileInfoGetter::getUpdateTime(file.string()), seconds);
}

}  // namespace
