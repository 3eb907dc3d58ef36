#pragma once
// The object types and items of the core-photo folder BORING\PIC.

namespace rules_corephoto_100 {

inline constexpr unsigned BORING_FOLDER = 5000;
inline constexpr unsigned BED_FILE = 5005;
inline constexpr unsigned PIC_FOLDER = 5010;
inline constexpr unsigned PIC_FILE = 5011;
inline constexpr unsigned DATASHEET_FOLDER = 5018;
inline constexpr unsigned PIC_RECORD = 5026;
inline constexpr unsigned PIC_SCHEMA_FILE = 5027;

inline constexpr unsigned PIC_SCHEMA = 8;

// Special data of the schema items.
inline constexpr unsigned SPECIAL_FILE_NAME = 1;
inline constexpr unsigned SPECIAL_PATH = 11;
inline constexpr unsigned SPECIAL_SERIAL = 1008;
inline constexpr unsigned SPECIAL_PIC_KIND = 1077;

inline constexpr const char* PIC_RECORD_ELEMENT = "デジタルコア写真情報";
inline constexpr const char* BED_PATH_ELEMENT = "ボーリング交換用データfilepath";

}  // namespace rules_corephoto_100
