#pragma once
// Reads the core-photo folder BORING\PIC of a delivery image (guideline 1.00) back: the software
// data and comments of COREPIC.XML into its record, each photo registered from beside it (or as a
// whole read found it), related to the boring its name numbers and filled with its kind and the
// record's values; a whole read gives each photo its medium's number. For a newer guideline
// COREPIC.XML is split into the base part and one section per photo.

#include <string>

#include "rules/rules_boring_100/folderwalkreader.h"

namespace brisco {
class HierarchyManager;
class IPelna;
}  // namespace brisco

namespace rules_corephoto_100 {

class ImageReader : public rules_boring_100::FolderWalkReader {
public:
    explicit ImageReader(brisco::IRule* rule);

    // The boring the photo belongs to (see boringOfPhoto).
    brisco::IPelna* getRelateMainIPelna(const std::string& photoName);

protected:
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    // The photo related to its boring's exchange data file; a photo of no boring stays unrelated.
    bool relateRecordFile(const std::string& fileName, unsigned objectId) override;
    // The photo's kind from its name first, then the record's values.
    bool setRecordData(unsigned objectId, XcsXmlNode& record) override;
};

// The boring a photo belongs to: the exchange data file of its place among those of the tree,
// read from the four characters after the first of the photo's name; null when the number is 0
// or there are fewer.
brisco::IPelna* boringOfPhoto(brisco::HierarchyManager* hierarchy, const std::string& photoName);

}  // namespace rules_corephoto_100
