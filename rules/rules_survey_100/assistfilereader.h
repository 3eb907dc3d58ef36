#pragma once
// Reads the survey section of a project file back: the management record's blocks into the
// SURVEY.XML record and each location element into a new location record that the project
// numbers. Every survey edition's rule hands out this class; it follows the rule's edition
// (the 1.00 section holds its records inside containers, 2.00 on imports and logs what changes).

#include <map>
#include <string>
#include <vector>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_survey_100 {

struct SurveyEdition;

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    AssistFileReader(const AssistFileReader&) = default;
    AssistFileReader& operator=(const AssistFileReader&) = default;
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;
    bool actionTaking(XcsXmlNode& section, int mode) override;

    // Splits at any of the delimiter characters; fewer than four tokens get one "@" added.
    static unsigned tokenizer(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
    // The location records this reader made, by the number the section gave them.
    const std::map<std::string, brisco::PelnaXmlData*>& areaRecords() const { return m_areaRecords; }

protected:
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;

    virtual bool setBaseInfo(XcsXmlNode& node, bool overwrite);
    virtual bool setFieldInfo(XcsXmlNode& location, bool overwrite);
    // A new location record named `name` under the SURVEY folder, numbered by the project; null
    // when the registration made none.
    virtual brisco::PelnaXmlData* doVirtualFileRegister(brisco::IPelna* parent, const std::string& name);

    std::string getElementTextByTagName(XcsXmlNode& node, const std::string& tag, bool report);
    brisco::TreeNode* getBaseNode();
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned typeId, int n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* node, unsigned typeId, int n);
    // The 1.00 and 1.10 copier: no schema, an empty element never changes the record.
    using brisco::IAssistFileReader::setNodeValues;
    bool setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend);

    const SurveyEdition& edition();

    std::map<std::string, brisco::PelnaXmlData*> m_areaRecords;
    std::map<std::string, brisco::PelnaXmlData*> m_recordFolders;
    brisco::TreeNode* m_baseNode = nullptr;

private:
    bool copyValues(XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend);
    bool setFieldEntries(XcsXmlNode& first, bool overwrite);
};

}  // namespace rules_survey_100
