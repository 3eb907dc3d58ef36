#pragma once
// Files of the image's own bookkeeping, written whole or not at all, and the fields they are made
// of: each field ends with a NUL, so that a path may hold any other byte.

#include <string>
#include <vector>

namespace brisco::wholefile {

// Writes `bytes` into `file` through a file beside it (mode 0600), both synced to the disk with
// their folder: false, errno saying why, when that cannot be done; `file` is then as it was.
bool write(const std::string& file, const std::string& bytes);
// Syncs the entries of a folder to the disk.
bool syncFolder(const std::string& folder);
// Appends `value` as a field.
void addField(std::string& text, const std::string& value);
// The fields of `text`; false when its last field has no end.
bool fields(const std::string& text, std::vector<std::string>& out);
// The names of a folder's entries without "." and "..", sorted; none when it cannot be read.
std::vector<std::string> namesIn(const std::string& folder);
// The bytes of a regular file reached through no link at its end, up to `limit`; false when there
// is no such file or it is larger.
bool read(const std::string& file, std::size_t limit, std::string& bytes);

}  // namespace brisco::wholefile
