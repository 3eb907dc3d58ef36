/*
 * Turns a master row's named parameter into text and, through atoi, into an unsigned number.
 */
#include "framework/kernel/masterrows.h"

#include <cstdlib>

namespace veltro {

std::string field(const brisco::MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

unsigned number(const brisco::MasterData& entry, const char* name)
{
    // "12a" gives 12, and "-1" wraps to 4294967295.
    return static_cast<unsigned>(std::atoi(field(entry, name).c_str()));
}

}  // namespace veltro
