#pragma once
// Native paths ('/'). What the code of the system builds with "\\" it joins here, and it cuts at
// the last separator where it cut at the last backslash.

#include <string>
#include <string_view>

namespace pelna::path {

inline constexpr char separator = '/';

// `folder` + "/" + `name`; no doubled separator; an empty side gives the other.
std::string join(std::string_view folder, std::string_view name);
// Position of the last '/', or std::string_view::npos.
std::size_t lastSeparator(std::string_view path);
// Everything before the last '/' ("" when there is none; "/" for a name right under the root).
std::string parent(std::string_view path);
// Everything after the last '/'.
std::string fileName(std::string_view path);
// The file name from its last '.', dot included ("" when it has none; a leading dot of a hidden
// file is not an extension).
std::string extension(std::string_view path);
// The file name without its extension.
std::string stem(std::string_view path);
// `path` with its extension replaced by `newExtension` (given with its dot, or "").
std::string replaceExtension(std::string_view path, std::string_view newExtension);
bool isAbsolute(std::string_view path);
// A name written with '\\' separators (management files, project files) in native form.
std::string fromWindows(std::string_view name);

// The absolute path of what `path` names with every link, "." and ".." resolved; "" when it names
// nothing.
std::string resolved(const std::string& path);

// `relative` (with '/' or '\\' separators) below `folder`, or "" when it would leave the folder:
// an absolute name, or ".." reaching above it. "." and empty components are dropped.
std::string inside(std::string_view folder, std::string_view relative);

}  // namespace pelna::path
