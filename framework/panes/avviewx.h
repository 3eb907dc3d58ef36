#pragma once
#include <string>

#include "platform/mfc/cwnd.h"

namespace veltro {

// The DXF viewer control of the drawing preview. The viewer is an outside
// control that this machine does not have: creating it fails at once, with
// the last error saying so.
class CAvViewX : public CWnd {
public:
    CAvViewX();
    ~CAvViewX() override;

    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    // Both fail while no control exists.
    bool SetSrc(const std::string& path);
    bool Update();
};

}  // namespace veltro
