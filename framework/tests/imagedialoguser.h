#pragma once
// What a test's user does in the image dialog (180) and reads off its lists.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/cdialog.h"

namespace dialogtest {

// The items of a check list of the dialog with their check states; empty without the list.
std::vector<std::pair<std::string, int>> checks(CDialog& dialog, int id);

// Opens the folder tree item by item down to `path` and selects it.
void chooseFolder(CDialog& dialog, const std::filesystem::path& path);

}  // namespace dialogtest
