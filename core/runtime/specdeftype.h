#pragma once
// The record of a loaded rule module: one per (product id, guideline id).

#include "platform/win/module.h"
#include "platform/win/types.h"

namespace brisco {

struct SPECDEF_TYPE {
    unsigned productID = 0;
    unsigned specID = 0;
    HINSTANCE module = nullptr;
    // The module's "getRules", found once at its load: every rule operator asks it.
    FARPROC getRules = nullptr;
};

}  // namespace brisco
