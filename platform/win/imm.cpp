#include "platform/win/imm.h"

#include <map>
#include <mutex>

#include "platform/win/window.h"

namespace {

std::mutex& statusLock()
{
    static std::mutex lock;
    return lock;
}

std::map<HWND, bool>& openStatus()
{
    static std::map<HWND, bool> status;
    return status;
}

// A context stands for its window.
HWND windowOf(HIMC context)
{
    return reinterpret_cast<HWND>(context);
}

}  // namespace

HIMC ImmGetContext(HWND window)
{
    if (!window || !IsWindow(window))
        return nullptr;
    return reinterpret_cast<HIMC>(window);
}

BOOL ImmReleaseContext(HWND window, HIMC context)
{
    return window && windowOf(context) == window ? TRUE : FALSE;
}

BOOL ImmSetOpenStatus(HIMC context, BOOL open)
{
    if (!context || !IsWindow(windowOf(context)))
        return FALSE;
    std::lock_guard<std::mutex> guard(statusLock());
    openStatus()[windowOf(context)] = open != FALSE;
    return TRUE;
}

BOOL ImmGetOpenStatus(HIMC context)
{
    if (!context || !IsWindow(windowOf(context)))
        return FALSE;
    std::lock_guard<std::mutex> guard(statusLock());
    auto it = openStatus().find(windowOf(context));
    return it != openStatus().end() && it->second ? TRUE : FALSE;
}
