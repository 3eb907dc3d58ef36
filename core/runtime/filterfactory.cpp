#include "core/runtime/filterfactory.h"

namespace brisco {

FilterFactory::FilterFactory(MANAGER_TYPE type) : PelnaManager(type) {}

FilterFactory::~FilterFactory() = default;

Filter* FilterFactory::create()
{
    return nullptr;
}

} // namespace brisco
