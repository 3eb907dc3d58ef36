#pragma once
// Names and numbers that several files of this rule library use: one definition
// each, so that the files can be compiled together.

namespace drawing100ids {

inline constexpr unsigned SPECIAL_SERIAL = 1006;

}  // namespace drawing100ids
