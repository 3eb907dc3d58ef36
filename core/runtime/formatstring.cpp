#include "core/runtime/formatstring.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

namespace brisco {

void formatString(std::string& out, const char* format, ...)
{
    std::size_t capacity = 64;
    for (;;) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity + 1]);
        if (!buffer)
            throw std::bad_alloc();
        buffer[capacity] = '\0';
        va_list args;
        va_start(args, format);
        const int written = std::vsnprintf(buffer.get(), capacity + 1, format, args);
        va_end(args);
        if (written < 0)
            throw std::bad_alloc();
        if (static_cast<std::size_t>(written) <= capacity) {
            out.assign(buffer.get(), static_cast<std::size_t>(written));
            return;
        }
        capacity *= 2;
    }
}

} // namespace brisco
