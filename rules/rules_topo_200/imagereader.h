#pragma once
// Reads the topographic part of a 2.00 delivery image back into the project as the 1.10 form of
// the kind's reader does, over this version: the section reader renames subdivisions and file names by the survey
// module's conversions, a listed file the medium lacks is looked for beside the management XML,
// and no section documents are cut for a newer version.

#include "rules/rules_topo_100/imagereader.h"

namespace rules_topo_200 {

class ImageReader : public rules_topo_100::ImageReader {
public:
    using rules_topo_100::ImageReader::ImageReader;

    // No newer version takes this one's sections.
    bool createConvertList(std::string path, ConvertList& out) override;

protected:
    bool exchangeTag(XcsXmlDOMDocument* document) override;
    // Beside the medium's management XML when the medium lists it, else the bare name.
    std::string absentFilePath(brisco::ReadFileMap& files, const std::string& key, const std::string& relative,
                               const std::string& name) override;
};

}  // namespace rules_topo_200
