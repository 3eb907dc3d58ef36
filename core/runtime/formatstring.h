#pragma once
// printf-style formatting into a text.

#include <string>

namespace brisco {

// The result replaces `out`. Raises std::bad_alloc only when memory runs out.
void formatString(std::string& out, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

} // namespace brisco
