#pragma once
// Registering in the soil-test folder: a new data sheet goes before the folder's sub-folder, so it
// may shift the numbers of sheets standing behind that folder (dropped on the folder by a move);
// every sheet's delivery name is renewed (renewSheetDeliveryNames) as nested commands that the
// registration's undo takes back. A read names every file as it stood. No state.

#include "core/rules/ifileregister.h"

namespace rules_soiltest_100 {

class FileRegister : public brisco::IFileRegister {
public:
    using brisco::IFileRegister::IFileRegister;

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_soiltest_100
