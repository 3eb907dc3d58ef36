#pragma once
// The object types of the PHOTO guideline and its schema type, as the object-type master knows
// them; the same in every photo module.

namespace rules_photo_100 {

inline constexpr unsigned PHOTO_FOLDER = 4000;
inline constexpr unsigned PHOTO_XML = 4001;
inline constexpr unsigned PHOTO_DTD = 4002;
inline constexpr unsigned PIC_FOLDER = 4003;
inline constexpr unsigned PHOTO_FILE = 4004;
inline constexpr unsigned DRA_FOLDER = 4005;
inline constexpr unsigned DRAWING_FILE = 4006;
// A file that no guideline covers, kept in the PHOTO folder.
inline constexpr unsigned USER_FILE = 999001;
inline constexpr unsigned PHOTO_SCHEMA = 4;

}  // namespace rules_photo_100
