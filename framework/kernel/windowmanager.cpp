/*
 * Keeps the list of open view windows, answers lookups in it by type and id, by handle, by pointer
 * or by observer, and deletes the listed windows when the manager goes. Nothing here adds an
 * entry: a derived class makes the windows, and getWndList() gives access to the list. The create
 * methods are defaults that answer null.
 */
#include "framework/kernel/windowmanager.h"

#include "framework/kernel/observer.h"
#include "platform/mfc/cwnd.h"

namespace veltro {

WindowManager::WindowManager(brisco::MANAGER_TYPE type) : PelnaManager(type) {}

WindowManager::~WindowManager()
{
    // Resolves to this class's own deleteListData(), since the derived part is already gone.
    // clear() then drops the entries left if that stopped at an exception.
    deleteListData();
    m_windows.clear();
}

CWnd* WindowManager::showPreviewWnd(unsigned, Observer*, std::string, unsigned) { return nullptr; }
CWnd* WindowManager::createXMLView(unsigned, Observer*, unsigned) { return nullptr; }
CWnd* WindowManager::createPDFView(unsigned, Observer*, unsigned) { return nullptr; }
CWnd* WindowManager::createDXFView(unsigned, Observer*, unsigned) { return nullptr; }
CWnd* WindowManager::createSTEPView(unsigned, Observer*, unsigned) { return nullptr; }
CWnd* WindowManager::createCSVView(unsigned, Observer*, unsigned) { return nullptr; }
CWnd* WindowManager::createETCView(unsigned, Observer*, unsigned) { return nullptr; }

bool WindowManager::destroyWnd(CWnd* window)
{
    if (!window)
        return false;
    try {
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
            if (it->window != window)
                continue;
            // The entry goes first, so a lookup made while the window is being destroyed no longer
            // finds it. The delete below is reached only for a window that is also held in
            // m_extra.
            m_windows.erase(it);
            for (CWnd*& extra : m_extra) {
                if (extra == window) {
                    extra = nullptr;
                    delete window;
                }
            }
            return true;
        }
    } catch (...) {
    }
    return false;
}

CWnd* WindowManager::getWnd(unsigned type, unsigned id)
{
    for (const WindowType& entry : m_windows) {
        if (entry.type == type && entry.id == id)
            return entry.window;
    }
    return nullptr;
}

WindowManager::WindowType WindowManager::getWnd(HWND window)
{
    for (const WindowType& entry : m_windows) {
        if (entry.window && entry.window->GetSafeHwnd() == window)
            return entry;
    }
    return {};
}

WindowManager::WindowType WindowManager::getWnd(CWnd* window)
{
    for (const WindowType& entry : m_windows) {
        if (entry.window == window)
            return entry;
    }
    return {};
}

CWnd* WindowManager::getWnd(WindowType key)
{
    for (const WindowType& entry : m_windows) {
        // Observers are compared by equals(), so a different object can match. The key's id and
        // window play no part, and an entry or key without an observer matches nothing.
        if (entry.type == key.type && entry.observer && key.observer && entry.observer->equals(*key.observer))
            return entry.window;
    }
    return nullptr;
}

bool WindowManager::deleteListData()
{
    try {
        while (!m_windows.empty()) {
            CWnd* window = m_windows.front().window;
            // Popped before the delete, so the list does not hold a window that is being
            // destroyed.
            m_windows.pop_front();
            delete window;
        }
        m_extra[0] = m_extra[1] = nullptr;
    } catch (...) {
        return false;
    }
    return true;
}

bool WindowManager::isWnd(WindowType key)
{
    return getWnd(key) != nullptr;
}

bool WindowManager::isWnd(CWnd* window)
{
    if (!window)
        return false;
    for (const WindowType& entry : m_windows) {
        if (entry.window == window)
            return true;
    }
    return false;
}

// With type 3 and id 0 listed, a key of 3 and 0 gives false, while 3 and 1 gives true.
bool WindowManager::isCreateWindow(WindowType key)
{
    for (const WindowType& entry : m_windows) {
        if (entry.type == key.type && entry.id == key.id)
            return false;
    }
    return true;
}

}  // namespace veltro
