#pragma once
#include <list>
#include <string>

#include "core/rules/iimagecreater.h"

namespace rules_index_100 {

// Puts INDEX_D.XML with its DTD and style sheet at the head of every medium
// and fills in each medium's copy, which names only the guideline folders the image holds.
class ImageCreater : public brisco::IImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool action(std::string& text) override;
    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                      brisco::IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    bool remakeXML() override;
    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;
    bool insertIndexInfo(brisco::ImageList& list, brisco::IMAGE_INFO* info) override;
    bool setMakerInfo(XcsXmlDOMDocument* document, unsigned xmlId) override;
    unsigned getSchemaType() override;

    // The guideline folders of the default list that `imageList` holds no object of.
    virtual bool createFolderList(brisco::ImageList* imageList, std::list<unsigned>& folderIds);
    virtual bool setDefaultFolderID(std::list<unsigned>& folderIds);
    // Removes every folder-name element of the folders listed.
    virtual bool deleteFolderElement(XcsXmlDOMDocument* document, std::list<unsigned>& folderIds);
    // The folder-name element of a guideline folder type; empty for any other type.
    virtual std::string getFolderTagName(unsigned typeId);

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;
};

}  // namespace rules_index_100
