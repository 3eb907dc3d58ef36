/*
 * Creates the new-project receiver from the command's own data, and that receiver supplies a
 * DesignTreeSubject; a failed allocation of the receiver gives null instead of an exception.
 */
#include "design/designnewcreatecommand.h"

#include <new>

#include "design/designtreesubject.h"

namespace tarnel {

DesignNewCreateReciver::~DesignNewCreateReciver() = default;

veltro::TreeSubject* DesignNewCreateReciver::createTreeSubject(unsigned productId)
{
    return new DesignTreeSubject(productId);
}

veltro::Reciver* DesignNewCreateCommand::createReceiver()
{
    return new (std::nothrow) DesignNewCreateReciver(getMement(), getParameter());
}

}  // namespace tarnel
