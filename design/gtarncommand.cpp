/*
 * Swaps whatever follows the last space for the quoted path: cad "%1" with a.dwg becomes cad
 * "a.dwg"; a command without a space is kept whole.
 */
#include "design/gtarncommand.h"

namespace tarnel {

std::string gtarnCommandLine(const std::string& registered, const std::string& path)
{
    std::string program = registered;
    const size_t space = program.rfind(' ');
    if (space != std::string::npos)
        program.erase(space);
    return program + " \"" + path + "\"";
}

}  // namespace tarnel
