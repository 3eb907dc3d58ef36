#pragma once
// The settings of one delivery-image run, shared with the framework and every rule module.

#include <cstdint>
#include <list>
#include <string>
#include <utility>

namespace brisco {

class IPelna;

struct IMAGE_INFO {
    std::string outputFolder;
    std::int64_t mediaSize = 0;
    unsigned charCode = 0;
    std::list<unsigned> specIDs;
    std::list<unsigned> userFolderIDs;
    unsigned startMediaNo = 1;
    std::list<unsigned> optionIDs;
    bool previewStyleSheet = false;
    bool ignoreMissingFiles = false;
    std::string reserveFile;
    bool reservePhotoXml = false;
    // The user agreed to write over an earlier image in the output folder: what the new image
    // does not write is taken out of its media folders afterwards.
    bool replaceEarlierImage = false;
};

// An entry without object is a marker: 0 starts a new medium, 1 asks for the
// style sheet of the management file written last.
using IMAGETYPE = unsigned;
inline constexpr IMAGETYPE NEW_MEDIUM = 0;
inline constexpr IMAGETYPE STYLE_SHEET = 1;
using ImageList = std::list<std::pair<IPelna*, IMAGETYPE>>;
// One entry per real file copied, with the number of its medium.
using ImageResultList = std::list<std::pair<IPelna*, unsigned>>;

}  // namespace brisco
