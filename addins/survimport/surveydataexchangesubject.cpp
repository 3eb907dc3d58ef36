/*
 * Keeps the state of one import and writes its values into the project through commands that can
 * be undone. initUpdate() opens the import's command stack, saves the modified flag and finds the
 * records to write to, so the spec tags must be set before it. Index values then come in between
 * BeginIndexD() and EndIndexD(), where master definitions turn their tags into element names. At
 * the end the sheet calls either stackCancel() to undo the import or assistStackClear() to keep
 * it. The file list, index values and error log are handed out as copies.
 */
#include "addins/survimport/surveydataexchangesubject.h"

#include <cstdio>
#include <optional>

#include "addins/survimport/surveydataexchangesubjectfilter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/mfc/afxwin.h"

namespace survimport {

namespace {

constexpr unsigned INDEX_RECORD_TYPE = 1001;
constexpr unsigned SURVEY_FOLDER_TYPE = 6000;
constexpr unsigned SURVEY_FILE_TYPE = 6001;
constexpr unsigned XML_UPDATE = 32771;
constexpr unsigned REPEAT_UPDATE = 32815;
constexpr const char* UNKNOWN_ERROR = "不明なエラー";
constexpr const char* CANCEL_REFUSED =
    "取り込んだ内容を元に戻すことができませんでした。\n元に戻せなかった変更はプロジェクトに残っています。";
constexpr const char* MASTER_UNREADABLE = "測量成果情報の交換用マスタファイルを正常に取込めませんでした。";

veltro::CommandManager* importCommands()
{
    return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
}

veltro::CommandUtils* importUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

}  // namespace

// Asks for the role before fetching it, since getRole() returns a reference and cannot answer with
// null. Callers get null for a null object, a missing role or a role of another type.
brisco::PelnaXmlData* SurveyDataExchangeSubject::xmlDataOf(brisco::IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

// Takes over the bag in every case, so callers never delete it.
bool SurveyDataExchangeSubject::runCommand(unsigned commandId, veltro::CommandParameter* bag)
{
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    veltro::ICommand* command = veltro::createCommandWithParameter(commandId, bag);
    if (!command)
        return false;
    // From here the command has the bag. Until then the unique_ptr frees it when no command can be
    // made or the creation throws.
    owned.release();
    return veltro::runProcessCommand(command);
}

SurveyDataExchangeSubject::SurveyDataExchangeSubject(unsigned productId)
    : Subject(productId), m_productId(productId), m_treeData(XmlDocumentFactory::createDocument())
{
}

SurveyDataExchangeSubject::~SurveyDataExchangeSubject() = default;

bool SurveyDataExchangeSubject::initUpdate()
{
    // A second initialisation keeps the stack that was active before the first.
    m_commands.open();
    // Saved before the import runs its first command, so that stackCancel() can put the same state
    // back.
    m_savedModified = importUtils()->modified();

    auto* tree = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    if (brisco::TreeNode* root = tree->getRoot()) {
        // Only the two record types pass the filter. If a type occurs more than once, the node met
        // last is the one kept.
        brisco::PelnaIdSetFilter records({INDEX_RECORD_TYPE, SURVEY_FILE_TYPE});
        brisco::NodeIterator walk(root, true, &records);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            brisco::IPelna* object = node->getReference();
            if (!object)
                continue;
            // No second test is needed: what is not an index record can only be a survey file
            // here.
            if (object->getType().pelnaID == INDEX_RECORD_TYPE)
                m_indexRecord = object;
            else
                m_surveyFile = object;
        }
    }
    // The tables give the element names of the chosen definitions; SetIndexD() and EndIndexD()
    // look up the repeated elements in the index table.
    m_indexTags.build(m_specIndexTag);
    m_surveyTags.build(m_specSurveyTag);
    m_treeData->createDocument("TALVERN");
    initTokyuName();
    return Subject::initUpdate();
}

bool SurveyDataExchangeSubject::update(veltro::CommandParameter* bag)
{
    return Subject::update(bag);
}

veltro::SubjectFilter* SurveyDataExchangeSubject::createFilter()
{
    return new SurveyDataExchangeSubjectFilter(this);
}

bool SurveyDataExchangeSubject::stackCancel()
{
    try {
        forgetLocations();
        // The undo of every command is one batch for the status bar.
        const veltro::commandprogress::Batch batch;
        // After a complete undo the project is as before, so it gets its old flag back: one
        // without unsaved changes does not ask to be saved because of a cancelled import.
        if (m_commands.cancel()) {
            importUtils()->modified(m_savedModified);
            return true;
        }
        // Part of the import stays in the project: it no longer matches its file.
        importUtils()->modified(true);
        AfxMessageBox(CANCEL_REFUSED, MB_OK | MB_ICONWARNING);
        return false;
    } catch (...) {
        // An exception during the undo gives false without the message. The sheet observer ignores
        // the result and closes the sheet either way.
        return false;
    }
}

// Called by finishSheet() when the import is kept. A throw becomes false, so the sheet can still
// close.
bool SurveyDataExchangeSubject::assistStackClear()
{
    try {
        return m_commands.clearPrevious();
    } catch (...) {
        return false;
    }
}

// updateXmlData() runs no command for an unchanged value, so an import that only repeats existing
// single values adds nothing to this count.
bool SurveyDataExchangeSubject::IsValidateStack()
{
    return importCommands()->getUndoListCount() > 0;
}

// Gives the first survey folder node of the walk, or null when there is no tree or no such folder.
// The node still belongs to the tree.
brisco::TreeNode* SurveyDataExchangeSubject::getSurveyRoot()
{
    auto* tree = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::TreeNode* root = tree->getRoot();
    if (!root)
        return nullptr;
    brisco::PelnaIDFilter folders(SURVEY_FOLDER_TYPE, true);
    brisco::NodeIterator walk(root, true, &folders);
    return walk.getNext();
}

// Control points and levelling need separate tables because they share codes: "11" is 1等基準点 in the
// first and 1等水準 in the second.
void SurveyDataExchangeSubject::initTokyuName()
{
    m_controlPointGradeNames = {
        {"10", "電子基準点"}, {"11", "1等基準点"}, {"12", "2等基準点"}, {"13", "3等基準点"}, {"14", "4等基準点"},
        {"21", "1級基準点"},  {"22", "2級基準点"}, {"23", "3級基準点"}, {"24", "4級基準点"},
    };
    m_levellingGradeNames = {
        {"11", "1等水準"}, {"12", "2等水準"}, {"13", "3等水準"}, {"21", "1級水準"},
        {"22", "2級水準"}, {"23", "3級水準"}, {"24", "4級水準"}, {"25", "簡易水準"},
    };
}

// Must be called before a file's tags are translated, as ExchangeTag() puts these two names into
// its error entries.
void SurveyDataExchangeSubject::SetErrorTitle(const std::string& fileName, const std::string& applicationName)
{
    m_errorFileName = fileName;
    m_errorApplicationName = applicationName;
}

int SurveyDataExchangeSubject::GetFileList(std::vector<std::string>& out)
{
    out = m_fileList;
    return static_cast<int>(out.size());
}

// Deletes the files read from disk, except those marked to be kept. Undoing commands does not
// bring them back, so this belongs to the finishing path only. A file that is already gone is
// passed over.
void SurveyDataExchangeSubject::FileAllRemove()
{
    for (const std::string& path : m_fileList) {
        if (!m_keptFiles.count(path))
            std::remove(path.c_str());
    }
}

// A null object gives an empty name without an error entry, unlike a definition that cannot be
// read.
std::string SurveyDataExchangeSubject::ExchangeTag(brisco::IPelna* object, const std::string& definition,
                                                   const std::string& tag)
{
    if (!object)
        return {};
    return ExchangeTag(std::to_string(object->getType().pelnaID), definition, tag);
}

std::string SurveyDataExchangeSubject::ExchangeTag(const std::string& typeId, const std::string& definition,
                                                   const std::string& tag)
{
    // No value and an empty text differ: only the first is logged as an unreadable master. The
    // caller sees an empty name in both cases, and each failing tag adds its own entry.
    const std::optional<std::string> element = m_masters.exchangeTag(typeId, definition, tag);
    if (!element) {
        SetErrorLog(m_errorFileName.c_str(), UNKNOWN_ERROR, tag.c_str(), m_errorApplicationName.c_str(),
                    MASTER_UNREADABLE);
        return {};
    }
    return *element;
}

// Drops the values collected for the previous record; otherwise EndIndexD() would write them again
// with the new ones.
void SurveyDataExchangeSubject::BeginIndexD()
{
    for (std::list<std::string>& values : m_repeatedIndexValues)
        values.clear();
}

bool SurveyDataExchangeSubject::SetIndexD(const std::string& tag, const std::string& value)
{
    // An empty value is skipped as a success, so it never blanks what the project already holds.
    if (value.empty())
        return true;
    const std::string element = ExchangeTag(m_indexRecord, m_specIndexTag, tag);
    if (element.empty())
        return true;
    bool repeated = false;
    // Values of a repeated element are collected instead of written, because a second single
    // update would replace the first. They reach the project in EndIndexD().
    for (std::size_t i = 0; i < std::size(REPEATED_INDEX_ELEMENTS) && !repeated; ++i) {
        if (element == m_indexTags[REPEATED_INDEX_ELEMENTS[i]]) {
            m_repeatedIndexValues[i].push_back(value);
            repeated = true;
        }
    }
    if (!repeated)
        updateXmlData(m_indexRecord, element, value);
    // Holds one value for each element: after three values of a repeated element it has the third,
    // while the collected list has all three.
    m_indexValues[element] = value;
    return true;
}

// Writes each collected list as one command. An element that got no values is left out and keeps
// its old ones.
void SurveyDataExchangeSubject::EndIndexD()
{
    for (std::size_t i = 0; i < std::size(REPEATED_INDEX_ELEMENTS); ++i) {
        if (!m_repeatedIndexValues[i].empty())
            updateRepeatXmlData(m_indexRecord, m_indexTags[REPEATED_INDEX_ELEMENTS[i]], m_repeatedIndexValues[i]);
    }
}

int SurveyDataExchangeSubject::GetIndexDList(std::map<std::string, std::string>& out)
{
    out = m_indexValues;
    return static_cast<int>(out.size());
}

// Null texts are stored as empty ones. The result is the number of entries including the new one.
int SurveyDataExchangeSubject::SetErrorLog(const char* fileName, const char* kind, const char* item,
                                           const char* application, const char* remarks)
{
    auto text = [](const char* value) { return value ? std::string(value) : std::string(); };
    m_errorLog.push_back({text(fileName), text(kind), text(item), text(application), text(remarks)});
    return static_cast<int>(m_errorLog.size());
}

int SurveyDataExchangeSubject::GetErrorLogList(std::vector<ERROR_INFO>& out)
{
    out = m_errorLog;
    return static_cast<int>(out.size());
}

// One 区域名 element in the tree document is enough. showResult() opens the index tab when there is
// none.
bool SurveyDataExchangeSubject::IsSurveyExchangeValidate() const
{
    XcsXmlDocument document = m_treeData->getDocument();
    return !document.isNull() && document.getElementsByTagName("区域名").getLength() > 0;
}

bool SurveyDataExchangeSubject::updateXmlData(brisco::IPelna* object, const std::string& element,
                                              const std::string& value)
{
    brisco::PelnaXmlData* record = xmlDataOf(object);
    if (!record)
        return false;
    // An equal value is a success without a command, so it leaves no undo entry and does not make
    // the project count as changed.
    if (record->getData(element) == value)
        return true;
    auto* bag = new veltro::CommandParameter({GetProductID(), XML_UPDATE, 1});
    // The command gets the record's id, not a pointer to it.
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    return runCommand(XML_UPDATE, bag);
}

// Replaces all values of the element at once. There is no comparison as in updateXmlData(): the
// command runs even when old and new values are the same.
bool SurveyDataExchangeSubject::updateRepeatXmlData(brisco::IPelna* object, const std::string& element,
                                                    const std::list<std::string>& values)
{
    brisco::PelnaXmlData* record = xmlDataOf(object);
    if (!record)
        return false;
    std::list<std::string> old;
    record->getData(element, old);
    auto* bag = new veltro::CommandParameter({GetProductID(), REPEAT_UPDATE, 1});
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    // The same name is set once for each value, old ones under "BeforeElementData" and new ones
    // under "ElementData", each in list order. The command thus carries both states.
    for (const std::string& value : old)
        bag->setParameter("BeforeElementData", new std::string(value), nullptr);
    for (const std::string& value : values)
        bag->setParameter("ElementData", new std::string(value), nullptr);
    return runCommand(REPEAT_UPDATE, bag);
}

}  // namespace survimport
