#pragma once
// Names and numbers that several of these tests use: one definition each.

namespace survey100test {

inline constexpr unsigned VIRTUAL_REGISTER = 24707;

}  // namespace survey100test
