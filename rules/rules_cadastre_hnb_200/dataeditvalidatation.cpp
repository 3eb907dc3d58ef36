/*
 * Carries one changed element of a survey-info or result-information record over to the folders,
 * relations and names that depend on it. followEdit picks the follow-up by object type and
 * element. A chosen subdivision is turned into path texts, and those are written as XML updates of
 * their own, whose follow-up in turn creates, renames or removes the subdivision folder. Ids of
 * created folders travel between the nested updates as parameters of m_bag, so a repeated edit can
 * use the same ones. A follow-up returning false reports that the edit could not be followed or is
 * refused.
 */
#include "rules/rules_cadastre_hnb_200/dataeditvalidatation.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/resultplace.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using surveykind::relatedOfType;
using vanto::DesignCommonFunction;

namespace {


std::string elementOf(IPelna* object, unsigned code)
{
    return DesignCommonFunction::getXMLSpecialElement(object, code);
}

std::string dataOf(IPelna* object, unsigned code)
{
    return DesignCommonFunction::getXMLSpecialData(object, code);
}

// The empty test keeps a code for which the object has no element name from matching an edit whose
// element name is empty too.
bool is(const std::string& element, IPelna* object, unsigned code)
{
    const std::string name = elementOf(object, code);
    return !name.empty() && name == element;
}

// The result of the master query is not passed on: callers see a failed lookup as an empty list,
// the same as a folder without level-3 classes.
std::vector<brisco::MasterData> subdivisionClasses(SurveyClassMasterOperator& classes, IPelna* record,
                                                   unsigned folderType)
{
    std::vector<brisco::MasterData> items;
    classes.getMasterData(surveykind::folderPathOf(kindFolderOf(record, folderType)), SurveyClassMasterOperator::SVY_LEVEL_3, items);
    return items;
}

// Names of the edit parameters that hold the id of a subdivision folder and the id of the object
// it stands before. WORK and DATA have separate pairs, so one edit can carry both places.
struct FolderKeys {
    const char* folder;
    const char* insert;
};

FolderKeys keysOf(unsigned folderType)
{
    return folderType == WORK_FOLDER ? FolderKeys{"SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER"}
                                     : FolderKeys{"SURV_DATA_SUBFOLDER", "SURV_DATA_INSERT_SUBFOLDER"};
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : KindDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

// Elements without a follow-up return true, which lets the edit stand. Of the survey-info
// elements, the OTHRS path is followed only when it is cleared; a typed value needs nothing here.
bool DataEditValidatation::followEdit(IPelna* object, const std::string& element, const std::string& value)
{
    const unsigned type = object->getType().pelnaID;
    if (type == SURVEY_INFO) {
        if (is(element, object, SUBDIVISION))
            return actionSaikubun(object, element, value);
        if (is(element, object, WORK_PATH) || is(element, object, DATA_PATH))
            return actionFolderPath(object, element, value);
        if (is(element, object, AREA_REFERENCE))
            return actionKuikiNo(object, element, value);
        if (is(element, object, OTHRS_PATH) && value.empty())
            return actionDeleteRegulationFolder(object, OTHRS_RECORD);
        return true;
    }
    if (isResultRecord(type)) {
        if (is(element, object, SUBDIVISION_INFO))
            return actionSaikubunInfo(object, element, value);
        if (is(element, object, RESULT_NAME))
            return actionSeikaName(object, element, value);
    }
    return true;
}

// Finds the class whose name occurs in the chosen text, once below the WORK folder and once below
// the DATA folder, and writes the resulting paths. The folders themselves are not touched here but
// by actionFolderPath, when the path updates are followed.
bool DataEditValidatation::actionSaikubun(IPelna* record, const std::string& element, const std::string& value)
{
    if (value.empty())
        return false;
    // Must come before the class search: a text containing this word takes the WORK path back
    // instead of giving a new one.
    if (value.find("新規") != std::string::npos)
        return SaikubunNew(record, element);
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    // With exactly one related regulation folder only the WORK path is written; with none or two
    // the DATA path is considered as well.
    unsigned folders = 0;
    for (IPelna* related : relatedObjects(record))
        folders += related->hasRole(brisco::ROLE_REGULATIONFOLDER) ? 1 : 0;
    std::vector<unsigned> folderTypes = {WORK_FOLDER};
    // A record registered again by the undo of its removal comes back without the results folder
    // it stood without.
    if (folders != 1 && !surveykind::withoutSubFolder(m_bag, keysOf(DATA_FOLDER).folder))
        folderTypes.push_back(DATA_FOLDER);
    unsigned workType = 0;
    for (unsigned folderType : folderTypes) {
        const std::string base = surveykind::folderPathOf(kindFolderOf(record, folderType));
        for (const brisco::MasterData& item : subdivisionClasses(*classes, record, folderType)) {
            // A substring test, because the chosen text holds more than the class name: its last
            // byte gives the number put into the folder name below.
            if (value.find(itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME)) == std::string::npos)
                continue;
            const unsigned type = static_cast<unsigned>(std::atoi(itemText(item, SurveyClassMasterOperator::SVY_PELNAID).c_str()));
            // value.back() is valid only because an empty value was turned away at the top of the
            // method.
            const std::string name = classes->getQuestionReplace(
                itemText(item, SurveyClassMasterOperator::SVY_REGULATION),
                SurveyClassMasterOperator::getQuestionIndex(value.back()), true);
            // Path elements are stored without the leading slash. A base of "/A/WORK" and the name
            // "B" give "/A/WORK/B", stored as "A/WORK/B".
            const std::string path = (base + "/" + name).substr(1);
            if (folderType == WORK_FOLDER) {
                updateWorkpath(record, elementOf(record, WORK_PATH), path);
                // Only the WORK class decides which other records are renewed at the end; a match
                // below DATA leaves this type alone.
                workType = type;
            } else {
                updateDatapath(record, elementOf(record, DATA_PATH), path);
            }
            // The first class that fits wins, so each path is written at most once for an edit.
            break;
        }
    }
    // Comes after the path updates, since it selects records by their related folders and asks for
    // names that should reflect the finished change.
    updateSaikubunInfo(record, element, workType);
    return true;
}

// An empty WORK path means there is nothing to take back. Otherwise the path is cleared, which
// actionFolderPath follows by removing the WORK folder, and the survey-info records after this one
// get their current image names.
bool DataEditValidatation::SaikubunNew(IPelna* record, const std::string& element)
{
    if (dataOf(record, WORK_PATH).empty())
        return true;
    xmlDataUpdate(record, elementOf(record, WORK_PATH), "");
    // Only the unbroken run of survey-info records directly behind this one is renewed; the first
    // node of another type ends the walk.
    for (TreeNode* node = record->getTreeMainRef()->getNextSibling(); node; node = node->getNextSibling()) {
        IPelna* next = node->getReference();
        if (!next || next->getType().pelnaID != SURVEY_INFO)
            break;
        const std::string name = next->getImageName();
        // Writing only a changed name avoids an update, and its follow-ups, for a record that
        // already bears the right one.
        if (elementValue(next, element) != name)
            xmlDataUpdate(next, element, name);
    }
    return true;
}

// An empty path removes the related folder. Otherwise the last part of the path is matched against
// the class patterns, and the folder of the matching type is created or brought into line with
// that name.
bool DataEditValidatation::actionFolderPath(IPelna* record, const std::string& element, const std::string& value)
{
    const unsigned folderType = is(element, record, WORK_PATH) ? WORK_FOLDER : DATA_FOLDER;
    if (value.empty()) {
        for (IPelna* related : relatedObjects(record)) {
            const unsigned type = related->getType().pelnaID;
            // One call removes all the related objects of this type, so the search ends with the
            // first folder found.
            if (folderType == WORK_FOLDER ? isWorkResultFolder(type) : isDataResultFolder(type))
                return actionDeleteRegulationFolder(record, type);
        }
        return true;
    }
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const std::vector<brisco::MasterData> items = subdivisionClasses(*classes, record, folderType);
    // The name comes from the stored WORK path whichever path was edited; the DATA path is read
    // only while WORK is empty. "A/WORK/B" gives "B", and a text without a slash is refused.
    std::string text = dataOf(record, WORK_PATH);
    if (text.empty())
        text = dataOf(record, DATA_PATH);
    const auto slash = text.rfind('/');
    if (slash == std::string::npos)
        return false;
    const std::string folderName = text.substr(slash + 1);
    // The record's place among those related to the class's folders counts it before its own
    // folder exists. A folder name of no subdivision class makes no folder: the path stays as typed, and the
    // data check reports it.
    unsigned type = 0;
    // Each pattern is filled with the number this record has among those related to the candidate
    // type, so the same folder name can fit for one record and not for another.
    for (const brisco::MasterData& item : items) {
        const unsigned candidate = static_cast<unsigned>(std::atoi(itemText(item, SurveyClassMasterOperator::SVY_PELNAID).c_str()));
        const std::string name = classes->getQuestionReplace(
            itemText(item, SurveyClassMasterOperator::SVY_REGULATION),
            getSiblingNumberRelateEx(record, candidate), true);
        if (name == folderName) {
            type = candidate;
            break;
        }
    }
    if (type == 0)
        return true;
    // No related object of this type yet means the path names a new folder; otherwise the existing
    // ones are adapted.
    const std::vector<IPelna*> related = relatedOfType(record, type);
    if (related.empty())
        return actionCreateRegulationFolder(record, folderName, folderType, type);
    for (IPelna* object : related) {
        if (object->hasRole(brisco::ROLE_REGULATIONFOLDER)) {
            actionRenameRegulationFolder(record, object->getType().pelnaID, folderName);
            continue;
        }
        // For a related object that is not a regulation folder: if the edited value holds the
        // folder name, at most the subdivision-folder element of a virtual file is written, and
        // the first object so updated ends the follow-up.
        if (value.find(folderName) != std::string::npos) {
            if (object->hasRole(brisco::ROLE_VIRTUALFILE) && !elementOf(object, SUBDIVISION_FOLDER).empty()) {
                xmlDataUpdate(object, elementOf(object, SUBDIVISION_FOLDER), folderName);
                return true;
            }
            continue;
        }
        if (object->getType().pelnaID == record->getType().pelnaID) {
            if (!actionRenameRegulationFolder(record, object->getType().pelnaID, folderName))
                return false;
        } else if (!actionDeleteRegulationFolder(record, object->getType().pelnaID) ||
                   !actionCreateRegulationFolder(record, folderName, folderType, type)) {
            return false;
        }
    }
    return true;
}

// Uses the ids carried by the edit where there are any, and otherwise works out a place and keeps
// the ids used, so that a later run of the same edit finds them.
bool DataEditValidatation::actionCreateRegulationFolder(IPelna* record, std::string name, unsigned folderType,
                                                        unsigned resultFolderType)
{
    const FolderKeys keys = keysOf(folderType);
    // A null pointer means the edit carries no such id, which differs from a carried 0: a carried
    // insert id of 0 asks for the end, a missing one starts the search for a place.
    const unsigned* given = veltro::getFirstParameter<unsigned>(m_bag, keys.folder);
    const unsigned* givenInsert = veltro::getFirstParameter<unsigned>(m_bag, keys.insert);
    unsigned objectId = given ? *given : 0;
    unsigned insertId = givenInsert ? *givenInsert : 0;
    // A place the edit carries (an undo or redo gives back the one the folder had) is kept, the
    // end (0) as well; only a folder made anew is placed before those of the records after its own.
    if (!givenInsert) {
        IPelna* folder = kindFolderOf(record, folderType);
        IPelna* next = folder ? getNextRegulationPelna(folder, record) : nullptr;
        insertId = next ? next->getID() : 0;
    }
    const bool created =
        createRegulationRegisterFolder(record, folderType, resultFolderType, std::move(name), objectId, insertId);
    if (m_bag) {
        // Ids that came with the edit are left as they are; only for a folder created without a
        // given id is the pair stored.
        if (!given) {
            m_bag->setParameter(keys.folder, new unsigned(objectId), nullptr);
            m_bag->setParameter(keys.insert, new unsigned(insertId), nullptr);
        }
        m_bag->transaction();
    }
    return created;
}

// Runs the registration command on the kind's folder. Without that folder it returns false and
// leaves both ids untouched.
bool DataEditValidatation::createRegulationRegisterFolder(IPelna* record, unsigned folderType,
                                                          unsigned resultFolderType, std::string name,
                                                          unsigned& objectId, unsigned& insertId)
{
    IPelna* folder = kindFolderOf(record, folderType);
    if (!folder)
        return false;
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::REGULATION_FOLDER_REGISTER);
    bag->setTarget(folder);
    bag->setParameter("PelnaID", new unsigned(resultFolderType), nullptr);
    bag->setParameter("name", new std::string(std::move(name)), nullptr);
    bag->setParameter("insertID", new unsigned(insertId), nullptr);
    // An id of 0 is not handed over, so the command receives ObjectID only when a particular id is
    // wanted.
    if (objectId != 0)
        bag->setParameter("ObjectID", new unsigned(objectId), nullptr);
    surveykind::InProcessCommand registration(surveykind::REGULATION_FOLDER_REGISTER, bag);
    const bool done = registration.run();
    // The id is copied while the command object still exists, because the pointer refers to a
    // value in that command's parameters.
    if (const unsigned* id = veltro::getFirstParameter<unsigned>(registration.bag(), "ObjectID"))
        objectId = *id;
    return done;
}

// Gives the object the new folder has to stand before. With records R1, R2, R3 and folders only
// for R3, a folder for R1 goes before that of R3. Siblings of another type are skipped, not taken
// as the end, and null means no later record has anything in this folder.
IPelna* DataEditValidatation::getNextRegulationPelna(IPelna* folder, IPelna* record)
{
    // Only an object of this folder can stand after the new one in it.
    for (TreeNode* node = record->getTreeMainRef()->getNextSibling(); node; node = node->getNextSibling()) {
        IPelna* next = node->getReference();
        if (!next || next->getType().pelnaID != record->getType().pelnaID)
            continue;
        for (IPelna* related : relatedObjects(next)) {
            if (parentObject(related) == folder)
                return related;
        }
    }
    return nullptr;
}

// The relation is dissolved before the folder is removed. The first failure stops the loop, with
// the objects handled before it already gone; having no related object counts as success.
bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* record, unsigned type)
{
    for (IPelna* object : relatedOfType(record, type)) {
        if (!unRelateFile(record, object) || !deleteRegulationFolder(object))
            return false;
    }
    return true;
}

bool DataEditValidatation::actionRenameRegulationFolder(IPelna* record, unsigned type, std::string name)
{
    // The folder itself is renamed, shown in a folder tree or not: its rows follow it, and the
    // results standing in it that named it by its old name, related to the entry or not, name it anew.
    for (IPelna* object : relatedOfType(record, type)) {
        if (!surveykind::renameResultFolder(object, name))
            return false;
    }
    return true;
}

bool DataEditValidatation::deleteRegulationFolder(IPelna* folder)
{
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::REGULATION_FOLDER_REMOVE);
    bag->setTarget(folder);
    return surveykind::runInProcess(surveykind::REGULATION_FOLDER_REMOVE, bag);
}

// Argument order matters here and in relateFile: callers pass the owning side first, such as the
// record for its folder, or the location for its record.
bool DataEditValidatation::unRelateFile(IPelna* target, IPelna* object)
{
    return surveykind::unRelateFile(target, object);
}

bool DataEditValidatation::relateFile(IPelna* target, IPelna* object)
{
    return surveykind::relateFile(target, object);
}

// Searches the whole tree and returns the first location record with this number. A missing
// hierarchy manager throws, so null means only that no location bears the number. An empty value
// would match a location without a number; actionKuikiNo therefore calls this only for a filled
// one.
IPelna* DataEditValidatation::getSyuPelna(IPelna*, std::string value)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    // The iterator is given the address of the filter, so the filter has to be declared first and
    // outlive the walk.
    brisco::PelnaIDFilter filter(rules_survey_100::LOCATION_RECORD, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* location = node->getReference();
        if (location && dataOf(location, AREA_NUMBER) == value)
            return location;
    }
    return nullptr;
}

// A number moves the record to the location bearing it; an empty value releases the record from
// its owners.
bool DataEditValidatation::actionKuikiNo(IPelna* record, const std::string&, const std::string& value)
{
    if (!value.empty()) {
        IPelna* location = getSyuPelna(record, value);
        // An unknown number is accepted and leaves the present relations as they are.
        if (!location)
            return true;
        // Former locations are released before the new one is related, so the record does not stay
        // related to two of them.
        for (IPelna* former : relatedOfType(record, rules_survey_100::LOCATION_RECORD))
            unRelateFile(former, record);
        return relateFile(location, record);
    }
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    if (!masters)
        throw brisco::PelnaCoreException();
    brisco::RelateMasterOperator relations(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}));
    if (!relations.initData())
        return false;
    std::vector<unsigned> owners;
    // For a cleared number the owner types come from the relation master, so the release is not
    // limited to location records.
    relations.getRelateList(record->getType().pelnaID, brisco::RelateMasterOperator::RELATE_SUB, owners);
    for (unsigned type : owners) {
        for (IPelna* owner : relatedOfType(record, type))
            unRelateFile(owner, record);
    }
    return true;
}

// Checks the result name against the new subdivision first, before anything is changed. A record
// that is not a virtual file needs only this check; for the others the relation to the survey-info
// record is moved.
bool DataEditValidatation::actionSaikubunInfo(IPelna* record, const std::string&, const std::string& value)
{
    if (!IsNoneSeikaName(record, value, dataOf(record, RESULT_NAME)))
        return false;
    if (!record->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    // The old relation is dissolved before the new name is looked up, so a value that no
    // survey-info record bears leaves the record unrelated and still returns true.
    const std::vector<IPelna*> former = relatedOfType(record, SURVEY_INFO);
    if (!former.empty())
        unRelateFile(former.front(), record);
    IPelna* kind = nullptr;
    // Climbs from the record until the enclosing kind folder is found or the tree ends.
    for (IPelna* up = parentObject(record); up && !kind; up = parentObject(up))
        kind = up->getType().pelnaID == KIND_FOLDER ? up : nullptr;
    for (IPelna* info : surveyInfoRecordsOf(kind)) {
        if (info->getName() != value)
            continue;
        // File names are renewed only once the new relation stands.
        if (!relateFile(info, record) || !updateFileName(record))
            return false;
        if (record->getType().pelnaID == OTHRS_RECORD) {
            const std::string path = surveykind::folderPathOf(kindFolderOf(info, OTHRS_FOLDER));
            // The guard is needed because substr(1) throws on an empty string. Writing an empty
            // OTHRS path would also be followed by the removal branch in followEdit.
            xmlDataUpdate(info, elementOf(info, OTHRS_PATH), path.empty() ? path : path.substr(1));
        }
        break;
    }
    return true;
}

// Counterpart of actionSaikubunInfo: here the name is new and the subdivision is the stored one,
// and both go through the same duplicate check.
bool DataEditValidatation::actionSeikaName(IPelna* record, const std::string&, const std::string& value)
{
    if (!IsNoneSeikaName(record, dataOf(record, SUBDIVISION_INFO), value))
        return false;
    return updateFileName(record);
}

// Without a tree node, or for a record that is not a virtual file, there are no files to rename,
// which counts as success.
bool DataEditValidatation::updateFileName(IPelna* record)
{
    if (!record->hasRole(brisco::ROLE_VIRTUALFILE) || !record->getTreeMainRef())
        return true;
    Rule* rule = cadastralRule(getIRule());
    for (TreeNode* child = record->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* file = child->getReference();
        // Relies on the numbering of the types: the file type of a result record is the record's
        // own type plus one. Children of another type, and files that are not real ones, keep
        // their names.
        if (!file || file->getType().pelnaID != record->getType().pelnaID + 1 || !file->hasRole(brisco::ROLE_REALFILE))
            continue;
        xmlDataUpdate(file, elementOf(file, RESULT_FILE_NAME), rule ? rule->imageNameAfresh(file) : file->getImageName());
    }
    return true;
}

// Renews the subdivision text of the other records below the same parent that have an object of
// the given type. A record without a parent node has no such neighbours and nothing is done.
bool DataEditValidatation::updateSaikubunInfo(IPelna* record, const std::string& element, unsigned type)
{
    TreeNode* parent = record->getTreeMainRef() ? record->getTreeMainRef()->getParentNode() : nullptr;
    for (TreeNode* node = parent ? parent->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        IPelna* other = node->getReference();
        // Comparing with the main tree reference skips further nodes that point to the same
        // object, so a record is handled only at its main place.
        if (!other || other == record || other->getType().pelnaID != record->getType().pelnaID ||
            other->getTreeMainRef() != node || relatedOfType(other, type).empty())
            continue;
        // A record whose subdivision stays is left alone: its follow-up would renew this one in
        // turn, and the two would call each other without end.
        const std::string name = other->getImageName();
        if (elementValue(other, element) != name)
            xmlDataUpdate(other, element, name);
    }
    return true;
}

// Writes a path as a nested XML update and passes the folder ids through it in both directions.
bool DataEditValidatation::updatePath(IPelna* record, const std::string& element, const std::string& value, bool work)
{
    const FolderKeys keys = keysOf(work ? WORK_FOLDER : DATA_FOLDER);
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::XML_UPDATE);
    bag->setTarget(record);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    // Ids already known to this edit go into the nested one, so that the folder is created with
    // the same id and at the same place.
    for (const char* key : {keys.folder, keys.insert}) {
        if (const unsigned* id = veltro::getFirstParameter<unsigned>(m_bag, key))
            bag->setParameter(key, new unsigned(*id), nullptr);
    }
    surveykind::InProcessCommand update(surveykind::XML_UPDATE, bag);
    update.run();
    // Ids that arose in the nested update are taken back, but only where this edit has none, so an
    // id it already carries is not overwritten. They must be read while the update object exists.
    for (const char* key : {keys.folder, keys.insert}) {
        const unsigned* id = veltro::getFirstParameter<unsigned>(update.bag(), key);
        if (id && m_bag && !m_bag->isExistParameter(key))
            m_bag->setParameter(key, new unsigned(*id), nullptr);
    }
    if (m_bag)
        m_bag->transaction();
    return true;
}

bool DataEditValidatation::updateWorkpath(IPelna* record, const std::string& element, const std::string& value)
{
    return updatePath(record, element, value, true);
}

bool DataEditValidatation::updateDatapath(IPelna* record, const std::string& element, const std::string& value)
{
    return updatePath(record, element, value, false);
}

// Appends the direct children in tree order without clearing the list. A null object or one
// without a tree node adds nothing and still returns true.
bool DataEditValidatation::collectChild(IPelna* object, std::list<IPelna*>& children)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    for (TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        if (child->getReference())
            children.push_back(child->getReference());
    }
    return true;
}

// If the class master cannot be opened the name counts as not numbered, which makes the duplicate
// check stricter.
bool DataEditValidatation::IsRelateName(IPelna* object, std::string resultName)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    return classes && rules_survey_100::isNumberedClass(*classes, surveykind::folderPathOf(parentObject(object)), resultName);
}

// Compares the name with every sibling but the record itself, ignoring case. Masters are fetched
// only after a clash, so a unique name passes without them, while a clash with no master available
// is refused.
bool DataEditValidatation::IsNoneSeikaName(IPelna* record, std::string subdivision, std::string resultName)
{
    std::list<IPelna*> siblings;
    if (!collectChild(parentObject(record), siblings))
        return false;
    for (IPelna* sibling : siblings) {
        if (sibling->getID() == record->getID() || !cp932::equalsNoCase(sibling->getName(), resultName))
            continue;
        // A numbered class name may occur once per subdivision. If a sibling has the name in
        // subdivision "A", the same name passes for "B", but with "A" or an empty subdivision it
        // goes on to the checks below.
        if (IsRelateName(sibling, resultName) && (subdivision.empty() || subdivision != dataOf(sibling, SUBDIVISION_INFO)))
            continue;
        auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        if (!masters)
            return false;
        brisco::PelnaTypeMasterOperator types(masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}), false);
        if (!types.initData())
            return false;
        // The default name given to a new object of this type may repeat, so several freshly added
        // records can stand side by side.
        if (resultName == veltro::newObjectName(types.getName(record->getType().pelnaID)))
            continue;
        // With this parameter set the clash is accepted silently, and the remaining siblings are
        // not looked at.
        if (const bool* general = veltro::getFirstParameter<bool>(m_bag, "GeneralBool"); general && *general)
            return true;
        veltro::sendLogOutputItem(LogOutputItem{1, "成果品名称変更", "既に同種類の成果品名称が登録されています。",
                                                "成果品名称を変更してください。", {}, {}});
        return false;
    }
    return true;
}

bool DataEditValidatation::setSeikaFolderPath(IPelna*)
{
    return true;
}

bool DataEditValidatation::actionSeikaFolderPath(IPelna*, const std::string&, const std::string&)
{
    return true;
}

bool DataEditValidatation::existWorkSubFolder(IPelna*)
{
    return false;
}

}  // namespace rules_cadastre_hnb_200
