#pragma once
// Reads the section "reportdata" of a project file back: the base data into
// the REPORT.XML record, and every report file and original file registered
// again by the registration commands and given its record values.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}

namespace rules_report_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    AssistFileReader(const AssistFileReader&) = default;
    AssistFileReader& operator=(const AssistFileReader&) = default;
    ~AssistFileReader() override;

    bool action(XcsXmlNode& node, bool overwrite) override;

protected:
    // Moves node to the element after it, leaving groups that end; true at the section's end.
    virtual bool checkEnd(XcsXmlNode& node);
    // Whether the block of the section is the management record's base data.
    virtual bool isBaseData(const XcsXmlNode& node);
    virtual bool setReportBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool setReportFileData(XcsXmlNode& node);
    virtual bool doVirtualFileRegister(brisco::IPelna* target, std::string path, unsigned& id);
    virtual bool setVirtualFileData(unsigned& id, XcsXmlNode& node);
    virtual bool setReportOrgData(brisco::IPelna* target, XcsXmlNode org);
    virtual bool doOrgFileRegister(brisco::IPelna* target, std::string path, unsigned& id);
    virtual bool setOrgFileData(unsigned& id, XcsXmlNode start);
    virtual bool setUnregData(XcsXmlNode unreg);
    virtual bool doUnregFileRegister(brisco::IPelna* target, std::string path, unsigned& id);
    virtual bool setUnregFileData(unsigned& id, XcsXmlNode start);
    // True when node has no next sibling; else moves to it.
    virtual bool checkEndRep(XcsXmlNode& node);

    // The record of the new report file whose schema can be read; null, with node on the element
    // after the report-file record, when there is none.
    brisco::PelnaXmlData* recordToFill(unsigned id, XcsXmlNode& node);

private:
    brisco::IPelna* firstOfType(unsigned pelnaId);
    bool fillFromSiblings(unsigned id, XcsXmlNode start);
};

}  // namespace rules_report_100
