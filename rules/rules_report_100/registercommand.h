#pragma once
// Rebuilds an object from stored data by running a registration command in
// process, as reading a project file or a delivery image does.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_report_100 {

inline constexpr unsigned FILE_REGISTER_COMMAND = 24682;
inline constexpr unsigned DIRECT_RELATE_COMMAND = 32774;

// Runs command `commandId` on `target` with "Path" and "ReadImage" and answers
// the id of the object it created. Raises PelnaCoreException without command
// utilities or command; false when the command made no object.
bool registerByCommand(unsigned commandId, brisco::IPelna* target, const std::string& path, unsigned& id);

}  // namespace rules_report_100
