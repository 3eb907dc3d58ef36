/*
 * Folds an encoding name to upper case and compares the whole result with each listed name, so
 * "sjis" matches "SJIS".
 */
#include "interfaces/xmlshim/detail/encodingnames.h"

#include <cctype>

namespace xmlshim::detail {

std::string upperEncodingName(const std::string& name)
{
    std::string upper;
    // A negative char would be undefined input to toupper, hence the unsigned cast first.
    for (char c : name)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return upper;
}

bool isShiftJisName(const std::string& name)
{
    const std::string upper = upperEncodingName(name);
    for (const char* known : SHIFT_JIS_NAMES) {
        if (upper == known)
            return true;
    }
    return false;
}

} // namespace xmlshim::detail
