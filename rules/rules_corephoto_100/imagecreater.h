#pragma once
// The core-photo folder's part of the delivery image: COREPIC.XML without what only the project
// keeps, its empty optional items and the records of photos without a delivery name; the
// folder, the management file with its DTD and style sheet (not when no photo has a name, as
// without photos), and each photo of the folder. A photo that does not fit on the medium starts
// a new one.

#include <list>
#include <memory>

#include "rules/rules_soiltest_100/subfolderimagecreater.h"

namespace brisco {
class SchemaMasterOperator;
}

namespace rules_corephoto_100 {

class ImageCreater : public rules_soiltest_100::SubFolderImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool createXMLData(XcsXmlDOMDocument* document) override;

protected:
    // Without photos only the folder is delivered.
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // A new medium that starts with the core-photo folder.
    bool checkMediaSize(brisco::ImageList& list) override;
    // Over the schema of the first object of the type; null when it has no schema.
    virtual std::unique_ptr<brisco::SchemaMasterOperator> getSchemaMasterOperator(unsigned typeId);
    // The management file's group that the pruning of photo records passes over.
    virtual const char* baseElement();

private:
    // Whether some photo has its delivery name, so that the management file holds a record.
    bool anyNamedPhoto();
    // Removes the first photo record whose file-name item is empty; false when there is none.
    bool removeUnnamedRecord(XcsXmlDOMDocument* document, const std::string& fileItem);
};

}  // namespace rules_corephoto_100
