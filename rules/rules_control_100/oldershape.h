#pragma once
// The 1.00 shape of the control-point kind's section read back: the results inside the management
// record's container of results (the model's `resultContainer`), with the container's count of
// results; the survey kinds' section writer makes that shape from the 1.00 model.

#include "rules/surveykind/assistfilereader.h"

namespace rules_control_100 {

class AssistFileReader : public surveykind::AssistFileReader {
public:
    using surveykind::AssistFileReader::AssistFileReader;

protected:
    bool readChild(XcsXmlNode& child, bool overwrite) override;
    // The relation comes from the entry's "測量細区分情報", whenever the result has none yet.
    void relateSubdivision(const XcsXmlNode& entry, brisco::IPelna* result) override;
};

}  // namespace rules_control_100
