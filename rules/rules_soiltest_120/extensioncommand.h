#pragma once
// The tree-extension commands of the soil-test folder of guideline 1.20, as the export
// "createExtentionCommand" builds them for the command utilities.

namespace veltro {
class ICommand;
}

namespace rules_soiltest_120 {

// A new command of the id for this module's product; null for any other id (the image items
// 36873 and 36874 are their controllers' own).
veltro::ICommand* createExtentionCommand(unsigned commandId);

}  // namespace rules_soiltest_120
