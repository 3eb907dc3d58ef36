#pragma once
// A data-sheet folder of an existing hole or a site made while a project file or an image is read:
// its command runs inside the read, as the read's registrations do, so that reading leaves nothing
// to undo.

namespace rules_soiltest_100 {

// Runs command 36865 or 36867; a missing command factory or command raises
// brisco::PelnaCoreException.
void requestDataSheetFolder(unsigned commandId);

}  // namespace rules_soiltest_100
