#pragma once
// The 1.00 control-point management file ("KITEN") in the image: result details without files
// leave it and the count of result kinds follows; folders are placed only where files lie below.

#include "rules/surveykind/imagecreater.h"

namespace rules_control_100 {

class ImageCreater : public surveykind::ImageCreater {
public:
    using surveykind::ImageCreater::ImageCreater;

protected:
    bool pruneResults(XcsXmlDOMDocument* document) override;
    bool placed(brisco::TreeNode* node, unsigned type, bool results) override;
};

}  // namespace rules_control_100
