#include "framework/kernel/mementoex.h"

#include "framework/kernel/commandparameter.h"

namespace veltro {

MementoEx::MementoEx() : m_parameter(std::make_unique<CommandParameter>(COMMAND_TYPE{})) {}

MementoEx::~MementoEx() = default;

}  // namespace veltro
