#include "platform/win/registry.h"

#include "platform/text/cp932.h"
#include "platform/win/appdata.h"
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/path.h"
#include "platform/win/regedit4.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <iterator>
#include <sstream>
#include <vector>

using pelna::regedit4::Key;
using pelna::regedit4::Value;

namespace {

enum HiveId { kClasses = 0, kUser = 1, kMachine = 2, kHiveCount = 3 };

// What tells a hive file apart from the one read before (another process may have saved it).
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified = 0;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const std::string& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {};
  return {true, status.st_dev, status.st_ino, status.st_size,
          static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}

struct Hive {
  bool loaded = false;
  std::string file;
  FileIdentity seen;
  std::string error;
  Key top;
};

struct State {
  std::mutex mutex;
  std::string installation;
  Hive hives[kHiveCount];
  std::set<HKEY> open;
};

State& state() {
  static auto* instance = new State;
  return *instance;
}

const char* const kRootNames[kHiveCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};

}  // namespace

struct HKEY__ {
  HiveId hive;
  std::vector<std::string> path;
  bool writable;
};

namespace {

bool rootId(HKEY key, HiveId& id) {
  if (key == HKEY_CLASSES_ROOT) id = kClasses;
  else if (key == HKEY_CURRENT_USER) id = kUser;
  else if (key == HKEY_LOCAL_MACHINE) id = kMachine;
  else return false;
  return true;
}

std::string defaultInstallation() {
  static const char anchor = 0;
  return pelna::path::parent(pelna::moduleFileName(pelna::moduleOfAddress(&anchor)));
}

std::string installationLocked(State& s) {
  if (s.installation.empty()) s.installation = defaultInstallation();
  return s.installation;
}

std::string hiveFile(State& s, HiveId id) {
  switch (id) {
    case kClasses: return pelna::path::join(installationLocked(s), "registry/classes.reg");
    case kMachine: return pelna::path::join(installationLocked(s), "registry/machine.reg");
    case kUser: {
      const std::string config = pelna::configFolder();
      return config.empty() ? std::string() : pelna::path::join(config, "PELNA/user.reg");
    }
    default: return {};
  }
}

// Adds the MIME types of /etc/mime.types to the classes hive where it has no "Content Type".
void addMimeTypes(Key& top) {
  std::ifstream in("/etc/mime.types");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string type;
    words >> type;
    std::string extension;
    while (words >> extension) {
      Key& key = top.subkeys["." + extension];
      if (key.name.empty()) key.name = "." + extension;
      if (key.values.count("Content Type") != 0) continue;
      Value value{"Content Type", REG_SZ, {}};
      value.data.assign(type.begin(), type.end());
      value.data.push_back(0);
      key.values["Content Type"] = std::move(value);
    }
  }
}

Hive& hiveLocked(State& s, HiveId id) {
  Hive& hive = s.hives[id];
  if (hive.loaded && (hive.file.empty() || identityOf(hive.file) == hive.seen)) return hive;
  hive = Hive{};
  hive.loaded = true;
  hive.file = hiveFile(s, id);
  if (hive.file.empty()) {
    hive.error = "no configuration folder (neither XDG_CONFIG_HOME nor HOME is set)";
    return hive;
  }
  hive.seen = identityOf(hive.file);
  std::ifstream in(hive.file, std::ios::binary);
  if (in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      hive.error = hive.file + ": cannot be read";
    } else {
      hive.error = pelna::regedit4::parse(text, kRootNames[id], hive.top);
      if (!hive.error.empty()) hive.error = hive.file + ": " + hive.error;
    }
  } else if (errno != ENOENT) {
    hive.error = hive.file + ": " + std::strerror(errno);
  }
  if (!hive.error.empty()) {
    hive.top = Key{};
    std::fprintf(stderr, "registry: %s; the hive is not used and is left as it is\n", hive.error.c_str());
    return hive;
  }
  if (id == kClasses) addMimeTypes(hive.top);
  return hive;
}

std::vector<std::string> splitPath(LPCSTR subKey) {
  std::vector<std::string> parts;
  if (subKey == nullptr) return parts;
  std::string_view rest(subKey);
  while (!rest.empty()) {
    const std::size_t at = rest.find('\\');
    const std::string_view part = rest.substr(0, at);
    if (!part.empty()) parts.emplace_back(part);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  }
  return parts;
}

// A resolved handle: the hive and the key it stands for.
struct Target {
  HiveId hive;
  std::vector<std::string> path;
  bool writable;
};

LONG resolveHandle(State& s, HKEY key, Target& target) {
  HiveId id;
  if (rootId(key, id)) {
    target = {id, {}, id != kClasses};
    return ERROR_SUCCESS;
  }
  if (s.open.count(key) == 0) return ERROR_INVALID_HANDLE;
  target = {key->hive, key->path, key->writable};
  return ERROR_SUCCESS;
}

// The key of `path` in the hive, or null.
Key* find(Key& top, const std::vector<std::string>& path) {
  Key* key = &top;
  for (const std::string& part : path) {
    auto found = key->subkeys.find(part);
    if (found == key->subkeys.end()) return nullptr;
    key = &found->second;
  }
  return key;
}

// Looks up the key of a handle; the hive must be usable.
LONG keyOf(State& s, HKEY handle, Target& target, Hive*& hive, Key*& key) {
  if (const LONG result = resolveHandle(s, handle, target); result != ERROR_SUCCESS) return result;
  hive = &hiveLocked(s, target.hive);
  if (!hive->error.empty()) return ERROR_BADDB;
  key = find(hive->top, target.path);
  return key != nullptr ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

LONG errnoResult(int error) {
  const DWORD code = pelna::win32ErrorFromErrno(error);
  return code == ERROR_ACCESS_DENIED ? ERROR_ACCESS_DENIED : ERROR_CANTWRITE;
}

bool makeFolders(const std::string& folder) {
  if (folder.empty() || folder == "/") return true;
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
  if (!makeFolders(pelna::path::parent(folder))) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Writes the hive beside its file and renames it into place, so the file is always whole.
LONG save(Hive& hive, HiveId id) {
  const std::string text = pelna::regedit4::write(hive.top, kRootNames[id]);
  if (!makeFolders(pelna::path::parent(hive.file))) return errnoResult(errno);
  std::string temporary = hive.file + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errnoResult(errno);
  int error = 0;
  // A hive that exists keeps its permissions; a new one is the user's alone.
  struct stat old {};
  if (::stat(hive.file.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  for (std::size_t done = 0; done < text.size() && error == 0;) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    done += static_cast<std::size_t>(put);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), hive.file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return errnoResult(error);
  }
  hive.seen = identityOf(hive.file);
  return ERROR_SUCCESS;
}

// Holds the lock file of a hive while one process reads, changes and saves it, so that two
// processes never save over each other's changes.
class WriterLock {
 public:
  explicit WriterLock(const std::string& hiveFile) {
    if (!makeFolders(pelna::path::parent(hiveFile))) return;
    fd_ = ::open((hiveFile + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~WriterLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Runs `change` on a writable key and saves the hive; a failed save undoes the change.
// The caller holds the registry's lock.
template <typename Change>
LONG modifyLocked(State& s, HKEY handle, bool needsWriteAccess, Target& target, Change change) {
  Hive* hive = nullptr;
  Key* key = nullptr;
  if (const LONG result = keyOf(s, handle, target, hive, key); result != ERROR_SUCCESS) return result;
  if (target.hive == kClasses || (needsWriteAccess && !target.writable)) return ERROR_ACCESS_DENIED;
  WriterLock writer(hive->file);
  if (!writer.held()) return errnoResult(errno);
  // Another process may have saved the hive since it was read: work on what is on disk now.
  if (const LONG result = keyOf(s, handle, target, hive, key); result != ERROR_SUCCESS) return result;
  Key before = hive->top;
  bool changed = false;
  if (const LONG result = change(*key, changed); result != ERROR_SUCCESS || !changed) return result;
  if (const LONG result = save(*hive, target.hive); result != ERROR_SUCCESS) {
    hive->top = std::move(before);
    return result;
  }
  return ERROR_SUCCESS;
}

template <typename Change>
LONG modify(HKEY handle, Change change) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  Target target;
  return modifyLocked(s, handle, true, target, change);
}

HKEY newHandle(State& s, HiveId hive, std::vector<std::string> path, bool writable) {
  HKEY handle = new HKEY__{hive, std::move(path), writable};
  s.open.insert(handle);
  return handle;
}

bool wantsWrite(REGSAM desired) { return (desired & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0; }

LONG copyOut(const std::vector<BYTE>& data, LPBYTE out, LPDWORD size) {
  if (size == nullptr) return out == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  const auto needed = static_cast<DWORD>(data.size());
  if (out == nullptr) {
    *size = needed;
    return ERROR_SUCCESS;
  }
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (!data.empty()) std::memcpy(out, data.data(), data.size());
  *size = needed;
  return ERROR_SUCCESS;
}

LONG copyName(const std::string& name, LPSTR out, LPDWORD size) {
  if (out == nullptr || size == nullptr) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > *size) return ERROR_MORE_DATA;
  std::memcpy(out, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM desired, PHKEY result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  State& s = state();
  std::lock_guard lock(s.mutex);
  Target target;
  Hive* hive = nullptr;
  Key* parent = nullptr;
  if (const LONG r = keyOf(s, key, target, hive, parent); r != ERROR_SUCCESS) return r;
  std::vector<std::string> path = target.path;
  for (std::string& part : splitPath(subKey)) path.push_back(std::move(part));
  if (find(hive->top, path) == nullptr) return ERROR_FILE_NOT_FOUND;
  *result = newHandle(s, target.hive, std::move(path), target.hive != kClasses && wantsWrite(desired));
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM desired, LPSECURITY_ATTRIBUTES, PHKEY result,
                    LPDWORD disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  const std::vector<std::string> parts = splitPath(subKey);
  for (const std::string& part : parts) {
    if (!pelna::regedit4::writableName(part)) return ERROR_INVALID_PARAMETER;
  }
  State& s = state();
  std::lock_guard lock(s.mutex);
  Target target;
  bool created = false;
  const LONG r = modifyLocked(s, key, true, target, [&](Key& parent, bool& changed) -> LONG {
    Key* at = &parent;
    for (const std::string& part : parts) {
      auto found = at->subkeys.find(part);
      if (found == at->subkeys.end()) {
        found = at->subkeys.emplace(part, Key{}).first;
        found->second.name = part;
        changed = true;
      }
      at = &found->second;
    }
    created = changed;
    return ERROR_SUCCESS;
  });
  if (r != ERROR_SUCCESS) return r;
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  std::vector<std::string> path = target.path;
  path.insert(path.end(), parts.begin(), parts.end());
  *result = newHandle(s, target.hive, std::move(path), desired == 0 || wantsWrite(desired));
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  HiveId id;
  if (rootId(key, id)) return ERROR_SUCCESS;
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.open.erase(key) == 0) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}

namespace {

// Reads a key under the lock: `read` gets the key.
template <typename Read>
LONG inspect(HKEY handle, Read read) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  Target target;
  Hive* hive = nullptr;
  Key* key = nullptr;
  if (const LONG result = keyOf(s, handle, target, hive, key); result != ERROR_SUCCESS) return result;
  return read(*key);
}

std::string valueName(LPCSTR name) { return name != nullptr ? name : ""; }

}  // namespace

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  return inspect(key, [&](Key& k) -> LONG {
    auto found = k.values.find(::valueName(valueName));
    if (found == k.values.end()) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = found->second.type;
    return copyOut(found->second.data, data, dataSize);
  });
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  if (data == nullptr && dataSize != 0) return ERROR_INVALID_PARAMETER;
  if (!pelna::regedit4::writableName(::valueName(valueName))) return ERROR_INVALID_PARAMETER;
  return modify(key, [&](Key& k, bool& changed) -> LONG {
    Value value{::valueName(valueName), type, std::vector<BYTE>(data, data + dataSize)};
    auto found = k.values.find(value.name);
    if (found != k.values.end()) {
      value.name = found->second.name;
      found->second = std::move(value);
    } else {
      k.values.emplace(value.name, value);
    }
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName) {
  return modify(key, [&](Key& k, bool& changed) -> LONG {
    if (k.values.erase(::valueName(valueName)) == 0) return ERROR_FILE_NOT_FOUND;
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
  const std::vector<std::string> parts = splitPath(subKey);
  if (parts.empty()) return ERROR_INVALID_PARAMETER;
  State& s = state();
  std::lock_guard lock(s.mutex);
  Target target;
  // Deleting needs no write access on the parent handle, as the original opened the sub-key itself.
  return modifyLocked(s, key, false, target, [&](Key& k, bool& changed) -> LONG {
    std::vector<std::string> parentPath(parts.begin(), parts.end() - 1);
    Key* parent = find(k, parentPath);
    if (parent == nullptr) return ERROR_FILE_NOT_FOUND;
    auto found = parent->subkeys.find(parts.back());
    if (found == parent->subkeys.end()) return ERROR_FILE_NOT_FOUND;
    if (!found->second.subkeys.empty()) return ERROR_ACCESS_DENIED;
    parent->subkeys.erase(found);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass, LPDWORD classSize,
                  PFILETIME lastWriteTime) {
  return inspect(key, [&](Key& k) -> LONG {
    if (index >= k.subkeys.size()) return ERROR_NO_MORE_ITEMS;
    auto at = k.subkeys.begin();
    std::advance(at, index);
    if (const LONG r = copyName(at->second.name, name, nameSize); r != ERROR_SUCCESS) return r;
    if (keyClass != nullptr && classSize != nullptr && *classSize > 0) {
      keyClass[0] = '\0';
      *classSize = 0;
    }
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize, LPDWORD, LPDWORD type, LPBYTE data,
                  LPDWORD dataSize) {
  return inspect(key, [&](Key& k) -> LONG {
    if (index >= k.values.size()) return ERROR_NO_MORE_ITEMS;
    auto at = k.values.begin();
    std::advance(at, index);
    if (const LONG r = copyName(at->second.name, valueName, valueNameSize); r != ERROR_SUCCESS) return r;
    if (type != nullptr) *type = at->second.type;
    return copyOut(at->second.data, data, dataSize);
  });
}

LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD, LPDWORD subKeys, LPDWORD maxSubKeyLength,
                     LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                     LPDWORD securityDescriptor, PFILETIME lastWriteTime) {
  return inspect(key, [&](Key& k) -> LONG {
    DWORD longestKey = 0;
    for (const auto& entry : k.subkeys) longestKey = std::max(longestKey, static_cast<DWORD>(entry.second.name.size()));
    DWORD longestName = 0;
    DWORD longestData = 0;
    for (const auto& entry : k.values) {
      longestName = std::max(longestName, static_cast<DWORD>(entry.second.name.size()));
      longestData = std::max(longestData, static_cast<DWORD>(entry.second.data.size()));
    }
    if (keyClass != nullptr && classSize != nullptr && *classSize > 0) keyClass[0] = '\0';
    if (classSize != nullptr) *classSize = 0;
    if (subKeys != nullptr) *subKeys = static_cast<DWORD>(k.subkeys.size());
    if (maxSubKeyLength != nullptr) *maxSubKeyLength = longestKey;
    if (maxClassLength != nullptr) *maxClassLength = 0;
    if (values != nullptr) *values = static_cast<DWORD>(k.values.size());
    if (maxValueNameLength != nullptr) *maxValueNameLength = longestName;
    if (maxValueLength != nullptr) *maxValueLength = longestData;
    if (securityDescriptor != nullptr) *securityDescriptor = 0;
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

LONG RegFlushKey(HKEY key) {
  return inspect(key, [](Key&) -> LONG { return ERROR_SUCCESS; });
}

LONG RegConnectRegistry(LPCSTR machineName, HKEY key, PHKEY result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  HiveId id;
  if (!rootId(key, id)) return ERROR_INVALID_HANDLE;
  if (machineName != nullptr && *machineName != '\0') return ERROR_BAD_NETPATH;
  *result = key;
  return ERROR_SUCCESS;
}

namespace pelna {

void setInstallationFolder(const std::string& folder) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.installation = folder;
  s.hives[kClasses] = Hive{};
  s.hives[kMachine] = Hive{};
}

std::string installationFolder() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return installationLocked(s);
}

void reloadRegistry() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  for (Hive& hive : s.hives) hive = Hive{};
}

std::string registryHiveError(HKEY root) {
  HiveId id;
  if (!rootId(root, id)) return "not a root key";
  State& s = state();
  std::lock_guard lock(s.mutex);
  return hiveLocked(s, id).error;
}

}  // namespace pelna
