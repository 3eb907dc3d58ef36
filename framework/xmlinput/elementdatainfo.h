#pragma once
// One cell exchanged by cut, copy, paste and attribute copy.

#include <string>

namespace veltro {

struct ElementDataInfo {
    unsigned objectId = 0;
    std::string elementName;
    std::string elementData;
    bool repeat = false;
    std::string repeatParent;
    // -1 when the cell lies in no repeating parent.
    int parentRepeatIndex = -1;
    // The occurrence of a repeated element that the cell shows; -1 when not known.
    int repeatIndex = -1;
};

}  // namespace veltro
