#pragma once
// The DRAWING folder's part of the delivery image: DRAWING.XML pruned of what only the project
// keeps, the folder's objects placed on the media, and each SXF drawing that refers to raster
// files delivered as a copy naming them by their delivery names, the rasters beside it.

#include <cstdint>
#include <list>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_drawing_100 {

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
    // The software-maker block of the management record's schema section; false when that raises.
    bool setMakerInfo(XcsXmlDOMDocument* document, unsigned xmlId) override;
    unsigned getSchemaType() override;

    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();
    brisco::SchemaVersions* getSchemaVers();

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // A new medium: it carries the folder, DRAWING.XML and, as the options ask, DTD and style sheet.
    bool checkMediaSize(brisco::ImageList& list) override;
    // The drawing's entry with the raster files it refers to; false when the drawing cannot be
    // rewritten or is larger than a medium.
    virtual bool setDrawingData(brisco::ImageList& list, brisco::IPelna* drawing, std::int64_t mediaSize,
                                std::int64_t& rest, brisco::IMAGE_INFO* info);

    brisco::IPelna* m_folder = nullptr;
    brisco::IPelna* m_xml = nullptr;
    brisco::IPelna* m_dtd = nullptr;
    bool m_withDtd = false;
    bool m_withStyleSheet = false;

private:
    // A file of the schema's current version folder; 0 without a schema.
    std::int64_t masterFileSize(bool styleSheet);
};

}  // namespace rules_drawing_100
