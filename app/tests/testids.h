#pragma once
// Numbers and names that several of the program's tests use: one definition each.

namespace apptest {

inline constexpr unsigned DOCUMENT_FILE = 6088;
inline constexpr unsigned DOC_FOLDER = 6087;
inline constexpr unsigned DRAWING_FILE = 3003;
inline constexpr unsigned DRAWING_FOLDER = 3000;
inline constexpr unsigned DRAWING_XML = 3001;
inline constexpr unsigned LOCATION_RECORD = 6003;
inline constexpr unsigned ORG_FOLDER = 2004;
inline constexpr unsigned REPORT_CONTROL = 2001;
inline constexpr unsigned SURVEY_FOLDER = 6000;
inline constexpr unsigned UNDO = 24680;
inline constexpr unsigned VIRTUAL_REGISTER = 24707;

}  // namespace apptest
