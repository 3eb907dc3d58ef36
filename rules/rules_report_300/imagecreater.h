#pragma once
// The REPORT 3.00 part of the delivery image: nothing of the guideline without a report file, the
// folder of the original files only when there is one, and every new medium repeating REPORT.XML
// with its DTD and style sheet as the image options ask.

#include "rules/rules_report_100/imagecreater.h"

namespace rules_report_300 {

class ImageCreater : public rules_report_100::ImageCreater {
public:
    using rules_report_100::ImageCreater::ImageCreater;

    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;
    bool checkMediaSizeForOrg(brisco::ImageList& list) override;

private:
    // The image's parameters of the last setImageData.
    brisco::IMAGE_INFO* m_info = nullptr;
};

}  // namespace rules_report_300
