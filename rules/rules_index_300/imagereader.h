#pragma once
// The 3.00 INDEX_D.XML reader: the 2.00 reader over the 3.00 schema, whose values go through the
// 3.00 section reader, so that repeated groups of a medium keep every instance.

#include "rules/rules_index_200/imagereader.h"

namespace rules_index_300 {

class ImageReader : public rules_index_200::ImageReader {
public:
    using rules_index_200::ImageReader::ImageReader;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
    bool setData(XcsXmlNode node, bool overwrite) override;
    bool setData(XcsXmlNode node, unsigned mediaCount) override;
};

}  // namespace rules_index_300
