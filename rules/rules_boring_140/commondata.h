#pragma once
// The items a boring's data-sheet folder takes from its boring data file, in the order they are
// copied: name, longitude and latitude in degrees, minutes and seconds, datum, altitude.

namespace brisco {
class IPelna;
}

namespace rules_boring_140 {

inline constexpr unsigned COMMON_DATA[] = {1009, 1011, 1052, 1053, 1010, 1050, 1051, 1055, 1012};

// The boring's data-sheet folders, which its registration made, take each of those items of the
// boring's record that they do not hold yet: a read of a medium gives a folder only what the
// delivered GRNDTST.XML names, and that names no folder without data sheets.
void fillDataSheetFolders(brisco::IPelna* boring);

}  // namespace rules_boring_140
