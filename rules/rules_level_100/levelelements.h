#pragma once
// Element names of the levelling management file and project-file section that the code reads
// and writes by name (the others come from the schema through their special-data ids).

namespace rules_level_100 {

inline constexpr const char* OTHER_ELEMENT = "その他";
inline constexpr const char* ENTRY_ELEMENT = "測量成果情報";
inline constexpr const char* FILE_RECORD_ELEMENT = "成果ファイル情報";
// 1.00: the entries inside "測量成果情報" and their file records, and the counts.
inline constexpr const char* ENTRY_ELEMENT_100 = "測量成果詳細情報";
inline constexpr const char* FILE_RECORD_ELEMENT_100 = "測量成果ファイル情報";
inline constexpr const char* FILE_COUNT_ELEMENT_100 = "測量成果ファイル数";
inline constexpr const char* KIND_COUNT_ELEMENT_100 = "測量成果種類数";
inline constexpr const char* SUBDIVISION_INFO_ELEMENT = "測量細区分情報";
inline constexpr const char* FILE_PATH_ELEMENT = "filepath";
// What an entry names its place and files by, and the base data's software block.
inline constexpr const char* GROUP_FOLDER_ELEMENT = "測量区分フォルダ名";
inline constexpr const char* DIVISION_FOLDER_ELEMENT = "測量成果区分フォルダ名";
inline constexpr const char* SUBDIVISION_FOLDER_ELEMENT = "測量細区分フォルダ名";
inline constexpr const char* RESULT_NAME_ELEMENT = "測量成果名称";
inline constexpr const char* RESULT_FILE_NAME_ELEMENT = "測量成果ファイル名";
inline constexpr const char* SOFTWARE_ELEMENT = "ソフトウェア情報";

}  // namespace rules_level_100
