/*
 * Checks the product first, and the add-in's version only if that passes.
 */
#include "addins/survtally/ioption.h"

namespace survtally {

bool IOption::load(unsigned productId)
{
    return checkProduct(productId) && checkAddinVersion();
}

}  // namespace survtally
