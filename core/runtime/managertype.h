#pragma once
// The key of the manager registry: {product id, manager id}.

#include <map>

namespace brisco {

struct MANAGER_TYPE {
    unsigned productID = 0;
    unsigned managerID = 0;
};

inline bool operator<(const MANAGER_TYPE& a, const MANAGER_TYPE& b)
{
    return a.productID != b.productID ? a.productID < b.productID : a.managerID < b.managerID;
}

inline bool operator==(const MANAGER_TYPE& a, const MANAGER_TYPE& b)
{
    return a.productID == b.productID && a.managerID == b.managerID;
}

class PelnaManager;

// The registry map itself: createManager of every library inserts into it.
using ManagerMap = std::map<MANAGER_TYPE, PelnaManager*>;

} // namespace brisco
