#pragma once
// Finding a drawing that the project already holds under a file path.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_drawing_300 {

// The object id of the first drawing below the folder (only inside it, for a sub-folder) whose
// file has this path; 0 when none has. User paths compare exactly.
unsigned registeredDrawing(brisco::IPelna* folder, const std::string& path);

}  // namespace rules_drawing_300
