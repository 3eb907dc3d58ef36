#pragma once
// An image written before into the output folder: its media folders ("DISK" and two or more
// digits) and what they hold. A new image written over it asks first; its media then replace the
// earlier ones, so that no medium or file of the old image stays behind. Nothing outside the media folders is touched, and no file that the
// project has registered (a project read back from that folder has its sources there).

#include <set>
#include <string>
#include <vector>

namespace brisco::earlierimage {

// "DISK01", "disk100": the name of a medium's folder in an image.
bool isMediaFolderName(const std::string& name);
// The media folders in `outputFolder` (real folders, no links), in byte order of their names.
std::vector<std::string> mediaFolders(const std::string& outputFolder);
// The paths of the files that the open project refers to: its registered files and the files
// their drawings refer to.
std::set<std::string> projectFiles();
// Removes from the media folders of `outputFolder` but those of `media` every entry that is not in
// `kept`; a folder stays while it holds something that stays. False when something could not be
// removed.
bool removeOtherMedia(const std::string& outputFolder, const std::set<std::string>& media,
                      const std::set<std::string>& kept);

}  // namespace brisco::earlierimage
