#pragma once
// The tree-extension commands of the data-sheet folders (36865-36870), as the export
// "createExtentionCommand" builds them; the boring-log and other-file modules hand this builder
// out under their own export.

namespace veltro {
class ICommand;
}

namespace rules_soiltest_100 {

// A new command of the id for this module's product; null for any other id.
veltro::ICommand* createExtentionCommand(unsigned commandId);

}  // namespace rules_soiltest_100

// The export "createExtentionCommand" of a module that hands these commands out for its tree.
#define PELNA_SOILTEST_EXTENTION_COMMAND_EXPORT()                                         \
    extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId)               \
    {                                                                                     \
        return rules_soiltest_100::createExtentionCommand(commandId);                     \
    }
