#pragma once
// Reads the survey section of a project file back: the management record's blocks into the
// SURVEY.XML record, each location element into a new location record that the project
// numbers, each survey-information element into a record of its kind folder, and the files the
// section lists registered again. Every survey edition's rule hands out this class; it follows
// the rule's edition (the 1.00 section holds its records inside containers, 2.00 on imports and
// logs what changes). Survey-info records that had to take new names leave exchange entries
// for the kind modules in the project-file master.

#include <map>
#include <string>
#include <vector>

#include "rules/rules_survey_100/sectionreadersteps.h"

namespace brisco {
class CommonMasterOperator;
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_survey_100 {

// Whether a record's element counts as holding a value already: by its first value, or by all of
// them (a lone empty value is none).
enum class HeldValue { FIRST, ALL };

// The values of the run of text elements from `node` on (with `descend` those below them too)
// into the record, the elements of one name as one list; an element that holds a value keeps it
// unless `overwrite`. No schema is asked.
bool copyTextElements(const XcsXmlNode& node, brisco::PelnaXmlData* record, bool overwrite, bool descend,
                      HeldValue held);

struct SurveyEdition;

class AssistFileReader : public SectionReaderSteps {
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
    // The survey-info records this read made, by the record-folder path the section gave them.
    const std::map<std::string, brisco::PelnaXmlData*>& recordFolders() const { return m_recordFolders; }

protected:
    // The SURVEY folder.
    unsigned baseFolderType() override;
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;

    virtual bool setBaseInfo(XcsXmlNode& node, bool overwrite);
    virtual bool setFieldInfo(XcsXmlNode& location, bool overwrite);
    // A new location record named `name` under the SURVEY folder, numbered by the project; null
    // when the registration made none.
    virtual brisco::PelnaXmlData* doVirtualFileRegister(brisco::IPelna* parent, const std::string& name);
    // A result entry the project file relates to no subdivision entry: registered related to none.
    brisco::PelnaXmlData* doUnrelatedRegister(brisco::IPelna* parent, const std::string& name);

    // One survey-information element (1.00: the first child of the container) into a record of
    // the kind folder its survey class names, related to its location record.
    bool setSurveyInfo(XcsXmlNode& element, bool overwrite);
    // The name for a new survey-info record in the folder: the next of the series whose names
    // contain `name` less its last byte, or `name` when the folder has none.
    std::string getResigerName(brisco::IPelna* folder, std::string name);
    // Relates the object to the target (32772); false when the command raised an error.
    bool AutoRelateRegulationFolder(brisco::IPelna* target, brisco::IPelna* object);
    // Registers each file that an entry of the file-list element names, in the folder its
    // folder-path element names (the DOC folder without one), and copies the entry's values.
    bool registFilesFromNode(const XcsXmlNode& element, const std::string& fileTag, const std::string& folderTag);
    // 2.00 on: the id of a document registered under the path (case ignored), 0 when none.
    unsigned IsExistDocFile(brisco::IPelna* folder, std::string path);
    // The id of the file registered from the path into the folder, 0 when it was refused.
    unsigned doFileResigter(brisco::IPelna* folder, std::string path);

    // The "TEMPSURVEY" entries of the project-file master for the records whose folders were
    // renamed; false when the master cannot be opened.
    bool createTempSurveyExchangeFile();
    bool appendCommonMaster(brisco::CommonMasterOperator& master, std::string first, std::string second,
                            std::string display, std::string condition);

    // The 1.00 and 1.10 copier: no schema, an empty element never changes the record.
    using brisco::IAssistFileReader::setNodeValues;
    bool setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend);

    const SurveyEdition& edition();

    std::map<std::string, brisco::PelnaXmlData*> m_areaRecords;
    std::map<std::string, brisco::PelnaXmlData*> m_recordFolders;

private:
    brisco::PelnaXmlData* registerVirtualFile(brisco::IPelna* parent, const std::string& name, bool unrelated);
    // The log entry that the element's value read as `read` stands as `now`.
    static void logTakenAs(const std::string& element, const std::string& read, const std::string& now);
    bool copyValues(XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend);
    bool setFieldEntries(XcsXmlNode& first, bool overwrite);
    bool setSurveyInfoEntries(XcsXmlNode& first, bool overwrite);
    // The kind folder whose level-1 class name is `surveyClass` and the regulation it stands
    // under; null when none matches or the folder is not in the tree.
    brisco::IPelna* kindFolderOf(const std::string& surveyClass, std::string& regulation);
};

}  // namespace rules_survey_100
