#pragma once
// The 3.00 INDEX_D.XML writer: as 1.00, but a medium's copy names only the guideline folders the
// image holds.

#include <list>
#include <string>

#include "rules/rules_index_100/imagecreater.h"

namespace rules_index_300 {

class ImageCreater : public rules_index_100::ImageCreater {
public:
    using rules_index_100::ImageCreater::ImageCreater;

    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;

    // The guideline folders of the default list that `imageList` holds no object of.
    virtual bool createFolderList(brisco::ImageList* imageList, std::list<unsigned>& folderIds);
    virtual bool setDefaultFolderID(std::list<unsigned>& folderIds);
    // Removes every folder-name element of the folders listed.
    virtual bool deleteFolderElement(XcsXmlDOMDocument* document, std::list<unsigned>& folderIds);
    // The folder-name element of a guideline folder type; empty for any other type.
    virtual std::string getFolderTagName(unsigned typeId);
};

}  // namespace rules_index_300
