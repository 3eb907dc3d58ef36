#pragma once

#include <string>

// A date value of a management file: "CCYY-MM-DD" or "CCYYMMDD" in half-width
// digits, naming a day that exists (years 100 to 9999). An empty value passes:
// whether a value is required is checked elsewhere. On false, message holds
// the reason; on true it is left as it was.
bool CheckDateTime(const std::string& value, std::string& message);
