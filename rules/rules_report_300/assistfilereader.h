#pragma once
// The 3.00 report section of the project file (and REPORT.XML read through it): only the direct
// children of "reportdata" are read, files already in the project are found by their path
// instead of being registered again, stored delivery names are renumbered against the names the
// rules give now, and what was done is reported in the log tab.

#include <string>

#include "rules/rules_report_100/assistfilereader.h"

namespace brisco {
class TreeNode;
}

namespace rules_report_300 {

class AssistFileReader : public rules_report_100::AssistFileReader {
public:
    using rules_report_100::AssistFileReader::AssistFileReader;

    bool action(XcsXmlNode& node, bool overwrite) override;
    // Mode 0 replaces what records hold, any other mode keeps it; mode 1 also leaves the
    // management record alone and stops the unrelated originals at the first one present.
    bool actionTaking(XcsXmlNode& node, int mode) override;

protected:
    bool setReportFileData(XcsXmlNode& node) override;
    bool setVirtualFileData(unsigned& id, XcsXmlNode& node) override;
    bool setReportOrgData(brisco::IPelna* target, XcsXmlNode org) override;
    bool setUnregData(XcsXmlNode unreg) override;
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& elementName) override;

    bool setBaseInfo(XcsXmlNode& node, bool overwrite);
    brisco::TreeNode* getBaseNode();
    // The object of the type below `folder` whose file has `path`; 0 when none has.
    unsigned IsExistFile(brisco::IPelna* folder, const std::string& path, unsigned type);

private:
    void logAlreadyRegistered(const std::string& path);

    brisco::TreeNode* m_baseNode = nullptr;
    bool m_overwrite = true;
};

}  // namespace rules_report_300
