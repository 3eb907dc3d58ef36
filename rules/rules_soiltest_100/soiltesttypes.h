#pragma once
// The object types of the soil-test folder (guideline 1.00) and the numbers its operators share.

namespace rules_soiltest_100 {

inline constexpr unsigned SOILTEST_FOLDER = 5012;
inline constexpr unsigned SOILTEST_FILE = 5013;
inline constexpr unsigned SOILTEST_RECORD = 5014;
inline constexpr unsigned STLIST_FILE = 5016;
inline constexpr unsigned DATASHEET_FOLDER = 5018;
inline constexpr unsigned DATASHEET_FILE = 5019;
inline constexpr unsigned ORG_FOLDER = 5020;
inline constexpr unsigned ORG_FILE = 5021;

// Special items of the soil-test records.
inline constexpr unsigned FOLDER_KIND = 1078;
inline constexpr unsigned FOLDER_NAME = 1079;
inline constexpr unsigned BORING_FILE_NAME = 1080;
inline constexpr unsigned DATASHEET_SAMPLE = 1081;

// The data-sheet folder commands of the module.
inline constexpr unsigned REGIST_EXISTING_HOLE = 36865;
inline constexpr unsigned REMOVE_EXISTING_HOLE = 36866;
inline constexpr unsigned REGIST_SITE = 36867;
inline constexpr unsigned REMOVE_SITE = 36868;
inline constexpr unsigned REGIST_BORING = 36869;
inline constexpr unsigned REMOVE_BORING = 36870;

// Framework commands the module runs.
inline constexpr unsigned IMAGE_NAME_UPDATE = 32822;
inline constexpr unsigned REGULATION_FOLDER_REGIST = 32872;
inline constexpr unsigned REGULATION_FOLDER_REMOVE = 32873;
inline constexpr unsigned RENAME = 32835;

}  // namespace rules_soiltest_100
