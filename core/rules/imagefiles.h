#pragma once
// File steps shared by the image operator and the image creaters, and the
// questions they ask.

#include <cstdint>
#include <string>

namespace brisco::imagefiles {

extern const char* const CAPTION;            // "Pelnaアシスト"
extern const char* const MISSING_FILE;       // "%s": the source path
extern const char* const NO_IMAGE_NAME;      // "%s": the source's file name
// Why the image stopped once the user chose Abort for a missing file; "%s": the source path.
extern const char* const MISSING_STOPPED;
extern const char* const FILE_TOO_LARGE;     // "%s": the object's name

// Creates the folder, and with `withParents` its missing parents; false when it already exists.
bool createDirectoryForce(const std::string& path, bool withParents);
// Size of the file; a PelnaCoreException passes, any other failure gives 0.
std::int64_t getFileSize(const std::string& path);
bool findFile(const std::string& path);
// As findFile, also giving the size of what was found.
bool findFile(const std::string& path, std::int64_t& size);
// Copies with overwriting; the target is written to a temporary name and renamed.
// A file copied onto itself (same device and inode) is left untouched and answers true. A target
// left read-only is replaced, and the copy is writable by the user whatever the source's mode.
bool fileCopy(const std::string& source, const std::string& target);
// Gives a file the mode a file newly made by the user gets (0666 less the umask): a copy of a
// private temporary file would otherwise keep its owner-only mode.
bool giveOrdinaryMode(const std::string& path);
// Removes the image's temporary files from `folder`: the user's own files there whose names begin
// with "XQN" (links are passed over).
void removeTemporaryFiles(const std::string& folder);
// The folder of a path up to its last separator.
std::string folderOf(const std::string& path);
// Abort, retry or ignore; the text is the template filled with `argument`.
int ask(const char* templ, const std::string& argument, unsigned extraFlags);

}  // namespace brisco::imagefiles
