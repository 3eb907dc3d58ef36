#include "platform/win/resource.h"

#include "platform/win/error.h"
#include "platform/win/module.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <tuple>

namespace {

using Key = std::tuple<HMODULE, pelna::ResourceKind, UINT>;

struct Registered {
  const pelna::ResourceRegistration* owner;
  std::shared_ptr<const void> data;
};

struct Registry {
  std::shared_mutex mutex;
  std::map<Key, Registered> entries;
};

Registry& resourceRegistry() {
  static auto* instance = new Registry;
  return *instance;
}

thread_local HINSTANCE currentModule = nullptr;

HINSTANCE moduleOrCurrent(HINSTANCE module) {
  if (module != nullptr) return module;
  HINSTANCE current = pelna::currentResourceModule();
  return current != nullptr ? current : GetModuleHandle(nullptr);
}

std::shared_ptr<const std::string> findString(HINSTANCE module, UINT id) {
  return pelna::findResourceAs<std::string>(moduleOrCurrent(module), RT_STRING, id);
}

}  // namespace

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto text = findString(module, id);
  if (!text) {
    buffer[0] = '\0';
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  std::size_t length = std::min(text->size(), static_cast<std::size_t>(size - 1));
  // Back off to the start of a UTF-8 sequence so that a cut never splits a character.
  if (length < text->size()) {
    while (length > 0 && (static_cast<unsigned char>((*text)[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(buffer, text->data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

namespace pelna {

std::shared_ptr<const void> findResource(HMODULE module, ResourceKind kind, UINT id) {
  // A null resource handle stands for the program itself, whose resources lie under its own module.
  if (module == nullptr) module = GetModuleHandle(nullptr);
  Registry& r = resourceRegistry();
  std::shared_lock lock(r.mutex);
  auto found = r.entries.find({module, kind, id});
  return found == r.entries.end() ? nullptr : found->second.data;
}

std::vector<std::pair<HMODULE, std::shared_ptr<const void>>> registeredResources(ResourceKind kind) {
  Registry& r = resourceRegistry();
  std::shared_lock lock(r.mutex);
  std::vector<std::pair<HMODULE, std::shared_ptr<const void>>> out;
  for (const auto& [key, entry] : r.entries) {
    if (std::get<1>(key) == kind) out.emplace_back(std::get<0>(key), entry.data);
  }
  return out;
}

ResourceRegistration::ResourceRegistration(HMODULE module, ResourceKind kind, std::vector<Entry> entries)
    : module_(module), kind_(kind), entries_(std::move(entries)) {
  Registry& r = resourceRegistry();
  std::unique_lock lock(r.mutex);
  for (const auto& [id, data] : entries_) r.entries[{module_, kind_, id}] = Registered{this, data};
}

ResourceRegistration::~ResourceRegistration() {
  Registry& r = resourceRegistry();
  std::unique_lock lock(r.mutex);
  for (const auto& entry : entries_) {
    auto found = r.entries.find({module_, kind_, entry.first});
    if (found != r.entries.end() && found->second.owner == this) r.entries.erase(found);
  }
}

StringTable::StringTable(HMODULE module, std::initializer_list<std::pair<UINT, std::string_view>> strings)
    : registration_(module, RT_STRING, entries(strings)) {}

std::vector<ResourceRegistration::Entry> StringTable::entries(
    std::initializer_list<std::pair<UINT, std::string_view>> strings) {
  std::vector<ResourceRegistration::Entry> out;
  out.reserve(strings.size());
  for (const auto& [id, text] : strings) out.emplace_back(id, std::make_shared<const std::string>(text));
  return out;
}

std::string loadString(HINSTANCE module, UINT id) {
  auto text = findString(module, id);
  return text ? *text : std::string();
}

bool hasString(HINSTANCE module, UINT id) { return findString(module, id) != nullptr; }

HINSTANCE currentResourceModule() { return currentModule; }

void setCurrentResourceModule(HINSTANCE module) { currentModule = module; }

ResourceModuleScope::ResourceModuleScope(HINSTANCE module) : previous_(currentModule) { currentModule = module; }

ResourceModuleScope::~ResourceModuleScope() { currentModule = previous_; }

}  // namespace pelna
