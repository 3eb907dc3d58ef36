#pragma once
// The 2.00 control-point folders in the image: nothing of the kind without a result file, and
// each new medium repeats the whole path down from the survey folder with its management files.

#include "rules/surveykind/imagecreater.h"

namespace rules_control_200 {

class ImageCreater : public surveykind::ImageCreater {
public:
    using surveykind::ImageCreater::ImageCreater;

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool placed(brisco::TreeNode* node, unsigned type, bool results) override;
    bool othrsNeedsMark() const override;
    // The new medium with the guideline folder, its management file and the kind's.
    void openResultMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info) override;

private:
    // The guideline folder of the survey part; null when the masters name none below the root.
    brisco::IPelna* guidelineFolder(bool& found);
};

}  // namespace rules_control_200
