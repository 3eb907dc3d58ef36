#pragma once
// One spec setting: a guideline folder's object-type id and the spec tag
// selected for it ("NONE" for none).

#include <string>

struct SpecDefItem {
    unsigned id = 0;
    std::string spec;
};
