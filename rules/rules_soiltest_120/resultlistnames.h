#pragma once
// The data-sheet folders' records name the result lists of the soil-test folder (STLIST.PDF,
// STLIST.XML) as they are registered, as the program fills the other file names: a list's
// registration and removal renew every folder's names, and a new folder takes them.

#include "core/runtime/ipelna.h"

namespace rules_soiltest_120 {

// Every data-sheet folder names the lists registered, and no other: each change an XML update
// run inside the command executing now.
bool renewResultListNames();
// The names of the lists registered in a folder just made, written into its record.
bool nameResultLists(brisco::IPelna* folder);

}  // namespace rules_soiltest_120
