/*
 * Gives the inherited image creater a fixed yes, whatever the options.
 */
#include "rules/rules_boreother_110/imagecreater.h"

namespace rules_boreother_110 {

bool ImageCreater::repeatsGuidelineFolder()
{
    return true;
}

}  // namespace rules_boreother_110
