#pragma once
// The core-photo folder's part of the delivery image: COREPIC.XML without what only the project
// keeps, its empty optional items and the records of photos without a delivery name; the
// folder, the management file with its DTD and style sheet, and each photo of the folder. A
// photo that does not fit on the medium starts a new one.

#include <cstdint>
#include <list>
#include <memory>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaMasterOperator;
class SchemaVersions;
}  // namespace brisco

namespace rules_corephoto_100 {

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
    // Without photos only the folder is delivered.
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // A new medium that starts with the core-photo folder.
    bool checkMediaSize(brisco::ImageList& list) override;
    // Over the schema of the first object of the type; null when it has no schema.
    virtual std::unique_ptr<brisco::SchemaMasterOperator> getSchemaMasterOperator(unsigned typeId);
    // The management file's group that the pruning of photo records passes over.
    virtual const char* baseElement();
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
    // Removes the first photo record whose file-name item is empty; false when there is none.
    bool removeUnnamedRecord(XcsXmlDOMDocument* document, const std::string& fileItem);
};

}  // namespace rules_corephoto_100
