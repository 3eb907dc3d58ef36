#pragma once
// Every occurrence of a search text replaced, left to right, without overlap.

#include <string>

namespace brisco {

std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement);

} // namespace brisco
