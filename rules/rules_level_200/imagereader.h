#pragma once
// The levelling reader of guideline 2.00: the 1.10 reader over the 2.00 schema; the subdivision
// codes converted by the section reader's exchange (subdivision information too), a result file
// the medium's list lacks looked for beside the listed management file, and no section documents
// cut for a newer version.

#include "rules/rules_level_110/imagereader.h"

namespace rules_level_200 {

class ImageReader : public rules_level_110::ImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool createConvertList(std::string path, ConvertList& list) override;
    // Looked up on every call.
    brisco::TreeNode* getBaseNode() override;
    brisco::SchemaMaster* getSchemaMaster() override;
    bool exchangeTag(XcsXmlDOMDocument* document) override;

protected:
    std::string unlistedFilePath(brisco::ReadFileMap& files, const std::string& relative,
                                 const std::string& name) override;
};

}  // namespace rules_level_200
