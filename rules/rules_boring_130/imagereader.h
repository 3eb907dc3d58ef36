#pragma once
// Reads the BORING folder of a delivery image (guideline 1.30) back: the 1.20 walk, without PIC
// and TEST (their folders are other guidelines' from 1.30 on), a log's or drawing's record filled
// with every element of its entry, and a boring's data-sheet folders given what they take from
// the boring as its registration gave them. Later boring-log readers derive from this one.

#include "rules/rules_boring_120/imagereader.h"

namespace rules_boring_130 {

class ImageReader : public rules_boring_120::ImageReader {
public:
    using rules_boring_120::ImageReader::ImageReader;

protected:
    // Version "1.30" of the BORING schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item) override;
    bool setRegFileData(unsigned objectId, XcsXmlNode first) override;
    bool setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node) override;
    void readUnfixedFiles(const std::string& xmlPath) override;
    std::set<unsigned> mediaTypes() override;
};

}  // namespace rules_boring_130
