/*
 * Returns the handle of this library's own module, from which the edition's strings are loaded.
 */
#include "design/designmodule.h"

#include "platform/win/module.h"

namespace tarnel {

HINSTANCE designModule()
{
    return PELNA_THIS_MODULE();
}

}  // namespace tarnel
