#pragma once
// Reads the levelling section of a project file (or a medium's levelling management file, of the
// same form) back: the management record's values, and for each "測量成果情報" entry a result
// entry in its division and subdivision folder, related to its subdivision record, with its
// result files registered from their paths. 2.00 converts, while importing, the subdivision
// codes that the survey section's read renamed.

#include <string>

#include "rules/rules_survey_100/assistfilereader.h"

class XcsXmlNodeList;

namespace rules_level_100 {

class AssistFileReader : public rules_survey_100::AssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;
    // 2.00: the entries' codes converted first; the others read as a project opens.
    bool actionTaking(XcsXmlNode& section, int mode) override;
    // Rewrites the entries' subdivision codes by the exchange entries of the kind, which it
    // consumes; false when the project-file master (or, for an OTHRS entry, the class master)
    // cannot be opened. Until 1.10 a medium's renaming leaves the subdivision information
    // ("測量細区分情報") as it is (`withSubdivisionInfo` false).
    bool exchangeTag(XcsXmlNodeList& entries, bool withSubdivisionInfo = true);

protected:
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;
    bool setBaseInfo(XcsXmlNode& node, bool overwrite) override;
    // One entry: its result entry, its files and their values.
    bool setSeikaInfo(XcsXmlNode& entry, bool overwrite);
    brisco::TreeNode* kindNode();

private:
    brisco::IPelna* entryFolder(const std::string& division, const std::string& subdivision);
    brisco::TreeNode* m_kindNode = nullptr;
};

}  // namespace rules_level_100
