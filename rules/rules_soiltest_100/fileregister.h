#pragma once
// Registering into the soil-test folder: a new data sheet goes in front of its folder's
// sub-folders, and so in front of a sheet moved in behind them, whose delivery name then counts
// one sheet more; the sheets of the folder and their originals take their names again, as nested
// commands that the registration's undo takes back. A reader of an image or a project file and
// the undo of a removal bring the names along themselves. No state.

#include "core/rules/ifileregister.h"

namespace rules_soiltest_100 {

class FileRegister : public brisco::IFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_soiltest_100
