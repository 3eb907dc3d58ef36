#pragma once
// The PHOTO folder's part of the delivery image: the folders, PHOTO.XML, its DTD and style sheet
// and every photo and related reference drawing placed over the media, each photo recording the
// medium it lies on; PHOTO.XML pruned of what only the project keeps. Every medium repeats the
// folders and PHOTO.XML, which lists all photos.

#include <cstdint>
#include <list>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_photo_100 {

class ImageCreater : public brisco::IImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool action(std::string& text) override;
    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    bool remakeXML() override;
    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;
    bool setMakerInfo(XcsXmlDOMDocument* document, unsigned xmlId) override;
    unsigned getSchemaType() override;

    brisco::SchemaVersions* getSchemaVers();
    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();
    bool setMediaNumber(brisco::IPelna* photo, unsigned n);

protected:
    // The folders, PHOTO.XML and its DTD, each photo and each drawing related to a photo, in tree
    // order; only the three folders while there is no photo.
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // The breaks are placed by the overload below.
    bool checkMediaSize(brisco::ImageList& list) override;
    // What opens a new medium: the break, the PHOTO folder, PHOTO.XML, the DTD and style sheet as
    // the options ask, PIC, and DRA once a drawing has been placed.
    virtual bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info);

    brisco::IPelna* m_folder = nullptr;
    brisco::IPelna* m_xml = nullptr;
    brisco::IPelna* m_dtd = nullptr;
    brisco::IPelna* m_pic = nullptr;
    brisco::IPelna* m_dra = nullptr;
    bool m_drawingPlaced = false;

private:
    // A file of the schema's current version folder; 0 without a schema.
    std::int64_t masterFileSize(bool styleSheet);
};

}  // namespace rules_photo_100
