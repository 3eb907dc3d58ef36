#pragma once
// The caller pattern of the service locator: fetch a manager, cast it to the
// class expected, and raise when it is missing or of another class.

#include "core/runtime/coremain.h"
#include "core/runtime/managertype.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

// The manager of the key cast to T; null when it is missing or of another class. The last
// cast that succeeded is kept per thread and class while the registry stays as it was
// (CoreMain::getRegistryRevision), so fetching the same manager for every file of a read
// looks it up and casts it once.
template <class T>
T* castManager(MANAGER_TYPE key)
{
    struct Kept {
        unsigned long long revision = 0;
        MANAGER_TYPE key;
        T* manager = nullptr;
    };
    thread_local Kept kept;
    const unsigned long long revision = CoreMain::getRegistryRevision();
    if (kept.revision == revision && kept.key == key)
        return kept.manager;
    T* manager = dynamic_cast<T*>(CoreMain::getManager(key));
    if (manager)
        kept = Kept{revision, key, manager};
    return manager;
}

template <class T>
T* fetchManager(unsigned productId, unsigned managerId)
{
    T* manager = castManager<T>({productId, managerId});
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
