#pragma once
// The objects behind HANDLE and the process's table of open handles (inside the platform only).

#include "platform/win/types.h"

#include <memory>

struct HANDLE__ {
  virtual ~HANDLE__() = default;
  // WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED (with the last error set).
  virtual DWORD wait(DWORD milliseconds);
};

namespace pelna::kernel {

// Adds one open handle to `object` (the handle is the object's address, opened once more when it
// is already in the table).
HANDLE openHandle(std::shared_ptr<HANDLE__> object);
// The object of an open handle, null (ERROR_INVALID_HANDLE) when the handle is not open.
std::shared_ptr<HANDLE__> objectOf(HANDLE handle);

template <typename T>
std::shared_ptr<T> objectAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(objectOf(handle));
}

}  // namespace pelna::kernel
