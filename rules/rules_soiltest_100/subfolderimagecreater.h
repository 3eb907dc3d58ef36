#pragma once
// What the image writers of the sub-folders of BORING share (core photos in PIC, other files in
// OTHRS): the list of the folder, its management file with DTD and style sheet as chosen and each
// file that exists, a file that does not fit starting a new medium; from guideline 1.10 on that
// medium repeats the guideline folder above with its management file before this folder's own.

#include <cstdint>
#include <list>

#include "core/rules/iimagecreater.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_soiltest_100 {

// The object types of the folder.
struct SubFolderTypes {
    unsigned folder;
    unsigned record;      // the management file
    unsigned schemaFile;  // its DTD
    unsigned file;        // a delivered file
    unsigned schemaType;
};

class SubFolderImageCreater : public brisco::IImageCreater {
public:
    SubFolderImageCreater(brisco::IRule* rule, const SubFolderTypes& types);
    ~SubFolderImageCreater() override;

    bool action(std::string& text) override;
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    bool remakeXML() override;
    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;
    unsigned getSchemaType() override;

protected:
    // Takes the size from what is left on the medium, starting a new one when it does not fit.
    virtual void account(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                         brisco::IMAGE_INFO* info);
    // Whether a new medium repeats the guideline folder above (from guideline 1.10 on).
    virtual bool repeatsGuidelineFolder();

    bool searchFile(unsigned typeId);
    // The first main-node object of the type below the start object; null for none.
    brisco::IPelna* getIPelna(brisco::IPelna* start, unsigned typeId);
    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();

    brisco::IPelna* m_pFolder = nullptr;
    brisco::IPelna* m_pManageFile = nullptr;
    brisco::IPelna* m_pSchemaFile = nullptr;

private:
    // The new medium with the guideline folder above, its management file, then this folder's.
    void breakWithGuidelineFolder(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    brisco::SchemaVersions* getSchemaVers();
    std::int64_t masterFileSize(bool styleSheet);

    const SubFolderTypes& m_types;
};

}  // namespace rules_soiltest_100
