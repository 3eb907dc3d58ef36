/*
 * Carries out Win32-style file calls with POSIX ones and translates each errno into a Win32 last
 * error. A search reads and sorts all its matches at the start, keeps them in a handle object, and
 * later calls only step through that snapshot. Copies and moves across file systems share one
 * route: a target that does not exist is created exclusively and filled, an existing one is
 * replaced by renaming a finished temporary file over it. Small helpers set the last error and
 * return false, so a failing call can report and return in one statement; they have to run before
 * errno changes.
 */
#include "platform/win/files.h"

#include "platform/win/error.h"
#include "platform/win/kernelobject.h"
#include "platform/win/path.h"
#include "platform/text/cp932.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kEpochDifference = 116444736000000000ull;

bool hasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// Wildcard match of a name against a pattern, Latin letters without case; '?' is one character.
bool matches(std::string_view pattern, std::string_view name) {
  // Each call consumes one pattern element and recurses on the rest, so an exhausted pattern
  // matches only an exhausted name.
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // The star tries each tail of the name, from the whole to the empty one, moving by whole
    // characters. For "*.txt" and "a.txt", skip 0 fails and skip 1 leaves ".txt", which matches.
    // The size test stands before the step, so no character length is asked of an empty rest.
    for (std::size_t skip = 0;; skip += cp932::characterLength(name.substr(skip))) {
      if (matches(pattern.substr(1), name.substr(skip))) return true;
      if (skip >= name.size()) return false;
    }
  }
  if (name.empty()) return false;
  if (pattern.front() == '?') {
    return matches(pattern.substr(1), name.substr(cp932::characterLength(name)));
  }
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (upper(pattern.front()) != upper(name.front())) return false;
  return matches(pattern.substr(1), name.substr(1));
}

DWORD attributesOf(const std::string& name, const struct stat& status) {
  DWORD attributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  // Read-only means that no one has a write bit: 0444 is read-only, 0464 is not. DeleteFile and
  // the copy's replace check use the same rule.
  if ((status.st_mode & 0222) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
  // A leading dot hides a name, as in ".profile"; the folder entries "." and ".." are left out.
  if (name.size() > 1 && name.front() == '.' && name != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
  return attributes;
}

// Follows a link first and falls back to the link itself, so a dangling link still counts as
// existing. After a failure errno is that of lstat.
bool statPath(const std::string& path, struct stat& status) {
  return ::stat(path.c_str(), &status) == 0 || ::lstat(path.c_str(), &status) == 0;
}

void fill(WIN32_FIND_DATA& data, const std::string& name, const struct stat& status) {
  std::memset(&data, 0, sizeof data);
  data.dwFileAttributes = attributesOf(name, status);
  // The creation time is filled from st_ctim, which POSIX updates whenever the file's status
  // changes, so it can be later than the last write.
  data.ftCreationTime = pelna::fileTimeFromUnix(status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
  data.ftLastAccessTime = pelna::fileTimeFromUnix(status.st_atim.tv_sec, status.st_atim.tv_nsec);
  data.ftLastWriteTime = pelna::fileTimeFromUnix(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
  const auto size = S_ISDIR(status.st_mode) ? std::uint64_t{0} : static_cast<std::uint64_t>(status.st_size);
  // The 64-bit size is split in two halves: 5 GiB, 0x140000000, gives high 1 and low 0x40000000.
  // Folders report 0.
  data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  // Copies the name with its zero byte and does not shorten it, so the name has to fit cFileName.
  std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
}

// One match with the status it had when the search began; later changes to the file do not show in
// it.
struct Found {
  std::string name;
  struct stat status;
};

// The object behind a find handle. The mutex covers both the read and the step of index_, so
// threads sharing a handle each receive a different entry.
class Search : public HANDLE__ {
 public:
  explicit Search(std::vector<Found> found) : found_(std::move(found)) {}

  bool next(WIN32_FIND_DATA& data) {
    std::lock_guard lock(mutex_);
    // At the end `data` is left untouched and the index stays, so further calls keep answering
    // false.
    if (index_ >= found_.size()) return false;
    fill(data, found_[index_].name, found_[index_].status);
    ++index_;
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<Found> found_;
  std::size_t index_ = 0;
};

std::string upperKey(std::string_view name) { return cp932::toUpper(name); }

// Entries of `folder` matching `pattern`, sorted as the original's file system listed them
// (by name without case). False with the last error set when the folder cannot be read.
bool list(const std::string& folder, std::string_view pattern, std::vector<Found>& out) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    // A missing folder is a missing path here, not the missing file that ENOENT otherwise stands
    // for.
    SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : pelna::win32ErrorFromErrno(errno));
    return false;
  }
  // "*.*" has to be caught here: matches() would demand a dot and so leave out a name like
  // "Makefile".
  const bool everything = pattern == "*" || pattern == "*.*";
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    // Names that would not fit into MAX_PATH bytes with their zero byte are left out.
    if (name.size() >= MAX_PATH) continue;
    if (!everything && !matches(pattern, name)) continue;
    Found found{name, {}};
    // An entry that vanished since readdir returned it is skipped rather than failing the whole
    // search.
    if (!statPath(pelna::path::join(folder, name), found.status)) continue;
    out.push_back(std::move(found));
  }
  ::closedir(dir);
  std::sort(out.begin(), out.end(), [](const Found& a, const Found& b) {
    const std::string ka = upperKey(a.name);
    const std::string kb = upperKey(b.name);
    // Names differing only in case have equal keys; comparing the raw bytes then gives them a
    // fixed order, "A.txt" before "a.txt".
    return ka != kb ? ka < kb : a.name < b.name;
  });
  return true;
}

// The false result lets callers write `return fail(...)`, also where the return type is BOOL.
bool fail(DWORD code) {
  SetLastError(code);
  return false;
}

bool failErrno() { return fail(pelna::win32ErrorFromErrno(errno)); }

bool isReadOnly(const struct stat& status) { return (status.st_mode & 0222) == 0; }

// Copies the rest of `from` to `to`; 0 or the errno of the failure. `size` is what fstat
// found: that many bytes are the file, with no further call to learn that the end is reached.
// A size of 0 may stand for a file whose length its file system does not tell: copied to its end.
int copyBytes(int from, int to, off_t size) {
  // The kernel copies without a trip through user space where it can.
  for (off_t done = 0;;) {
    if (size > 0 && done >= size) return 0;
    // One call asks for at most 1 GiB, and with a known size for no more than is left: of 1.5 GiB,
    // first 1 GiB and then the remaining half.
    const std::size_t ask = size > 0 ? static_cast<std::size_t>(std::min<off_t>(size - done, 1 << 30)) : 1u << 30;
    // The null offsets make the kernel advance the descriptors' own positions. The read and write
    // loop below depends on that: it carries on where this loop stopped.
    const ssize_t got = ::copy_file_range(from, nullptr, to, nullptr, ask, 0);
    if (got == 0) return 0;
    if (got > 0) {
      done += got;
      continue;
    }
    if (errno == EINTR) continue;
    // These four errors mean that the kernel cannot copy between this pair of files, so the plain
    // loop takes over; others are real failures.
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return errno;
    break;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got == 0) return 0;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take fewer bytes than offered, so the remainder is offered again until the block
    // is out.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += put;
    }
  }
}

// Gives `target` the mode and times of the source, then closes it; 0 or the errno of the failure.
// A file created with the source's mode has it unless the umask took bits away: only then is it
// set again (a look at the file costs the kernel less than a change of it).
int finish(int target, const struct stat& source) {
  // The times are set after the contents, since each write would move the modification time again.
  const timespec times[2] = {source.st_atim, source.st_mtim};
  const mode_t mode = source.st_mode & 07777;
  struct stat made {};
  int error = 0;
  // With umask 022 a source mode of 0664 creates a 0644 file; the modes differ and fchmod restores
  // 0664. A file from mkostemp starts as 0600 and usually needs it too. If fstat fails, the mode
  // is set without comparing.
  if (((::fstat(target, &made) != 0 || (made.st_mode & 07777) != mode) && ::fchmod(target, mode) != 0) ||
      ::futimens(target, times) != 0) {
    error = errno;
  }
  // close can still report a failed write, so its result counts, but an earlier error is kept in
  // preference.
  if (::close(target) != 0 && error == 0) error = errno;
  return error;
}

// Copies the open `source` onto the existing `to` through a temporary file beside it that is
// renamed into place, so that a failed copy leaves the old file whole.
bool replaceContents(int source, const struct stat& status, const std::string& to) {
  // The temporary file has to lie in the target's own folder, because rename cannot cross file
  // systems. A bare file name has no parent, so the current folder is used.
  std::string folder = pelna::path::parent(to);
  if (folder.empty()) folder = ".";
  std::string temporary = pelna::path::join(folder, "." + pelna::path::fileName(to) + ".copy-XXXXXX");
  // mkostemp writes the chosen letters over the X's in the string itself, so `temporary` holds the
  // real name for the rename and unlink below.
  const int target = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (target < 0) {
    return fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : pelna::win32ErrorFromErrno(errno));
  }
  int error = copyBytes(source, target, status.st_size);
  if (error == 0) {
    // finish closes the descriptor whether it succeeds or not; only the branch that skips it
    // closes here.
    error = finish(target, status);
  } else {
    ::close(target);
  }
  // The rename swaps the name in one step: others open either the old file or the complete new
  // one.
  if (error == 0 && ::rename(temporary.c_str(), to.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return fail(pelna::win32ErrorFromErrno(error));
  }
  return true;
}

// Copies the open `source` into `target`, a file this copy has just created; a failed copy
// removes it again, so no half file is left under the name.
bool fillNewFile(int source, const struct stat& status, int target, const std::string& to) {
  // Takes over `target` and closes it on each path. The unlink below relies on the caller having
  // created the file exclusively, or it would remove someone else's.
  int error = copyBytes(source, target, status.st_size);
  if (error == 0) {
    error = finish(target, status);
  } else {
    ::close(target);
  }
  if (error != 0) {
    ::unlink(to.c_str());
    return fail(pelna::win32ErrorFromErrno(error));
  }
  return true;
}

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A failed open leaves -1 here, which is not closed.
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor number a second time, perhaps after it had been given
  // to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Copies `from` onto `to`, which may exist: a new file is created exclusively and filled, an
// existing one replaced through a temporary file once `mayReplace(status of from, status of to)`
// agrees (it sets the last error when it does not). The copy gets the mode of `from` plus
// `addedMode`.
template <class MayReplace>
bool copyContents(const std::string& from, const std::string& to, MayReplace mayReplace, mode_t addedMode = 0) {
  const Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) return failErrno();
  struct stat status {};
  if (::fstat(source.get(), &status) != 0) return failErrno();
  // Opening a folder read-only succeeds, so folders have to be refused here.
  if (S_ISDIR(status.st_mode)) return fail(ERROR_ACCESS_DENIED);
  // Added before the file is created, so that both the creation and the later mode check in finish
  // include the extra bits.
  status.st_mode |= addedMode;
  // O_EXCL settles in one step whether the target is new, so no other process can slip a file in
  // between a check and the creation.
  const int target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777);
  if (target >= 0) return fillNewFile(source.get(), status, target, to);
  if (errno != EEXIST) {
    return fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : pelna::win32ErrorFromErrno(errno));
  }
  struct stat existing {};
  // A name that does not lead to a file (a dangling link) is replaced as it stands.
  if (::stat(to.c_str(), &existing) == 0 && !mayReplace(status, existing)) return false;
  // When `to` is a link to a file, mayReplace has judged that file, but the rename replaces the
  // link and leaves the file it led to as it was.
  return replaceContents(source.get(), status, to);
}

BOOL copyFile(LPCSTR existing, LPCSTR target, BOOL failIfExists, mode_t addedMode) {
  if (existing == nullptr || target == nullptr || *existing == '\0' || *target == '\0') {
    return fail(ERROR_PATH_NOT_FOUND);
  }
  // The order of the checks decides the error reported: with failIfExists set, an existing target
  // gives ERROR_FILE_EXISTS even when it is also read-only.
  const auto mayReplace = [failIfExists](const struct stat& source, const struct stat& destination) {
    if (failIfExists) return fail(ERROR_FILE_EXISTS);
    if (S_ISDIR(destination.st_mode) || isReadOnly(destination)) return fail(ERROR_ACCESS_DENIED);
    // Equal device and inode mean that both names lead to one file, through a link or another
    // spelling of the path.
    if (destination.st_dev == source.st_dev && destination.st_ino == source.st_ino) {
      return fail(ERROR_SHARING_VIOLATION);
    }
    return true;
  };
  return copyContents(existing, target, mayReplace, addedMode) ? TRUE : FALSE;
}

}  // namespace

HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data) {
  if (pattern == nullptr || *pattern == '\0' || data == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string full(pattern);
  const std::string name = pelna::path::fileName(full);
  std::string folder = pelna::path::lastSeparator(full) == std::string::npos ? "." : pelna::path::parent(full);
  if (name.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<Found> found;
  struct stat status {};
  // A plain name that exists is looked up directly, without reading the folder. One that does not
  // goes to list(), which compares Latin letters without case, so "README.TXT" can still find
  // "readme.txt".
  if (!hasWildcards(name) && statPath(full, status)) {
    found.push_back({name, status});
  } else if (!list(folder, name, found)) {
    return INVALID_HANDLE_VALUE;
  }
  if (found.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto search = std::make_shared<Search>(std::move(found));
  // The first match is handed out now, so FindNextFile continues with the second. `found` is not
  // empty here, so this call succeeds.
  search->next(*data);
  SetLastError(ERROR_SUCCESS);
  return pelna::kernel::openHandle(search);
}

BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA data) {
  auto search = pelna::kernel::objectAs<Search>(find);
  // A handle that is not a search gives no object, and that error takes precedence over a null
  // `data`.
  if (!search || data == nullptr) return fail(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
  if (!search->next(*data)) return fail(ERROR_NO_MORE_FILES);
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  // The kind is checked first so that a handle to some other object is refused instead of closed.
  if (!pelna::kernel::objectAs<Search>(find)) return fail(ERROR_INVALID_HANDLE);
  return CloseHandle(find);
}

BOOL CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  if (path == nullptr || *path == '\0') return fail(ERROR_PATH_NOT_FOUND);
  if (::mkdir(path, 0777) != 0) {
    // mkdir creates only the last part of the path; ENOENT therefore means a missing parent and is
    // reported as a missing path.
    return fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : pelna::win32ErrorFromErrno(errno));
  }
  return TRUE;
}

BOOL RemoveDirectory(LPCSTR path) {
  if (path == nullptr || *path == '\0') return fail(ERROR_PATH_NOT_FOUND);
  if (::rmdir(path) != 0) {
    // POSIX allows either errno for a folder that still has entries.
    if (errno == ENOTEMPTY || errno == EEXIST) return fail(ERROR_DIR_NOT_EMPTY);
    if (errno == ENOTDIR) return fail(ERROR_DIRECTORY);
    return failErrno();
  }
  return TRUE;
}

BOOL DeleteFile(LPCSTR path) {
  if (path == nullptr || *path == '\0') return fail(ERROR_PATH_NOT_FOUND);
  struct stat status {};
  // unlink asks only for write permission on the folder, so the file's read-only state has to be
  // looked up first. lstat makes a link count as itself: it can be deleted even when it leads to a
  // folder or a read-only file.
  if (::lstat(path, &status) != 0) return failErrno();
  // A folder, or a read-only file, cannot be deleted as a file (as the original refused it).
  if (S_ISDIR(status.st_mode) || (!S_ISLNK(status.st_mode) && isReadOnly(status))) return fail(ERROR_ACCESS_DENIED);
  if (::unlink(path) != 0) return failErrno();
  return TRUE;
}

BOOL CopyFile(LPCSTR existing, LPCSTR target, BOOL failIfExists) {
  return copyFile(existing, target, failIfExists, 0);
}

// Without MOVEFILE_REPLACE_EXISTING, a target that is a different file is refused.
BOOL MoveFile(LPCSTR existing, LPCSTR target) { return MoveFileEx(existing, target, MOVEFILE_COPY_ALLOWED); }

BOOL MoveFileEx(LPCSTR existing, LPCSTR target, DWORD flags) {
  if (existing == nullptr || target == nullptr || *existing == '\0' || *target == '\0') {
    return fail(ERROR_PATH_NOT_FOUND);
  }
  struct stat source {};
  if (::lstat(existing, &source) != 0) return failErrno();
  struct stat destination {};
  if (::lstat(target, &destination) == 0) {
    // Source and target may be one file, for instance when only the letter case changes on a file
    // system that ignores case; that must not count as an existing target.
    const bool same = destination.st_dev == source.st_dev && destination.st_ino == source.st_ino;
    if (!same && (flags & MOVEFILE_REPLACE_EXISTING) == 0) return fail(ERROR_ALREADY_EXISTS);
    if (!same && S_ISDIR(destination.st_mode)) return fail(ERROR_ACCESS_DENIED);
  }
  if (::rename(existing, target) != 0) {
    if (errno != EXDEV) return failErrno();
    // rename fails with EXDEV between file systems. Only files are then moved by copying, and only
    // when the flags allow it.
    if (S_ISDIR(source.st_mode) || (flags & MOVEFILE_COPY_ALLOWED) == 0) return fail(ERROR_NOT_SAME_DEVICE);
    // Replacing was already decided above, so the copy may overwrite without asking again.
    if (!copyContents(existing, target, [](const struct stat&, const struct stat&) { return true; })) return FALSE;
    // The source goes only after the copy is complete. If this fails, the call reports failure and
    // both files exist.
    if (::unlink(existing) != 0) return failErrno();
  }
  if ((flags & MOVEFILE_WRITE_THROUGH) != 0) {
    const int fd = ::open(target, O_RDONLY | O_CLOEXEC);
    // The move has already taken place, so a target that cannot be opened here does not turn it
    // into a failure.
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
  return TRUE;
}

DWORD GetFileAttributes(LPCSTR path) {
  struct stat status {};
  if (path == nullptr || *path == '\0') {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  if (!statPath(path, status)) {
    // ENOENT keeps its own number, so callers can tell a missing file from a path that runs
    // through something other than a folder.
    SetLastError(errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : pelna::win32ErrorFromErrno(errno));
    return INVALID_FILE_ATTRIBUTES;
  }
  return attributesOf(pelna::path::fileName(path), status);
}

BOOL SetFileAttributes(LPCSTR path, DWORD attributes) {
  struct stat status {};
  if (path == nullptr || *path == '\0') return fail(ERROR_PATH_NOT_FOUND);
  if (::stat(path, &status) != 0) return failErrno();
  // Of the attributes only the read-only bit has an effect. Setting it turns 0664 into 0444;
  // clearing it gives write permission back to the owner alone, 0444 to 0644.
  const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? (status.st_mode & ~mode_t{0222})
                                                                  : (status.st_mode | S_IWUSR);
  if (::chmod(path, mode & 07777) != 0) return failErrno();
  return TRUE;
}

DWORD GetTempPath(DWORD size, LPSTR buffer) {
  const char* variable = std::getenv("TMPDIR");
  // Only an absolute TMPDIR is taken, as a relative one would change its meaning with the current
  // folder.
  std::string folder = variable != nullptr && variable[0] == '/' ? variable : "/tmp";
  if (folder.back() != '/') folder += '/';
  // The two results count differently: for "/tmp/" a short or null buffer gets 6, the size needed
  // with the zero byte, while success answers 5, the length without it.
  if (buffer == nullptr || size < folder.size() + 1) return static_cast<DWORD>(folder.size() + 1);
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return static_cast<DWORD>(folder.size());
}

UINT GetTempFileName(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
  if (folder == nullptr || tempFileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string start = prefix != nullptr ? prefix : "";
  if (start.size() > 3) {
    // Keeps at most three bytes and steps back while the first byte dropped is a continuation byte
    // (binary 10xxxxxx). For the bytes 61 62 C3 A9 the cut moves from 3 to 2, leaving "ab" instead
    // of half a character.
    std::size_t cut = 3;
    while (cut > 0 && (static_cast<unsigned char>(start[cut]) & 0xC0) == 0x80) --cut;
    start.resize(cut);
  }
  auto nameFor = [&](UINT number) {
    char hex[16];
    // The low 16 bits give at most four digits: prefix "abc" and 0x1A2B make "abc1A2B.tmp".
    std::snprintf(hex, sizeof hex, "%X", number & 0xFFFFu);
    return pelna::path::join(folder, start + hex + ".tmp");
  };
  // With a number given, the name is only composed: no file is created and none is looked for. The
  // number comes back unchanged, even where the name holds only its low 16 bits.
  if (unique != 0) {
    const std::string name = nameFor(unique);
    if (name.size() >= MAX_PATH) {
      SetLastError(ERROR_FILENAME_EXCED_RANGE);
      return 0;
    }
    std::memcpy(tempFileName, name.c_str(), name.size() + 1);
    return unique;
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Mixing the clock's microseconds with the process id makes processes likely to start at
  // different numbers and collide less.
  UINT number = static_cast<UINT>((now.tv_nsec / 1000) ^ getpid()) & 0xFFFFu;
  for (int tries = 0; tries < 0x10000; ++tries, number = (number + 1) & 0xFFFFu) {
    // Zero is skipped because a result of 0 means failure.
    if (number == 0) continue;
    const std::string name = nameFor(number);
    if (name.size() >= MAX_PATH) {
      SetLastError(ERROR_FILENAME_EXCED_RANGE);
      return 0;
    }
    // Creating the file exclusively also claims the name; it stays behind empty for the caller. A
    // taken name leads to the next number, wrapping from 0xFFFF to 0, while other errors end the
    // search.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      std::memcpy(tempFileName, name.c_str(), name.size() + 1);
      return number;
    }
    if (errno != EEXIST) {
      SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_DIRECTORY : pelna::win32ErrorFromErrno(errno));
      return 0;
    }
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

BOOL GetDiskFreeSpaceEx(LPCSTR folder, PULARGE_INTEGER freeBytesAvailableToCaller, PULARGE_INTEGER totalNumberOfBytes,
                        PULARGE_INTEGER totalNumberOfFreeBytes) {
  struct statvfs status {};
  if (::statvfs(folder != nullptr && *folder != '\0' ? folder : ".", &status) != 0) return failErrno();
  // statvfs counts its blocks in units of f_frsize.
  const std::uint64_t unit = status.f_frsize;
  // f_bavail leaves out the blocks reserved for privileged users, which f_bfree includes, so the
  // two free counts can differ.
  if (freeBytesAvailableToCaller != nullptr) freeBytesAvailableToCaller->QuadPart = status.f_bavail * unit;
  if (totalNumberOfBytes != nullptr) totalNumberOfBytes->QuadPart = status.f_blocks * unit;
  if (totalNumberOfFreeBytes != nullptr) totalNumberOfFreeBytes->QuadPart = status.f_bfree * unit;
  return TRUE;
}

BOOL GetDiskFreeSpace(LPCSTR rootPath, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD numberOfFreeClusters,
                      LPDWORD totalNumberOfClusters) {
  struct statvfs status {};
  if (::statvfs(rootPath != nullptr && *rootPath != '\0' ? rootPath : ".", &status) != 0) return failErrno();
  constexpr DWORD sector = 512;
  // At least one sector, so sectorsPerCluster does not become 0; a 4096-byte unit gives 8 sectors.
  const std::uint64_t cluster = std::max<std::uint64_t>(status.f_frsize, sector);
  // The results are 32 bits wide; a larger count is held at 0xFFFFFFFF instead of wrapping to a
  // small one.
  auto clamp = [](std::uint64_t count) { return static_cast<DWORD>(std::min<std::uint64_t>(count, 0xFFFFFFFFu)); };
  if (sectorsPerCluster != nullptr) *sectorsPerCluster = static_cast<DWORD>(cluster / sector);
  if (bytesPerSector != nullptr) *bytesPerSector = sector;
  if (numberOfFreeClusters != nullptr) *numberOfFreeClusters = clamp(status.f_bavail * status.f_frsize / cluster);
  if (totalNumberOfClusters != nullptr) *totalNumberOfClusters = clamp(status.f_blocks * status.f_frsize / cluster);
  return TRUE;
}

namespace pelna {

// A copy of a 0444 file becomes 0644, so a later copy can replace it; a read-only target would be
// refused.
BOOL copyFileOwnerWritable(LPCSTR existing, LPCSTR target) { return copyFile(existing, target, FALSE, S_IWUSR); }

FILETIME fileTimeFromUnix(std::int64_t seconds, long nanoseconds) {
  // One second is 10,000,000 ticks, and nanoseconds below a full 100 are dropped. For times before
  // 1970 the unsigned product wraps, and adding the epoch difference wraps it back: -1 second
  // gives the difference less 10,000,000.
  const std::uint64_t ticks = static_cast<std::uint64_t>(seconds) * 10000000ull +
                              static_cast<std::uint64_t>(nanoseconds / 100) + kEpochDifference;
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

std::int64_t unixSecondsFromFileTime(const FILETIME& time) {
  const std::uint64_t ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  // The subtraction is signed so that times before 1970 come out negative. The division cuts
  // towards zero: 1.5 seconds gives 1, and half a second before 1970 gives 0.
  return (static_cast<std::int64_t>(ticks) - static_cast<std::int64_t>(kEpochDifference)) / 10000000;
}

}  // namespace pelna
