#pragma once
// Rebuilding photos and reference drawings from stored data: the framework's registration and
// relation run in process, as reading a project file or a delivery image does.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_photo_100 {

// Runs the file registration (24682) on the folder with "Path" and "ReadImage" and answers the id
// of the object it made. Raises PelnaCoreException without command utilities or command; false
// when the command made no object.
bool registerFile(brisco::IPelna* folder, const std::string& path, unsigned& id);
// Relates the drawing to the photo with command 32772; false when the relation was refused.
bool relateFiles(unsigned photoId, unsigned drawingId);
// The first object below the folder whose registered file has that path (letter case aside).
bool findRegisteredFile(brisco::IPelna* folder, const std::string& path, unsigned& id);
// The first object of the type in tree order (main nodes only); null when there is none.
brisco::IPelna* firstOfType(unsigned pelnaId);

}  // namespace rules_photo_100
