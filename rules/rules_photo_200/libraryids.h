#pragma once
// Names and numbers that several files of this rule library use: one definition
// each, so that the files can be compiled together.

namespace photo200ids {

inline constexpr const char* DRAWING_RECORD = "付加情報";
inline constexpr const char* VERSION_ATTRIBUTE = "DTD_version";

}  // namespace photo200ids
