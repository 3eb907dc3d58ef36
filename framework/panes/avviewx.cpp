/*
 * Shows a DXF drawing by loading the reader library in Create(), keeping the drawing that read()
 * obtains, and having draw() render it at the requested size until forget() drops it.
 */
#include "framework/panes/avviewx.h"

#include "platform/win/error.h"

namespace veltro {

CAvViewX::CAvViewX() : CAvViewX(DxfDrawingLibrary::beside()) {}
CAvViewX::CAvViewX(DxfDrawingLibrary& reader) : m_reader(&reader) {}
CAvViewX::~CAvViewX() = default;

BOOL CAvViewX::Create(LPCSTR, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void* context)
{
    if (!m_reader->load()) {
        pelna::setLastError(ERROR_MOD_NOT_FOUND, "DXF図面を表示するライブラリを読み込めません: " + m_reader->problem());
        return FALSE;
    }
    return CWnd::Create(nullptr, windowName, style, rect, parent, id, context);
}

bool CAvViewX::read(const std::string& path, std::string& reason)
{
    m_drawing = m_reader->read(path);
    if (m_drawing)
        return true;
    // The reader leaves its reason in the thread's last error, so it is queried before another
    // call can change it.
    reason = ::GetLastError() == ERROR_NOT_SUPPORTED
                 ? "DWG図面とバイナリ形式のDXF図面は表示できません。アスキー形式のDXFで保存してください: " + path
                 : "DXF図面として読み込めません: " + path;
    return false;
}

QImage CAvViewX::draw(int width, int height, std::string& reason)
{
    // Without a drawing the picture is null, which takes the same error path as a failed
    // rendering.
    QImage picture = m_drawing ? m_drawing->draw(width, height) : QImage();
    if (picture.isNull())
        reason = "図面を描けません: " + source();
    return picture;
}

void CAvViewX::forget()
{
    m_drawing.reset();
}

}  // namespace veltro
