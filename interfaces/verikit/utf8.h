#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace verikit {

// One character read from UTF-8 text. A malformed byte is read as a
// character of its own (length 1, valid false) so that nothing is lost.
struct Utf8Char
{
    char32_t code = 0;
    std::size_t length = 0;
    bool valid = false;
};

Utf8Char readUtf8(std::string_view text, std::size_t at);
void appendUtf8(std::string& out, char32_t code);

}  // namespace verikit
