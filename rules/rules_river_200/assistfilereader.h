#pragma once
// The 2.00 river section reader: the 2.00 survey kind's, except that the conversion of an older
// class master applies the first matching row to an entry and leaves OTHRS results as delivered.

#include "rules/rules_control_200/assistfilereader.h"

namespace rules_river_200 {

class AssistFileReader : public rules_control_200::AssistFileReader {
public:
    using rules_control_200::AssistFileReader::AssistFileReader;

    bool exchangeTag(XcsXmlNodeList& entries) override;
};

}  // namespace rules_river_200
