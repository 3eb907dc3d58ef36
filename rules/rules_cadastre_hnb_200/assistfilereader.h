#pragma once
// Reads the cadastral kind's section "SURV_DATA" back: the kind management record's values, a
// result-information record per entry (found again or registered in the folder its folder
// names give), its relation to its survey-info record, and its result files registered below
// it. Entries of an older section are first converted by the rows the SURVEY reader left.

#include <string>

#include "rules/rules_survey_100/assistfilereader.h"

class XcsXmlNodeList;

namespace rules_cadastre_hnb_200 {

class AssistFileReader : public rules_survey_100::AssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    // False for a node that is no "SURV_DATA" element, when a part failed, or on an error.
    bool action(XcsXmlNode& section, bool overwrite) override;
    bool actionTaking(XcsXmlNode& section, int mode) override;
    // Converts older entries by the rows of the project-file master, which it takes out; false
    // when the master cannot be read.
    bool exchangeTag(XcsXmlNodeList& entries);

    static const std::string BASEFOLDER_NAME;
    static const std::string INVALID_FILENAME_ERROR_TITLE;
    static const std::string INVALID_FILENAME_ERROR_MSG;
    static const std::string INVALID_FILENAME_ERROR_NOTE;

protected:
    bool setBaseInfo(XcsXmlNode& node, bool overwrite) override;
    bool setSeikaInfo(XcsXmlNode& entry, bool overwrite);
    // The record to reuse in an OTHRS or DATA folder: the child of that name, unless the name is
    // a numbered class; null otherwise.
    brisco::PelnaXmlData* findOtherVirtualFile(brisco::IPelna* folder, std::string name);
    // The id of a real file below the record registered from the path (case ignored); 0 when none.
    unsigned IsExistFile(brisco::IPelna* record, std::string path);
    brisco::TreeNode* kindFolderNode();

private:
    brisco::TreeNode* m_kindNode = nullptr;
};

}  // namespace rules_cadastre_hnb_200
