#pragma once
// One guideline choice: a guideline folder's object-type id and the edition tag
// selected for it ("NONE" for none).

#include <string>

struct SpecDefItem {
    unsigned id = 0;
    std::string spec;
};
