#pragma once
// The 1.00 reading of the kind: schema "1.0", the files lying loose in the image's WORK folder
// registered too, and the 1.00 management file (root "KITEN", results inside "測量成果情報")
// split into one document per record for a project of a later version. No file of another
// version is read into a 1.00 project.

#include <string>

#include "rules/surveykind/imagereader.h"

namespace rules_control_100 {

class ImageReader : public surveykind::ImageReader {
public:
    using surveykind::ImageReader::ImageReader;

    bool createConvertList(std::string path, ConvertList& pieces) override;
    bool readConvertFile(ConvertList& pieces, std::string path, bool overwrite) override;

protected:
    std::string schemaVersion() const override;
    void registManualFiles(const std::string& imageRoot) override;
    // The entry and file types of a result-category value; false for a value of no category.
    virtual bool getPelnaID(const std::string& name, const std::string& value, unsigned& entryType, unsigned& fileType);
};

}  // namespace rules_control_100
