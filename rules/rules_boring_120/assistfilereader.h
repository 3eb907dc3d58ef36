#pragma once
// The BORING section of a project file (guideline 1.20) read back into the tree: the 1.00 steps
// with the software values, the borings before the first "コメント" (one step reads them all and
// hands the comments back to the walk), repeated elements as lists, and the comments.

#include "rules/rules_boring_100/assistfilereader.h"

namespace rules_boring_120 {

class AssistFileReader : public rules_boring_100::AssistFileReader {
public:
    using rules_boring_100::AssistFileReader::AssistFileReader;

    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    bool setBoringBaseData(XcsXmlNode& node, bool overwrite) override;
    bool setBoringFileData(unsigned& objectId, XcsXmlNode& node) override;
    virtual bool setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node);
};

}  // namespace rules_boring_120
