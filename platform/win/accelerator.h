#pragma once
// Accelerator tables: key combinations that become WM_COMMAND of a command id. Accelerator
// resources are registered per module under RT_ACCELERATOR as a pelna::AcceleratorTemplate.

#include "platform/win/message.h"
#include "platform/win/resource.h"

#include <vector>

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
using LPACCEL = ACCEL*;

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// The accelerator resource `id` of `module` (null: the current resource module); null
// (ERROR_RESOURCE_NAME_NOT_FOUND) when missing.
HACCEL LoadAccelerators(HINSTANCE module, UINT id);
// Copies up to `count` entries (all when `entries` is null: answers the number of entries).
int CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count);
// A key-down message (WM_KEYDOWN, WM_SYSKEYDOWN) that matches an entry, with the modifier keys of
// GetKeyState, is sent to `window` as WM_COMMAND (high word 1) and answers TRUE.
int TranslateAccelerator(HWND window, HACCEL table, LPMSG message);

namespace pelna {

using AcceleratorTemplate = std::vector<ACCEL>;

// A library's accelerator resources, registered for the module while the object lives.
class AcceleratorResources {
 public:
  AcceleratorResources(HMODULE module, std::vector<std::pair<UINT, AcceleratorTemplate>> tables);

 private:
  static std::vector<ResourceRegistration::Entry> entries(
      std::vector<std::pair<UINT, AcceleratorTemplate>> tables);
  ResourceRegistration registration_;
};

}  // namespace pelna
