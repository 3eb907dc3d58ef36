#pragma once
// A management file's element texts in document order, for tests that compare what was written
// with what was read: one line "/root-child/.../element=text" each.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace xmltest {

// The empty texts are left out, as the writers leave empty optional elements out; so are the
// elements named in `leftOut` (with everything below them).
std::vector<std::string> elementValues(const std::filesystem::path& file, const std::set<std::string>& leftOut = {});

}  // namespace xmltest
