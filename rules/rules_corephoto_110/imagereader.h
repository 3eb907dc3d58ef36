#pragma once
// Reads the core-photo folder BORING\PIC of a delivery image (guideline 1.10) back: COREPIC.XML,
// validated, gets for each photo of a record its path, the path of the exchange data file of the
// boring it belongs to (by the number in the photo's name) and its kind, and goes whole to the
// module's section reader. Sections that the 1.00 module split and the core converted are put
// together first.

#include <string>

#include "rules/rules_boring_100/folderimagereader.h"

namespace brisco {
class IPelna;
}

namespace rules_corephoto_110 {

class ImageReader : public rules_boring_100::FolderImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);

    void addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                         const brisco::ReadFileMap* files) override;

    // The boring a photo belongs to: the one of its place among the boring exchange data files
    // of the tree, read from the four characters after the first of its name; null when the
    // number is 0 or there are fewer borings.
    brisco::IPelna* getRelateMainIPelna(const std::string& photoName);

protected:
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    // The BORING folder: the path before its last "PIC" folder.
    std::string mediumFolderOf(const std::string& xmlPath) override;
    // Records follow the base information.
    XcsXmlNode recordAnchor(const XcsXmlNode& root) override;

private:
    void addFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                        const brisco::ReadFileMap* files);
    void addDataFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                            const brisco::ReadFileMap* files);
    void addPicFilePathTag(XcsXmlDocument document, XcsXmlNode record);
};

}  // namespace rules_corephoto_110
