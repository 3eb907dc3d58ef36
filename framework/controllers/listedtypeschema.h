#pragma once
// The schema entry of the records a file list shows: the element of their
// section that carries a special code.

#include <string>

namespace brisco { class MasterData; }

namespace veltro {

class Observer;

// The name of the element with `code` in the section of the type the view lists, and its
// schema entry; false when the view lists no type, a master cannot be read or no element
// carries the code.
bool listedElementWithSpecial(Observer* view, unsigned productId, unsigned code, std::string& name,
                              brisco::MasterData* entry = nullptr);

}  // namespace veltro
