#pragma once
// Reads the BORING folder of a delivery image (guideline 1.50) back through the module's section
// reader: BORING.XML, validated, gets the paths of each boring's delivered files added (the
// exchange data file's to the record, each log's and drawing's to its element) and goes whole to
// the section reader, which registers and fills the borings. Data that a 1.40 module split and
// the core converted are put together into one BORING document first.

#include <string>

#include "rules/rules_boring_130/imagereader.h"

namespace rules_boring_150 {

class ImageReader : public rules_boring_130::ImageReader {
public:
    using rules_boring_130::ImageReader::ImageReader;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    // A 1.40 medium converts, unlike into the older editions this reader derives from.
    bool convertsOlderMedia() override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // The path elements of every boring of the document: of its files beside the management
    // file at `xmlPath`, or, with `files`, as a whole read found them on whichever medium.
    void addPathElements(XcsXmlDOMDocument& document, const std::string& xmlPath, const brisco::ReadFileMap* files);

protected:
    // Version "1.50" of the BORING schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item) override;

private:
    // Where the file `name` of the sub-folder stands: beside the management file, or in the map.
    std::string deliveredPath(const std::string& xmlPath, const brisco::ReadFileMap* files, const char* sub,
                              const std::string& name);
    // The document to the section reader.
    bool readBoringDocument(XcsXmlDOMDocument& document, bool overwrite);
};

}  // namespace rules_boring_150
