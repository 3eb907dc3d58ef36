#pragma once

#include <string>

#include "interfaces/xmlrevise/xwrule.h"

namespace xmlrevise {

// Reads the rules of the conversion file at path; false when the file cannot
// be used (rules then holds nothing).
bool readConversionFile(const std::string& path, XWRuleList& rules);

}  // namespace xmlrevise
