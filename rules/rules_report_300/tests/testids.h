#pragma once
// Names and numbers that several of these tests use: one definition each.

namespace report300test {

inline constexpr const char* REPORT_NAME = "報告書ファイル名";

}  // namespace report300test
