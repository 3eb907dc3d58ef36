#pragma once
// The 3.00 INDEX_D.XML reader: the 2.00 reader over the 3.00 schema, whose values go through the
// 3.00 section reader, so that repeated groups of a medium keep every instance; the index record
// and its DTD object take the medium of their files.

#include "rules/rules_index_200/imagereader.h"

namespace rules_index_300 {

class ImageReader : public rules_index_200::ImageReader {
public:
    using rules_index_200::ImageReader::ImageReader;

    bool readAllImage(std::string path, std::string folder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    // The index record (1001) and its DTD object (1002).
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
    bool setData(XcsXmlNode node, bool overwrite) override;
    bool setData(XcsXmlNode node, unsigned mediaCount) override;
};

}  // namespace rules_index_300
