#pragma once
// The BORING section of a project file (guideline 1.20) read back into the tree: the 1.00 steps
// with the software values, each boring (one step each, wherever it stands among the comments
// and "unreg"), repeated elements as lists, and the comments.

#include "rules/rules_boring_100/assistfilereader.h"

namespace brisco {
class SchemaMasterOperator;
}

namespace rules_boring_120 {

class AssistFileReader : public rules_boring_100::AssistFileReader {
public:
    using rules_boring_100::AssistFileReader::AssistFileReader;

    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    bool setBoringBaseData(XcsXmlNode& node, bool overwrite) override;
    bool setBoringFileData(unsigned& objectId, XcsXmlNode& node) override;
    virtual bool setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node);

private:
    // The values, logs and drawings of one boring from `cursor` and its following siblings, the
    // groups among them entered.
    bool readBoringElements(brisco::SchemaMasterOperator& schema, brisco::PelnaXmlData& data, unsigned objectId,
                            XcsXmlNode cursor);
};

}  // namespace rules_boring_120
