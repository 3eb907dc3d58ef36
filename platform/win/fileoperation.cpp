/*
 * Copies or deletes whole folder trees through one entry call that reports in Win32 error numbers.
 * SHFileOperation checks the request, splits its zero-separated path lists and walks the sources
 * in order, handing each to a recursive delete or a recursive copy. The copy carries a small run
 * state down the recursion, so a file skipped deep in a tree still shows in the caller's aborted
 * flag. Once the request itself is not null, each exit goes through finish, which fills that flag
 * and the last error together.
 */
#include "platform/win/fileoperation.h"

#include "platform/win/error.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The list "a\0b\0\0" gives {"a", "b"}: each step skips a path and its zero byte, and an empty
// path ends the loop. Without the second zero byte it would read on past the list. Null gives an
// empty list.
std::vector<std::string> pathList(LPCSTR list) {
  std::vector<std::string> out;
  if (list == nullptr) return out;
  for (const char* at = list; *at != '\0'; at += out.back().size() + 1) out.emplace_back(at);
  return out;
}

// Trailing separators would make "a/" copy into "a/" + "".
std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Call it directly after the failing call, before anything else can change errno.
DWORD errnoCode() { return pelna::win32ErrorFromErrno(errno); }

// All names are gathered before the caller acts on one, so deleting entries does not disturb the
// reading, and no folder stays open during the recursion. `error` is written only when the folder
// cannot be opened.
std::vector<std::string> entriesOf(const std::string& folder, DWORD& error) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    error = errnoCode();
    return names;
  }
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

DWORD removeTree(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so a linked folder is unlinked itself and what it points to
  // stays.
  if (::lstat(path.c_str(), &status) != 0) return errnoCode();
  if (!S_ISDIR(status.st_mode)) return ::unlink(path.c_str()) == 0 ? ERROR_SUCCESS : errnoCode();
  DWORD error = ERROR_SUCCESS;
  for (const std::string& name : entriesOf(path, error)) {
    const DWORD failed = removeTree(pelna::path::join(path, name));
    if (failed != ERROR_SUCCESS) return failed;
  }
  if (error != ERROR_SUCCESS) return error;
  return ::rmdir(path.c_str()) == 0 ? ERROR_SUCCESS : errnoCode();
}

struct CopyRun {
  bool overwrite;
  bool aborted = false;
};

DWORD copyTree(const std::string& from, const std::string& to, CopyRun& run) {
  struct stat status {};
  if (::lstat(from.c_str(), &status) != 0) return errnoCode();
  // A link is judged by what it leads to, so a linked file is copied by content; a dangling link
  // ends the copy with stat's error.
  if (S_ISLNK(status.st_mode) && ::stat(from.c_str(), &status) != 0) return errnoCode();
  if (!S_ISDIR(status.st_mode)) {
    if (!run.overwrite && GetFileAttributes(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
      // A kept file counts as success here, so the rest of the tree is still copied.
      run.aborted = true;
      return ERROR_SUCCESS;
    }
    // The copy may land on a read-only file of an earlier copy.
    SetFileAttributes(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    return CopyFile(from.c_str(), to.c_str(), FALSE) ? ERROR_SUCCESS : GetLastError();
  }
  struct stat link {};
  // A linked folder could lead back into itself.
  if (::lstat(from.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return ERROR_NOT_SUPPORTED;
  // An existing folder is accepted, which merges the copy into it.
  if (::mkdir(to.c_str(), 0777) != 0 && errno != EEXIST) return errnoCode();
  DWORD error = ERROR_SUCCESS;
  for (const std::string& name : entriesOf(from, error)) {
    const DWORD failed = copyTree(pelna::path::join(from, name), pelna::path::join(to, name), run);
    if (failed != ERROR_SUCCESS) return failed;
  }
  return error;
}

// Whether `folder` is `source` or lies below it: copying there would never end.
bool isWithin(const std::string& folder, const std::string& source) {
  char resolvedFolder[PATH_MAX];
  char resolvedSource[PATH_MAX];
  if (::realpath(folder.c_str(), resolvedFolder) == nullptr || ::realpath(source.c_str(), resolvedSource) == nullptr) {
    return false;
  }
  const std::string f = resolvedFolder;
  const std::string s = resolvedSource;
  // The separator test keeps siblings apart: with source "/a/b", "/a/b/c" lies within, "/a/bc"
  // does not.
  return f == s || (f.size() > s.size() && f.compare(0, s.size(), s) == 0 && f[s.size()] == '/');
}

int finish(LPSHFILEOPSTRUCT operation, DWORD error, bool aborted) {
  operation->fAnyOperationsAborted = aborted ? TRUE : FALSE;
  SetLastError(error);
  return static_cast<int>(error);
}

}  // namespace

int SHFileOperation(LPSHFILEOPSTRUCT operation) {
  if (operation == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR_INVALID_PARAMETER;
  }
  constexpr FILEOP_FLAGS unsupported = FOF_ALLOWUNDO | FOF_MULTIDESTFILES | FOF_RENAMEONCOLLISION;
  if ((operation->wFunc != FO_COPY && operation->wFunc != FO_DELETE) || (operation->fFlags & unsupported) != 0) {
    return finish(operation, ERROR_NOT_SUPPORTED, false);
  }
  const std::vector<std::string> sources = pathList(operation->pFrom);
  if (sources.empty()) return finish(operation, ERROR_INVALID_PARAMETER, false);
  if (operation->wFunc == FO_DELETE) {
    for (const std::string& source : sources) {
      const DWORD error = removeTree(withoutTrailingSeparator(source));
      if (error != ERROR_SUCCESS) return finish(operation, error, false);
    }
    return finish(operation, ERROR_SUCCESS, false);
  }
  const std::vector<std::string> targets = pathList(operation->pTo);
  if (targets.size() != 1) return finish(operation, ERROR_INVALID_PARAMETER, false);
  const std::string target = withoutTrailingSeparator(targets.front());
  // The target must exist before isWithin runs, because realpath resolves only existing paths.
  if (::mkdir(target.c_str(), 0777) != 0 && errno != EEXIST) return finish(operation, errnoCode(), false);
  CopyRun run{(operation->fFlags & FOF_NOCONFIRMATION) != 0};
  for (const std::string& source : sources) {
    const std::string from = withoutTrailingSeparator(source);
    if (isWithin(target, from)) return finish(operation, ERROR_INVALID_PARAMETER, run.aborted);
    const DWORD error = copyTree(from, pelna::path::join(target, pelna::path::fileName(from)), run);
    if (error != ERROR_SUCCESS) return finish(operation, error, run.aborted);
  }
  return finish(operation, ERROR_SUCCESS, run.aborted);
}
