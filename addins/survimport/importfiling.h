#pragma once
// The import's close: each imported file is copied into the "OK" or "ERROR" folder beside it
// when that folder is there. A link standing for the folder, or for the copy, is never
// followed: nothing is copied outside the chosen folder.

#include <string>
#include <vector>

namespace survimport {

// Copies each of `files` into the sub-folder of its own folder ("ERROR" when the import found
// errors, else "OK"); a file already there stays. Answers the links that took no copy: the
// sub-folders that are links, and the links standing where a copy would go.
std::vector<std::string> fileImported(const std::vector<std::string>& files, bool withErrors);

}  // namespace survimport
