/*
 * Supplies the default visitor, which remembers the attached window and leaves both kinds of
 * message to the host.
 */
#include "framework/kernel/wndprocvisitor.h"

namespace veltro {

CWnd* WndProcVisitor::attach(CWnd* window)
{
    CWnd* previous = m_window;
    m_window = window;
    return previous;
}

bool WndProcVisitor::WindowProc(unsigned, WPARAM, LPARAM)
{
    return false;
}

bool WndProcVisitor::PreTranslateMessage(MSG*)
{
    return false;
}

}  // namespace veltro
