#pragma once
// The 1.00 shape of the control-point kind's section: the results inside the management record's
// "測量成果情報" container, with their file counts and the container's count of results.

#include "rules/surveykind/assistfilecreater.h"
#include "rules/surveykind/assistfilereader.h"

namespace rules_control_100 {

class AssistFileCreater : public surveykind::AssistFileCreater {
public:
    using surveykind::AssistFileCreater::AssistFileCreater;

protected:
    XcsXmlNode resultPlace(XcsXmlNode& section) override;
    XcsXmlNode placeResult(XcsXmlNode& place, const XcsXmlNode& result) override;
    void completeSection(XcsXmlDocument& document, XcsXmlNode& section) override;
};

class AssistFileReader : public surveykind::AssistFileReader {
public:
    using surveykind::AssistFileReader::AssistFileReader;

protected:
    bool readChild(XcsXmlNode& child, bool overwrite) override;
    // The relation comes from the entry's "測量細区分情報", whenever the result has none yet.
    void relateSubdivision(const XcsXmlNode& entry, brisco::IPelna* result) override;
};

}  // namespace rules_control_100
