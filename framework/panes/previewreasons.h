#pragma once
// Why a file is not shown or opened here, in the user's words: the drawings whose programs are of
// another platform, the kinds no preview here shows, a kind no program here is associated with.

#include <string>

namespace veltro {

// Whether the file is an SXF drawing (.P21, .SFC), which only CAD programs of another platform show.
bool isSxfDrawing(const std::string& path);

// Said in a preview's place for an SXF drawing.
std::string sxfNotShownText(const std::string& path);
// Said in a preview's place for a file of a kind no preview here shows.
std::string kindNotShownText(const std::string& path);
// Said after `failure` when the desktop found no program to open the file with.
std::string noApplicationText(const std::string& failure, const std::string& path);

}  // namespace veltro
