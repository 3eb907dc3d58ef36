#pragma once
// The management-file name of the project's index control file (the first object with the index
// role, through its record's schema); empty when the tree has none. Throws
// brisco::PelnaCoreException when the active product has no hierarchy manager.

#include <string>

namespace veltro {

std::string indexControlFileName();

}  // namespace veltro
