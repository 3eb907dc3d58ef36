#pragma once
// Writes the REPORT folder's section "reportdata" of the project file: the
// base data, one record per report file with its related original files
// inside, and under "unreg" the original files related to none.

#include "core/rules/iassistfilecreater.h"
#include "core/runtime/pelnaxmldata.h"

namespace rules_report_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    AssistFileCreater(const AssistFileCreater&) = default;
    AssistFileCreater& operator=(const AssistFileCreater&) = default;
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // Where the management part leaves the records of the other objects.
    struct Places {
        XcsXmlNode unreg;
        // The report-file records go before this node; a null node appends them.
        XcsXmlNode reportsBefore;
    };
    // Writes the management record's part of the section and appends "unreg".
    virtual Places writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, XcsXmlNode& section);
    // The management record's root element.
    static XcsXmlNode rootOf(brisco::PelnaXmlData& record);
};

}  // namespace rules_report_100
