#pragma once
// The items a boring's data-sheet folder takes from its boring data file, in the order they are
// copied: name, longitude and latitude in degrees, minutes and seconds, datum, altitude.

namespace rules_boring_140 {

inline constexpr unsigned COMMON_DATA[] = {1009, 1011, 1052, 1053, 1010, 1050, 1051, 1055, 1012};

}  // namespace rules_boring_140
