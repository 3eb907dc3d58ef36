#pragma once
// Reads the BORING folder of a delivery image (guideline 1.20) back: the 1.00 steps over the 1.20
// layout, where the borings stand directly below "BORING", a boring's repeated elements are kept
// as lists, and the comments that follow the borings go into BORING.XML's record. Data of other
// guideline versions are not converted into this one.

#include "rules/rules_boring_100/imagereader.h"

namespace rules_boring_120 {

class ImageReader : public rules_boring_100::ImageReader {
public:
    using rules_boring_100::ImageReader::ImageReader;

    // Declined with a warning.
    bool readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite) override;
    // An older medium is refused whole before it is read.
    bool convertsOlderMedia() override;

protected:
    // Version "1.20" of the BORING schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item) override;
    bool walk(XcsXmlNode node, bool overwrite, const std::string& xmlPath) override;
    bool setBoringBaseData(XcsXmlNode& node, bool overwrite) override;
    // The node moves past the boring, or onto the comments that end it.
    bool setBoringInfo(XcsXmlNode& node, unsigned folderType, std::string xmlPath) override;
    bool setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node) override;
    // A file-name element is not copied into the record: the record's name is the delivered one.
    bool setRegFileData(unsigned objectId, XcsXmlNode first) override;
    virtual bool setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& node);
    // The run of comments into BORING.XML's record; the node is left on its last element.
    virtual bool setBoringCommentData(XcsXmlNode& node, bool overwrite);
    // A file's element that the schema master marks as its file name.
    virtual bool isFileNameItem(brisco::PelnaXmlData& record, const std::string& element);
};

}  // namespace rules_boring_120
