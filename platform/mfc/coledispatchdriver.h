#pragma once
// COleDispatchDriver: the client of an automation object made from its program id. This machine
// has no automation servers of other programs; creating one that nobody registered fails at once,
// with the last error saying so. A library (or a test) may register a server by program id.
// Objects are owned by the client that holds them: releasing one deletes it.

#include "platform/win/types.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using DISPID = long;
#define DISPATCH_METHOD 0x1
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4

namespace pelna::mfc {

class IDispatch;
// An argument or a result: none, a boolean, an integer, a text, or an object the receiver owns.
using DispatchValue = std::variant<std::monostate, bool, long, std::string, IDispatch*>;

class IDispatch {
 public:
  virtual ~IDispatch();
  virtual DispatchValue invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& arguments) = 0;
};

using DispatchFactory = std::function<std::unique_ptr<IDispatch>()>;
// An empty factory removes the server of that program id.
void registerAutomationServer(const std::string& progId, DispatchFactory factory);

}  // namespace pelna::mfc

class COleDispatchDriver {
 public:
  pelna::mfc::IDispatch* m_lpDispatch = nullptr;
  // With it, the driver releases its object when it goes.
  BOOL m_bAutoRelease = TRUE;

  COleDispatchDriver();
  ~COleDispatchDriver();
  COleDispatchDriver(const COleDispatchDriver&) = delete;
  COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;

  BOOL CreateDispatch(LPCSTR progId);
  void AttachDispatch(pelna::mfc::IDispatch* object, BOOL autoRelease = TRUE);
  void ReleaseDispatch();
  // Without an object: no value.
  pelna::mfc::DispatchValue InvokeHelper(DISPID id, WORD flags, const std::vector<pelna::mfc::DispatchValue>& arguments = {});
};
