#pragma once
// The controller side of an add-in: its command made through the command
// utilities (which ask the add-in's createExtentionCommand), given a bag, run.

#include <functional>

class CCmdUI;

namespace veltro {
class CommandParameter;
class Controller;
}  // namespace veltro

namespace addinframe {

enum class RunMode {
    Process,    // the command utilities take the command and delete it
    InProcess,  // run, then deleted here whatever the result
};

// False without command utilities; throws brisco::PelnaCoreException when no
// command is made for the id. `prepare` fills the bag; false from it drops the
// command and answers true (nothing to run).
bool runAddInCommand(veltro::Controller& controller, unsigned commandId, RunMode mode,
                     const std::function<bool(veltro::CommandParameter&)>& prepare = {});

// Enables the item exactly while a project window (the main tree observer) exists.
void enableWhileProjectOpen(CCmdUI* cmdUI, unsigned productId);

}  // namespace addinframe
