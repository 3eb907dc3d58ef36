#pragma once
// The REPORT 3.00 section "reportdata": every block of the management record as it stands, the
// report-file records before its first "ソフトメーカ用TAG" (the DTD puts the tags last), "unreg"
// after the management part.

#include "rules/rules_report_200/assistfilecreater.h"

namespace rules_report_300 {

class AssistFileCreater : public rules_report_200::AssistFileCreater {
public:
    using rules_report_200::AssistFileCreater::AssistFileCreater;

protected:
    Places writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, XcsXmlNode& section) override;
};

}  // namespace rules_report_300
