#pragma once
// A command run inside the one executing now (an edit, a registration, a removal): its undo
// records join that command's, so that one undo takes both back.

#include <string>

#include "core/runtime/ipelna.h"

namespace rules_soiltest_120 {

inline constexpr unsigned XML_UPDATE_COMMAND = 32771;

// Runs command `id` on the target with `key` = `value` (and "ElementData" = `data` when given);
// false when it fails or its records cannot join.
bool runFollowUp(unsigned id, brisco::IPelna* target, const std::string& key, const std::string& value,
                 const std::string* data = nullptr);

// Writes the value into the target's element as an XML update run so.
bool updateElement(brisco::IPelna* target, const std::string& element, const std::string& value);

}  // namespace rules_soiltest_120
