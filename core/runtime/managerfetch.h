#pragma once
// The caller pattern of the service locator: fetch a manager, cast it to the
// class expected, and raise when it is missing or of another class.

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

template <class T>
T* fetchManager(unsigned productId, unsigned managerId)
{
    T* manager = dynamic_cast<T*>(CoreMain::getManager({productId, managerId}));
    if (!manager)
        throw PelnaCoreException();
    return manager;
}

// The same for the active product.
template <class T>
T* fetchActiveManager(unsigned managerId)
{
    return fetchManager<T>(CoreMain::getActiveProductID(), managerId);
}

} // namespace brisco
