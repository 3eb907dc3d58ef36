/*
 * Directs two steps of the image creation, pruning and placing, to the survey kinds' shared 1.00
 * variants.
 */
#include "rules/rules_control_100/imagecreater.h"

namespace rules_control_100 {

bool ImageCreater::pruneResults(XcsXmlDOMDocument* document)
{
    return pruneCountedResults(document);
}

bool ImageCreater::placed(brisco::TreeNode* node, unsigned type, bool results)
{
    return placedIn100(node, type, results);
}

}  // namespace rules_control_100
