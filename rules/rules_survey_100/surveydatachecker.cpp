/*
 * Holds the tests that the survey data checkers share: duplicate paths, folder names against the
 * class master, and entered counts against the tree. A failed comparison appends a finding through
 * setCheckResults and answers false, so a caller can run several tests and collect their findings.
 * The file maps are the state that checkOverLapFile carries from one object to the next. Texts and
 * result-kind lists follow the edition of the rule, and the class master is opened anew for each
 * lookup.
 */
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveydatachecker.h"

#include <cstdlib>

#include "core/masters/commonmastermanager.h"
#include "core/rules/checkresult.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

using survey100ids::FINDING;
constexpr std::size_t MAX_FOLDER_NAME = 8;
// The cadastral kind's result kind outside the subdivision folders, which the edition keeps
// apart from the kind's counted group.
constexpr unsigned TISEKI_OTHRS_KIND = 6579;

// Empty for a null object or one without the real-file role; callers take an empty path as nothing
// to compare.
std::string realPathOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace

SurveyDataChecker::SurveyDataChecker(brisco::IRule* rule) : IDataChecker(rule) {}

SurveyDataChecker::~SurveyDataChecker() = default;

// Passes on the std::logic_error of editionOf when the rule names no edition, so a checker made
// for such a rule stops at its first edition-dependent step.
const SurveyEdition& SurveyDataChecker::edition()
{
    return editionOf(getIRule());
}

bool SurveyDataChecker::checkOverLapFile(IPelna* object)
{
    const std::string path = realPathOf(object);
    if (path.empty())
        return false;
    KeyMap& files = getFileMap(object->getType().pelnaID);
    // Both conditions are needed: the same path in another folder is no duplicate. After a finding
    // the map still names the earlier object, so a third copy in that folder is compared with the
    // first.
    if (files.count(path) && isSameFolder(object)) {
        setCheckResults("重複ファイル", "フォルダ内に同じパスのファイルが含まれています。", FINDING, "");
        return false;
    }
    // Recorded only after the test, because isSameFolder reads the earlier object's id from this
    // same entry; written sooner, the object would be compared with itself and reported.
    files[path] = object->getID();
    return true;
}

bool SurveyDataChecker::isSameFolder(IPelna* object)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    const std::string path = realPathOf(object);
    if (path.empty())
        return false;
    KeyMap& files = getFileMap(object->getType().pelnaID);
    const auto found = files.find(path);
    if (found == files.end())
        return false;
    // The map holds object ids, so the earlier object has to be resolved again. If it no longer
    // resolves, or either object has no main node, there are no folders to compare and the answer
    // is no.
    IPelna* recorded = objects->getIPelna(found->second);
    if (!recorded || !recorded->getTreeMainRef() || !object->getTreeMainRef())
        return false;
    // Folders are the same when the parent node is the same; equal folder names do not count.
    return recorded->getTreeMainRef()->getParentNode() == object->getTreeMainRef()->getParentNode();
}

// The names cross over here: the parameter item fills the finding's kind, and element fills its
// item. All four are strings, so the compiler does not notice swapped arguments.
void SurveyDataChecker::setCheckResults(std::string item, std::string message, std::string mark, std::string element)
{
    brisco::CheckResult result;
    result.kind = std::move(item);
    result.message = std::move(message);
    result.item = std::move(element);
    result.mark = std::move(mark);
    getCheckResults().push_back(std::move(result));
}

int SurveyDataChecker::getRegisteredCount(IPelna* object, unsigned typeId)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    // An object at the root or outside the tree has no siblings to count. The walk below starts at
    // the parent's first child, so that siblings standing before the object are counted too.
    if (!parent || !parent->getFirstChild())
        return 0;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(parent->getFirstChild(), false, &filter);
    int count = 0;
    while (walk.getNext())
        ++count;
    return count;
}

bool SurveyDataChecker::checkAreaFolder(IPelna* record)
{
    if (hasLevelPathSurveyClassMaster(DesignCommonFunction::getXMLSpecialData(record, RESULT_KIND_FOLDER), 2))
        return true;
    setCheckResults(edition().oneHundredScheme ? "測量区分フォルダ名" : "測量成果区分フォルダ名",
                    "入力した成果区分は存在しません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(record, RESULT_KIND_FOLDER));
    return false;
}

bool SurveyDataChecker::checkDetailFolder(IPelna* record)
{
    const std::string value = DesignCommonFunction::getXMLSpecialData(record, VIRTUAL_SUBDIVISION_FOLDER);
    // the sub-folder is made on the medium, where a folder name has at most 8 characters
    const bool fits = cp932::byteLength(value) <= MAX_FOLDER_NAME;
    // The length is measured in cp932 bytes, where a kanji takes two: four kanji make 8 and fit,
    // five make 10 and fail.
    if (!fits)
        setCheckResults("測量細区分フォルダ名", "フォルダ名が8文字を超えています。", FINDING,
                        DesignCommonFunction::getXMLSpecialElement(record, VIRTUAL_SUBDIVISION_FOLDER));
    // An empty name is allowed. A listed name still answers false when it is too long, and a name
    // that is both too long and unlisted gets two findings.
    if (value.empty() || hasLevelRegSurveyClassMaster(value, 3))
        return fits;
    setCheckResults("測量細区分フォルダ名",
                    edition().oneHundredScheme ? "入力した測量細区分情報は存在しません。"
                                               : "入力した測量細区分は存在しません。",
                    FINDING, DesignCommonFunction::getXMLSpecialElement(record, VIRTUAL_SUBDIVISION_FOLDER));
    return false;
}

bool SurveyDataChecker::checkSolutionCount(IPelna* record, unsigned surveyInfoType)
{
    // An empty entry reads as 0, so it agrees with a record that has no result kinds registered.
    if (getXmlDataEx(record, RESULT_KIND_COUNT) == searchSolutionCount(record, surveyInfoType))
        return true;
    setCheckResults("測量成果種類数", "登録数が一致していません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(record, RESULT_KIND_COUNT));
    return false;
}

bool SurveyDataChecker::checkSaikubunForOthrs(IPelna* record)
{
    if (!record)
        return false;
    // Only the presence of a value is tested, not whether the class master lists it. A null record
    // answers false without a finding, as there is no element to point at.
    if (!DesignCommonFunction::getXMLSpecialData(record, VIRTUAL_SUBDIVISION).empty())
        return true;
    setCheckResults("入力必須", "必須項目に入力されていません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(record, VIRTUAL_SUBDIVISION));
    return false;
}

unsigned SurveyDataChecker::getXmlDataEx(IPelna* object, unsigned id)
{
    // A negative entry wraps: "-1" becomes the largest unsigned value and so does not agree with a
    // real count.
    return static_cast<unsigned>(std::atoi(DesignCommonFunction::getXMLSpecialData(object, id).c_str()));
}

bool SurveyDataChecker::hasLevelNameSurveyClassMaster(std::string name, unsigned level)
{
    return lookUpClassMaster(name, level, Lookup::Name);
}

bool SurveyDataChecker::hasLevelPathSurveyClassMaster(std::string name, unsigned level)
{
    return lookUpClassMaster(name, level, Lookup::Path);
}

bool SurveyDataChecker::hasLevelRegSurveyClassMaster(std::string name, unsigned level)
{
    return lookUpClassMaster(name, level, Lookup::Regulation);
}

bool SurveyDataChecker::lookUpClassMaster(const std::string& name, unsigned level, Lookup lookup)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    SurveyClassMasterOperator classes(masters->getMaster({brisco::CoreMain::getActiveProductID(), SURVEY_CLASS_MASTER}),
                                      false);
    // A master that cannot be loaded answers like one that does not list the name, so the folder
    // checks then report the entered name as nonexistent.
    if (!classes.initData())
        return false;
    switch (lookup) {
    case Lookup::Name:
        return classes.hasClassName(name, level);
    case Lookup::Path:
        return classes.hasParentPathName(name, level);
    case Lookup::Regulation:
        return classes.hasRegulationName(name, level);
    }
    return false;
}

unsigned SurveyDataChecker::searchSolutionCount(IPelna* object, unsigned surveyInfoType)
{
    std::set<unsigned> ids;
    makePelnaIDList(ids, surveyInfoType);
    return countObjectsFrom(object, ids);
}

unsigned SurveyDataChecker::countObjectsFrom(IPelna* object, const std::set<unsigned>& types)
{
    TreeNode* start = object ? object->getTreeMainRef() : nullptr;
    if (!start)
        return 0;
    brisco::PelnaIdSetFilter filter(types);
    brisco::NodeIterator walk(start, true, &filter);
    unsigned count = 0;
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        // An object can hang at several nodes, and only its main node counts. An object that
        // merely has a secondary node below the start, with its main node elsewhere, therefore
        // adds nothing.
        if (node->getReference() && node->getReference()->getTreeMainRef() == node)
            ++count;
    }
    return count;
}

unsigned SurveyDataChecker::makePelnaIDList(std::set<unsigned>& ids, unsigned surveyInfoType)
{
    const SurveyEdition& survey = edition();
    // The edition lists the location record first, then the survey-info records in the order
    // of their result-kind groups.
    for (std::size_t i = 1; i < survey.recordTypes.size() && i - 1 < survey.resultKindGroups.size(); ++i) {
        // Index 0 is the location record, so record type i belongs to group i - 1: in EDITION_100,
        // 6022 stands at index 2 and takes group 1, which is 6025, 6029 and 6032. The second bound
        // of the loop stops it when an edition has fewer groups than record types.
        if (survey.recordTypes[i] != surveyInfoType)
            continue;
        ids.insert(survey.resultKindGroups[i - 1].begin(), survey.resultKindGroups[i - 1].end());
        if (surveyInfoType == TISEKI_INFO)
            ids.insert(TISEKI_OTHRS_KIND);
    }
    // The ids join whatever the set already held, so this is the size of the whole set, not the
    // number added.
    return static_cast<unsigned>(ids.size());
}

// Only direct children are looked at, and the first one of a fitting type ends the check. A result
// without a tree node has no children and is reported as well. The result itself must not be null.
void SurveyDataChecker::checkResultHoldsAFile(IPelna* result, const std::function<bool(unsigned)>& isResultFile,
                                              const std::string& managementFile)
{
    for (brisco::TreeNode* child = result->getTreeMainRef() ? result->getTreeMainRef()->getFirstChild() : nullptr; child;
         child = child->getNextSibling())
        if (child->getReference() && isResultFile(child->getReference()->getType().pelnaID))
            return;
    setCheckResults("成果ファイル",
                    "成果「" + result->getName() + "」にファイルが登録されていません。ファイルのない成果は納品媒体の" +
                        managementFile + "に記載されません。",
                    "×", "");
}

}  // namespace rules_survey_100
