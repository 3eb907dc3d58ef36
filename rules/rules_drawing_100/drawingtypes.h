#pragma once
// The object types of the DRAWING guideline and its schema type, as the object-type master
// knows them.

namespace rules_drawing_100 {

inline constexpr unsigned DRAWING_FOLDER = 3000;
inline constexpr unsigned DRAWING_XML = 3001;
inline constexpr unsigned DRAWING_DTD = 3002;
inline constexpr unsigned DRAWING_FILE = 3003;
// A file that no guideline covers, kept in the DRAWING folder.
inline constexpr unsigned USER_FILE = 999001;
inline constexpr unsigned DRAWING_SCHEMA = 3;

}  // namespace rules_drawing_100
