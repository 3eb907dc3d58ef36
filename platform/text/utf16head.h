#pragma once
#include <fstream>
#include <string>

namespace cp932 {

// Whether the file's first two bytes are those of UTF-16 text rather than of Shift_JIS: a byte-order
// mark, or the NUL half of an ASCII character, which Shift_JIS text never holds.
inline bool startsAsUtf16(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[2] = {};
    if (!in.read(head, 2))
        return false;
    const auto first = static_cast<unsigned char>(head[0]);
    const auto second = static_cast<unsigned char>(head[1]);
    return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF) || first == 0 || second == 0;
}

}  // namespace cp932
