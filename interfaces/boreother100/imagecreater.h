#pragma once
// The part of the delivery image of the folder of other files: OTHRFLS.XML without the working
// paths and its empty optional items; when there are files, the folder, the management file with
// its DTD and style sheet, and every other file of the project. Nothing without files.

#include <cstdint>
#include <list>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_boreother_100 {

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

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // A medium break adds nothing of this folder.
    bool checkMediaSize(brisco::ImageList& list) override;
    // Takes the size from what is left on the medium, starting a new one when it does not fit.
    virtual void account(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                         brisco::IMAGE_INFO* info);

    bool searchFile(unsigned typeId);
    // The first main-node object of the type below the start object; null for none.
    brisco::IPelna* getIPelna(brisco::IPelna* start, unsigned typeId);
    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();

    brisco::IPelna* m_pFolder = nullptr;
    brisco::IPelna* m_pManageFile = nullptr;
    brisco::IPelna* m_pSchemaFile = nullptr;

private:
    brisco::SchemaVersions* getSchemaVers();
    std::int64_t masterFileSize(bool styleSheet);
};

}  // namespace rules_boreother_100
