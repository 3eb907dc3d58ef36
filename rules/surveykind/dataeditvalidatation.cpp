#include "rules/surveykind/dataeditvalidatation.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/masterdata.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/rules/irule.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned NEW_OBJECT_NAME = 4;
constexpr unsigned OBJECT_TYPE_MASTER = 5;
constexpr const char* NOT_THIS_EDITION = "このバージョンの基準ではないはず。";
constexpr const char* NO_RELATION = "関連付けがないのは、ありえないはず。";

std::string elementOf(IPelna* object, unsigned special)
{
    return DesignCommonFunction::getXMLSpecialElement(object, special);
}

// The part of a path after its last "/".
std::string lastPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : KindDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::followEdit(IPelna* object, const std::string& element, const std::string& value)
{
    const KindModel& kind = kindOf(getIRule());
    const unsigned type = object->getType().pelnaID;
    if (type == kind.subdivisionEntry)
        return actionSubdivisionEntry(object, element, value);
    if (kind.isResultEntry(type)) {
        if (element == elementOf(object, SUBDIVISION_INFO))
            return actionSaikubunInfo(object, element, value);
        if (element == elementOf(object, RESULT_NAME))
            return actionSeikaName(object, element, value);
    }
    return true;
}

bool DataEditValidatation::actionSubdivisionEntry(IPelna* entry, const std::string& element, const std::string& value)
{
    if (element == elementOf(entry, SUBDIVISION))
        return actionSaikubun(entry, element, value);
    if (element == elementOf(entry, WORK_PATH) || element == elementOf(entry, DATA_PATH))
        return actionFolderPath(entry, element, value);
    if (element == elementOf(entry, AREA_NUMBER))
        return actionKuikiNo(entry, element, value);
    return true;
}

bool DataEditValidatation::actionSaikubun(IPelna* entry, const std::string&, const std::string& value)
{
    if (value.empty())
        return false;
    if (!m_bag)
        throw brisco::PelnaCoreException();
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const KindModel& kind = kindOf(getIRule());
    std::vector<const ResultFolder*> passes = {&kind.work, &kind.data};
    if (!relatedOfType(entry, kind.work.subFolder).empty() && relatedOfType(entry, kind.data.subFolder).empty())
        passes.pop_back();

    TreeNode* next = entry->getTreeMainRef()->getNextSibling();
    const int number = next && next->getReference() && next->getReference()->getType().pelnaID == entry->getType().pelnaID
                           ? DesignCommonFunction::getSiblingNumber(next->getReference()) - 1
                           : DesignCommonFunction::getSiblingNumberRelate(entry, kind.work.subFolder);
    for (const ResultFolder* pass : passes) {
        const unsigned subFolder = idOf(m_bag, pass->subFolderKey);
        const unsigned insert = idOf(m_bag, pass->insertKey);
        const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(entry, pass->folder));
        std::vector<brisco::MasterData> classesBelow;
        if (path.empty() || classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, classesBelow) != 1)
            throw brisco::PelnaCoreException(NOT_THIS_EDITION);
        const std::string name = classes->getQuestionReplace(
            classesBelow.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString(),
            static_cast<unsigned>(number < 0 ? 0 : number), true);
        veltro::CommandParameter* bag = newBag(XML_UPDATE);
        bag->setTarget(entry);
        bag->setParameter("ElementName", new std::string(elementOf(entry, pass->pathSpecial)), nullptr);
        bag->setParameter("ElementData", new std::string((path + "/" + name).substr(1)), nullptr);
        if (subFolder != 0) {
            putId(bag, pass->subFolderKey, subFolder);
            putId(bag, pass->insertKey, insert);
        }
        InProcessCommand update(XML_UPDATE, bag);
        update.run();
        if (subFolder == 0) {
            for (const char* key : {pass->subFolderKey, pass->insertKey}) {
                if (holds(update.bag(), key))
                    putId(m_bag, key, idOf(update.bag(), key));
            }
        }
        m_bag->transaction();
    }
    return true;
}

bool DataEditValidatation::actionFolderPath(IPelna* entry, const std::string& element, const std::string& value)
{
    const KindModel& kind = kindOf(getIRule());
    const ResultFolder& pass = element == elementOf(entry, WORK_PATH) ? kind.work : kind.data;
    if (value.empty())
        return actionDeleteRegulationFolder(entry, pass.subFolder);
    brisco::PelnaXmlData* record = recordOf(entry);
    const std::string stored = record ? record->getData(element) : std::string();
    if (stored.find('/') == std::string::npos)
        return false;
    const std::string name = lastPart(stored);
    const std::vector<IPelna*> folders = relatedOfType(entry, pass.subFolder);
    if (!folders.empty()) {
        for (IPelna* folder : folders) {
            actionRenameRegulationFolder(entry, folder->getType().pelnaID, name);
            const std::string named = elementOf(folder, SUBDIVISION_FOLDER);
            if (folder->hasRole(brisco::ROLE_VIRTUALFILE) && !named.empty())
                updateElement(folder, named, name);
        }
        return true;
    }
    const bool given = holds(m_bag, pass.subFolderKey);
    unsigned objectId = idOf(m_bag, pass.subFolderKey);
    const unsigned insertId = idOf(m_bag, pass.insertKey);
    if (!createRegulationRegisterFolder(entry, pass, name, objectId, insertId))
        return false;
    if (m_bag) {
        if (!given) {
            putId(m_bag, pass.subFolderKey, objectId);
            putId(m_bag, pass.insertKey, insertId);
        }
        m_bag->transaction();
    }
    return true;
}

bool DataEditValidatation::actionKuikiNo(IPelna* entry, const std::string&, const std::string& value)
{
    if (!value.empty()) {
        IPelna* location = getSyuPelna(entry, value);
        if (!location)
            return true;
        for (IPelna* related : relatedOfType(entry, location->getType().pelnaID))
            unRelateFile(related, entry);
        return relateFile(location, entry);
    }
    brisco::RelateMasterOperator relations(::CommonFunction::getCommonMaster(OBJECT_TYPE_MASTER));
    if (!relations.initData())
        return false;
    std::vector<unsigned> owners;
    relations.getRelateList(entry->getType().pelnaID, brisco::RelateMasterOperator::RELATE_SUB, owners);
    if (owners.empty())
        return false;
    for (IPelna* related : relatedOfType(entry, owners.front()))
        unRelateFile(related, entry);
    return true;
}

IPelna* DataEditValidatation::getSyuPelna(IPelna* entry, std::string areaNumber)
{
    TreeNode* parent = entry->getTreeMainRef()->getParentNode();
    TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
    for (IPelna* location : siblingsOfType(grandparent ? grandparent->getFirstChild() : nullptr, LOCATION_RECORD)) {
        if (DesignCommonFunction::getXMLSpecialData(location, AREA_OF_LOCATION) == areaNumber)
            return location;
    }
    return nullptr;
}

bool DataEditValidatation::actionSaikubunInfo(IPelna* result, const std::string& element, const std::string& value)
{
    const KindModel& kind = kindOf(getIRule());
    if (!IsNoneSeikaName(result, value, DesignCommonFunction::getXMLSpecialData(result, RESULT_NAME)))
        return false;
    if (!result->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    const std::vector<IPelna*> owners = relatedOfType(result, kind.subdivisionEntry);
    if (!owners.empty())
        unRelateFile(owners.front(), result);
    TreeNode* node = result->getTreeMainRef()->getParentNode();
    while (node && !(node->getReference() && node->getReference()->getType().pelnaID == kind.kindFolder))
        node = node->getParentNode();
    if (!node)
        return true;
    for (IPelna* entry : siblingsOfType(node->getFirstChild(), kind.subdivisionEntry)) {
        if (entry->getName() == value) {
            relateFile(entry, result);
            return nameRelatedResult(result, element, value) && afterSubdivisionChosen(result, entry);
        }
    }
    return true;
}

bool DataEditValidatation::nameRelatedResult(IPelna* result, const std::string& element, const std::string& value)
{
    return actionSeikaName(result, element, value);
}

bool DataEditValidatation::actionSeikaName(IPelna* result, const std::string&, const std::string& value)
{
    if (!IsNoneSeikaName(result, DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_INFO), value))
        return false;
    if (!result->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    const unsigned fileType = result->getType().pelnaID + 1;
    for (IPelna* file : siblingsOfType(result->getTreeMainRef()->getFirstChild(), fileType)) {
        if (!file->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string element = elementOf(file, RESULT_FILE_NAME);
        kindRuleOf(getIRule()).setGlobalFlag(true);
        updateElement(file, element, file->getImageName());
    }
    return true;
}

bool DataEditValidatation::IsNoneSeikaName(IPelna* result, std::string info, std::string name)
{
    std::list<IPelna*> neighbours;
    TreeNode* parent = result->getTreeMainRef()->getParentNode();
    if (parent && parent->getReference())
        collectChild(parent->getReference(), neighbours);
    const std::string infoElement = elementOf(result, SUBDIVISION_INFO);
    for (IPelna* other : neighbours) {
        if (other->getID() == result->getID())
            continue;
        if (other->getName().size() != name.size() || !cp932::equalsNoCase(other->getName(), name))
            continue;
        if (IsRelateName(other, name)) {
            brisco::PelnaXmlData* record = recordOf(other);
            if (info.empty() || !record || record->getData(infoElement) != info)
                continue;
        }
        brisco::PelnaTypeMasterOperator types(::CommonFunction::getCommonMaster(OBJECT_TYPE_MASTER), false);
        if (!types.initData())
            return false;
        std::string fresh;
        brisco::MsgLoader(veltro::frameworkModule())
            .loadMsg(NEW_OBJECT_NAME, fresh, types.getName(result->getType().pelnaID), "", "", "");
        if (name == fresh)
            continue;
        veltro::sendLogOutputItem(LogOutputItem{1, "成果品名称変更", "既に同種類の成果品名称が登録されています。",
                                                "成果品名称を変更してください。", {}, {}});
        return false;
    }
    return true;
}

bool DataEditValidatation::afterSubdivisionChosen(IPelna*, IPelna*)
{
    return true;
}

bool DataEditValidatation::IsRelateName(IPelna* object, std::string name)
{
    TreeNode* parent = object->getTreeMainRef()->getParentNode();
    const std::string path = folderPathOf(parent ? parent->getReference() : nullptr);
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    return classes && !path.empty() && rules_survey_100::isNumberedClass(*classes, path, name);
}

bool DataEditValidatation::createRegulationRegisterFolder(IPelna* entry, const ResultFolder& pass, std::string name,
                                                          unsigned& objectId, unsigned insertId)
{
    IPelna* folder = DesignCommonFunction::getFolderPelna(entry, pass.folder);
    if (!folder)
        return false;
    IPelna* next = folder->getTreeMainRef()->getFirstChild() ? getNextRegulationPelna(entry, folder) : nullptr;
    veltro::CommandParameter* bag = newBag(REGULATION_FOLDER_REGISTER);
    bag->setTarget(folder);
    putId(bag, "insertID", insertId != 0 ? insertId : next ? next->getID() : 0);
    putId(bag, "PelnaID", pass.subFolder);
    bag->setParameter("name", new std::string(name), nullptr);
    if (objectId != 0)
        putId(bag, "ObjectID", objectId);
    InProcessCommand regist(REGULATION_FOLDER_REGISTER, bag);
    regist.run();
    if (objectId == 0) {
        objectId = idOf(regist.bag(), "ObjectID");
        if (objectId == 0)
            return false;
    }
    return true;
}

IPelna* DataEditValidatation::getNextRegulationPelna(IPelna* entry, IPelna* folder)
{
    const TreeNode* below = folder->getTreeMainRef();
    for (IPelna* later : siblingsOfType(entry->getTreeMainRef(), entry->getType().pelnaID)) {
        if (!later->hasRole(brisco::ROLE_RELATE))
            continue;
        // A sub-folder of the folder itself: a result entry deeper down is no place to insert at.
        for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(later->getRole(brisco::ROLE_RELATE)).getRelateList()) {
            if (related && related->getTreeMainRef() && related->getTreeMainRef()->getParentNode() == below)
                return related;
        }
    }
    return nullptr;
}

bool DataEditValidatation::actionRenameRegulationFolder(IPelna* entry, unsigned type, std::string name)
{
    if (relatedOfType(entry, type).empty())
        throw brisco::PelnaCoreException(NO_RELATION);
    return renameRelatedFolders(entry, type, name);
}

bool DataEditValidatation::renameRelatedFolders(IPelna* entry, unsigned type, const std::string& name)
{
    for (IPelna* folder : relatedOfType(entry, type)) {
        if (folder->getName() == name)
            continue;
        veltro::CommandParameter* bag = newBag(RENAME);
        bag->setTarget(folder);
        bag->setParameter("Rename", new std::string(name), nullptr);
        runInProcess(RENAME, bag);
    }
    return true;
}

bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* entry, unsigned type)
{
    if (relatedOfType(entry, type).empty())
        throw brisco::PelnaCoreException(NO_RELATION);
    return deleteRelatedFolders(entry, type);
}

bool DataEditValidatation::deleteRelatedFolders(IPelna* entry, unsigned type)
{
    for (IPelna* folder : relatedOfType(entry, type)) {
        if (!unRelateFile(entry, folder) || !deleteRegulationFolder(folder))
            return false;
    }
    return true;
}

bool DataEditValidatation::deleteRegulationFolder(IPelna* folder)
{
    veltro::CommandParameter* bag = newBag(REGULATION_FOLDER_REMOVE);
    bag->setTarget(folder);
    // The user sees nothing of a failed removal; the trace goes to the error stream.
    if (!runInProcess(REGULATION_FOLDER_REMOVE, bag))
        std::fputs("failure : FileRemover::ActionEx()\n", stderr);
    return true;
}

bool DataEditValidatation::collectChild(IPelna* object, std::list<IPelna*>& out)
{
    for (TreeNode* child = object->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference())
            out.push_back(child->getReference());
    }
    return true;
}

}  // namespace surveykind
