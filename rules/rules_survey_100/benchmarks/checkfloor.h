#pragma once
// The floor a survey data-check benchmark is measured against: validating the management file that holds
// the checked records with `xmllint --valid`, and a stat of every registered file.

#include <filesystem>
#include <string>
#include <vector>

namespace brisco {
class IImageCreater;
}

namespace testsupport {

// The management file of the guideline folder `specId` as the image writes it, by `creater`,
// at `file`; the paths of every registered file of the active product's tree. Throws when the
// file could not be written.
std::vector<std::string> writeCheckFloor(unsigned product, unsigned specId, brisco::IImageCreater& creater,
                                         const std::filesystem::path& file);

// One run of the floor: empty, or what failed.
std::string validateAndStat(const std::filesystem::path& file, const std::vector<std::string>& registered);

}  // namespace testsupport
