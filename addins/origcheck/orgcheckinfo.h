#pragma once
// The findings of one original-file check and their comma-separated file.

#include <string>
#include <vector>

namespace OrgCheck {

class OrgCheckInfo {
public:
    OrgCheckInfo(std::string name, std::string page, std::string character, std::string path);
    virtual ~OrgCheckInfo() = default;
    OrgCheckInfo(const OrgCheckInfo&) = default;
    OrgCheckInfo& operator=(const OrgCheckInfo&) = default;

    std::string name;       // the document's name in the project tree
    std::string page;       // page of a document, sheet of a workbook
    std::string character;  // what the check reported
    std::string path;
};

class OrgCheckInfoManager {
public:
    virtual ~OrgCheckInfoManager() = default;
    bool add(std::string name, std::string page, std::string character, std::string path);
    unsigned getCount() const { return static_cast<unsigned>(m_items.size()); }
    OrgCheckInfo* getItem(unsigned index);

private:
    std::vector<OrgCheckInfo> m_items;
};

class OrgCheckOutput {
public:
    explicit OrgCheckOutput(OrgCheckInfoManager* findings) : m_findings(findings) {}
    virtual ~OrgCheckOutput() = default;
    // Asks for the file, writes it and confirms; false when cancelled or not written.
    bool output();
    // One line per finding, fields joined by commas as they are, CR LF, in Shift-JIS.
    bool writeTo(const std::string& path);

private:
    OrgCheckInfoManager* m_findings;
};

}  // namespace OrgCheck
