#pragma once
// The BORING folder's part of the delivery image (guidelines 1.00 and 1.20): BORING.XML pruned of
// what only the project keeps, its DTD and style sheet, and the folder's objects placed on the
// media. A file that opens a new medium is preceded there by the BORING folder and its sub-folder;
// an SXF drawing that refers to raster files is delivered rewritten, naming them by their delivery
// names. The 1.30 creater keeps the size accounting and the media breaks and lists fewer types.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_boring_100 {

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

    // Whether an object of the type is anywhere in the project.
    bool searchFile(unsigned typeId);
    brisco::SchemaVersions* getSchemaVers();
    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();
    // The DTD of the object's schema role in its master's folder; 0 on any failure.
    std::int64_t getBEDSchemaFileSize(brisco::IPelna* object);

protected:
    static constexpr unsigned OPTION_DTD = 1;
    static constexpr unsigned OPTION_STYLESHEET = 2;
    static constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
    static constexpr brisco::IMAGETYPE STYLESHEET = 1;
    static constexpr brisco::IMAGETYPE OBJECT = 2;

    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;
    // A new medium with the BORING folder and the sub-folder of the object's type.
    virtual bool checkMediaSizeForSub(brisco::ImageList& list, brisco::IPelna* object);

    // The project-only elements, removed in this order.
    virtual std::vector<const char*> projectOnlyElements();
    // The types listed when the project has boring exchange data, and when it has none.
    virtual std::vector<unsigned> listedTypes();
    virtual std::vector<unsigned> folderTypes();

    enum class Delivery { DELIVERED, SKIPPED, FAILED };
    // A file found on disk, checked against a whole medium, charged (with `newMedium` when the
    // rest turns negative) and listed; an SXF drawing first rewritten and its reference charged.
    Delivery deliverFile(brisco::ImageList& list, brisco::IPelna* object, std::int64_t mediaSize, std::int64_t& rest,
                         brisco::IMAGE_INFO* info, bool sxf, const std::function<void()>& newMedium);
    // Lowers the rest by the size; a negative rest opens a new medium charged with the size.
    static void charge(std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                       const std::function<void()>& newMedium);

    // A BED file that stands outside DATA is read against a DTD beside it: the BED DTD, charged
    // with `size`, is listed before the first such file of each folder.
    void deliverBedDtdBeside(brisco::ImageList& list, brisco::IPelna* bed, std::int64_t mediaSize, std::int64_t& rest,
                             std::int64_t size, const std::function<void()>& newMedium);
    // The folder a file stands in.
    static brisco::IPelna* folderOf(brisco::IPelna* file);

    // The last object of each type met by createImageList.
    brisco::IPelna* m_boringFolder = nullptr;
    brisco::IPelna* m_boringXml = nullptr;
    brisco::IPelna* m_boringDtd = nullptr;
    brisco::IPelna* m_dataFolder = nullptr;
    brisco::IPelna* m_bedDtd = nullptr;
    brisco::IPelna* m_logFolder = nullptr;
    brisco::IPelna* m_draFolder = nullptr;
    brisco::IPelna* m_picFolder = nullptr;
    brisco::IPelna* m_testFolder = nullptr;
    // The folders besides DATA that were given the BED DTD.
    std::vector<brisco::IPelna*> m_bedDtdFolders;

private:
    std::int64_t masterFileSize(bool styleSheet);
    void remember(brisco::IPelna* object);
    // The SXF step: rewrites a drawing that refers to other files; false when that fails.
    bool rewriteDrawing(brisco::IPelna* object, std::int64_t& referenceSize);
};

}  // namespace rules_boring_100
