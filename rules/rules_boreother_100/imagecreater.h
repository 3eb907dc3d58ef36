#pragma once
// The part of the delivery image of the folder of other files: OTHRFLS.XML without the working
// paths and its empty optional items; when there are files, the folder, the management file with
// its DTD and style sheet, and every other file of the project. Nothing without files.

#include <list>

#include "rules/rules_soiltest_100/subfolderimagecreater.h"

namespace rules_boreother_100 {

class ImageCreater : public rules_soiltest_100::SubFolderImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool createXMLData(XcsXmlDOMDocument* document) override;

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // A medium break adds nothing of this folder.
    bool checkMediaSize(brisco::ImageList& list) override;
};

}  // namespace rules_boreother_100
