#include "design/designcommandutils.h"

namespace tarnel {

DesignCommandUtils::DesignCommandUtils(brisco::MANAGER_TYPE type) : veltro::CommandUtils(type) {}

DesignCommandUtils::~DesignCommandUtils() = default;

}  // namespace tarnel
