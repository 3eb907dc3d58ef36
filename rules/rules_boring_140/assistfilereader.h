#pragma once
// The BORING section of a project file read back in guideline 1.40: the 1.30 reader, whose boring
// records now hold groups (the longitude and latitude in degrees, minutes and seconds), so a
// record's values are copied at every depth, always overwriting, before its logs are registered.

#include "rules/rules_boring_130/assistfilereader.h"

namespace rules_boring_140 {

class AssistFileReader : public rules_boring_130::AssistFileReader {
public:
    using rules_boring_130::AssistFileReader::AssistFileReader;

protected:
    bool setBoringFileData(unsigned& objectId, XcsXmlNode& node) override;

    // The record's values as copyNodeValues copies them.
    bool setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend);
};

}  // namespace rules_boring_140
