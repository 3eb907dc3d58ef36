#pragma once
// The BORING folder's part of the delivery image in guideline 1.20: the 1.00 listing, sizing and
// media split as they are.

#include "rules/rules_boring_100/imagecreater.h"

namespace rules_boring_120 {

class ImageCreater : public rules_boring_100::ImageCreater {
public:
    using rules_boring_100::ImageCreater::ImageCreater;
};

}  // namespace rules_boring_120
