#pragma once
// The part of the image of the folder of other files in guideline 1.10: a file that starts a new
// medium is preceded there by the guideline folder above with its management file, DTD and style
// sheet, then the folder of other files with its own.

#include "rules/rules_boreother_100/imagecreater.h"

namespace rules_boreother_110 {

class ImageCreater : public rules_boreother_100::ImageCreater {
public:
    using rules_boreother_100::ImageCreater::ImageCreater;

protected:
    bool repeatsGuidelineFolder() override;
};

}  // namespace rules_boreother_110
