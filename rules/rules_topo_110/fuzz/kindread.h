#pragma once
// The reading of one kind management XML or project file by a kind's 1.10-form image reader, for the
// fuzz targets of the topographic family: the first byte of the input picks the read (the part read
// of the file as the kind's XML beside its DTD, its cut into section documents put together and read
// again, or the file as a project file whose kind item is read). What the input changed is put back
// afterwards.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace topofuzz {

struct KindRead {
    unsigned kindFolder;
    // "CHIKEI", its 1.10 guideline tag and the DTD beside the XML (relative to the source tree).
    std::string kindName;
    std::string tag;
    std::string dtd;
    std::string xmlName;
    // Delivered files below the kind folder that the XML may name.
    std::vector<std::string> files;
};

int readKind(const KindRead& kind, const uint8_t* data, size_t size);

}  // namespace topofuzz
