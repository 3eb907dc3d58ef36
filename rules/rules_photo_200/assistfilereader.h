#pragma once
// Reads the PHOTO 2.00 section back: the general blocks into the PHOTO.XML record ("工事情報" two
// levels deep), each photo registered into PIC with its values and its "付加情報" drawings
// registered into DRA (or found there) and related to it, the drawings of "unreg" without relation.

#include "rules/rules_photo_100/assistfilereader.h"

namespace rules_photo_200 {

class AssistFileReader : public rules_photo_100::AssistFileReader {
public:
    using rules_photo_100::AssistFileReader::AssistFileReader;

    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    // A general block, runs of a repeated element as one list; moves the cursor on.
    bool setPhotoBaseData(XcsXmlNode& node, bool overwrite) override;
    // "工事情報": its plain elements and those of its groups; moves the cursor on.
    virtual bool setConstData(XcsXmlNode& node, bool overwrite);
    bool setPicFileData(unsigned& id, XcsXmlNode& node) override;
    bool setPicFileData(XcsXmlNode& node) override;
    // One "付加情報" of the photo; moves the cursor past it.
    virtual bool setDraData(brisco::PelnaXmlData* photo, XcsXmlNode& group);
    bool setUnregData(XcsXmlNode& node) override;
    // Each child of the drawing's record that holds a value.
    virtual bool setDrawingValues(unsigned id, XcsXmlNode first);
    // A run of equally named siblings as one repeated value; leaves the cursor on its last element.
    virtual bool setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& node);

private:
    using rules_photo_100::AssistFileReader::setDraData;
};

}  // namespace rules_photo_200
