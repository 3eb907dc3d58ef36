/*
 * Answers questions about a path mostly by asking the file system, so splitting the same text can
 * give another result once something is created or deleted there. GetPathAttributes uses stat and
 * describes what a link points to; PathExists and IsShortcutPath use lstat and see the link
 * itself. Failure shows as 0, false or an empty string.
 */
#include "cad/browser/pathfunctions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

constexpr int FOLDER_ATTRIBUTE = 0x10;
constexpr int READ_ONLY = 0x01;
constexpr int HIDDEN = 0x02;

std::string withoutTrailingSlash(std::string path) {
  // The root "/" stays whole, and at most one slash goes: "/a//" becomes "/a/".
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

int GetPathAttributes(const char* path) {
  if (!path || !*path) return 0;
  struct stat status {};
  // A broken link gives 0 here, although PathExists answers true for it.
  if (::stat(path, &status) != 0) return 0;
  int attributes = S_ISDIR(status.st_mode) ? FOLDER_ATTRIBUTE : 0;
  if (::access(path, W_OK) != 0) attributes |= READ_ONLY;
  const std::string name = GetPathLastName(path);
  if (!name.empty() && name.front() == '.' && name != "." && name != "..") attributes |= HIDDEN;
  return attributes;
}

std::string GetPathFileName(const char* path) {
  std::string text = path ? path : "";
  if (!text.empty() && text.back() == '/') text.pop_back();
  if (GetPathAttributes(text.c_str()) & FOLDER_ATTRIBUTE) return {};
  const std::string::size_type slash = text.find_last_of('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string GetPathFolder(const char* path, int withSlash) {
  std::string text = withoutTrailingSlash(path ? path : "");
  // A path with nothing there is treated as a file: a deleted "/a/b" gives "/a", while an existing
  // folder "/a/b" gives itself.
  if (GetPathAttributes(text.c_str()) & FOLDER_ATTRIBUTE) {
    if (withSlash && text.size() > 1) text += '/';
    return text;
  }
  const std::string::size_type slash = text.find_last_of('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return text.substr(0, withSlash ? slash + 1 : slash);
}

std::string GetPathLastName(const char* path) {
  std::string text = path ? path : "";
  if (!text.empty() && text.back() == '/') text.pop_back();
  const std::string::size_type slash = text.find_last_of('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

bool PathExists(const char* path) {
  struct stat status {};
  return path && *path && ::lstat(path, &status) == 0;
}

int IsShortcutPath(const char* path) {
  struct stat status {};
  // With a trailing "/" lstat follows the link, so "/a/link/" answers 0.
  return path && ::lstat(path, &status) == 0 && S_ISLNK(status.st_mode) ? 1 : 0;
}

std::string GetShortcutLinkFileName(const char* path) {
  if (!IsShortcutPath(path)) return {};
  std::vector<char> buffer(PATH_MAX + 1, '\0');
  const ssize_t length = ::readlink(path, buffer.data(), PATH_MAX);
  if (length <= 0) return {};
  // readlink writes no terminator, so the length alone bounds the text.
  std::string target(buffer.data(), static_cast<std::size_t>(length));
  if (target.front() != '/') {
    // Against the folder the link lies in (the link itself may name a folder).
    const std::string link = withoutTrailingSlash(path);
    const std::string::size_type slash = link.find_last_of('/');
    // A link "/a/l" holding "../b/x" gives "/a/../b/x"; the ".." stays in the result.
    target = JoinPath(slash == std::string::npos ? std::string() : link.substr(0, slash + 1), target);
  }
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return {};
  target = withoutTrailingSlash(target);
  if (S_ISDIR(status.st_mode) && target != "/") target += '/';
  return target;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // An empty folder must add no "/", or a relative name would become absolute.
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}
