#pragma once
// The BORING folder's part of the delivery image in guideline 1.30: only DATA, LOG and DRA below
// the folder; the BED DTD is delivered with the DTD option, charged as the BORING DTD; only the
// simplified logs go through the SXF step.

#include "rules/rules_boring_100/imagecreater.h"

namespace rules_boring_130 {

class ImageCreater : public rules_boring_100::ImageCreater {
public:
    using rules_boring_100::ImageCreater::ImageCreater;

    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;

protected:
    std::vector<const char*> projectOnlyElements() override;
    std::vector<unsigned> listedTypes() override;
    std::vector<unsigned> folderTypes() override;

    bool checkMediaSizeForLog(brisco::ImageList& list);
    bool checkMediaSizeForDra(brisco::ImageList& list);

    // What a new medium opened by a file of the sub-folder starts with.
    virtual void newMediumWith(brisco::ImageList& list, brisco::IPelna* folder);
};

}  // namespace rules_boring_130
