#pragma once
// The 2.00 reading of the kind: schema "2.0"; the subdivisions of an older class master are
// converted by the 2.00 section reader, which also reads the document; a second pass of a path
// element replaces the first; a file the media's list lacks is looked for beside the management
// file. A 2.00 management file gives no pieces for another version.

#include <string>

#include "rules/surveykind/imagereader.h"

namespace rules_control_200 {

class ImageReader : public surveykind::ImageReader {
public:
    using surveykind::ImageReader::ImageReader;

    bool readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool createConvertList(std::string path, ConvertList& pieces) override;

protected:
    std::string schemaVersion() const override;
    void exchange(XcsXmlNode& root, XcsXmlNodeList& entries, brisco::IAssistFileReader& reader) override;
    bool replacesPathTag() const override;
};

}  // namespace rules_control_200
