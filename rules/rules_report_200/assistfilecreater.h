#pragma once
// The REPORT 2.00 section "reportdata": the record's "DTD_version" on the section's root and only
// its first block ("ソフトウェア情報") as the management part.

#include "rules/rules_report_100/assistfilecreater.h"

namespace rules_report_200 {

class AssistFileCreater : public rules_report_100::AssistFileCreater {
public:
    using rules_report_100::AssistFileCreater::AssistFileCreater;

protected:
    Places writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, XcsXmlNode& section) override;
    // The management record's "DTD_version", set on the section even when empty.
    static void copyDtdVersion(brisco::PelnaXmlData& record, XcsXmlNode& section);
};

}  // namespace rules_report_200
