#include "core/runtime/guard.h"

#include "platform/win/kernel.h"

namespace brisco {

Guard::Guard(const std::string& name) : m_mutex(CreateMutex(nullptr, FALSE, name.c_str()))
{
    if (m_mutex)
        WaitForSingleObject(m_mutex, INFINITE);
}

Guard::~Guard()
{
    if (m_mutex) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
}

} // namespace brisco
