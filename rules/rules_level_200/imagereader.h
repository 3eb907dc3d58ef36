#pragma once
// The levelling reader of guideline 2.00: the 1.10 reader over the 2.00 schema; the subdivision
// codes converted with the subdivision information, a result file the medium's list lacks looked
// for beside the listed management file, and no section documents cut for a newer version.

#include "rules/rules_level_110/imagereader.h"

namespace rules_level_200 {

class ImageReader : public rules_level_110::ImageReader {
public:
    using rules_level_110::ImageReader::ImageReader;

    bool createConvertList(std::string path, ConvertList& list) override;
    // Looked up on every call.
    brisco::TreeNode* getBaseNode() override;

protected:
    std::string schemaVersion() const override;
};

}  // namespace rules_level_200
