#include "rules/rules_survey_100/datachecker.h"

#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/checkresult.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/message.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::CheckResult;
using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned CHECK_RESULT_COMMAND = 32793;
constexpr unsigned USER_FILE = 999001;

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : SurveyDataChecker(rule) {}

DataChecker::~DataChecker() = default;

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    throw brisco::PelnaCoreException("the survey check keeps no serial map");
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned)
{
    throw brisco::PelnaCoreException("the survey check keeps no file map");
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned)
{
    throw brisco::PelnaCoreException("the survey check keeps no file-name map");
}

bool DataChecker::checkData()
{
    if (std::unique_ptr<brisco::IPelnaSequenceOperator> sequence{getIRule()->createPelnaSequenceOperator()}) {
        std::list<IPelna*> listed;
        sequence->getSequenceList(listed);
        m_targets.splice(m_targets.end(), listed);
    }
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter documents(DOCUMENT_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &documents);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        m_targets.push_back(node->getReference());
    setUserFile();
    m_currentObject = nullptr;
    m_positioned = false;
    postHeading();
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

void DataChecker::postHeading()
{
    auto* heading = new CheckResult();
    heading->kind = "SURVEYフォルダチェック中";
    heading->message = "SURVEYフォルダ以下をチェックしています。";
    auto* parameter =
        new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT_COMMAND, 0});
    parameter->setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    if (!PostMessage(veltro::mainwindow::handle(), WM_USER, CHECK_RESULT_COMMAND, reinterpret_cast<LPARAM>(parameter)))
        delete parameter;
}

bool DataChecker::setUserFile()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folderFilter(SURVEY_FOLDER, false);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &folderFilter);
    TreeNode* folder = folders.getNext();
    if (!folder)
        return false;
    brisco::PelnaIDFilter userFilter(USER_FILE, false);
    brisco::NodeIterator users(folder, true, &userFilter);
    for (TreeNode* node = users.getNext(); node; node = users.getNext()) {
        if (node->getReference())
            m_targets.push_back(node->getReference());
    }
    return true;
}

bool DataChecker::check()
{
    m_results.clear();
    // Each step goes on after the object of the last one; the list is searched only when the
    // current object is not where the walk left it.
    auto at = m_targets.begin();
    if (m_currentObject) {
        if (m_positioned && m_position != m_targets.end() && *m_position == m_currentObject) {
            at = std::next(m_position);
        } else {
            while (at != m_targets.end() && *at != m_currentObject)
                ++at;
            at = at == m_targets.end() ? m_targets.begin() : std::next(at);
        }
    }
    for (; at != m_targets.end(); ++at) {
        m_currentObject = *at;
        m_position = at;
        m_positioned = true;
        if (!*at)
            continue;
        checkObject(*at);
        if (isResultFalse())
            return true;
    }
    return false;
}

void DataChecker::checkObject(IPelna* object)
{
    const SurveyEdition& survey = edition();
    const unsigned type = object->getType().pelnaID;
    if (type == SURVEY_XML) {
        checkDTDVersion(object);
        checkXmlData(object);
        if (survey.oneHundredScheme) {
            checkAreaCount(object);
            checkAreaInfo(object);
            checkRegistCount(object);
            checkRegistCount_Exist(object);
        } else {
            checkAreaInfo(object);
            checkKeptSurveyInfo();
        }
        checkSpecFolderName();
    } else if (type == LOCATION_RECORD) {
        checkAreaNumber(object);
        checkAreaNumber_Seq(object);
        if (survey.oneHundredScheme)
            checkLocation(object);
        else
            checkDrawingLocation(object, 1);
        checkEquatorAndLongitude(object);
        checkAreaName(object);
        checkXmlData(object);
    } else if (isSurveyInfoType(type)) {
        checkSurveyArea(object);
        checkDivisionInfo(object);
        checkDivisionInfo_Input(object);
        checkSolutionPath(object);
        if (type == KITEN_INFO || type == SUIJUN_INFO)
            checkToukyuuCode(object);
        if (survey.twoHundredScheme) {
            checkHeadZero("点数");
            checkHeadZero("モデル数");
        }
        checkXmlData(object);
    } else if (type == DOCUMENT_FILE) {
        checkDocFileName(object);
        checkFileExist(object);
    } else if (type == USER_FILE) {
        checkFileExist(object);
    }
}

bool DataChecker::isSurveyInfoType(unsigned type)
{
    std::set<unsigned> types;
    makePelnaIDList(types);
    return types.count(type) != 0;
}

unsigned DataChecker::makePelnaIDList(std::set<unsigned>& types)
{
    for (unsigned type : edition().recordTypes) {
        if (type != LOCATION_RECORD)
            types.insert(type);
    }
    return static_cast<unsigned>(types.size());
}

brisco::PelnaXmlData* DataChecker::loadableRecordOf(IPelna* record)
{
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(record);
    if (!data || !brisco::checker::openSchema(data->getSchemaMaster()))
        return nullptr;
    return data;
}

}  // namespace rules_survey_100
