/*
 * Keeps a table of server factories by program id, and lets a driver create, hold, call and delete
 * an object made by one. CreateDispatch finds the factory, runs it and takes over the object,
 * which InvokeHelper then calls until it is released or replaced. The mutex guards the table
 * alone; a driver has no lock of its own.
 */
#include "platform/mfc/coledispatchdriver.h"

#include "platform/win/error.h"

#include <map>
#include <mutex>

namespace pelna::mfc {

namespace {

std::mutex serversMutex;

std::map<std::string, DispatchFactory>& servers() {
  static std::map<std::string, DispatchFactory> table;
  return table;
}

}  // namespace

IDispatch::~IDispatch() = default;

void registerAutomationServer(const std::string& progId, DispatchFactory factory) {
  std::lock_guard lock(serversMutex);
  if (factory) {
    servers()[progId] = std::move(factory);
  } else {
    servers().erase(progId);
  }
}

}  // namespace pelna::mfc

COleDispatchDriver::COleDispatchDriver() = default;

COleDispatchDriver::~COleDispatchDriver() {
  if (m_bAutoRelease) ReleaseDispatch();
}

BOOL COleDispatchDriver::CreateDispatch(LPCSTR progId) {
  // The factory is copied under the lock and run after it is released. The mutex is not recursive,
  // so a factory that registers a server itself would otherwise block.
  pelna::mfc::DispatchFactory factory;
  {
    std::lock_guard lock(pelna::mfc::serversMutex);
    auto it = pelna::mfc::servers().find(progId ? progId : "");
    if (it != pelna::mfc::servers().end()) factory = it->second;
  }
  std::unique_ptr<pelna::mfc::IDispatch> object = factory ? factory() : nullptr;
  if (!object) {
    pelna::setLastError(ERROR_NOT_SUPPORTED, std::string("オートメーションサーバーがインストールされていません: ") +
                                                 (progId ? progId : ""));
    return FALSE;
  }
  // The old object goes only once the new one exists, so a failed creation leaves the driver with
  // what it held.
  ReleaseDispatch();
  m_lpDispatch = object.release();
  return TRUE;
}

void COleDispatchDriver::AttachDispatch(pelna::mfc::IDispatch* object, BOOL autoRelease) {
  ReleaseDispatch();
  m_lpDispatch = object;
  m_bAutoRelease = autoRelease;
}

void COleDispatchDriver::ReleaseDispatch() {
  // Deletes the object whatever m_bAutoRelease says; that flag counts in the destructor. With no
  // object this does nothing.
  delete m_lpDispatch;
  m_lpDispatch = nullptr;
}

pelna::mfc::DispatchValue COleDispatchDriver::InvokeHelper(DISPID id, WORD flags,
                                                           const std::vector<pelna::mfc::DispatchValue>& arguments) {
  if (!m_lpDispatch) return {};
  return m_lpDispatch->invoke(id, flags, arguments);
}
