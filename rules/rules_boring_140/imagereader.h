#pragma once
// Reads the BORING folder of a delivery image (guideline 1.40) back: the 1.30 walk, whose boring
// records now hold groups (longitude and latitude in degrees, minutes and seconds), so a record's
// values are copied at every depth before its logs and drawings are registered. For a project of
// a newer guideline it splits BORING.XML into the sections the core converts: the base part, then
// per boring its record followed by its logs and its drawings. Converted data of another version
// are not read into a 1.40 project.

#include "rules/rules_boring_130/imagereader.h"

namespace rules_boring_140 {

class ImageReader : public rules_boring_130::ImageReader {
public:
    using rules_boring_130::ImageReader::ImageReader;

    bool createConvertList(std::string path, ConvertList& list) override;
    // Declined with a warning; answers true.
    bool readConvertFile(ConvertList& list, std::string path, bool overwrite) override;

    // Fills the section document from `node` and its following siblings, at every depth with
    // `recursive`; answers the first log or drawing element met, null when none.
    XcsXmlNode SetChildData(XcsXmlNode node, XcsXmlDOMDocument& document, bool recursive);

protected:
    // Version "1.40" of the BORING schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    bool setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node) override;

    bool setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool recursive);

private:
    // The sections of one boring: its record, then its logs and its drawings.
    void addBoringSections(brisco::SchemaMaster& schema, const XcsXmlNode& record, ConvertList& list);
};

}  // namespace rules_boring_140
