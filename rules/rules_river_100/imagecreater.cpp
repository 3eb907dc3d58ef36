/*
 * Switches off the base image creation's question about missing result files.
 */
#include "rules/rules_river_100/imagecreater.h"

namespace rules_river_100 {

bool ImageCreater::asksForMissingFiles() const
{
    return false;
}

}  // namespace rules_river_100
