#pragma once
// The directory of a compound file read on its own, before libgsf builds its tree: libgsf
// silently empties a storage whose entries lead back into the tree, and a write of that tree
// would drop what the storage held.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace officeprops {

// Reads `size` bytes at `offset` into `out`; false when the file does not hold them.
using CompoundReader = std::function<bool(std::uint64_t offset, std::size_t size, std::uint8_t* out)>;

// True when an entry of the directory is reached twice from the root: a storage holding
// itself, a child shared by two parents, a sibling link back into the tree. A file whose
// header or chains cannot be followed answers false here; libgsf judges those.
bool directoryHasLoop(const CompoundReader& read, std::uint64_t fileSize);

}  // namespace officeprops
