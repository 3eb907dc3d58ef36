#pragma once
// The model of one survey results import: the import's own command stack (the sheet commits the
// whole import or undoes it as one), the element-name tables, the translation of exchange tags
// through the exchange definition (master 401), the index data merged into the INDEX_D record,
// the list of files read and the error log.

#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addins/survimport/deftags.h"
#include "framework/commands/dialogcommandstack.h"
#include "framework/kernel/subject.h"
#include "interfaces/xmlshim/xmldomdocument.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco


namespace survimport {

// One row of the error log.
struct ERROR_INFO {
    std::string fileName;
    std::string kind;
    std::string item;
    std::string application;
    std::string remarks;
};

class SurveyDataExchangeSubject : public veltro::Subject
{
public:
    using TreeDocument = XmlDOMDocument<>;

    explicit SurveyDataExchangeSubject(unsigned productId);
    // Makes the stack that was active before initUpdate active again; the import's commands go
    // with the own stack (undone already after a cancel, kept in the project after a commit).
    ~SurveyDataExchangeSubject() override;

    // From here every undoable command of the product goes on the import's own stack. Throws
    // brisco::PelnaCoreException when manager 1, 101 or 102 is missing.
    bool initUpdate() override;
    bool update(veltro::CommandParameter* bag) override;
    veltro::SubjectFilter* createFilter() override;

    // Undoes every command of the import and gives the project its modified flag back.
    virtual bool stackCancel();
    // Commits: drops the application's older undo history, which no longer fits the project.
    virtual bool assistStackClear();
    // The own stack holds a command.
    bool IsValidateStack();
    // The SURVEY folder's main node, null without one.
    virtual brisco::TreeNode* getSurveyRoot();

    void SetSpecIndexTag(const std::string& tag) { m_specIndexTag = tag; }
    std::string GetSpecIndexTag() const { return m_specIndexTag; }
    void SetSpecSurveyTag(const std::string& tag) { m_specSurveyTag = tag; }
    std::string GetSpecSurveyTag() const { return m_specSurveyTag; }
    void SetProductID(unsigned productId) { m_productId = productId; }
    unsigned GetProductID() const { return m_productId; }
    void SetLoadPath(const std::string& path) { m_loadPath = path; }
    std::string GetLoadPath() const { return m_loadPath; }
    brisco::IPelna* getIndexDIPelna() const { return m_indexRecord; }
    brisco::IPelna* getSurveyIPelna() const { return m_surveyFile; }
    // The imported data as a tree for the report; still the model's.
    TreeDocument* getTreeData() const { return m_treeData.get(); }

    void SetErrorTitle(const std::string& fileName, const std::string& applicationName);
    void SetSaikubunErrorIndex(int index) { m_subClassErrorIndex = index; }

    void SetFileList(const std::string& path) { m_fileList.push_back(path); }
    int GetFileList(std::vector<std::string>& out);
    // Deletes every listed file that can be deleted.
    void FileAllRemove();

    // The element name that a tag of the exchange file fills in an object of the type under the
    // definition; "" when the exchange definition has none.
    std::string ExchangeTag(brisco::IPelna* object, const std::string& definition, const std::string& tag);
    std::string ExchangeTag(const std::string& typeId, const std::string& definition, const std::string& tag);

    void BeginIndexD();
    bool SetIndexD(const std::string& tag, const std::string& value);
    void EndIndexD();
    int GetIndexDList(std::map<std::string, std::string>& out);

    // A copy of the texts as a new row (null gives an empty field); the number of rows after it.
    int SetErrorLog(const char* fileName, const char* kind, const char* item, const char* application,
                    const char* remarks);
    int GetErrorLogList(std::vector<ERROR_INFO>& out);
    bool IsErrorLog() const { return !m_errorLog.empty(); }
    bool IsIndexDExchangeValidate() const { return !m_indexValues.empty(); }
    bool IsSurveyExchangeValidate() const;
    bool IsExchangeValidate() const { return IsIndexDExchangeValidate() || IsSurveyExchangeValidate(); }

protected:
    void initTokyuName();
    DefTags& getIndexTags() { return m_indexTags; }
    DefTags& getSurveyTags() { return m_surveyTags; }
    // Writes one element of the object's XML data through command 32771, none when it holds the
    // value already.
    bool updateXmlData(brisco::IPelna* object, const std::string& element, const std::string& value);
    // Replaces every occurrence of a repeated element through command 32815.
    bool updateRepeatXmlData(brisco::IPelna* object, const std::string& element, const std::list<std::string>& values);

    const std::map<std::string, std::string>& controlPointGradeNames() const { return m_controlPointGradeNames; }
    const std::map<std::string, std::string>& levellingGradeNames() const { return m_levellingGradeNames; }

private:
    veltro::DialogCommandStack m_commands;
    bool m_savedModified = false;
    brisco::IPelna* m_indexRecord = nullptr;
    brisco::IPelna* m_surveyFile = nullptr;
    std::string m_specIndexTag;
    std::string m_specSurveyTag;
    unsigned m_productId;
    DefIndexTags m_indexTags;
    DefSurveyTags m_surveyTags;
    std::string m_loadPath;
    std::vector<std::string> m_fileList;
    std::map<std::string, std::string> m_indexValues;
    std::vector<ERROR_INFO> m_errorLog;
    std::string m_errorFileName;
    std::string m_errorApplicationName;
    int m_subClassErrorIndex = -1;
    std::list<std::string> m_repeatedIndexValues[std::size(REPEATED_INDEX_ELEMENTS)];
    std::map<std::string, std::string> m_controlPointGradeNames;
    std::map<std::string, std::string> m_levellingGradeNames;
    std::unique_ptr<TreeDocument> m_treeData;
};

}  // namespace survimport
