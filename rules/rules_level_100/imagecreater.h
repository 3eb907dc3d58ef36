#pragma once
// The levelling folder in the delivery image: the survey kinds' image writer over the levelling
// model. 1.00 prunes and places as the 1.00 shape of the survey kinds does; from 1.10 on a
// subdivision folder goes on the media below a guideline folder only, a WORK one also for the
// OTHRS results of its subdivision that hold files; 2.00 places nothing of the kind without a
// result file and repeats the SURVEY and kind management files on each new medium.

#include <string>

#include "rules/surveykind/imagecreater.h"

namespace rules_level_100 {

class ImageCreater : public surveykind::ImageCreater {
public:
    using surveykind::ImageCreater::ImageCreater;

protected:
    // From 1.10 on a management file without a result entry that holds files makes no image, nor
    // one with a result entry without files.
    bool pruneResults(XcsXmlDOMDocument* document) override;
    bool placed(brisco::TreeNode* node, unsigned type, bool results) override;
    // A missing file is asked about, the user's "ignore all" holding for the rest of the kind.
    bool placesFile(brisco::IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool& ignore) override;
    void openResultMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info) override;

private:
    // Whether an OTHRS result entry of the WORK subdivision folder's subdivision holds files.
    bool othrsHoldFilesOf(brisco::TreeNode* workSubfolder);
    // 2.00: the SURVEY folder with its management file, DTD and style sheet.
    void appendSurveyPart(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    void appendKindManagement(brisco::ImageList& list, brisco::IMAGE_INFO* info);
};

}  // namespace rules_level_100
