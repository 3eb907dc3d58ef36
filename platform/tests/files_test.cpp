/*
 * Checks the Win32 file calls against a real file system: searching, creating, copying, moving and
 * deleting, temporary names, free space and file times. Tests write their files below a test
 * folder, make the call and then compare its result and GetLastError with what is on disk, often
 * through stat. Copying gets the closest look: content, mode and time must arrive whatever the
 * size, umask or previous target, and a failed copy must leave the target folder as it was. Limits
 * and umask belong to the whole process, so helper objects restore them when a test leaves early.
 */
#include "platform/win/error.h"
#include "platform/win/files.h"

#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

class FilesTest : public ::testing::Test {
 protected:
  // Collects the names a search yields, in the order it yields them. A search that cannot start
  // gives an empty list; one that started must end with ERROR_NO_MORE_FILES and close properly.
  std::vector<std::string> find(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile(folder_.file(pattern).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      names.emplace_back(data.cFileName);
    } while (FindNextFile(search, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(search));
    return names;
  }
  PlatformTestFolder folder_;
};

TEST_F(FilesTest, FindsByPatternWithoutCaseAndInNameOrder) {
  folder_.write("t/1009_1_a.DTP", "x");
  folder_.write("t/1009_2_b.dtp", "yy");
  folder_.write("t/1009_x.DTP", "z");
  folder_.write("t/2000_1_c.DTP", "z");
  folder_.write("t/報告書.xml", "z");
  // The pattern needs two underscores, so 1009_x.DTP is left out, while .dtp matches .DTP.
  EXPECT_EQ(find("t/1009_*_*.DTP"), (std::vector<std::string>{"1009_1_a.DTP", "1009_2_b.dtp"}));
  // A question mark stands for one character, not one byte: 報告書 is three characters but nine bytes
  // in UTF-8, so three marks find it and six do not.
  EXPECT_EQ(find("t/??????.xml").size(), 0u);
  EXPECT_EQ(find("t/???.xml"), (std::vector<std::string>{"報告書.xml"}));
  EXPECT_EQ(find("t/*.*"),
            (std::vector<std::string>{".", "..", "1009_1_a.DTP", "1009_2_b.dtp", "1009_x.DTP", "2000_1_c.DTP", "報告書.xml"}));
}

TEST_F(FilesTest, FindFillsSizeAttributesAndTimes) {
  folder_.write("f/data.bin", std::string(5000, 'a'));
  mkdir(folder_.file("f/sub").c_str(), 0755);
  WIN32_FIND_DATA data;
  // The search name differs in case from the file; cFileName must give the name as it is on disk.
  HANDLE search = FindFirstFile(folder_.file("f/DATA.BIN").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "data.bin");
  EXPECT_EQ(data.nFileSizeLow, 5000u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  struct stat status {};
  stat(folder_.file("f/data.bin").c_str(), &status);
  // The write time goes through FILETIME and back, and must land on the second stat reports.
  EXPECT_EQ(pelna::unixSecondsFromFileTime(data.ftLastWriteTime), status.st_mtim.tv_sec);
  FindClose(search);
  search = FindFirstFile(folder_.file("f/sub").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  FindClose(search);
}

// The two errors differ by what is missing: the last name in an existing folder, or the folder
// itself.
TEST_F(FilesTest, FindTellsAMissingFileFromAMissingFolder) {
  WIN32_FIND_DATA data;
  EXPECT_EQ(FindFirstFile(folder_.file("none.txt").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFile(folder_.file("nofolder/*.*").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FilesTest, CreateDirectoryMakesOneLevel) {
  EXPECT_TRUE(CreateDirectory(folder_.file("PELNA").c_str(), nullptr));
  EXPECT_FALSE(CreateDirectory(folder_.file("PELNA").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // The parent a does not exist, and it is not created along the way.
  EXPECT_FALSE(CreateDirectory(folder_.file("a/b").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  folder_.write("PELNA/x", "");
  EXPECT_FALSE(RemoveDirectory(folder_.file("PELNA").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
}

TEST_F(FilesTest, CopyFileOverwritesOrRefusesAsAsked) {
  folder_.write("src.txt", "new");
  folder_.write("dst.txt", "old");
  EXPECT_FALSE(CopyFile(folder_.file("src.txt").c_str(), folder_.file("dst.txt").c_str(), TRUE));
  // A refused copy reports ERROR_FILE_EXISTS, not the ERROR_ALREADY_EXISTS that CreateDirectory
  // and MoveFile give.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_EQ(folder_.read("dst.txt"), "old");
  EXPECT_TRUE(CopyFile(folder_.file("src.txt").c_str(), folder_.file("dst.txt").c_str(), FALSE));
  EXPECT_EQ(folder_.read("dst.txt"), "new");
  EXPECT_FALSE(CopyFile(folder_.file("missing").c_str(), folder_.file("dst.txt").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(CopyFile(folder_.file("src.txt").c_str(), folder_.file("nofolder/dst.txt").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FilesTest, AReadOnlyCopyIsMadeNormalAgain) {
  folder_.write("master.csv", "a,b");
  ASSERT_TRUE(SetFileAttributes(folder_.file("master.csv").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_NE(GetFileAttributes(folder_.file("master.csv").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  ASSERT_TRUE(CopyFile(folder_.file("master.csv").c_str(), folder_.file("copy.csv").c_str(), FALSE));
  // The copy takes over the read-only attribute, which is why it must be made normal before it can
  // be replaced or deleted.
  EXPECT_NE(GetFileAttributes(folder_.file("copy.csv").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // A read-only file is neither overwritten nor deleted.
  EXPECT_FALSE(CopyFile(folder_.file("master.csv").c_str(), folder_.file("copy.csv").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(DeleteFile(folder_.file("copy.csv").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  ASSERT_TRUE(SetFileAttributes(folder_.file("copy.csv").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributes(folder_.file("copy.csv").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_TRUE(DeleteFile(folder_.file("copy.csv").c_str()));
  EXPECT_EQ(GetFileAttributes(folder_.file("copy.csv").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FilesTest, CopyFileKeepsTheLastWriteTime) {
  folder_.write("old.txt", "x");
  const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  // Set after the write, which would itself move the time to now.
  utimensat(AT_FDCWD, folder_.file("old.txt").c_str(), times, 0);
  ASSERT_TRUE(CopyFile(folder_.file("old.txt").c_str(), folder_.file("new.txt").c_str(), FALSE));
  struct stat status {};
  stat(folder_.file("new.txt").c_str(), &status);
  EXPECT_EQ(status.st_mtim.tv_sec, 1000000000);
}

// Every byte arrives, for new names and for replaced files, whatever the size; a file whose
// length its file system gives as 0 (as /proc does) is copied to its end all the same.
TEST_F(FilesTest, CopyFileCopiesEveryByteWhateverTheSize) {
  // The sizes cover an empty file, both sides of 4096, one byte past 64 KiB and an odd length
  // above 3 MiB, so copying in blocks must also get the last partial block right.
  const std::vector<std::size_t> sizes = {0, 1, 4095, 4096, 65537, 3 * 1024 * 1024 + 5};
  for (const bool replacing : {false, true}) {
    for (const std::size_t size : sizes) {
      SCOPED_TRACE(std::to_string(size) + (replacing ? " bytes over an existing file" : " bytes to a new name"));
      std::string bytes(size, '\0');
      // The i / 251 term shifts the 26-letter cycle, so a block lost or written at the wrong place
      // tends to show. Byte 0 is 'a', byte 1 is 'h', and byte 251 is 'q' where the plain cycle
      // would give 'p'.
      for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
      folder_.write("src.bin", bytes);
      // Removes the copy of the previous size; otherwise the new-name cases would replace a file.
      unlink(folder_.file("dst.bin").c_str());
      // For sizes 0 and 1 the old file is 9 bytes, longer than the source, so leftover z's would
      // show; from 4095 on it is shorter, 2056 bytes there.
      if (replacing) folder_.write("dst.bin", std::string(size / 2 + 9, 'z'));
      ASSERT_TRUE(CopyFile(folder_.file("src.bin").c_str(), folder_.file("dst.bin").c_str(), FALSE));
      EXPECT_EQ(folder_.read("dst.bin"), bytes);
    }
  }
  struct stat status {};
  ASSERT_EQ(stat("/proc/self/status", &status), 0);
  // Makes sure the case is the intended one: stat reports length 0 although reading gives text.
  // The content can change between reads, so just its beginning is compared.
  ASSERT_EQ(status.st_size, 0);
  ASSERT_TRUE(CopyFile("/proc/self/status", folder_.file("status.txt").c_str(), FALSE));
  EXPECT_EQ(folder_.read("status.txt").rfind("Name:", 0), 0u) << folder_.read("status.txt").substr(0, 40);
}

// Writes past this many bytes fail (EFBIG, the signal ignored) while it lives.
class FileSizeLimit {
 public:
  // The signal is ignored in the initializer, before the limit is set, because SIGXFSZ ends the
  // process by default. The previous handler is kept for the destructor.
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit tiny = old_;
    // Lowers the soft limit and leaves the hard one, so the old value can be restored without
    // privileges.
    tiny.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
  }
  // Lifts the limit before giving the signal its old handling back, the reverse of the
  // constructor's order.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, signal_);
  }
  // A copy would have a destructor of its own and lift the limit while the first object still
  // lives.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // To be asserted before the copy: without the limit the write would succeed and the test would
  // check nothing.
  bool set() const { return set_; }

 private:
  rlimit old_{};
  void (*signal_)(int);
  bool set_ = false;
};

// Lists a folder without . and .., sorted because readdir promises no order. A folder that cannot
// be opened gives an empty list.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A copy that fails part way leaves the target's folder as it was: an existing target whole, no
// file under a new name, no temporary file beside either; a copy onto itself changes nothing.
TEST_F(FilesTest, AFailedCopyLeavesTheTargetAsItWas) {
  struct Case {
    const char* what;
    const char* target;      // below out/
    const char* before;      // content of out/<target> before the copy; null when there is none
    bool selfCopy;           // the source is the target itself
    // What GetLastError must give; the write stopped by the limit counts as a full disk.
    DWORD error;
    std::vector<std::string> after;
  };
  // Sixteen times the 4096-byte limit used below, so the copy gets some bytes out before it fails.
  const std::string big(64 * 1024, 'n');
  const std::vector<Case> cases = {
      {"new name", "new.pdf", nullptr, false, ERROR_DISK_FULL, {"old.pdf"}},
      {"existing file", "old.pdf", "old contents", false, ERROR_DISK_FULL, {"old.pdf"}},
      {"onto itself", "old.pdf", "old contents", true, ERROR_SHARING_VIOLATION, {"old.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system(("rm -rf '" + folder_.file("out") + "'").c_str()), 0);
    folder_.write("big.pdf", big);
    // old.pdf exists in the new-name case too, as a neighbour that the failed copy must not touch.
    folder_.write("out/old.pdf", c.before ? c.before : "old contents");
    const std::string target = folder_.file(std::string("out/") + c.target);
    const std::string source = c.selfCopy ? target : folder_.file("big.pdf");
    {
      // The inner block ends the limit before the next case, whose 64 KiB big.pdf could not be
      // written under it.
      FileSizeLimit limit(4096);
      ASSERT_TRUE(limit.set());
      EXPECT_FALSE(CopyFile(source.c_str(), target.c_str(), FALSE));
      EXPECT_EQ(GetLastError(), c.error);
    }
    // The whole listing is compared, so a partial target or a temporary file left behind appears
    // as an extra name.
    EXPECT_EQ(namesIn(folder_.file("out")), c.after);
    EXPECT_EQ(folder_.read("out/old.pdf"), "old contents");
  }
}

// New names and existing files both get the source's bytes, mode and time, with nothing left beside.
TEST_F(FilesTest, CopyFileWritesNewNamesAndReplacesExistingFiles) {
  struct Case {
    const char* what;
    const char* before;  // content of out/r.pdf before the copy; null when there is none
    mode_t mode;
  };
  const std::vector<Case> cases = {
      {"new name", nullptr, 0640},
      {"existing file", "old contents that are longer than the new ones", 0604},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system(("rm -rf '" + folder_.file("out") + "'").c_str()), 0);
    const std::string bytes(200 * 1024 + 7, 'b');
    folder_.write("src.pdf", bytes);
    // The modes 0640 and 0604 are not what a umask of 022 would leave of 0666, which is 0644, so a
    // copy that merely took the default would fail here.
    chmod(folder_.file("src.pdf").c_str(), c.mode);
    const timespec times[2] = {{1200000000, 0}, {1200000000, 0}};
    utimensat(AT_FDCWD, folder_.file("src.pdf").c_str(), times, 0);
    folder_.write("out/keep.txt", "k");
    if (c.before) folder_.write("out/r.pdf", c.before);
    ASSERT_TRUE(CopyFile(folder_.file("src.pdf").c_str(), folder_.file("out/r.pdf").c_str(), FALSE));
    EXPECT_EQ(folder_.read("out/r.pdf"), bytes);
    struct stat status {};
    ASSERT_EQ(stat(folder_.file("out/r.pdf").c_str(), &status), 0);
    // The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid
    // and sticky.
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    EXPECT_EQ(status.st_mtim.tv_sec, 1200000000);
    EXPECT_EQ(namesIn(folder_.file("out")), (std::vector<std::string>{"keep.txt", "r.pdf"}));
  }
}

// copyFileOwnerWritable is expected to give the source's mode with 0200 added: 0444 becomes 0644
// and 0464 becomes 0664, while 0640 already has the bit and stays.
TEST_F(FilesTest, AnOwnerWritableCopyAddsOnlyTheOwnersWriteBit) {
  struct Case {
    const char* what;
    const char* before;  // content of out/r.pdf before the copy; null when there is none
    mode_t mode;
    mode_t copied;
  };
  const std::vector<Case> cases = {
      {"read-only source, new name", nullptr, 0444, 0644},
      {"read-only source, existing file", "old contents", 0440, 0640},
      {"writable source", nullptr, 0640, 0640},
      {"source the owner may not write but others may", "old", 0464, 0664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system(("rm -rf '" + folder_.file("out") + "'").c_str()), 0);
    // The previous case may have left the source read-only, which could stop it from being written
    // again; removing it needs write access to the folder alone.
    unlink(folder_.file("src.pdf").c_str());
    const std::string bytes(64 * 1024 + 3, 'c');
    folder_.write("src.pdf", bytes);
    const timespec times[2] = {{1300000000, 0}, {1300000000, 0}};
    utimensat(AT_FDCWD, folder_.file("src.pdf").c_str(), times, 0);
    // The mode comes last, once the content is in place, since 0444 would bar further writing.
    chmod(folder_.file("src.pdf").c_str(), c.mode);
    folder_.write("out/keep.txt", "k");
    if (c.before) folder_.write("out/r.pdf", c.before);
    ASSERT_TRUE(pelna::copyFileOwnerWritable(folder_.file("src.pdf").c_str(), folder_.file("out/r.pdf").c_str()));
    EXPECT_EQ(folder_.read("out/r.pdf"), bytes);
    struct stat status {};
    ASSERT_EQ(stat(folder_.file("out/r.pdf").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.copied);
    EXPECT_EQ(status.st_mtim.tv_sec, 1300000000);
    // The same status is filled again, now from the source: the write bit must go to the copy and
    // not be lent to the original.
    ASSERT_EQ(stat(folder_.file("src.pdf").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.mode) << "the source keeps its mode";
  }
}

// A new name takes the source's mode however much of it the umask would take away at its creation.
TEST_F(FilesTest, ACopyToANewNameKeepsTheModeWhateverTheUmask) {
  struct Case {
    const char* what;
    mode_t umask;
    mode_t mode;
    bool ownerWritable;
    mode_t copied;
  };
  // Under umask 077 a file created with 0644 starts as 0600, so the mode has to be set again after
  // creation. In the last case creation leaves no bits at all, yet the copy must end as 0444 plus
  // the owner's write bit, 0644.
  const std::vector<Case> cases = {
      {"umask taking the group's and others' bits", 077, 0644, false, 0644},
      {"umask taking the group's write bit", 022, 0664, false, 0664},
      {"umask taking the owner's write bit", 0277, 0640, true, 0640},
      {"umask taking nothing", 0, 0606, false, 0606},
      {"executable source under the usual umask", 022, 0755, false, 0755},
      {"read-only source made owner-writable under a strict umask", 0777, 0444, true, 0644},
  };
  // Starts the test from a known umask of 022 and puts the process's own back on any exit,
  // including a failed assertion inside the loop.
  struct RestoredUmask {
    mode_t before = ::umask(022);
    ~RestoredUmask() { ::umask(before); }
  } restored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system(("rm -rf '" + folder_.file("out") + "'").c_str()), 0);
    unlink(folder_.file("src.pdf").c_str());
    folder_.write("src.pdf", "contents");
    chmod(folder_.file("src.pdf").c_str(), c.mode);
    // The last file prepared before the case's umask is set, so that umask acts on the copy and
    // not on the test's own files.
    folder_.write("out/keep.txt", "k");
    ::umask(c.umask);
    const std::string source = folder_.file("src.pdf");
    const std::string target = folder_.file("out/r.pdf");
    // The result is kept and checked after the umask is back at 022, so a failure cannot leave the
    // strict one in force. Passing TRUE is fine here, as the out folder was emptied and r.pdf is a
    // new name.
    const BOOL copied = c.ownerWritable ? pelna::copyFileOwnerWritable(source.c_str(), target.c_str())
                                        : CopyFile(source.c_str(), target.c_str(), TRUE);
    ::umask(022);
    ASSERT_TRUE(copied);
    EXPECT_EQ(folder_.read("out/r.pdf"), "contents");
    struct stat status {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.copied);
  }
}

TEST_F(FilesTest, AnOwnerWritableCopyRefusesWhatCopyFileRefuses) {
  folder_.write("src.txt", "new");
  folder_.write("locked.txt", "old");
  chmod(folder_.file("locked.txt").c_str(), 0444);
  // Being able to add the write bit to its copy does not let the call overwrite a read-only
  // target.
  EXPECT_FALSE(pelna::copyFileOwnerWritable(folder_.file("src.txt").c_str(), folder_.file("locked.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(folder_.read("locked.txt"), "old");
  EXPECT_FALSE(pelna::copyFileOwnerWritable(folder_.file("src.txt").c_str(), folder_.file("src.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(folder_.read("src.txt"), "new");
  EXPECT_FALSE(pelna::copyFileOwnerWritable(folder_.file("missing").c_str(), folder_.file("out.txt").c_str()));
  // A missing source must not leave an empty target behind.
  EXPECT_EQ(GetFileAttributes(folder_.file("out.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FilesTest, MoveFileRefusesAnExistingTargetUnlessToldToReplace) {
  folder_.write("a.txt", "a");
  folder_.write("b.txt", "b");
  EXPECT_FALSE(MoveFile(folder_.file("a.txt").c_str(), folder_.file("b.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // The same move that was just refused goes through with the flag; a.txt is then gone and b.txt
  // holds its content.
  EXPECT_TRUE(MoveFileEx(folder_.file("a.txt").c_str(), folder_.file("b.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(folder_.read("b.txt"), "a");
  EXPECT_EQ(GetFileAttributes(folder_.file("a.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(MoveFile(folder_.file("b.txt").c_str(), folder_.file("c.txt").c_str()));
  EXPECT_EQ(folder_.read("c.txt"), "a");
}

TEST_F(FilesTest, DeleteFileRefusesAFolder) {
  mkdir(folder_.file("dir").c_str(), 0755);
  // A folder is refused with ERROR_ACCESS_DENIED, which sets it apart from a name that does not
  // exist.
  EXPECT_FALSE(DeleteFile(folder_.file("dir").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(DeleteFile(folder_.file("none").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FilesTest, TemporaryPathAndUniqueFiles) {
  char path[MAX_PATH];
  const DWORD length = GetTempPath(sizeof path, path);
  EXPECT_EQ(std::string(path, length), folder_.file("tmp/"));
  // With too small a buffer the result is the size needed, terminating zero included, hence length
  // + 1. path is used again below, so its earlier content must still be there.
  EXPECT_EQ(GetTempPath(3, path), length + 1);

  char first[MAX_PATH];
  char second[MAX_PATH];
  // A number of 0 asks for a free name and creates the file, so a second call with the same
  // arguments must give a different one. Of the prefix XQNABC the first three characters are used.
  const UINT a = GetTempFileName(path, "XQNABC", 0, first);
  const UINT b = GetTempFileName(path, "XQNABC", 0, second);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_STRNE(first, second);
  EXPECT_EQ(std::string(first).rfind(folder_.file("tmp/XQN"), 0), 0u) << first;
  EXPECT_EQ(std::string(first).substr(std::string(first).size() - 4), ".tmp");
  EXPECT_EQ(GetFileAttributes(first) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  struct stat status {};
  stat(first, &status);
  // The file is the owner's alone: no bits for group or others.
  EXPECT_EQ(status.st_mode & 077, 0u);

  char named[MAX_PATH];
  // A number other than 0 is used as given, in upper-case hexadecimal: 0x1a2b gives gtm1A2B.tmp.
  // No file is created, as the attributes checked below show.
  EXPECT_EQ(GetTempFileName(path, "gtm", 0x1a2b, named), 0x1a2bu);
  EXPECT_EQ(std::string(named), folder_.file("tmp/gtm1A2B.tmp"));
  EXPECT_EQ(GetFileAttributes(named), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetTempFileName(folder_.file("nofolder").c_str(), "x", 0, named), 0u);
}

TEST_F(FilesTest, DiskFreeSpaceIsReported) {
  ULARGE_INTEGER available{}, total{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceEx(folder_.path().c_str(), &available, &total, &free));
  EXPECT_GT(total.QuadPart, 0u);
  // Available space is what the caller may use, which can be less than what is free.
  EXPECT_LE(available.QuadPart, free.QuadPart);
  EXPECT_LE(free.QuadPart, total.QuadPart);
  // Counts that are not wanted may be null. A missing folder is reported here as
  // ERROR_FILE_NOT_FOUND, not as a missing path.
  EXPECT_FALSE(GetDiskFreeSpaceEx(folder_.file("nofolder").c_str(), &available, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileTime, ConvertsFromAndToUnixSeconds) {
  const FILETIME time = pelna::fileTimeFromUnix(0, 0);
  // FILETIME counts 100-nanosecond steps from 1601, and 1970 lies 11644473600 seconds later; times
  // ten million that is the expected number.
  EXPECT_EQ((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime, 116444736000000000ull);
  // The fraction is cut off, not rounded: 999999999 nanoseconds past a second still give that
  // second.
  EXPECT_EQ(pelna::unixSecondsFromFileTime(pelna::fileTimeFromUnix(1700000000, 999999999)), 1700000000);
}

}  // namespace
