#pragma once
// The import's close: each imported file is copied into the "OK" or "ERROR" folder beside it
// when that folder is there. A link standing for the folder, or for the copy, is never
// followed: nothing is copied outside the chosen folder. The commit then deletes the files read,
// so a file that has that folder but took no copy there is kept where it is: it would be lost.

#include <string>
#include <vector>

namespace survimport {

// A file the filing could not put into its folder, with what stood in the way, for the error tab.
struct UnfiledFile {
    std::string file;
    std::string reason;
};

// Copies each of `files` into the sub-folder of its own folder ("ERROR" when the import found
// errors, else "OK"). Answers, in order, the files that have such a sub-folder and took no copy
// there: the sub-folder is a link, a link or another file stands where the copy would go, or the
// copy failed. A file without the sub-folder is not filed and not answered.
std::vector<UnfiledFile> fileImported(const std::vector<std::string>& files, bool withErrors);

}  // namespace survimport
