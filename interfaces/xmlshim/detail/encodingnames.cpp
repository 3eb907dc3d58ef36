#include "interfaces/xmlshim/detail/encodingnames.h"

#include <cctype>

namespace xmlshim::detail {

bool isShiftJisName(const std::string& name)
{
    std::string lower;
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower == "shift_jis" || lower == "shift-jis" || lower == "sjis" || lower == "windows-31j"
           || lower == "cp932" || lower == "ms_kanji" || lower == "x-sjis";
}

} // namespace xmlshim::detail
