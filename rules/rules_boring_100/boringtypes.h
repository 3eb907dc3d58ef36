#pragma once
// The object types of the BORING folder tree and the numbers the boring-log modules share.

namespace rules_boring_100 {

inline constexpr unsigned BORING_FOLDER = 5000;
inline constexpr unsigned BORING_XML = 5001;
inline constexpr unsigned BORING_DTD = 5002;
inline constexpr unsigned DATA_FOLDER = 5003;
inline constexpr unsigned BED_DTD = 5004;
inline constexpr unsigned BED_FILE = 5005;
inline constexpr unsigned LOG_FOLDER = 5006;
inline constexpr unsigned LOG_FILE = 5007;
inline constexpr unsigned DRA_FOLDER = 5008;
inline constexpr unsigned DRA_FILE = 5009;
inline constexpr unsigned PIC_FOLDER = 5010;
inline constexpr unsigned PIC_FILE = 5011;
inline constexpr unsigned TEST_FOLDER = 5012;
inline constexpr unsigned TEST_FILE = 5013;
inline constexpr unsigned DATASHEET_FOLDER = 5018;
inline constexpr unsigned USER_FILE = 999001;

// Schema type of BORING.XML.
inline constexpr unsigned BORING_SCHEMA = 6;
// Schema type and kind of the boring exchange data, as the boring check library takes them.
inline constexpr unsigned BED_SCHEMA = 7;

// Special items of the boring records.
inline constexpr unsigned BORING_SERIAL = 1008;
inline constexpr unsigned BORING_NAME = 1009;
inline constexpr unsigned LATITUDE = 1010;
inline constexpr unsigned LONGITUDE = 1011;
inline constexpr unsigned ALTITUDE = 1012;

inline constexpr unsigned CHECK_RESULT_COMMAND = 32793;

// A boring's own comment, repeated, in its record from guideline 1.20 on.
inline constexpr const char* BORING_COMMENT = "ボーリングコメント";

// The attributes of a BED file's, log's or drawing's entry in the project file that name its
// place among its folder's children and the type of that folder, when that is not its kind's but
// one of the BORING folder's own. The image drops them: BORING.XML's DTD knows no such
// attributes.
inline constexpr const char* SAVED_FOLDER = "folder";
inline constexpr const char* SAVED_PLACE = "place";
inline constexpr bool isBoringFolderType(unsigned type)
{
    return type == DATA_FOLDER || type == LOG_FOLDER || type == DRA_FOLDER;
}

}  // namespace rules_boring_100
