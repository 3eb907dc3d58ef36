#pragma once
// The soil-test folder's part of the delivery image: GRNDTST.XML pruned of what only the project
// keeps and, while the project has data sheets, of test entries without a data sheet's name and
// the groups left empty; its DTD and style sheet, the result list with its own, each data-sheet
// folder with its sheets and its "ORG" folder of exchange files. A file that opens a new medium is
// preceded there by the folders that hold it.

#include <cstdint>
#include <list>
#include <memory>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaMasterOperator;
class SchemaVersions;
}  // namespace brisco

namespace rules_soiltest_100 {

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
    // A new medium that starts with the soil-test folder.
    bool checkMediaSize(brisco::ImageList& list) override;
    // Drops the test entries whose key element is empty and then the groups left without one.
    virtual bool checkXmlContent(XcsXmlDOMDocument* document);
    // Over the schema of the first object of the type; null when there is none.
    virtual std::unique_ptr<brisco::SchemaMasterOperator> getSchemaMasterOperator(unsigned typeId);

    // The management file, its DTD and style sheet as chosen, or a result list: listed with its
    // size counted; false for any other object.
    bool listFolderFile(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, brisco::IPelna* object,
                        brisco::IMAGE_INFO* info);
    // Shared with the newer guideline's writer.
    bool searchFile(unsigned typeId);
    // Whether the folder (or the ORG folder's folder) has something to deliver.
    bool searchFileInThisNode(brisco::IPelna* object);
    static bool isRelated(brisco::IPelna* object);
    brisco::SchemaVersions* getSchemaVers(unsigned typeId);
    std::int64_t getSchemaFileSize(unsigned typeId);
    std::int64_t getStyleSheetSize(unsigned typeId);
    std::int64_t masterFileSize(unsigned typeId, bool styleSheet);
    bool checkMediaSizeForBrg(brisco::ImageList& list, brisco::IPelna* object);
    bool checkMediaSizeForOrg(brisco::ImageList& list, brisco::IPelna* object);
    std::string deliveryName(brisco::IPelna* object);

    // The last of each met by createImageList.
    brisco::IPelna* m_testFolder = nullptr;
    brisco::IPelna* m_record = nullptr;
    brisco::IPelna* m_stList = nullptr;
};

}  // namespace rules_soiltest_100
