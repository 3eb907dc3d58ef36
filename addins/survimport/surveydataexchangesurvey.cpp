// The survey part of the import model: locations, results with their sub-class records, result
// names and result files, found in the project or created there.

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "addins/survimport/surveyclassdataexchangemasteroperator.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimportids.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/filter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"

namespace survimport {

namespace {

// The filter answers to the same two command ids, so createFile and createVirtualFile come back to
// the model as an Update call for the new record.
constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned VIRTUAL_REGISTER = 24707;
// These ids name special values in a record's XML data and are read through special(); they are
// not commands.
constexpr unsigned LOCATION_NUMBER = 1071;
constexpr unsigned SUBCLASS_CLASS = 1072;
constexpr unsigned SUBCLASS_VALUE = 1073;
constexpr unsigned SUBCLASS_LOCATION = 1076;
constexpr unsigned RESULT_SUBCLASS = 1091;
constexpr unsigned RESULT_NAME = 1089;
constexpr unsigned SUBCLASS_GRADE = 1094;
constexpr unsigned SUBCLASS_LEVEL = 1095;
constexpr const char* ROW_UNKNOWN = "不明なエラー";
constexpr const char* RELATION_ERROR = "関連付けエラー";
constexpr const char* NOTICE = "情報:その他";
constexpr const char* UNDEFINED_KIND = "警告:成果種類未定義エラー";
constexpr const char* UNDEFINED_PREFIX = "未定義";
// Part of every parent path of the class master: its survey classes and their sub-classes write
// theirs without the leading slash that the kinds' folders have.
constexpr const char* ALL_CLASSES = "SURVEY";

std::string special(brisco::IPelna* object, unsigned id)
{
    return vanto::DesignCommonFunction::getXMLSpecialData(object, id);
}

// A stored sub-class value is the class name and a suffix of one byte: "abc2" splits into "abc"
// here and "2" in lastByte. The cut is by bytes, so it relies on the last character taking just
// one.
std::string withoutLastByte(const std::string& text)
{
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

std::string lastByte(const std::string& text)
{
    return text.empty() ? text : text.substr(text.size() - 1);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The class master of the exchange definition, null when it is not loaded or cannot be read.
std::unique_ptr<SurveyClassDataExchangeMasterOperator> openClassMaster()
{
    // The manager is fetched outside the try, so an exception about a missing manager reaches the
    // caller, while one raised by the master itself ends as null.
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    try {
        brisco::IMaster* master =
            masters->getMaster({brisco::CoreMain::getActiveProductID(), SurveyClassDataExchangeMasterOperator::MASTER_ID});
        if (!master)
            return nullptr;
        auto classes = std::make_unique<SurveyClassDataExchangeMasterOperator>(master, false);
        return classes->initData() ? std::move(classes) : nullptr;
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

bool hasClass(const std::vector<ClassEntry>& items, const std::string& name)
{
    for (const ClassEntry& item : items) {
        if (item.className == name)
            return true;
    }
    return false;
}

// The sub-class records (main nodes) of whatever kind: the class master names a survey class by
// its kind folder's type, not by its records' type.
class SubClassRecordFilter : public brisco::Filter {
public:
    bool isMatch(const brisco::TreeNode& node) const override
    {
        brisco::IPelna* object = node.getReference();
        // An object can show under several nodes; accepting its main node alone keeps a record
        // from being counted or matched twice.
        return object && object->getTreeMainRef() == &node && isSubClassRecordType(object->getType().pelnaID);
    }
};

// The first node from `start` along the siblings and those of its ancestors that the filter accepts.
brisco::TreeNode* firstAlong(brisco::TreeNode* start, brisco::Filter& filter)
{
    if (!start)
        return nullptr;
    brisco::NodeIterator walk(start, false, &filter);
    return walk.getNext();
}

bool isWithin(const brisco::TreeNode* node, const brisco::TreeNode* root)
{
    // The climb starts at the node itself, so the root counts as being within its own sub-tree.
    for (; node; node = node->getParentNode()) {
        if (node == root)
            return true;
    }
    return false;
}

// The first node of the sub-tree (its root included) that the filter accepts and `matches`
// answers true for, in tree order; a walk from a folder without children would go on with what
// follows it. The walk stops there: the filter of a folder's path builds the path of every node.
template <typename Matches>
brisco::TreeNode* firstBelow(brisco::TreeNode* root, brisco::Filter& filter, Matches matches)
{
    if (!root)
        return nullptr;
    brisco::NodeIterator walk(root, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node && isWithin(node, root); node = walk.getNext()) {
        if (matches(node))
            return node;
    }
    return nullptr;
}

// The nodes of the sub-tree (its root included) that the filter accepts, in tree order.
std::vector<brisco::TreeNode*> below(brisco::TreeNode* root, brisco::Filter& filter)
{
    std::vector<brisco::TreeNode*> found;
    // The callback refuses every node, which keeps firstBelow walking to the end of the sub-tree;
    // its null result is of no interest.
    firstBelow(root, filter, [&](brisco::TreeNode* node) {
        found.push_back(node);
        return false;
    });
    return found;
}

}  // namespace

const std::vector<ClassEntry>& SurveyDataExchangeSubject::classItems(const std::string& path, const char* level)
{
    // The empty list is static because a reference to it is returned. A caller that must tell an
    // unreadable master from an empty level asks m_masters directly and tests for null.
    static const std::vector<ClassEntry> none;
    const std::vector<ClassEntry>* items = m_masters.classItems(path, level);
    return items ? *items : none;
}

std::string SurveyDataExchangeSubject::pending(const std::string& canonical)
{
    // Pending values are keyed by the element name in the project, not by the canonical name, so
    // that UpdateNode can look them up by the names it meets in a record.
    const auto found = m_pendingValues.find(m_surveyTags[canonical]);
    return found == m_pendingValues.end() ? std::string() : found->second;
}

void SurveyDataExchangeSubject::setPending(const std::string& canonical, const std::string& value)
{
    m_pendingValues[m_surveyTags[canonical]] = value;
}

void SurveyDataExchangeSubject::logRow(const char* kind, const std::string& item, const std::string& remarks)
{
    SetErrorLog(m_errorFileName.c_str(), kind, item.c_str(), m_errorApplicationName.c_str(), remarks.c_str());
}

bool SurveyDataExchangeSubject::SetSurveyKiso(const std::string& tag, const std::string& value)
{
    // The index points at a row logged for an earlier result; resetting it, even for an empty
    // value, keeps IsSeikaName from withdrawing that row later.
    m_subClassErrorIndex = -1;
    if (value.empty())
        return true;
    const std::string element = ExchangeTag(m_surveyFile, m_specSurveyTag, tag);
    if (!element.empty())
        updateXmlData(m_surveyFile, element, value);
    return true;
}

void SurveyDataExchangeSubject::BeginBasyo()
{
    // Locations and results share this one map, so a Begin must be followed by its own End before
    // the next Begin, or the collected values are lost.
    m_pendingValues.clear();
}

void SurveyDataExchangeSubject::BeginSeika()
{
    m_pendingValues.clear();
}

bool SurveyDataExchangeSubject::SetSurveyBasyo(const std::string& tag, const std::string& value)
{
    // Empty values are not stored, so an element given empty and one not given at all look the
    // same to pending().
    if (value.empty())
        return true;
    const std::string element = ExchangeTag(std::to_string(LOCATION_TYPE), m_specSurveyTag, tag);
    if (!element.empty())
        m_pendingValues[element] = value;
    return true;
}

bool SurveyDataExchangeSubject::SetSurveySeika(const std::string& tag, const std::string& value)
{
    if (value.empty())
        return true;
    // The types are asked in this order and the first whose definition knows the tag decides the
    // element; the value is stored once, whichever record it ends up in.
    for (const char* type : {"6007", "6010", "6011"}) {
        const std::string element = ExchangeTag(type, m_specSurveyTag, tag);
        if (!element.empty()) {
            m_pendingValues[element] = value;
            break;
        }
    }
    return true;
}

// An existing location is updated here directly. For a new one only the command is run, and the
// filter calls UpdateBasyo for the created record, which reads the same pending values.
void SurveyDataExchangeSubject::EndBasyo()
{
    const std::string number = pending("測量区域番号");
    if (number.empty())
        return;
    // A location without a name gets one from its number: "3" gives "3番目の地区".
    if (pending("測量区域名").empty())
        setPending("測量区域名", number + "番目の地区");
    if (brisco::IPelna* location = IsExistNumber(number)) {
        UpdateBasyo(location);
    } else if (IsNextNumber(number)) {
        // New locations are made in the folder that holds the survey file, found as the parent of
        // the file's main node.
        brisco::TreeNode* file = m_surveyFile->getTreeMainRef();
        brisco::TreeNode* folder = file ? file->getParentNode() : nullptr;
        if (folder && folder->getReference())
            createVirtualFile(folder->getReference());
    } else {
        logRow(ROW_UNKNOWN, m_surveyTags["測量区域番号"],
               "測量区域番号が１から始まる連番とならないため測量区域の登録ができませんでした。");
    }
}

void SurveyDataExchangeSubject::UpdateBasyo(brisco::IPelna* location)
{
    // Before the index is built nothing needs noting, since the first walk will meet this location
    // anyway. Afterwards it is only queued, and indexLocations reads its number at the next
    // lookup.
    if (m_locationsIndexed)
        m_locationsToIndex.push_back(location);
    TreeSettingBasyo();
    // The import never writes a location's number: a record keeps the one it has.
    m_pendingValues.erase(m_surveyTags["測量区域番号"]);
    for (const auto& [element, value] : m_pendingValues)
        updateXmlData(location, element, value);
}

void SurveyDataExchangeSubject::indexLocations()
{
    auto add = [this](brisco::IPelna* location) {
        // A location can come from the walk and again from each update; the set lets it in once,
        // so its number is not entered twice.
        if (!m_indexedLocations.insert(location).second)
            return;
        const std::string number = special(location, LOCATION_NUMBER);
        // emplace leaves an existing entry alone, so of several locations with the same number the
        // first one met is kept.
        m_locationsByNumber.emplace(number, location);
        // The number is kept as text for IsExistNumber and as an integer for IsNextNumber. A
        // location "003" is not found as "3", yet it lets "4" follow. Text without leading digits
        // counts as 0.
        m_locationNumbers.insert(std::atoi(number.c_str()));
    };
    if (!m_locationsIndexed && m_surveyFile) {
        brisco::PelnaIDFilter locations(LOCATION_TYPE, true);
        brisco::NodeIterator walk(m_surveyFile->getTreeMainRef(), false, &locations);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            if (brisco::IPelna* location = node->getReference())
                add(location);
        }
        m_locationsIndexed = true;
    }
    std::vector<brisco::IPelna*> met;
    // The swap empties the queue in the same step, so each queued location is handled once.
    met.swap(m_locationsToIndex);
    for (brisco::IPelna* location : met)
        add(location);
}

// Everything is dropped together because the maps hold bare pointers to records that an undo may
// take away; the next lookup walks the folder afresh.
void SurveyDataExchangeSubject::forgetLocations()
{
    m_locationsIndexed = false;
    m_locationsByNumber.clear();
    m_locationNumbers.clear();
    m_indexedLocations.clear();
    m_locationsToIndex.clear();
}

brisco::IPelna* SurveyDataExchangeSubject::IsExistNumber(const std::string& number)
{
    if (!m_surveyFile)
        return nullptr;
    indexLocations();
    const auto found = m_locationsByNumber.find(number);
    return found == m_locationsByNumber.end() ? nullptr : found->second;
}

bool SurveyDataExchangeSubject::IsNextNumber(const std::string& number)
{
    if (!m_surveyFile)
        return false;
    // Text that does not start with a number gives 0 and is refused along with negative numbers.
    const int n = std::atoi(number.c_str());
    if (n < 1)
        return false;
    if (n == 1)
        return true;
    indexLocations();
    // Only the direct predecessor is looked for. With locations 1, 2 and 5, the numbers 3 and 6
    // are accepted and 4 is too only once 3 exists; 8 is refused.
    return m_locationNumbers.count(n - 1) > 0;
}

// The steps build on each other: IsSaikubun sets the target folder, the kind's path and the suffix
// that IsSeikaName needs, and the result-name record must be known before a file can be put on it.
// A step that fails ends the result there; what earlier steps registered stays.
void SurveyDataExchangeSubject::EndSeika()
{
    brisco::IPelna* target = IsSaikubun();
    if (!target)
        return;
    // A record of the kind (update it) or the folder to make it in.
    auto updateOrCreate = [this](brisco::IPelna* found, void (SurveyDataExchangeSubject::*update)(brisco::IPelna*)) {
        // The role of the object found tells the two cases apart: a virtual file is the record
        // itself, a folder is the place for a new one.
        if (found->hasRole(brisco::ROLE_VIRTUALFILE)) {
            (this->*update)(found);
            return true;
        }
        if (found->hasRole(brisco::ROLE_FOLDER)) {
            createVirtualFile(found);
            return true;
        }
        logRow(ROW_UNKNOWN, m_surveyTags["測量区分"], "登録先情報の取得に失敗しました。");
        return false;
    };
    // A result without sub-class skips this step: IsSaikubun then returned the kind folder only to
    // say that the result may go on, not to have a record made in it.
    if (!pending("測量細区分").empty() && !updateOrCreate(target, &SurveyDataExchangeSubject::UpdateSeika))
        return;
    brisco::IPelna* name = IsSeikaName();
    if (!name || !updateOrCreate(name, &SurveyDataExchangeSubject::UpdateSeikaName))
        return;
    // The record is set by UpdateSeikaName, called above for a known record or by the filter for a
    // new one, so the creating command must have been notified before this point.
    const std::string fileName = pending("測量成果ファイル名");
    if (fileName.empty() || !m_resultNameRecord)
        return;
    if (brisco::IPelna* file = IsSeikaFile())
        UpdateSeikaFile(file);
    else
        createFile(m_resultNameRecord, fileName);
}

// Called from EndSeika for a known record and by the filter for a new one; in both cases the
// pending sub-class value already carries its suffix.
void SurveyDataExchangeSubject::UpdateSeika(brisco::IPelna* subClassRecord)
{
    TreeSettingSeika();
    TreeSettingSeikaTokyu();
    if (brisco::PelnaXmlData* data = xmlDataOf(subClassRecord))
        UpdateNode(subClassRecord, data->getXmlDocument()->getDocument().getDocumentElement());
}

// The walk follows the elements the record already has, at any depth, and fills those with a
// pending value. A pending value whose element the record lacks is left out without a row, which
// lets one set of values serve the sub-class record, the result name and the file.
bool SurveyDataExchangeSubject::UpdateNode(brisco::IPelna* record, const XcsXmlNode& parent)
{
    // The elements of the three tags that take no plain update, looked up once for the record.
    const std::string& fileNameElement = m_surveyTags["測量成果ファイル名"];
    const std::string& subClassElement = m_surveyTags["測量細区分"];
    const std::string& resultNameElement = m_surveyTags["測量成果名称"];
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Node type 1 is an element in the DOM; texts and comments between the elements are passed
        // over.
        if (child.getNodeType() != 1)
            continue;
        // Two child nodes, or one that is an element, make a group; counted without listing them.
        const XcsXmlNode first = child.getFirstChild();
        // An element holding a single text, or nothing, is a leaf that can take a value; one
        // holding a single child element is already a group and is descended into.
        const bool group = !first.isNull() && (!first.getNextSibling().isNull() || first.getNodeType() == 1);
        if (group) {
            UpdateNode(record, child);
            continue;
        }
        const std::string name = child.getValue();
        const auto found = m_pendingValues.find(name);
        if (found == m_pendingValues.end() || found->second.empty())
            continue;
        const std::string& value = found->second;
        // The file name is never written as a plain value: a file gets onto the record by being
        // registered from its path.
        if (name == fileNameElement)
            continue;
        // The sub-class value and the result name are compared with the special value of the
        // record first, so a record found by that very value gets no needless command.
        if (name == subClassElement && special(record, SUBCLASS_VALUE) == value)
            continue;
        if (name == resultNameElement && special(record, RESULT_NAME) == value)
            continue;
        updateXmlData(record, name, value);
    }
    return true;
}

brisco::IPelna* SurveyDataExchangeSubject::IsSaikubun()
{
    // Cleared first, so that after any early return IsSeikaName and SetSaikubunInfo do not work on
    // the folder of the result before.
    m_targetFolder = nullptr;
    if (!m_surveyFile)
        return nullptr;
    const std::string kind = pending("測量区分");
    const std::string number = pending("測量区域No");
    if (kind.empty() || number.empty())
        return nullptr;
    // The location must exist by now, so a file's locations have to be ended before the results
    // that refer to them.
    if (!IsExistNumber(number)) {
        logRow(RELATION_ERROR, m_surveyTags["測量区域No"], number);
        return nullptr;
    }
    const std::string grade = pending("等級");
    const std::string level = pending("地図情報レベル");
    // This row is a notice only; the result is still imported, and its empty grade and level match
    // a record where both are empty too.
    if (grade.empty() && level.empty())
        logRow(NOTICE, m_surveyTags["等級精度"],
               "等級精度として、「等級」か「地図情報レベル」の何れも入力されていません。");
    using Op = SurveyClassDataExchangeMasterOperator;
    const std::vector<ClassEntry>* classes = m_masters.classItems(ALL_CLASSES, Op::SVY_LEVEL_1);
    if (!classes)
        return nullptr;
    std::string regulation;
    unsigned typeId = 0;
    for (const ClassEntry& item : *classes) {
        if (item.className == kind) {
            regulation = item.regulation;
            // A type id that is empty or not a number becomes 0 and so ends in the same refusal as
            // a survey class the master does not have.
            typeId = static_cast<unsigned>(std::strtoul(item.pelnaId.c_str(), nullptr, 10));
            break;
        }
    }
    if (typeId == 0) {
        logRow("要領の不整合エラー", m_surveyTags["測量区分"],
               "取込み先の要領が一致していません。測量区分[" + kind + "]の取込みをキャンセルしました。");
        return nullptr;
    }
    // The master's entry supplies the last part of the path: a regulation "ABC" gives
    // "/SURVEY/ABC". IsSeikaName uses this path again for the result names.
    m_kindFolderPath = "/SURVEY/" + regulation;
    brisco::FindFolderFilter kindFolder(m_kindFolderPath);
    brisco::TreeNode* folder = firstAlong(m_surveyFile->getTreeMainRef(), kindFolder);
    if (!folder || !folder->getReference()) {
        logRow(ROW_UNKNOWN, m_surveyTags["測量区分"], "測量細区分を登録する規定フォルダがみつかりません。");
        return nullptr;
    }
    m_targetFolder = folder->getReference();
    const std::string subClass = pending("測量細区分");
    if (!subClass.empty() && !hasClass(classItems(m_kindFolderPath, Op::SVY_LEVEL_3), subClass)) {
        // The sub-class is not one of this kind. If another kind has it, the row reports a wrong
        // relation, otherwise an unknown error.
        const bool elsewhere = hasClass(classItems(ALL_CLASSES, Op::SVY_LEVEL_3), subClass);
        logRow(elsewhere ? RELATION_ERROR : ROW_UNKNOWN, m_surveyTags["測量細区分"], subClass);
        return nullptr;
    }
    SubClassRecordFilter records;
    std::string value;
    // The walk stops at the first match, so `value` then holds that record's full sub-class value;
    // without a match it holds a leftover and is not used.
    const brisco::TreeNode* same = firstBelow(folder, records, [&](brisco::TreeNode* node) {
        brisco::IPelna* record = node->getReference();
        value = special(record, SUBCLASS_VALUE);
        // A record is the same one only if class, sub-class without suffix, location, grade and
        // level all agree. "abc2" matches the imported "abc", but the same sub-class at another
        // location leads to a new record.
        return special(record, SUBCLASS_CLASS) == kind && withoutLastByte(value) == subClass &&
               special(record, SUBCLASS_LOCATION) == number && special(record, SUBCLASS_GRADE) == grade &&
               special(record, SUBCLASS_LEVEL) == level;
    });
    if (same) {
        // From here the pending value is the full one with its suffix, for a found record as for a
        // new one below; later steps must cut the last byte to get the class name back.
        setPending("測量細区分", value);
        m_subClassSuffix = lastByte(value);
        return same->getReference();
    }
    if (subClass.empty()) {
        m_subClassSuffix.clear();
        return m_targetFolder;
    }
    const std::string named = getSaikubunName(m_targetFolder, typeId, m_surveyTags["測量細区分"], subClass);
    setPending("測量細区分", named);
    m_subClassSuffix = lastByte(named);
    return m_targetFolder;
}

// The suffix follows from the number of records in the folder with this sub-class, whatever their
// location or grade: with two of them the index is 3, and the "?" appended to the value is
// replaced according to it.
std::string SurveyDataExchangeSubject::getSaikubunName(brisco::IPelna* folder, unsigned, const std::string&,
                                                       const std::string& value)
{
    auto classes = openClassMaster();
    // An empty name makes EndSeika pass over the sub-class record, as for a result that has none.
    if (!classes)
        return {};
    // A record is counted by its sub-class value: the kinds name a new record by its kind.
    unsigned index = 1;
    SubClassRecordFilter records;
    for (brisco::TreeNode* node : below(folder->getTreeMainRef(), records)) {
        if (withoutLastByte(special(node->getReference(), SUBCLASS_VALUE)) == value)
            ++index;
    }
    return classes->getQuestionReplace(value + "?", index, true);
}

brisco::IPelna* SurveyDataExchangeSubject::IsSeikaName()
{
    const std::string name = pending("測量成果名称");
    if (name.empty() || !m_targetFolder)
        return nullptr;
    const std::string subClass = pending("測量細区分");
    using Op = SurveyClassDataExchangeMasterOperator;
    const std::vector<ClassEntry>* results = m_masters.classItems(m_kindFolderPath, Op::SVY_LEVEL_4);
    if (!results)
        return nullptr;
    // The master may list one result name under several parent folders. A single one is taken as
    // it is; among several, the sub-class decides below.
    std::vector<std::string> candidates;
    for (const ClassEntry& item : *results) {
        if (item.className == name)
            candidates.push_back(item.parentPath);
    }
    std::string target;
    if (candidates.size() == 1) {
        target = candidates.front();
    } else if (candidates.size() > 1) {
        // IsSaikubun has put the suffix on the pending value, while the master lists the bare
        // class name.
        const std::string className = withoutLastByte(subClass);
        for (const ClassEntry& item : classItems(m_kindFolderPath, Op::SVY_LEVEL_3)) {
            if (item.className != className)
                continue;
            // A sub-class entry's own folder is its parent path plus its regulation: "/SURVEY/ABC"
            // and "DEF?" give "/SURVEY/ABC/DEF?", compared with the result's parent path before
            // the "?" is filled in.
            const std::string path = item.parentPath + "/" + item.regulation;
            for (const std::string& candidate : candidates) {
                if (candidate == path) {
                    target = candidate;
                    break;
                }
            }
            if (!target.empty())
                break;
        }
    }
    const std::string item = m_surveyTags["測量成果名称"];
    if (target.empty()) {
        // Text must follow the prefix: "未定義1" goes to the other-results folder, while "未定義" alone
        // is reported as an unknown name.
        if (startsWith(name, UNDEFINED_PREFIX) && name.size() > std::string(UNDEFINED_PREFIX).size()) {
            target = m_kindFolderPath + "/OTHRS";
            logRow(NOTICE, item, "測量成果名称が\"" + name + "\"のため、[" + target + "]フォルダに登録されました。");
        } else {
            const bool elsewhere = hasClass(classItems(ALL_CLASSES, Op::SVY_LEVEL_4), name);
            logRow(elsewhere ? RELATION_ERROR : UNDEFINED_KIND, item, name);
            return nullptr;
        }
    }
    // A result of the other-results folder withdraws the missing sub-class row read with it.
    if (endsWith(target, "/OTHRS") && subClass.empty() && m_subClassErrorIndex != -1 &&
        m_subClassErrorIndex < static_cast<int>(m_errorLog.size()))
        m_errorLog.erase(m_errorLog.begin() + m_subClassErrorIndex);
    // A "?" at the end of the master's path stands for the suffix: "/SURVEY/ABC/DEF?" with suffix
    // "2" becomes "/SURVEY/ABC/DEF2". Without a sub-class the suffix is empty and the "?" is
    // merely dropped.
    if (endsWith(target, "?"))
        target = withoutLastByte(target) + m_subClassSuffix;
    brisco::FindFolderFilter folders(target);
    const brisco::TreeNode* match =
        firstBelow(m_targetFolder->getTreeMainRef(), folders, [](brisco::TreeNode*) { return true; });
    // The folder also shows below the records related to it; its own node holds its records.
    brisco::TreeNode* folder = !match || !match->getReference() ? nullptr : match->getReference()->getTreeMainRef();
    if (!folder) {
        logRow(UNDEFINED_KIND, item, name);
        return nullptr;
    }
    brisco::RoleTypeFilter virtualFiles(brisco::ROLE_VIRTUALFILE);
    // A record is known by its result name: the kinds name a new record by its folder.
    const brisco::TreeNode* known = firstBelow(folder, virtualFiles, [&](brisco::TreeNode* node) {
        return node->getReference() && special(node->getReference(), RESULT_NAME) == name;
    });
    // EndSeika reads the answer by its role: a record is updated, the folder gets a new record.
    return known ? known->getReference() : folder->getReference();
}

void SurveyDataExchangeSubject::UpdateSeikaName(brisco::IPelna* record)
{
    TreeSettingSeikaName();
    if (brisco::PelnaXmlData* data = xmlDataOf(record))
        UpdateNode(record, data->getXmlDocument()->getDocument().getDocumentElement());
    // Runs after UpdateNode, so that it fills the sub-class only where the record still has none.
    SetSaikubunInfo(record);
    m_resultNameRecord = record;
}

void SurveyDataExchangeSubject::SetSaikubunInfo(brisco::IPelna* record)
{
    if (!m_targetFolder)
        return;
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(record, RESULT_SUBCLASS);
    // A sub-class already on the record is kept, even if the current result belongs to another.
    if (!special(record, RESULT_SUBCLASS).empty())
        return;
    using Op = SurveyClassDataExchangeMasterOperator;
    const std::vector<ClassEntry>* results = m_masters.classItems("/SURVEY/" + m_targetFolder->getName(), Op::SVY_LEVEL_4);
    if (!results)
        return;
    const std::string name = pending("測量成果名称");
    for (const ClassEntry& item : *results) {
        if (item.className != name)
            continue;
        // Only a result whose regulation has a "?" depends on a sub-class and gets it written. The
        // first entry with the result's name decides, and the search ends there either way.
        if (item.regulation.find('?') != std::string::npos)
            updateXmlData(record, element, pending("測量細区分"));
        return;
    }
}

brisco::IPelna* SurveyDataExchangeSubject::IsSeikaFile()
{
    // Registered files hold the path they were registered from.
    const std::string fileName = resultFilePath(pending("測量成果ファイル名"));
    if (!m_resultNameRecord || !m_resultNameRecord->getTreeMainRef())
        return nullptr;
    // Only direct children of the result-name record are looked at, and of these only real files,
    // since the path is read through that role.
    for (brisco::TreeNode* child = m_resultNameRecord->getTreeMainRef()->getFirstChild(); child;
         child = child->getNextSibling()) {
        brisco::IPelna* object = child->getReference();
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
        // Upper and lower case count as equal, so a file registered as ".../A.TXT" is found again
        // for ".../a.txt" and updated instead of being registered twice.
        if (path.size() == fileName.size() && cp932::equalsNoCase(path, fileName))
            return object;
    }
    return nullptr;
}

// The filter calls this for a file just registered, EndSeika for one found; both write the pending
// values of the current result.
void SurveyDataExchangeSubject::UpdateSeikaFile(brisco::IPelna* file)
{
    TreeSettingSeikaFile();
    if (brisco::PelnaXmlData* data = xmlDataOf(file))
        UpdateNode(file, data->getXmlDocument()->getDocument().getDocumentElement());
}

std::string SurveyDataExchangeSubject::resultFilePath(const std::string& name) const
{
    // A result file is one of the files the survey application wrote beside its exchange
    // files: a name that leads out of the load folder names no file of the import.
    namespace fs = std::filesystem;
    if (m_loadPath.empty())
        return {};
    // The folder is resolved once for its path; each file is resolved as it is asked for, links
    // included, so that one made meanwhile is still seen.
    if (!m_resolvedLoadPath || m_resolvedLoadPath->first != m_loadPath) {
        std::error_code error;
        fs::path folder = fs::weakly_canonical(fs::path(m_loadPath), error);
        // A folder that cannot be resolved holds no file of the import.
        m_resolvedLoadPath.emplace(m_loadPath, error ? fs::path() : std::move(folder));
    }
    const fs::path& folder = m_resolvedLoadPath->second;
    if (folder.empty())
        return {};
    // A plain name of the folder's own that is no link is resolved with the folder: one lstat
    // in place of a walk of every component of the path.
    const fs::path relative(name);
    // "a.txt" equals its own file name and takes the short way; "sub/a.txt" does not. "." and ".."
    // would pass that comparison and are excluded by name.
    if (!relative.has_root_path() && relative.has_filename() && relative.filename() == relative && relative != "."
        && relative != "..") {
        fs::path joined = folder / relative;
        struct stat info {};
        // A file that does not exist fails the lstat and goes on to the full resolution, which
        // accepts missing parts at the end of a path; a path returned here is thus no proof that
        // the file exists.
        if (::lstat(joined.c_str(), &info) == 0 && !S_ISLNK(info.st_mode))
            return joined.string();
    }
    std::error_code error;
    const fs::path file = fs::weakly_canonical(folder / relative, error);
    // The paths are compared by component, not as text: for the folder "/data/in",
    // "/data/in2/a.txt" differs at "in2" and is refused, though the text begins alike. "../a.txt"
    // resolves to "/data/a.txt" and is refused too. An absolute name replaces the folder in the
    // join, so it passes only if it lies within the folder.
    if (error || std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end())
        return {};
    return file.string();
}

bool SurveyDataExchangeSubject::createFile(brisco::IPelna* target, const std::string& path)
{
    const std::string file = resultFilePath(path);
    if (file.empty()) {
        // The row shows the name as the exchange file gave it, because there is no resolved path
        // to show.
        logRow(ROW_UNKNOWN, m_surveyTags["測量成果ファイル名"], path);
        return false;
    }
    auto* bag = new veltro::CommandParameter({GetProductID(), FILE_REGISTER, 1});
    bag->setTarget(new unsigned(target->getID()));
    // The resolved path is registered, not the bare name; IsSeikaFile compares with the same form
    // when the file is imported again.
    bag->setParameter("Path", new std::string(file), nullptr);
    return runCommand(FILE_REGISTER, bag);
}

// The bag names only the folder, not the values. They reach the new record through the filter,
// which picks UpdateBasyo, UpdateSeika or UpdateSeikaName by the type of the record created.
bool SurveyDataExchangeSubject::createVirtualFile(brisco::IPelna* folder)
{
    auto* bag = new veltro::CommandParameter({GetProductID(), VIRTUAL_REGISTER, 1});
    bag->setTarget(new unsigned(folder->getID()));
    return runCommand(VIRTUAL_REGISTER, bag);
}

}  // namespace survimport
