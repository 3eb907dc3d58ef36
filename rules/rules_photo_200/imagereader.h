#pragma once
// Reads a delivered PHOTO folder of guideline 2.00 back, on the 1.00 reader: PHOTO.XML of DTD
// version "02", "ソフトウェア情報" as general data and "工事情報" two levels deep, photo records
// read through their groups with repeated elements as lists, each "付加情報" a reference drawing
// registered into DRA and related to its photo. PHOTO.XML 2.00 cut into section documents, and
// sections converted to 2.00 read into the project.

#include "rules/rules_photo_100/imagereader.h"

namespace rules_photo_200 {

class ImageReader : public rules_photo_100::ImageReader {
public:
    using rules_photo_100::ImageReader::ImageReader;

    bool createConvertList(std::string path, ConvertList& list) override;
    bool readConvertFile(ConvertList& list, std::string path, bool overwrite) override;

    // Copies the texts of `start` and its following siblings (and, recursing, of their
    // descendants) into the document; answers the first "付加情報" met on the level of `start`, or
    // what the last deeper copy answered.
    XcsXmlNode SetChildData(XcsXmlNode start, XcsXmlDOMDocument& document, bool recurse);

protected:
    std::string schemaVersion() override;
    std::string dtdVersion() override;
    bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section) override;
    void readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath) override;
    // A general block, runs of a repeated element as one list.
    bool setPhotoBaseData(XcsXmlNode& block, bool overwrite) override;
    // "工事情報": its plain elements and those of its groups.
    virtual bool setConstData(XcsXmlNode& block, bool overwrite);
    bool setPicData(const std::string& xmlPath, unsigned id, XcsXmlNode& photo) override;
    // One "付加情報" of a photo; true also when its file name is empty (an element error is logged).
    virtual bool setDraFileData(const std::string& xmlPath, unsigned photoId, XcsXmlNode& group);
    // The drawing's record from the group's children, the never-read ones aside.
    virtual bool setDraData(unsigned id, XcsXmlNode& group);
    // A run of equally named siblings as one list value; leaves `element` on its last element.
    virtual bool setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& element);

private:
    using rules_photo_100::ImageReader::setDraData;
    using rules_photo_100::ImageReader::setDraFileData;
};

}  // namespace rules_photo_200
