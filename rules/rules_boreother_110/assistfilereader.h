#pragma once
// The section "OTHERFILES" of guideline 1.10 read back: its base items are in "基礎情報".

#include "rules/rules_boreother_100/assistfilereader.h"

namespace rules_boreother_110 {

class AssistFileReader : public rules_boreother_100::AssistFileReader {
public:
    using rules_boreother_100::AssistFileReader::AssistFileReader;

protected:
    const char* baseGroup() override;
};

}  // namespace rules_boreother_110
