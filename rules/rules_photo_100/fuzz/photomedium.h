#pragma once
// The medium of the photo image target: INDEX_D.XML and PHOTO.XML of the shipped examples of one
// edition with their DTDs, two photos and a reference drawing.
#include <cstdint>
#include <filesystem>
#include <utility>

#include "fuzz/fuzzfolder.h"

namespace photomedium {

struct Edition {
    const char* folder;
    const char* indexDtd;
    const char* photoDtd;
};

inline constexpr Edition V100{"V100", "INDE_D01.DTD", "PHOTO01.DTD"};
inline constexpr Edition V200{"V200", "INDE_D02.DTD", "PHOTO02.DTD"};

// The smallest JPEG: start, a comment, end.
inline constexpr uint8_t JPEG[] = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x04, 'p', 'h', 0xFF, 0xD9};

// Lays the medium in files/DISK01 and answers its folder.
inline std::filesystem::path lay(const std::filesystem::path& files, const Edition& edition)
{
    namespace fs = std::filesystem;
    const fs::path medium = files / "DISK01";
    const fs::path examples = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples";
    const fs::path schemas = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema";
    const std::pair<fs::path, fs::path> copies[] = {
        {examples / "INDEX" / edition.folder / "INDEX_D.XML", "INDEX_D.XML"},
        {schemas / "INDEX" / edition.folder / edition.indexDtd, edition.indexDtd},
        {examples / "PHOTO" / edition.folder / "PHOTO.XML", "PHOTO/PHOTO.XML"},
        {schemas / "PHOTO" / edition.folder / edition.photoDtd, fs::path("PHOTO") / edition.photoDtd},
    };
    for (const auto& [from, to] : copies)
        FuzzFolder::copy(from.string(), (medium / to).string());
    for (const char* name : {"PHOTO/PIC/P0000001.JPG", "PHOTO/PIC/P0000002.JPG", "PHOTO/DRA/D0000001.JPG"})
        FuzzFolder::writeFile((medium / name).string(), JPEG, sizeof JPEG);
    return medium;
}

}  // namespace photomedium
