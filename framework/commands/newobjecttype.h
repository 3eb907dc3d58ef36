#pragma once
#include <functional>
#include <string>

namespace brisco { class PelnaTypeRows; }

namespace veltro {

// The object type a new object under a folder receives.
struct NewObjectType {
    bool found = false;
    unsigned pelnaId = 0;
    unsigned roles = 0;
    std::string name;
};

// The first row after the folder type's row, in master order, that `fits`
// (role bits, object-type id) accepts.
NewObjectType findNewObjectType(const brisco::PelnaTypeRows& types, unsigned folderType,
                                const std::function<bool(unsigned roles, unsigned pelnaId)>& fits);

}  // namespace veltro
