#pragma once
// Names and numbers that several files of this rule library use: one definition
// each, so that the files can be compiled together.

namespace drawing300ids {

inline constexpr const char* ADDED_TYPES_BLOCK = "追加図面情報";
inline constexpr unsigned ADDED_TYPES_MASTER = 84;
inline constexpr const char* ADDED_WORK = "追加工種";
inline constexpr const char* ADDED_WORK_NAME = "追加対象工種-名称";
inline constexpr int EDIT_SUMMARY = 1010;
inline constexpr const char* MAKER_TAG = "ソフトメーカ用TAG";
inline constexpr const char* SECTION_ROOT = "drawingdata";
inline constexpr int STATIC_LIMIT = 1002;

}  // namespace drawing300ids
