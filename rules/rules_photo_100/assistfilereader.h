#pragma once
// Reads the section "photodata" of a project file back: the base and work data into the PHOTO.XML
// record, every photo registered again into PIC from the path its element holds first and given
// its record values, its numbered reference drawings registered into DRA (or found there) and
// related to it, and the drawings of "unreg" registered without a relation.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_photo_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    AssistFileReader(const AssistFileReader&) = default;
    AssistFileReader& operator=(const AssistFileReader&) = default;
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    // Moves the cursor to the next element in document order; true at the section's end.
    virtual bool checkEnd(XcsXmlNode& node);
    // A base or work block into the PHOTO.XML record; moves the cursor to the next sibling.
    virtual bool setPhotoBaseData(XcsXmlNode& node, bool overwrite);
    // The record of photo `id` from the children of its element, starting at `node`.
    virtual bool setPicFileData(unsigned& id, XcsXmlNode& node);
    // Registers the photo of one element into PIC and fills it.
    virtual bool setPicFileData(XcsXmlNode& node);
    virtual bool doPicFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    // The drawing named by 参考図N at the cursor, registered or found in DRA and related to the
    // photo; moves the cursor to the next element.
    virtual bool setDraData(brisco::PelnaXmlData* photo, XcsXmlNode& node, int number);
    virtual bool doDraRegister(brisco::PelnaXmlData* photo, std::string path, unsigned& id);
    virtual bool draRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool draRelater(unsigned photoId, unsigned drawingId);
    virtual bool findDraFile(brisco::IPelna* folder, std::string path, unsigned& id);
    // The drawing's record from its name, its path and the 参考図N-MIME that follows.
    virtual bool setDraFileData(unsigned id, XcsXmlNode& node, const std::string& name, const std::string& path,
                                int number);
    // The drawings related to no photo.
    virtual bool setUnregData(XcsXmlNode& node);
    virtual bool doUnregFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    // The drawing's 参考図 and, by position, 参考図filepath and 参考図-MIME.
    virtual bool setUnregFileData(unsigned id, XcsXmlNode& node, const std::string& name);
    // True when the element has no next sibling; else moves the cursor to it.
    virtual bool checkEndPhoto(XcsXmlNode& node);

    XcsXmlNode m_section;
    // The photo whose drawings are being read.
    unsigned m_photoId = 0;
};

}  // namespace rules_photo_100
