#include "framework/panes/avviewx.h"

#include "platform/win/error.h"

namespace veltro {

CAvViewX::CAvViewX() = default;
CAvViewX::~CAvViewX() = default;

BOOL CAvViewX::Create(LPCSTR, LPCSTR, DWORD, const RECT&, CWnd*, UINT, void*)
{
    pelna::setLastError(ERROR_NOT_SUPPORTED, "DXFビューアコントロールがインストールされていません。");
    return FALSE;
}

bool CAvViewX::SetSrc(const std::string&)
{
    return false;
}

bool CAvViewX::Update()
{
    return false;
}

}  // namespace veltro
