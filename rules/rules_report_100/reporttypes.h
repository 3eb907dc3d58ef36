#pragma once
// The object types of the REPORT guideline and its schema type, as the
// object-type master knows them.

namespace rules_report_100 {

inline constexpr unsigned REPORT_FOLDER = 2000;
inline constexpr unsigned REPORT_XML = 2001;
inline constexpr unsigned REPORT_DTD = 2002;
inline constexpr unsigned REPORT_FILE = 2003;
inline constexpr unsigned ORG_FOLDER = 2004;
inline constexpr unsigned ORG_FILE = 2005;
// A file that no guideline covers, kept in the REPORT folder.
inline constexpr unsigned USER_FILE = 999001;
inline constexpr unsigned REPORT_SCHEMA = 2;

}  // namespace rules_report_100
