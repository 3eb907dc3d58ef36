#include "core/runtime/filter.h"

namespace brisco {

Filter::~Filter() = default;

} // namespace brisco
