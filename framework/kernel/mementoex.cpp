/*
 * Lends one bag, owned by the record, to an inverse command for each try, and takes it back
 * whether the try succeeds, is refused or throws.
 */
#include "framework/kernel/mementoex.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/icommand.h"

namespace veltro {

MementoEx::MementoEx() : m_parameter(std::make_unique<CommandParameter>(COMMAND_TYPE{})) {}

MementoEx::~MementoEx() = default;

void MementoEx::setForTry(const std::string& key, void* value)
{
    m_parameter->replaceParameter(key, value);
}

bool MementoEx::tryWithParameter(ICommand& command, const std::function<bool()>& run)
{
    CommandParameter* bag = m_parameter.get();
    const auto takeBack = [&] {
        // The command lets go first, then the bag is unbound while keeping its own type.
        command.setParameter(nullptr);
        bag->bindCommand(nullptr, bag->getType());
    };
    command.setParameter(bag);
    bool done = false;
    try {
        done = run();
    } catch (...) {
        takeBack();
        throw;
    }
    takeBack();
    return done;
}

}  // namespace veltro
