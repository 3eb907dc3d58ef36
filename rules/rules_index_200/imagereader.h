#pragma once
// The 2.00 INDEX_D.XML reader: the 1.00 reader over the 2.00 schema.

#include "rules/rules_index_100/imagereader.h"

namespace rules_index_200 {

class ImageReader : public rules_index_100::ImageReader {
public:
    using rules_index_100::ImageReader::ImageReader;

    bool readAllImage(std::string path, std::string folder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
};

}  // namespace rules_index_200
