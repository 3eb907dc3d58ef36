#pragma once
// One checkable value of a record: an element with its schema row and where
// it stands in the document.

#include <string>

#include "core/masters/masterdata.h"

namespace brisco {

class CheckData {
public:
    CheckData();
    CheckData(const CheckData& other);
    CheckData& operator=(const CheckData& other);
    ~CheckData();

    std::string name;
    std::string value;
    MasterData definition;
    // Elements of the same name directly before this one among the checked ones.
    unsigned run = 0;
    std::string parentName;
    // Position of the parent among the document's elements of its name.
    unsigned parentIndex = 0;
};

} // namespace brisco
