#pragma once
#include <list>
#include <string>

namespace veltro {

// One pending rewrite of a record's element, carried as a list under "ChangeData".
struct ChangeRecord {
    unsigned objectId = 0;
    std::string elementName;
    std::string elementData;
};

using ChangeData = std::list<ChangeRecord>;

}  // namespace veltro
