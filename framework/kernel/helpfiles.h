#pragma once
// The help files of the survey wizard and the work guide: compiled help in HELP/<product> of the
// application folder. They are not part of the master set, and nothing here shows compiled help,
// so a help button says why no help opens.

#include <string>

namespace veltro {

// HELP/<product>/<name> below the application folder.
std::string helpFilePath(unsigned productId, const std::string& name);

// What a help button or menu shows instead of a topic of the file: that the master set has no help
// files and that nothing here shows help of the file's format (where one was put in place by hand,
// the latter first); then the topic's place ("file::page").
std::string helpNotShownText(const std::string& file, const std::string& place);

}  // namespace veltro
