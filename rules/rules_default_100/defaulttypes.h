#pragma once
// Object types and shared steps of the user folders' module: tree look-ups and the
// registration commands it runs in process.

#include <functional>
#include <string>

namespace brisco {
class HierarchyManager;
class IPelna;
class TreeNode;
}  // namespace brisco

namespace rules_default_100 {

inline constexpr unsigned USER_FOLDER = 999000;
inline constexpr unsigned USER_FILE = 999001;
inline constexpr unsigned NAMED_FILE = 999002;

inline constexpr unsigned FILE_REGISTER_COMMAND = 24682;
inline constexpr unsigned USER_FOLDER_COMMAND = 24683;

// Manager 1 of the active product; raises PelnaCoreException when missing.
brisco::HierarchyManager& hierarchy();

// Visits `start` and every node below it, in tree order, until `visit` answers false.
void walkSubtree(brisco::TreeNode* start, const std::function<bool(brisco::TreeNode*)>& visit);

// The node of the first object of `typeId` in the whole tree, null when none.
brisco::TreeNode* firstNodeOfType(unsigned typeId);

// Names and paths compared without regard to case, equal lengths only.
bool sameText(const std::string& a, const std::string& b);

// Runs command `commandId` on `target` with "Rename" = `name` (user folder) or
// "Path" = `path` and "ReadImage" (file), and reads the new object's id from "ObjectID".
// Raises PelnaCoreException without command utilities or command; false when filling
// the parameter failed. `newId` stays as it was when the command made nothing.
bool runUserFolderCommand(brisco::IPelna* target, const std::string& name, unsigned& newId);
bool runFileRegisterCommand(brisco::IPelna* target, const std::string& path, unsigned& newId);

}  // namespace rules_default_100
