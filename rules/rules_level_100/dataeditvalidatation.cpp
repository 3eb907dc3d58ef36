#include "rules/rules_level_100/dataeditvalidatation.h"

#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

const char* const NOT_THIS_VERSION = "このバージョンの基準ではないはず。";
const char* const NO_RELATION = "関連付けがないのは、ありえないはず。";

// One side of a subdivision: the WORK or the DATA folder with its subdivision folders.
struct Pass {
    unsigned pathSpecial;
    unsigned folderType;
    unsigned subType;
    const char* folderKey;
    const char* insertKey;
};

constexpr Pass WORK_PASS = {rules_survey_100::FOLDER_PATH, WORK_FOLDER, WORK_SUBFOLDER, WORK_SUBFOLDER_KEY,
                            WORK_INSERT_KEY};
constexpr Pass DATA_PASS = {rules_survey_100::RESULT_FOLDER_PATH, DATA_FOLDER, DATA_SUBFOLDER, DATA_SUBFOLDER_KEY,
                            DATA_INSERT_KEY};

// The folder ids of a pass as the parameter holds them; a missing key ends its pair.
struct KnownIds {
    unsigned folder = 0;
    unsigned insert = 0;
};

KnownIds readPair(veltro::CommandParameter* bag, const Pass& pass, bool withInsert)
{
    KnownIds ids;
    if (readId(bag, pass.folderKey, ids.folder) && withInsert)
        readId(bag, pass.insertKey, ids.insert);
    return ids;
}

void storePair(veltro::CommandParameter* bag, const Pass& pass, const KnownIds& ids, bool withInsert)
{
    storeId(bag, pass.folderKey, ids.folder);
    if (withInsert)
        storeId(bag, pass.insertKey, ids.insert);
}

// Copies the pass's keys from one bag to another; a key the source lacks ends the copying.
void copyPair(veltro::CommandParameter* from, veltro::CommandParameter* to, const Pass& pass, bool withInsert)
{
    unsigned id = 0;
    if (!readId(from, pass.folderKey, id))
        return;
    storeId(to, pass.folderKey, id);
    if (withInsert && readId(from, pass.insertKey, id))
        storeId(to, pass.insertKey, id);
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : KindDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::followEdit(IPelna* record, const std::string& element, const std::string& value)
{
    const unsigned type = record->getType().pelnaID;
    const auto special = [record](unsigned id) { return DesignCommonFunction::getXMLSpecialElement(record, id); };
    if (type == SUBDIVISION_FILE) {
        if (element == special(rules_survey_100::SUBDIVISION))
            return actionSaikubun(record, element, value);
        if (element == special(rules_survey_100::FOLDER_PATH) || element == special(rules_survey_100::RESULT_FOLDER_PATH)) {
            actionFolderPath(record, element, value);
            return true;
        }
        if (element == special(rules_survey_100::AREA_REFERENCE)) {
            actionKuikiNo(record, element, value);
            return true;
        }
        if (levelVersionOf(getIRule()) == LevelVersion::V200 && element == special(OTHRS_PATH))
            return value.empty() ? actionDeleteRegulationFolder(record, OTHRS_ENTRY) : true;
        return true;
    }
    if (isResultEntry(type)) {
        if (element == special(SUBDIVISION_INFO))
            return actionSaikubunInfo(record, element, value);
        if (element == special(RESULT_NAME))
            return actionSeikaName(record, element, value);
    }
    return true;
}

bool DataEditValidatation::actionSaikubun(IPelna* record, const std::string&, const std::string& value)
{
    if (value.empty())
        return false;
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const bool oneHundred = levelVersionOf(getIRule()) == LevelVersion::V100;
    std::vector<Pass> passes = {WORK_PASS};
    if (relatedOfType(record, WORK_SUBFOLDER).empty() || !relatedOfType(record, DATA_SUBFOLDER).empty())
        passes.push_back(DATA_PASS);
    const KnownIds work = readPair(m_bag, WORK_PASS, !oneHundred);
    const KnownIds data = readPair(m_bag, DATA_PASS, !oneHundred);

    TreeNode* next = record->getTreeMainRef() ? record->getTreeMainRef()->getNextSibling() : nullptr;
    IPelna* neighbour = next && next->getReference() &&
                                next->getReference()->getType().pelnaID == record->getType().pelnaID
                            ? next->getReference()
                            : nullptr;
    for (const Pass& pass : passes) {
        const bool workPass = pass.folderType == WORK_FOLDER;
        const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(record, pass.folderType));
        std::vector<brisco::MasterData> items;
        classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
        if (items.size() != 1)
            throw brisco::PelnaCoreException(NOT_THIS_VERSION);
        const int letter = neighbour ? DesignCommonFunction::getSiblingNumber(neighbour) - 1
                                     : DesignCommonFunction::getSiblingNumberRelate(record, WORK_SUBFOLDER);
        const std::string newPath =
            path + "/" +
            classes->getQuestionReplace(items.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString(),
                                        letter > 0 ? static_cast<unsigned>(letter) : 0, true);
        veltro::CommandParameter* bag = newUpdateBag(
            record, DesignCommonFunction::getXMLSpecialElement(record, pass.pathSpecial), newPath.substr(1));
        if (oneHundred) {
            if (work.folder)
                storeId(bag, WORK_SUBFOLDER_KEY, work.folder);
            if (data.folder)
                storeId(bag, DATA_SUBFOLDER_KEY, data.folder);
        } else if (workPass && work.folder) {
            storePair(bag, WORK_PASS, work, true);
        } else if (data.folder) {
            storePair(bag, DATA_PASS, data, true);
        }
        std::unique_ptr<veltro::ICommand> command = makeCommand(XML_UPDATE_COMMAND, bag);
        if (!command)
            continue;
        runNested(command.get());
        // What the update made is kept for a redo of this edit.
        if (m_bag) {
            if (workPass && !work.folder)
                copyPair(bag, m_bag, WORK_PASS, !oneHundred);
            else if (!workPass && !data.folder)
                copyPair(bag, m_bag, DATA_PASS, !oneHundred);
            m_bag->transaction();
        }
    }
    return true;
}

bool DataEditValidatation::actionFolderPath(IPelna* record, const std::string& element, const std::string& value)
{
    const Pass& pass =
        element == DesignCommonFunction::getXMLSpecialElement(record, rules_survey_100::FOLDER_PATH) ? WORK_PASS : DATA_PASS;
    if (value.empty())
        return actionDeleteRegulationFolder(record, pass.subType);
    const std::string text = dataOf(record, element);
    const auto slash = text.rfind('/');
    if (slash == std::string::npos)
        return false;
    const std::string name = text.substr(slash + 1);
    const std::vector<IPelna*> folders = relatedOfType(record, pass.subType);
    if (!folders.empty()) {
        for (IPelna* folder : folders) {
            actionRenameRegulationFolder(record, folder->getType().pelnaID, name);
            if (folder->hasRole(brisco::ROLE_VIRTUALFILE)) {
                const std::string folderElement =
                    DesignCommonFunction::getXMLSpecialElement(folder, VIRTUAL_SUBDIVISION_FOLDER);
                if (!folderElement.empty())
                    xmlDataUpdate(folder, folderElement, name);
            }
        }
        return true;
    }
    const bool oneHundred = levelVersionOf(getIRule()) == LevelVersion::V100;
    KnownIds ids = readPair(m_bag, pass, !oneHundred);
    const bool known = ids.folder != 0;
    const bool made =
        createRegulationRegisterFolder(record, pass.folderType, pass.subType, name, ids.folder, ids.insert);
    // 1.00 carries on whatever the creation answered.
    if (!made && !oneHundred)
        return false;
    if (!known && m_bag)
        storePair(m_bag, pass, ids, !oneHundred);
    if (m_bag)
        m_bag->transaction();
    return true;
}

bool DataEditValidatation::actionKuikiNo(IPelna* record, const std::string&, const std::string& value)
{
    if (value.empty()) {
        auto* masters =
            brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        brisco::IMaster* types =
            masters->getMaster({brisco::CoreMain::getActiveProductID(), rules_survey_100::OBJECT_TYPE_MASTER});
        if (!types)
            return false;
        brisco::RelateMasterOperator relates(types);
        if (!relates.initData())
            return false;
        for (IPelna* area : relatedOfType(record, rules_survey_100::LOCATION_RECORD))
            unRelateFile(area, record);
        return true;
    }
    IPelna* area = getSyuPelna(record, value);
    if (!area)
        return true;
    for (IPelna* former : relatedOfType(record, rules_survey_100::LOCATION_RECORD)) {
        if (former != area)
            unRelateFile(former, record);
    }
    if (relatedOfType(record, rules_survey_100::LOCATION_RECORD).empty())
        relateFile(area, record);
    return true;
}

bool DataEditValidatation::actionSaikubunInfo(IPelna* record, const std::string& element, const std::string& value)
{
    if (levelVersionOf(getIRule()) != LevelVersion::V100 &&
        !IsNoneSeikaName(record, value, DesignCommonFunction::getXMLSpecialData(record, RESULT_NAME)))
        return false;
    if (!record->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    const std::vector<IPelna*> former = relatedOfType(record, SUBDIVISION_FILE);
    if (!former.empty())
        unRelateFile(former.front(), record);
    TreeNode* kind = record->getTreeMainRef();
    while (kind && (!kind->getReference() || kind->getReference()->getType().pelnaID != KIND_FOLDER))
        kind = kind->getParentNode();
    if (!kind || !kind->getFirstChild())
        return true;
    brisco::PelnaIDFilter filter(SUBDIVISION_FILE, true);
    brisco::NodeIterator walk(kind->getFirstChild(), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* subdivision = node->getReference();
        if (subdivision->getName() != value)
            continue;
        relateFile(subdivision, record);
        if (!actionSeikaName(record, element, value))
            return false;
        switch (levelVersionOf(getIRule())) {
        case LevelVersion::V100: return updateSeikaKindCount(record->getType().pelnaID);
        case LevelVersion::V200:
            if (record->getType().pelnaID == OTHRS_ENTRY)
                setSeikaFolderPath(subdivision);
            return true;
        case LevelVersion::V110: return true;
        }
    }
    return true;
}

bool DataEditValidatation::actionSeikaName(IPelna* entry, const std::string&, const std::string& value)
{
    if (levelVersionOf(getIRule()) != LevelVersion::V100 &&
        !IsNoneSeikaName(entry, DesignCommonFunction::getXMLSpecialData(entry, SUBDIVISION_INFO), value))
        return false;
    if (!entry->hasRole(brisco::ROLE_VIRTUALFILE) || !entry->getTreeMainRef())
        return true;
    LevelRule& rule = levelRuleOf(getIRule());
    const unsigned fileType = entry->getType().pelnaID + 1;
    for (TreeNode* child = entry->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* file = child->getReference();
        if (!file || file->getType().pelnaID != fileType || !file->hasRole(brisco::ROLE_REALFILE))
            continue;
        // Every file takes its fresh name, not only the first one the flag reaches.
        rule.setGlobalFlag(true);
        xmlDataUpdate(file, DesignCommonFunction::getXMLSpecialElement(file, RESULT_FILE_NAME), file->getImageName());
    }
    rule.setGlobalFlag(false);
    return true;
}

bool DataEditValidatation::actionRenameRegulationFolder(IPelna* record, unsigned type, std::string name)
{
    const std::vector<IPelna*> related = relatedOfType(record, type);
    if (related.empty())
        throw brisco::PelnaCoreException(NO_RELATION);
    for (IPelna* folder : related) {
        if (folder->getName() == name)
            continue;
        veltro::CommandParameter* bag = newBag(RENAME_COMMAND, folder);
        bag->setParameter("Rename", new std::string(name), nullptr);
        runNewCommand(RENAME_COMMAND, bag);
    }
    return true;
}

bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* record, unsigned type)
{
    const std::vector<IPelna*> related = relatedOfType(record, type);
    if (related.empty())
        throw brisco::PelnaCoreException(NO_RELATION);
    for (IPelna* object : related) {
        unRelateFile(record, object);
        deleteRegulationFolder(object);
    }
    return true;
}

IPelna* DataEditValidatation::getSyuPelna(IPelna* record, std::string areaNumber)
{
    TreeNode* node = record->getTreeMainRef();
    node = node ? node->getParentNode() : nullptr;
    node = node ? node->getParentNode() : nullptr;
    if (!node || !node->getFirstChild())
        return nullptr;
    brisco::PelnaIDFilter filter(rules_survey_100::LOCATION_RECORD, true);
    brisco::NodeIterator walk(node->getFirstChild(), false, &filter);
    for (TreeNode* at = walk.getNext(); at; at = walk.getNext()) {
        if (DesignCommonFunction::getXMLSpecialData(at->getReference(), rules_survey_100::AREA_NUMBER) == areaNumber)
            return at->getReference();
    }
    return nullptr;
}

bool DataEditValidatation::deleteRegulationFolder(IPelna* folder)
{
    runNewCommand(FOLDER_REMOVE_COMMAND, newBag(FOLDER_REMOVE_COMMAND, folder));
    return true;
}

bool DataEditValidatation::unRelateFile(IPelna* target, IPelna* object)
{
    unrelateInProcess(target, object);
    return true;
}

bool DataEditValidatation::relateFile(IPelna* target, IPelna* object)
{
    relateInProcess(target, object);
    return true;
}

bool DataEditValidatation::createRegulationRegisterFolder(IPelna* record, unsigned folderType, unsigned subType,
                                                          std::string name, unsigned& folderId, unsigned& insertId)
{
    IPelna* folder = DesignCommonFunction::getFolderPelna(record, folderType);
    if (!folder || !folder->getTreeMainRef())
        return false;
    if (insertId == 0 && folder->getTreeMainRef()->getFirstChild()) {
        if (IPelna* before = getNextRegulationPelna(record, folder))
            insertId = before->getID();
    }
    veltro::CommandParameter* bag = newBag(FOLDER_REGISTER_COMMAND, folder);
    storeId(bag, "insertID", insertId);
    storeId(bag, "PelnaID", subType);
    bag->setParameter("name", new std::string(name), nullptr);
    if (folderId != 0)
        storeId(bag, "ObjectID", folderId);
    std::unique_ptr<veltro::ICommand> command = makeCommand(FOLDER_REGISTER_COMMAND, bag);
    if (!command)
        return false;
    runNested(command.get());
    if (folderId == 0 && !readId(bag, "ObjectID", folderId))
        return false;
    return true;
}

bool DataEditValidatation::IsNoneSeikaName(IPelna* entry, std::string subdivisionInfo, std::string resultName)
{
    TreeNode* main = entry->getTreeMainRef();
    TreeNode* parent = main ? main->getParentNode() : nullptr;
    for (TreeNode* node = parent ? parent->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        IPelna* sibling = node->getReference();
        if (!sibling || sibling == entry || node != sibling->getTreeMainRef() ||
            sibling->getType().pelnaID != entry->getType().pelnaID ||
            !cp932::equalsNoCase(sibling->getName(), resultName))
            continue;
        if (IsRelateName(sibling, resultName) &&
            (subdivisionInfo.empty() ||
             DesignCommonFunction::getXMLSpecialData(sibling, SUBDIVISION_INFO) != subdivisionInfo))
            continue;
        veltro::sendLogOutputItem(
            LogOutputItem{0, "成果品名称変更", "既に同種類の成果品名称が登録されています。", "成果品名称を変更してください。", {}, {}});
        return false;
    }
    return true;
}

bool DataEditValidatation::IsRelateName(IPelna* entry, std::string name)
{
    auto classes = rules_survey_100::openClassMaster();
    return classes && rules_survey_100::isNumberedClass(*classes, folderPathOf(parentOf(entry)), name);
}

IPelna* DataEditValidatation::getNextRegulationPelna(IPelna* record, IPelna* folder)
{
    TreeNode* folderNode = folder->getTreeMainRef();
    for (TreeNode* node = record->getTreeMainRef(); node; node = node->getNextSibling()) {
        IPelna* other = node->getReference();
        if (!other || other->getType().pelnaID != record->getType().pelnaID || !other->hasRole(brisco::ROLE_RELATE))
            continue;
        for (IPelna* related : relatedOfType(other, WORK_SUBFOLDER)) {
            if (related->getTreeMainRef() && related->getTreeMainRef()->getParentNode() == folderNode)
                return related;
        }
        for (IPelna* related : relatedOfType(other, DATA_SUBFOLDER)) {
            if (related->getTreeMainRef() && related->getTreeMainRef()->getParentNode() == folderNode)
                return related;
        }
    }
    return nullptr;
}

bool DataEditValidatation::setSeikaFolderPath(IPelna* subdivision)
{
    const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(subdivision, OTHRS_FOLDER));
    xmlDataUpdate(subdivision, DesignCommonFunction::getXMLSpecialElement(subdivision, OTHRS_PATH),
                  path.empty() ? path : path.substr(1));
    return true;
}

}  // namespace rules_level_100
