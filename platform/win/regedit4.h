#pragma once
// The REGEDIT4 text form of a registry hive (inside the platform only).

#include "platform/win/types.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelna::regedit4 {

// Registry names compare without regard to the case of Latin letters.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

struct Value {
  std::string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct Key {
  std::string name;
  std::map<std::string, Key, NoCaseLess> subkeys;
  std::map<std::string, Value, NoCaseLess> values;
};

// Whether a key or value name can be written (the text form has no way to hold a line break).
bool writableName(std::string_view name);

// Reads `text` into `top`, the key named `rootName`. Answers "" or why the text is not a whole
// hive: not REGEDIT4, a line it cannot read, a key of another root, or a file cut short (a last
// line without its line break, or a file of ours without its closing line).
std::string parse(std::string_view text, std::string_view rootName, Key& top);

// The text of the hive, closed by a line that tells a whole file from one cut short.
std::string write(const Key& top, std::string_view rootName);

}  // namespace pelna::regedit4
