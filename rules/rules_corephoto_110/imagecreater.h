#pragma once
// The core-photo part of the image in guideline 1.10: nothing without photos; the management
// file's base group "基礎情報"; a photo that starts a new medium is preceded there by the
// guideline folder above with its management file, DTD and style sheet, then the core-photo
// folder with its own.

#include "rules/rules_corephoto_100/imagecreater.h"

namespace rules_corephoto_110 {

class ImageCreater : public rules_corephoto_100::ImageCreater {
public:
    using rules_corephoto_100::ImageCreater::ImageCreater;

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    const char* baseElement() override;
    bool repeatsGuidelineFolder() override;
};

}  // namespace rules_corephoto_110
