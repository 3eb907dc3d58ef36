#pragma once
#include "platform/win/message.h"
#include "platform/win/types.h"

class CWnd;

namespace veltro {

// Sees the messages of a host window before the window's own handling. The
// host keeps one, offers it every message first and deletes it when destroyed.
class WndProcVisitor {
public:
    virtual ~WndProcVisitor() = default;
    WndProcVisitor(const WndProcVisitor&) = delete;
    WndProcVisitor& operator=(const WndProcVisitor&) = delete;

    // Answers the window attached before.
    virtual CWnd* attach(CWnd* window);
    // True: handled, the host's default handling does not see the message.
    virtual bool WindowProc(unsigned message, WPARAM wParam, LPARAM lParam);
    virtual bool PreTranslateMessage(MSG* message);

protected:
    WndProcVisitor() = default;
    CWnd* getAttachedWindow() const { return m_window; }

private:
    CWnd* m_window = nullptr;
};

}  // namespace veltro
