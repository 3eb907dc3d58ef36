#pragma once
// Commands the kind's operators run inside the command already running: their undo records join
// that command, so one undo takes back the user's command and the kind's follow-ups together.

#include <memory>
#include <string>

namespace brisco {
class IPelna;
class IRule;
}  // namespace brisco

namespace veltro {
class CommandParameter;
class ICommand;
}  // namespace veltro

namespace rules_topo_100 {

// A new bag for the command, targeting the object.
veltro::CommandParameter* bagFor(unsigned commandId, brisco::IPelna* target);
// Runs the command made with the bag nested (veltro::CommandUtils::runNested: its undo records go
// to the command it runs in) and answers it, so that the caller reads what its receiver left in
// the bag; null when no such command is made. Raises PelnaCoreException without command utilities.
std::unique_ptr<veltro::ICommand> runNested(unsigned commandId, veltro::CommandParameter* bag, bool& done);
// Relates `related` to `owner` through the relate command.
bool relateInProcess(brisco::IPelna* owner, brisco::IPelna* related);
// 1.00: `readImage` takes the bag's mark of an operation that is part of reading an image or a
// project file ("ReadImage"), where there is one; other versions leave it.
void noteImageRead(brisco::IRule* rule, veltro::CommandParameter* bag, bool& readImage);

inline constexpr unsigned XML_UPDATE_COMMAND = 32771;

}  // namespace rules_topo_100
