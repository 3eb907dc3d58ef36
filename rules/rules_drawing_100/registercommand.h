#pragma once
// Rebuilds a drawing from stored data by running the file registration in process, as reading
// a project file or a delivery image does.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_drawing_100 {

// Runs the file registration (24682) on `folder` with "Path" and "ReadImage" and answers the id
// of the object it created. Raises PelnaCoreException without command utilities or command;
// false when the command made no object.
bool registerByCommand(brisco::IPelna* folder, const std::string& path, unsigned& id);

}  // namespace rules_drawing_100
