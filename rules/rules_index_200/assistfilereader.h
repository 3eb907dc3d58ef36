#pragma once
// The 2.00 project-file section of the index: a run of a repeated element is one list of values.

#include "rules/rules_index_100/assistfilereader.h"

namespace rules_index_200 {

class AssistFileReader : public rules_index_100::AssistFileReader {
public:
    using rules_index_100::AssistFileReader::AssistFileReader;

protected:
    bool setIndexData(brisco::SchemaMasterOperator& master, brisco::PelnaXmlData* data, XcsXmlNode& node,
                      bool overwrite) override;
};

}  // namespace rules_index_200
