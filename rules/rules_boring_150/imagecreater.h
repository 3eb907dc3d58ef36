#pragma once
// The BORING folder's part of the delivery image in guideline 1.50: that of 1.30, except that a
// folder without boring exchange data is delivered only as the BORING folder, and only when it
// holds core photos, soil tests or other files; and that a file opening a new medium has the
// BORING folder, BORING.XML, its DTD (with the DTD option) and its sub-folder before it there.
// A boring's log stands before its drawing in BORING.XML, whichever was related first.

#include "rules/rules_boring_130/imagecreater.h"

namespace rules_boring_150 {

class ImageCreater : public rules_boring_130::ImageCreater {
public:
    using rules_boring_130::ImageCreater::ImageCreater;

    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    void newMediumWith(brisco::ImageList& list, brisco::IPelna* subFolder) override;

private:
    // The DTD option of the image being listed.
    bool m_withDtd = false;
};

}  // namespace rules_boring_150
