#pragma once
// Names and numbers that several files of this rule library use: one definition
// each, so that the files can be compiled together.

#include <cstddef>

namespace photo300ids {

inline constexpr std::size_t NAME_LENGTH = 12;
inline constexpr const char* DRAWING_RECORD = "付加情報";
inline constexpr unsigned SPECIAL_FILE_NAME = 1;
inline constexpr unsigned SPECIAL_SERIAL = 10;

}  // namespace photo300ids
