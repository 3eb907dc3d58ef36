#pragma once
// The 2.00 INDEX_D.XML reader: the 1.00 reader over the 2.00 schema, taking a run of a
// repeated element as one list of values.

#include "rules/rules_index_100/imagereader.h"

namespace brisco {
class PelnaXmlData;
}

namespace rules_index_200 {

class ImageReader : public rules_index_100::ImageReader {
public:
    using rules_index_100::ImageReader::ImageReader;

    bool readAllImage(std::string path, std::string folder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
    bool setData(XcsXmlNode node, bool overwrite) override;
    bool setData(XcsXmlNode node, unsigned mediaCount) override;
    virtual bool setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node);

private:
    // The values below `node` into the index record; a media count replaces the file's.
    bool storeValues(XcsXmlNode node, bool overwrite, const unsigned* mediaCount);
};

}  // namespace rules_index_200
