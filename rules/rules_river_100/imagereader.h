#pragma once
// The river kind read back from a delivery image: the 1.10 reading of the survey kinds with schema
// "1.0", OTHRS results kept as delivered by the subdivision conversion, a project file read
// without validation, and no management file of another version read into the project.

#include <string>

#include "rules/surveykind/imagereader.h"

namespace rules_river_100 {

class ImageReader : public surveykind::ImageReader {
public:
    using surveykind::ImageReader::ImageReader;

    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readConvertFile(ConvertList& pieces, std::string path, bool overwrite) override;

protected:
    std::string schemaVersion() const override;
    void exchange(XcsXmlNode& root, XcsXmlNodeList& entries, brisco::IAssistFileReader& reader) override;
};

}  // namespace rules_river_100
