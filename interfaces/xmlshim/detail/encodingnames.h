#pragma once

#include <string>

namespace xmlshim::detail {

// Whether name, in any case, is one of the names Shift_JIS goes by.
bool isShiftJisName(const std::string& name);

} // namespace xmlshim::detail
