#pragma once
// The river kind in the delivery image: that of the survey kinds, except that a result file
// missing on disk is not asked about: reading its size ends the image before anything is copied.

#include "rules/surveykind/imagecreater.h"

namespace rules_river_100 {

class ImageCreater : public surveykind::ImageCreater {
public:
    using surveykind::ImageCreater::ImageCreater;

protected:
    bool asksForMissingFiles() const override;
};

}  // namespace rules_river_100
