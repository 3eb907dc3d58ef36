#pragma once
#include "core/rules/iimagecreater.h"

namespace rules_index_100 {

// Puts INDEX_D.XML with its DTD and style sheet at the head of every medium
// and fills in each medium's copy.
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

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;
};

}  // namespace rules_index_100
