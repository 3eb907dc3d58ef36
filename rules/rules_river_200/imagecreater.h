#pragma once
// The 2.00 river image: the 2.00 survey kind's (nothing without a result file, each new medium
// repeating the path from the survey folder), and, as in 1.00, a result file missing on disk ends
// the image without the question.

#include "rules/rules_control_200/imagecreater.h"

namespace rules_river_200 {

class ImageCreater : public rules_control_200::ImageCreater {
public:
    using rules_control_200::ImageCreater::ImageCreater;

protected:
    bool asksForMissingFiles() const override { return false; }
};

}  // namespace rules_river_200
