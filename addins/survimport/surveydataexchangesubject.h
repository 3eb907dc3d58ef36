#pragma once
// The model of one survey results import: the import's own command stack (the sheet commits the
// whole import or undoes it as one), the element-name tables, the translation of exchange tags
// through the exchange definition (master 401), the index data merged into the INDEX_D record,
// the list of files read and the error log.

#include <filesystem>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "addins/survimport/deftags.h"
#include "addins/survimport/exchangemodel.h"
#include "addins/survimport/importmasters.h"
#include "framework/commands/dialogcommandstack.h"
#include "framework/kernel/subject.h"
#include "interfaces/xmlshim/xmldomdocument.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace veltro {
class CommandParameter;
}


namespace survimport {

// One row of the error log.
struct ERROR_INFO {
    std::string fileName;
    std::string kind;
    std::string item;
    std::string application;
    std::string remarks;
};

class SurveyDataExchangeSubject : public veltro::Subject, public ExchangeModel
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

    void SetErrorTitle(const std::string& fileName, const std::string& applicationName) override;
    void SetSaikubunErrorIndex(int index) override { m_subClassErrorIndex = index; }

    void SetFileList(const std::string& path) override { m_fileList.push_back(path); }
    int GetFileList(std::vector<std::string>& out) override;
    // Deletes every listed file that can be deleted, but for those kept.
    void FileAllRemove();
    // Keeps a listed file from FileAllRemove: the close could not file a copy of it.
    void KeepFile(const std::string& path) { m_keptFiles.insert(path); }

    // The element name that a tag of the exchange file fills in an object of the type under the
    // definition; "" when the exchange definition has none.
    std::string ExchangeTag(brisco::IPelna* object, const std::string& definition, const std::string& tag);
    std::string ExchangeTag(const std::string& typeId, const std::string& definition, const std::string& tag);

    void BeginIndexD() override;
    bool SetIndexD(const std::string& tag, const std::string& value) override;
    void EndIndexD() override;
    int GetIndexDList(std::map<std::string, std::string>& out);

    // The survey part of a file: the basic values go straight into SURVEY.XML; a location's or a
    // result's values are collected and written to the record that its End finds or creates.
    bool SetSurveyKiso(const std::string& tag, const std::string& value) override;
    void BeginBasyo() override;
    bool SetSurveyBasyo(const std::string& tag, const std::string& value) override;
    void EndBasyo() override;
    void BeginSeika() override;
    bool SetSurveySeika(const std::string& tag, const std::string& value) override;
    void EndSeika() override;

    // The record updates, also called by the filter for the record a command has just created.
    void UpdateBasyo(brisco::IPelna* location);
    void UpdateSeika(brisco::IPelna* subClassRecord);
    void UpdateSeikaName(brisco::IPelna* record);
    void UpdateSeikaFile(brisco::IPelna* file);
    void SetSaikubunInfo(brisco::IPelna* record);

    // The location record of that number (compared as text), null when none; the first of the
    // survey folder's order when several have it.
    brisco::IPelna* IsExistNumber(const std::string& number);
    // A location of that number may be created: it is 1 or follows an existing one.
    bool IsNextNumber(const std::string& number);
    // Where the current result belongs: its sub-class record, the kind folder to create it in,
    // or null (the reason in the error log).
    brisco::IPelna* IsSaikubun();
    // The result-name record of the current result, the folder to create it in, or null.
    brisco::IPelna* IsSeikaName();
    // The file of the current result already registered on the result-name record, or null.
    brisco::IPelna* IsSeikaFile();

    // A copy of the texts as a new row (null gives an empty field); the number of rows after it.
    int SetErrorLog(const char* fileName, const char* kind, const char* item, const char* application,
                    const char* remarks) override;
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

    // The object's XML data, null without.
    static brisco::PelnaXmlData* xmlDataOf(brisco::IPelna* object);
    // Runs the command of the id over the bag (which it takes) on the active stack.
    static bool runCommand(unsigned commandId, veltro::CommandParameter* bag);

    bool UpdateNode(brisco::IPelna* record, const XcsXmlNode& parent);
    // The sub-class value of a new record: the value and the next free suffix of the folder.
    std::string getSaikubunName(brisco::IPelna* folder, unsigned typeId, const std::string& element,
                                const std::string& value);
    // The path of a result file in the load folder; "" for a name that leads out of it.
    std::string resultFilePath(const std::string& name) const;
    // Registers the file on the record through command 24682.
    bool createFile(brisco::IPelna* target, const std::string& path);
    // Creates a virtual file in the folder through command 24707.
    bool createVirtualFile(brisco::IPelna* folder);

    // The report tree: what the import wrote, by location, class, grade, result name and file.
    void TreeSettingBasyo();
    void TreeSettingSeika();
    void TreeSettingSeikaTokyu();
    void TreeSettingSeikaName();
    void TreeSettingSeikaFile();
    std::string getTokyuSeidoName(const std::string& kind, const std::string& grade, const std::string& level);

private:
    // The value the current location or result gave for a canonical element; "" when none.
    std::string pending(const std::string& canonical);
    void setPending(const std::string& canonical, const std::string& value);
    void logRow(const char* kind, const std::string& item, const std::string& remarks);
    // The class master's entries as ImportMasters::classItems gives them; none when it cannot be
    // read (the callers have read it already).
    const std::vector<ClassEntry>& classItems(const std::string& path, const char* level);
    // The locations by number for the run: the survey folder walked once, the records the
    // import then touches added as they are met (a new one's number is read at the next
    // lookup, once its kind module has given it one); dropped when the import is undone.
    void indexLocations();
    void forgetLocations();

    veltro::DialogCommandStack m_commands;
    ImportMasters m_masters;
    bool m_savedModified = false;
    brisco::IPelna* m_indexRecord = nullptr;
    brisco::IPelna* m_surveyFile = nullptr;
    std::string m_specIndexTag;
    std::string m_specSurveyTag;
    unsigned m_productId;
    DefIndexTags m_indexTags;
    DefSurveyTags m_surveyTags;
    std::string m_loadPath;
    // The load path and the folder it resolves to (empty when it cannot be resolved).
    mutable std::optional<std::pair<std::string, std::filesystem::path>> m_resolvedLoadPath;
    std::vector<std::string> m_fileList;
    std::set<std::string> m_keptFiles;
    std::map<std::string, std::string> m_indexValues;
    std::vector<ERROR_INFO> m_errorLog;
    std::string m_errorFileName;
    std::string m_errorApplicationName;
    int m_subClassErrorIndex = -1;
    std::list<std::string> m_repeatedIndexValues[std::size(REPEATED_INDEX_ELEMENTS)];
    std::map<std::string, std::string> m_controlPointGradeNames;
    std::map<std::string, std::string> m_levellingGradeNames;
    std::unique_ptr<TreeDocument> m_treeData;
    std::map<std::string, std::string> m_pendingValues;
    brisco::IPelna* m_targetFolder = nullptr;
    std::string m_kindFolderPath;
    std::string m_subClassSuffix;
    brisco::IPelna* m_resultNameRecord = nullptr;
    bool m_locationsIndexed = false;
    std::map<std::string, brisco::IPelna*> m_locationsByNumber;
    std::multiset<int> m_locationNumbers;
    std::set<brisco::IPelna*> m_indexedLocations;
    std::vector<brisco::IPelna*> m_locationsToIndex;
    XcsXmlNode m_locationNode;
    XcsXmlNode m_classNode;
    XcsXmlNode m_gradeNode;
    XcsXmlNode m_resultNameNode;
};

}  // namespace survimport
