#pragma once
// Lists the user folders chosen in the image dialog, with their files, in the image:
// after the guideline whose folder holds them, or at the end.

#include "core/rules/iimagecreater.h"

namespace rules_default_100 {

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
    bool saveXMLFile(XcsXmlDOMDocument* document, std::string path, brisco::IMAGE_INFO* info) override;
    bool setDefaultData(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                        brisco::IMAGE_INFO* info) override;
    bool setDefaultData(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                        brisco::IMAGE_INFO* info, unsigned folderTypeId) override;
    unsigned getSchemaType() override;
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;

protected:
    // Takes `folder` off the chosen list; true when it was on it.
    virtual bool checkCreateFolder(brisco::IMAGE_INFO* info, brisco::IPelna* folder);

private:
    bool listFolder(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                    brisco::IMAGE_INFO* info, brisco::IPelna* folder);

    brisco::IPelna* m_userFolder = nullptr;
};

}  // namespace rules_default_100
