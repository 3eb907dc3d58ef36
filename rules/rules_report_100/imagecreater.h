#pragma once
// The REPORT folder's part of the delivery image: REPORT.XML pruned of what
// only the project keeps, and the folder's objects placed on the media.

#include <cstdint>
#include <list>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_report_100 {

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
    unsigned getSchemaType() override;

    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();
    brisco::SchemaVersions* getSchemaVers();

protected:
    // Image options: 1 the DTD, 2 the style sheet.
    static constexpr unsigned OPTION_DTD = 1;
    static constexpr unsigned OPTION_STYLESHEET = 2;
    // Entry kinds of the image list.
    static constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
    static constexpr brisco::IMAGETYPE STYLESHEET = 1;
    static constexpr brisco::IMAGETYPE OBJECT = 2;

    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;
    virtual bool checkMediaSizeForOrg(brisco::ImageList& list);

    brisco::IPelna* m_folder = nullptr;
    brisco::IPelna* m_xml = nullptr;
    brisco::IPelna* m_dtd = nullptr;
    brisco::IPelna* m_orgFolder = nullptr;

private:
    // A file of the schema's current version folder; 0 without a schema.
    std::int64_t masterFileSize(bool styleSheet);
};

}  // namespace rules_report_100
