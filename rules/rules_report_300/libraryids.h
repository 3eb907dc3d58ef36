#pragma once
// Names and numbers that several files of this rule library use: one definition
// each, so that the files can be compiled together.

namespace report300ids {

inline constexpr const char* MAKER_TAG = "ソフトメーカ用TAG";
inline constexpr const char* ORG_NAME = "報告書オリジナルファイル名";
inline constexpr const char* REPORT_NAME = "報告書ファイル名";
inline constexpr unsigned SPECIAL_FILE_NAME = 1;

}  // namespace report300ids
