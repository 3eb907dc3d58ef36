#pragma once
// Writing the objects' delivery names into their management data, as the
// delivery image and the project file both do before writing.

#include <list>

namespace brisco {

class IPelna;

// Each object with management data gets its delivery name in the element its
// schema marks as the file name; an object without a known schema is left as it is.
void storeImageFileNames(const std::list<IPelna*>& objects);

}  // namespace brisco
