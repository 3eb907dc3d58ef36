#pragma once
// Names and numbers that several files of this rule library use: one definition
// each, so that the files can be compiled together.

namespace survey100ids {

inline constexpr const char* AREA_NUMBER_ELEMENT = "測量区域番号";
inline constexpr unsigned FILE_REGISTER_COMMAND = 24682;
inline constexpr const char* FINDING = "×";
inline constexpr unsigned MANAGEMENT_FILE_ROLE = 0x4;
inline constexpr const char* SURVEY_INFO = "測量情報";

}  // namespace survey100ids
