#pragma once
// Reads the 2.00 section "reportdata" of a project file back: the software block alone is the
// management record's base data, and a report file's record is walked group by group to its
// end, a run of a repeated element stored as one list of values.

#include "rules/rules_report_100/assistfilereader.h"

namespace rules_report_200 {

class AssistFileReader : public rules_report_100::AssistFileReader {
public:
    using rules_report_100::AssistFileReader::AssistFileReader;

protected:
    bool isBaseData(const XcsXmlNode& node) override;
    bool setVirtualFileData(unsigned& id, XcsXmlNode& node) override;
    // Stores the run of elements named as `node` as the record's values of that element; leaves
    // `node` on the run's last element, or on an element without content that ended it.
    virtual bool setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& node);
};

}  // namespace rules_report_200
