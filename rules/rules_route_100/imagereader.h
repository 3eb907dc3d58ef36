#pragma once
// Reads the route kind's part of a delivery image back into the project as the topographic 1.10
// reader does, over the route kind; converted section documents of another version are not read.

#include "rules/rules_topo_100/imagereader.h"

namespace rules_route_100 {

class ImageReader : public rules_topo_100::ImageReader {
public:
    using rules_topo_100::ImageReader::ImageReader;

    // Answers true and changes nothing.
    bool readConvertFile(ConvertList& sections, std::string path, bool flag) override;
};

}  // namespace rules_route_100
