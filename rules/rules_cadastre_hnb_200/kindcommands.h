#pragma once
// The framework commands the cadastral operators run inside the command already running, so
// that their undo joins it. Each raises PelnaCoreException without command utilities.

#include <functional>
#include <string>

namespace brisco {
class IPelna;
}
namespace veltro {
class CommandParameter;
}

namespace rules_cadastre_hnb_200 {

inline constexpr unsigned XML_UPDATE_COMMAND = 32771;
inline constexpr unsigned RELATE_FILE_COMMAND = 32772;
inline constexpr unsigned UNRELATE_FILE_COMMAND = 32773;
inline constexpr unsigned RENAME_COMMAND = 32835;
inline constexpr unsigned REGULATION_FOLDER_REGISTER = 32872;
inline constexpr unsigned REGULATION_FOLDER_REMOVE = 32873;
inline constexpr unsigned VIRTUAL_FILE_REGISTER = 24707;
inline constexpr unsigned FILE_REGISTER = 24682;

// A new bag for the command of the active product, its target set.
veltro::CommandParameter* newBag(unsigned commandId, brisco::IPelna* target);
// Runs the command over the bag (which it takes) nested: its undo records go to the command it
// runs in (veltro::CommandUtils::runNested).
// `after` reads the bag before the command and the bag go. False when the command cannot be made
// or fails.
bool runInProcess(unsigned commandId, veltro::CommandParameter* bag,
                  const std::function<void(veltro::CommandParameter&)>& after = {});
// Relates `object` to `target`.
bool relateInProcess(brisco::IPelna* target, brisco::IPelna* object);

}  // namespace rules_cadastre_hnb_200
