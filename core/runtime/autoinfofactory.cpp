#include "core/runtime/autoinfofactory.h"

#include <memory>
#include <new>

#include "core/runtime/autoinfodecorators.h"

namespace brisco {

AutoInfoFactory::AutoInfoFactory(MANAGER_TYPE type) : PelnaManager(type) {}

AutoInfoFactory::~AutoInfoFactory() = default;

IAutoInfoDecorator* AutoInfoFactory::create()
{
    // When memory runs out the chain stops at the last step made.
    std::unique_ptr<IAutoInfoDecorator> chain(new (std::nothrow) MIMEDecorator());
    if (!chain)
        return nullptr;
    if (auto* next = new (std::nothrow) MakedFileDecorator(chain.get())) {
        chain.release();
        chain.reset(next);
    } else {
        return chain.release();
    }
    if (auto* next = new (std::nothrow) FileNameDecorator(chain.get())) {
        chain.release();
        chain.reset(next);
    } else {
        return chain.release();
    }
    if (auto* next = new (std::nothrow) ImageFileNameDecorator(chain.get())) {
        chain.release();
        chain.reset(next);
    }
    return chain.release();
}

} // namespace brisco
