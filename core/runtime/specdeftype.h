#pragma once
// The record of a loaded rule module: one per (product id, guideline id).

#include "platform/win/types.h"

namespace brisco {

struct SPECDEF_TYPE {
    unsigned productID = 0;
    unsigned specID = 0;
    HINSTANCE module = nullptr;
};

}  // namespace brisco
