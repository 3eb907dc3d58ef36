#pragma once
// Copies of the index files into the folders where they are read.

#include <string>

namespace rules_index_100 {

// Copies `source` to `target`, replacing a file there, and makes the copy
// writable (a medium's files are often read-only); false when the copy fails.
bool copyWritable(const std::string& source, const std::string& target);
bool fileExists(const std::string& path);

}  // namespace rules_index_100
