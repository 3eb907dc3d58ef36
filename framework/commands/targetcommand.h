#pragma once
#include <memory>

namespace veltro {

class ICommand;

// Command `id` of the active product with a new bag whose target is `objectId`;
// null when the command utilities know no such command.
std::unique_ptr<ICommand> createTargetCommand(unsigned id, unsigned objectId);

}  // namespace veltro
