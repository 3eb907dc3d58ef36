#pragma once
// The object types and names of the folder of other boring files, BORING\OTHRS.

namespace rules_boreother_100 {

inline constexpr unsigned OTHRS_FOLDER = 5022;
inline constexpr unsigned OTHRS_RECORD = 5023;
inline constexpr unsigned OTHRS_SCHEMA_FILE = 5024;
inline constexpr unsigned OTHRS_FILE = 5025;

inline constexpr unsigned OTHRS_SCHEMA = 11;

inline constexpr const char* OTHRS_ROOT = "OTHERFILES";
inline constexpr const char* OTHRS_RECORD_ELEMENT = "その他電子情報";

}  // namespace rules_boreother_100
