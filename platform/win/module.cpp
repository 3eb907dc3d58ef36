#include "platform/win/module.h"

#include "platform/win/error.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

HMODULE toModule(void* handle) { return reinterpret_cast<HMODULE>(handle); }

link_map* mainMap() {
  void* self = dlopen(nullptr, RTLD_NOW);
  auto* map = static_cast<link_map*>(self);
  dlclose(self);
  return map;
}

// The loader's counts of objects added and removed, which change with every load and unload;
// nothing when the loader does not give them.
std::optional<std::pair<unsigned long long, unsigned long long>> loaderGeneration() {
  std::optional<std::pair<unsigned long long, unsigned long long>> counts;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t size, void* out) {
        if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs)
          *static_cast<decltype(counts)*>(out) = std::make_pair(info->dlpi_adds, info->dlpi_subs);
        return 1;
      },
      &counts);
  return counts;
}

// The handles of the loaded objects as last walked, and the loader's counts then.
struct LoadedObjects {
  std::mutex lock;
  std::optional<std::pair<unsigned long long, unsigned long long>> generation;
  std::unordered_set<HMODULE> handles;
};

// The loader crashes on a handle it does not know, so every handle is checked against the list of
// loaded objects first. Every export lookup asks; the list is walked again only after a load or an
// unload.
bool isLoaded(HMODULE module) {
  if (module == nullptr) return false;
  // Never destroyed: lookups may come from the destructors of other statics.
  static auto* known = new LoadedObjects;
  const auto generation = loaderGeneration();
  if (generation) {
    std::lock_guard<std::mutex> hold(known->lock);
    if (known->generation == generation) return known->handles.count(module) != 0;
  }
  // Walked without the lock: a library's initializer that looks up an export would wait on it.
  std::unordered_set<HMODULE> handles;
  for (link_map* map = mainMap(); map != nullptr; map = map->l_next) handles.insert(toModule(map));
  const bool found = handles.count(module) != 0;
  if (generation) {
    std::lock_guard<std::mutex> hold(known->lock);
    known->generation = generation;
    known->handles = std::move(handles);
  }
  return found;
}

std::string loaderText() {
  const char* text = dlerror();
  return text != nullptr ? text : "";
}

bool fileExists(const char* path) {
  struct stat status {};
  return ::stat(path, &status) == 0;
}

}  // namespace

HMODULE LoadLibrary(LPCSTR fileName) { return LoadLibraryEx(fileName, nullptr, 0); }

HMODULE LoadLibraryEx(LPCSTR fileName, HANDLE, DWORD flags) {
  if ((flags & (LOAD_LIBRARY_AS_DATAFILE | DONT_RESOLVE_DLL_REFERENCES)) != 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (fileName == nullptr || *fileName == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  dlerror();
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::string text = loaderText();
    const bool isPath = std::strchr(fileName, '/') != nullptr;
    const bool badImage = isPath && fileExists(fileName) && text.find("ELF") != std::string::npos;
    pelna::setLastError(badImage ? ERROR_BAD_EXE_FORMAT : ERROR_MOD_NOT_FOUND, std::move(text));
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return toModule(handle);
}

HMODULE GetModuleHandle(LPCSTR moduleName) {
  if (moduleName == nullptr) return toModule(mainMap());
  if (*moduleName == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  dlerror();
  void* handle = dlopen(moduleName, RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) {
    std::string text = loaderText();
    pelna::setLastError(ERROR_MOD_NOT_FOUND, text.empty() ? std::string(moduleName) + ": not loaded" : text);
    return nullptr;
  }
  // The lookup added a reference; this function must not.
  dlclose(handle);
  return toModule(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (procName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!isLoaded(module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  std::string name = IS_INTRESOURCE(procName)
                         ? "ordinal_" + std::to_string(reinterpret_cast<std::uintptr_t>(procName))
                         : std::string(procName);
  // The loader's search list of a library loaded only as another's dependency is empty until
  // the library is opened itself, and dlsym through such a handle crashes: the lookup goes
  // through a reference of our own, taken by the library's file name.
  const std::string file = pelna::moduleFileName(module);
  void* held = file.empty() ? nullptr : dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  dlerror();
  void* symbol = dlsym(held == toModule(module) ? held : module, name.c_str());
  std::string failure = symbol == nullptr ? loaderText() : std::string();
  if (held != nullptr) dlclose(held);
  if (symbol == nullptr) {
    pelna::setLastError(ERROR_PROC_NOT_FOUND, failure.empty() ? name + ": no such export" : failure);
    return nullptr;
  }
  // dlsym also searches the libraries this one depends on; an export of theirs is not this
  // module's export.
  if (pelna::moduleOfAddress(symbol) != module) {
    pelna::setLastError(ERROR_PROC_NOT_FOUND, name + ": not exported by " + pelna::moduleFileName(module));
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  if (!isLoaded(module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (dlclose(module) != 0) {
    pelna::setLastError(ERROR_INVALID_HANDLE, loaderText());
    return FALSE;
  }
  return TRUE;
}

DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size) {
  if (module != nullptr && !isLoaded(module)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (fileName == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::string path = pelna::moduleFileName(module);
  if (path.size() + 1 > size) {
    std::memcpy(fileName, path.data(), size - 1);
    fileName[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(fileName, path.c_str(), path.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}

namespace pelna {

HMODULE moduleOfAddress(const void* address) {
  // Asked per string load and per export lookup: the loader's object table answers without the
  // symbol search that dladdr does.
  dl_find_object found{};
  if (_dl_find_object(const_cast<void*>(address), &found) != 0 || found.dlfo_link_map == nullptr) {
    return nullptr;
  }
  return toModule(found.dlfo_link_map);
}

std::string moduleFileName(HMODULE module) {
  link_map* map = module == nullptr ? mainMap() : reinterpret_cast<link_map*>(module);
  if (module != nullptr && !isLoaded(module)) return {};
  std::string name = map->l_name != nullptr ? map->l_name : "";
  if (name.empty()) {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(length));
  }
  char resolved[PATH_MAX];
  if (realpath(name.c_str(), resolved) != nullptr) return resolved;
  return name;
}

}  // namespace pelna
