#pragma once
// Where a result may stand: one whose record names its sub-folder (its subdivision folder name)
// stands in the guideline folder of that name, since the image delivers its files into the folder
// they stand in while the management file names the one of the record. The move of a result and
// the data check of every survey kind ask the same rule, and a sub-folder renamed by a follow-up
// takes the names in its results' records along.

#include <optional>
#include <string>

namespace brisco {
class IPelna;
}

namespace surveykind {

// The name the result's record gives its folder when the result stands in a guideline folder of
// another name; empty when it stands where its record says, names none or is no result record.
std::string misplacedFolderName(brisco::IPelna* result);
// The check's finding ("×") on a result standing elsewhere than in the folder its record names:
// its item, message (with the kind's management file of that type, which names the folder of the
// record) and element; none for a result standing where its record says.
struct PlaceFinding {
    std::string item;
    std::string message;
    std::string element;
};
std::optional<PlaceFinding> resultPlaceFinding(brisco::IPelna* result, unsigned managementType);
// Renames a guideline folder (the rename command, run inside the command being served); the
// results standing in it whose records named it by its old name name it by the new one, so that a
// re-lettered sub-folder keeps its results where their records say. Nothing for the name it has.
// False when a command fails (what it did taken back).
bool renameResultFolder(brisco::IPelna* folder, const std::string& name);

}  // namespace surveykind
