#pragma once
// Removing a data sheet from the soil-test folder renews the delivery names of every sheet left
// (renewSheetDeliveryNames), as nested commands that the removal's undo takes back: the core
// renews only the sheets right after the removed one, not those behind the folder's sub-folder.
// No state.

#include "core/rules/ifileremover.h"

namespace rules_soiltest_100 {

class FileRemover : public brisco::IFileRemover {
public:
    using brisco::IFileRemover::IFileRemover;

    bool afterAction(brisco::IPelna* next, unsigned typeId, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_soiltest_100
