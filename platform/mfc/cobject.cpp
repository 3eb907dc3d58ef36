/*
 * Answers kind questions by walking the chain of base-class records, and finds or creates classes
 * by name from one shared list. Registration objects put their class on the list when constructed
 * and take it off when destroyed, under the mutex that lookups take too. Classes are compared by
 * the address of their record, not by name.
 */
#include "platform/mfc/cobject.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace {

std::mutex classesMutex;
std::vector<const CRuntimeClass*>& creatable() {
  // Made on first use, because registrations in other files may run before this file's own
  // statics, and never deleted, because their destructors still need it at exit.
  static auto* list = new std::vector<const CRuntimeClass*>;
  return *list;
}

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // The walk starts at the class itself, so a class counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
    if (c == base) return TRUE;
  }
  return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (!name) return nullptr;
  std::lock_guard lock(classesMutex);
  // Searched from the newest entry back: if two classes register one name, the later one is found
  // until it is unregistered.
  for (auto it = creatable().rbegin(); it != creatable().rend(); ++it) {
    if (std::strcmp((*it)->m_lpszClassName, name) == 0) return *it;
  }
  return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* name) {
  // FromName has released the lock by the time the object is constructed, so a constructor may
  // look up classes itself.
  const CRuntimeClass* c = FromName(name);
  return c ? c->CreateObject() : nullptr;
}

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* runtimeClass)
    : class_(runtimeClass) {
  std::lock_guard lock(classesMutex);
  creatable().push_back(runtimeClass);
}

CRuntimeClassRegistration::~CRuntimeClassRegistration() {
  std::lock_guard lock(classesMutex);
  auto& list = creatable();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == class_) {
      list.erase(it);
      break;
    }
  }
}
