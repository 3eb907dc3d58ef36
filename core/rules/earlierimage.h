#pragma once
// An image written before into the output folder: its media folders ("DISK" and two or more
// digits) and what they hold. A new image written over it asks first; its media then replace the
// earlier ones, so that no medium or file of the old image stays behind. Nothing outside the
// media folders is touched, and no file that the project has registered is lost (a project read
// back from that folder has its sources there): such a file is moved out, its record with it.

#include <sys/types.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brisco::earlierimage {

// "DISK01", "disk100": the name of a medium's folder in an image.
bool isMediaFolderName(const std::string& name);
// The media folders in `outputFolder` (real folders, no links), in byte order of their names.
std::vector<std::string> mediaFolders(const std::string& outputFolder);
// The paths of the files that the open project refers to: its registered files and the files
// their drawings refer to.
std::set<std::string> projectFiles();
// A file by its device and inode: the same file whatever path, link or spelling reaches it.
using FileIdentity = std::pair<dev_t, ino_t>;
// The identity of each of `paths` that names an entry, to the paths that name it: the file a path
// leads to, and a link where the path ends in one.
std::map<FileIdentity, std::vector<std::string>> identitiesOf(const std::set<std::string>& paths);
// Points each record of the open project whose file, or a file its drawing refers to, is
// registered under the first path of a pair, to the second; true when a record now points elsewhere.
bool repoint(const std::vector<std::pair<std::string, std::string>>& moved);

}  // namespace brisco::earlierimage
