#pragma once
// Resources compiled into each library as C++ tables and registered under the library's module
// handle, keyed by (module, kind, id). String tables are served here; other kinds (menus,
// accelerators, dialog templates, icons, bitmaps) are registered by the layers that use them.

#include "platform/win/types.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#define RT_CURSOR 1
#define RT_BITMAP 2
#define RT_ICON 3
#define RT_MENU 4
#define RT_DIALOG 5
#define RT_STRING 6
#define RT_ACCELERATOR 9

// String `id` of `module`'s string table (null module: the calling thread's current resource
// module). Copies at most size - 1 bytes, never cutting a character, and a terminator; answers the
// number of bytes copied, 0 (ERROR_RESOURCE_NAME_NOT_FOUND) when the table has no such string.
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size);

namespace pelna {

using ResourceKind = WORD;

// The data registered for (module, kind, id), shared with the registry; null when none. A null
// module asks for the main program's.
std::shared_ptr<const void> findResource(HMODULE module, ResourceKind kind, UINT id);

// Every entry of that kind registered now, with its module, in no particular order.
std::vector<std::pair<HMODULE, std::shared_ptr<const void>>> registeredResources(ResourceKind kind);

template <typename T>
std::shared_ptr<const T> findResourceAs(HMODULE module, ResourceKind kind, UINT id) {
  return std::static_pointer_cast<const T>(findResource(module, kind, id));
}

// Registers entries of one kind for a module while it lives; the destructor takes exactly these
// entries away again (a library's static registrar therefore unregisters when it is unloaded).
// A later registration of the same (module, kind, id) replaces an earlier one.
class ResourceRegistration {
 public:
  using Entry = std::pair<UINT, std::shared_ptr<const void>>;
  ResourceRegistration(HMODULE module, ResourceKind kind, std::vector<Entry> entries);
  ~ResourceRegistration();
  ResourceRegistration(const ResourceRegistration&) = delete;
  ResourceRegistration& operator=(const ResourceRegistration&) = delete;

 private:
  HMODULE module_;
  ResourceKind kind_;
  std::vector<Entry> entries_;
};

// A library's string table: `static pelna::StringTable strings(PELNA_THIS_MODULE(), {{1, "..."}});`
class StringTable {
 public:
  StringTable(HMODULE module, std::initializer_list<std::pair<UINT, std::string_view>> strings);

 private:
  static std::vector<ResourceRegistration::Entry> entries(
      std::initializer_list<std::pair<UINT, std::string_view>> strings);
  ResourceRegistration registration_;
};

// String `id` of `module` (null: the current resource module), whole; "" when missing.
std::string loadString(HINSTANCE module, UINT id);
// Whether `module` (null: the current resource module) has string `id`.
bool hasString(HINSTANCE module, UINT id);

// The calling thread's current resource module, consulted by loads without a module.
// Null until set, which stands for the main program.
HINSTANCE currentResourceModule();
void setCurrentResourceModule(HINSTANCE module);

// Makes `module` the current resource module until the end of the scope.
class ResourceModuleScope {
 public:
  explicit ResourceModuleScope(HINSTANCE module);
  ~ResourceModuleScope();
  ResourceModuleScope(const ResourceModuleScope&) = delete;
  ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

 private:
  HINSTANCE previous_;
};

}  // namespace pelna
