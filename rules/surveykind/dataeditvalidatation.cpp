/*
 * Carries out what must follow when a subdivision entry or a result entry is edited. A new
 * subdivision in actionSaikubun works out the WORK and DATA paths and writes them through the XML
 * update command; a path edit in actionFolderPath creates, renames or deletes the related
 * sub-folder. Edits on a result entry move its relation and rename its files. The IDs of created
 * folders travel in the command's bag under each pass's keys, so that a run with the same bag can
 * bring back the same folder instead of a new one.
 */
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
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/resultplace.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

// Thrown when a WORK or DATA folder has no path or does not have exactly one sub-folder class.
constexpr const char* NOT_THIS_EDITION = "このバージョンの基準ではないはず。";
// Thrown when a rename or delete is asked for but the entry has no related folder of the type.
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

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : EditFollowUp(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::isSubdivisionEntry(unsigned type)
{
    return type == kindOf(getIRule()).subdivisionEntry;
}

bool DataEditValidatation::isResultEntry(unsigned type)
{
    return kindOf(getIRule()).isResultEntry(type);
}

// Elements without a follow-up answer true, which lets the edit stand.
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

// Refuses an empty subdivision and needs the command's bag, because the folder IDs are read from
// it and returned in it.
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
    // An entry that has a WORK sub-folder but no DATA one keeps it that way: the DATA pass is
    // dropped, so changing the subdivision does not create that folder. pop_back relies on DATA
    // being last in the list.
    if (!relatedOfType(entry, kind.work.subFolder).empty() && relatedOfType(entry, kind.data.subFolder).empty())
        passes.pop_back();

    TreeNode* next = entry->getTreeMainRef()->getNextSibling();
    // The position decides the letter or number in the folder name. If the next sibling is an
    // entry of the same type, it is that sibling's number less one: a next entry at 3 gives 2. For
    // the last entry it comes from the related WORK sub-folders. A negative result is taken as 0
    // below.
    const int number = next && next->getReference() && next->getReference()->getType().pelnaID == entry->getType().pelnaID
                           ? DesignCommonFunction::getSiblingNumber(next->getReference()) - 1
                           : DesignCommonFunction::getSiblingNumberRelate(entry, kind.work.subFolder);
    for (const ResultFolder* pass : passes) {
        if (withoutSubFolder(m_bag, pass->subFolderKey))
            continue;
        const unsigned subFolder = idOf(m_bag, pass->subFolderKey);
        const unsigned insert = idOf(m_bag, pass->insertKey);
        const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(entry, pass->folder));
        std::vector<brisco::MasterData> classesBelow;
        // The path is tested first, so the master is not queried with an empty one. Exactly one
        // class is required, since front() below takes its pattern as the folder's name.
        if (path.empty() || classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, classesBelow) != 1)
            throw brisco::PelnaCoreException(NOT_THIS_EDITION);
        const std::string name = classes->getQuestionReplace(
            classesBelow.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString(),
            static_cast<unsigned>(number < 0 ? 0 : number), true);
        veltro::CommandParameter* bag = newBag(XML_UPDATE);
        bag->setTarget(entry);
        bag->setParameter("ElementName", new std::string(elementOf(entry, pass->pathSpecial)), nullptr);
        // Stored without the leading "/": path "/A/B" and name "C" give "A/B/C". actionFolderPath
        // later takes "C" from this text as the folder's name.
        bag->setParameter("ElementData", new std::string((path + "/" + name).substr(1)), nullptr);
        // A non-zero ID in the bag means the folder existed in an earlier run. It is passed on
        // with its insert position under the same keys that actionFolderPath reads.
        if (subFolder != 0) {
            putId(bag, pass->subFolderKey, subFolder);
            putId(bag, pass->insertKey, insert);
        }
        InProcessCommand update(XML_UPDATE, bag);
        update.run();
        // On a first run the IDs come back in the update's bag and are saved in this command's
        // own, where a later run finds them.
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

// An empty value deletes the related sub-folder and throws if there is none. Otherwise the path is
// read from the record rather than from value, so the record must already hold the new text; one
// without a "/" is refused.
bool DataEditValidatation::actionFolderPath(IPelna* entry, const std::string& element, const std::string& value)
{
    const KindModel& kind = kindOf(getIRule());
    // Anything but the WORK path is treated as DATA, so callers must pass one of these two
    // elements.
    const ResultFolder& pass = element == elementOf(entry, WORK_PATH) ? kind.work : kind.data;
    if (value.empty())
        return actionDeleteRegulationFolder(entry, pass.subFolder);
    brisco::PelnaXmlData* record = recordOf(entry);
    const std::string stored = record ? record->getData(element) : std::string();
    if (stored.find('/') == std::string::npos)
        return false;
    const std::string name = lastPart(stored);
    const std::vector<IPelna*> folders = relatedOfType(entry, pass.subFolder);
    // Existing sub-folders are renamed and none is created. The folder's own subdivision element
    // is brought in line too, if it has such an element and a virtual file role.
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
    unsigned insertId = idOf(m_bag, pass.insertKey);
    if (!createRegulationRegisterFolder(entry, pass, name, objectId, insertId))
        return false;
    if (m_bag) {
        // IDs that came in with the bag are left as they are; only those of a newly made folder
        // are added.
        if (!given) {
            putId(m_bag, pass.subFolderKey, objectId);
            putId(m_bag, pass.insertKey, insertId);
        }
        m_bag->transaction();
    }
    return true;
}

bool DataEditValidatation::actionSaikubunInfo(IPelna* result, const std::string& element, const std::string& value)
{
    const KindModel& kind = kindOf(getIRule());
    // The new subdivision is checked against the present result name before any relation is
    // touched, so a refusal leaves the result where it was.
    if (!IsNoneSeikaName(result, value, DesignCommonFunction::getXMLSpecialData(result, RESULT_NAME)))
        return false;
    if (!result->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    IPelna* entry = leaveForNamedEntry(result, value, kind.subdivisionEntry, kind.kindFolder);
    if (!entry)
        return true;
    // The relation is made before the names, so that whatever works out a file name already finds
    // the new entry. afterSubdivisionChosen is skipped when naming answers false.
    relateFile(entry, result);
    return nameRelatedResult(result, element, value) && afterSubdivisionChosen(result, entry);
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
    // Relies on the type numbering: the file type of a result entry is its own type plus one, so
    // an entry of type 20 would have files of type 21. Renumbering types would break the lookup
    // below.
    const unsigned fileType = result->getType().pelnaID + 1;
    for (IPelna* file : siblingsOfType(result->getTreeMainRef()->getFirstChild(), fileType)) {
        if (!file->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string element = elementOf(file, RESULT_FILE_NAME);
        updateElement(file, element, kindRuleOf(getIRule()).imageNameAfresh(file));
    }
    return true;
}

bool DataEditValidatation::afterSubdivisionChosen(IPelna*, IPelna*)
{
    return true;
}

// objectId and insertId work both ways. With objectId 0 a new folder is made, its place is worked
// out and both IDs are handed back; otherwise the given ones are used, even an insertId of 0.
bool DataEditValidatation::createRegulationRegisterFolder(IPelna* entry, const ResultFolder& pass, std::string name,
                                                          unsigned& objectId, unsigned& insertId)
{
    IPelna* folder = DesignCommonFunction::getFolderPelna(entry, pass.folder);
    if (!folder)
        return false;
    // The next sub-folder is looked up only when the folder has children, as there is otherwise
    // nothing to insert before.
    IPelna* next = folder->getTreeMainRef()->getFirstChild() ? getNextRegulationPelna(entry, folder) : nullptr;
    veltro::CommandParameter* bag = newBag(REGULATION_FOLDER_REGISTER);
    bag->setTarget(folder);
    // A folder that comes back last has nothing to go before: the next entry's is no place for it.
    if (objectId == 0)
        insertId = next ? next->getID() : 0;
    putId(bag, "insertID", insertId);
    putId(bag, "PelnaID", pass.subFolder);
    bag->setParameter("name", new std::string(name), nullptr);
    if (objectId != 0)
        putId(bag, "ObjectID", objectId);
    InProcessCommand regist(REGULATION_FOLDER_REGISTER, bag);
    regist.run();
    if (objectId == 0) {
        objectId = idOf(regist.bag(), "ObjectID");
        // Still 0 after the run means that no folder was registered, and the caller must not store
        // the ID.
        if (objectId == 0)
            return false;
    }
    return true;
}

// Finds the sub-folder before which a new one must go, so that sub-folders stand in the order of
// their entries. With entries A, B and C, where only C has a sub-folder here, a new one for A goes
// before C's. Null means there is none to go before.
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

// The check matters because renameRelatedFolders answers true when there is nothing to rename,
// which would hide the lost relation.
bool DataEditValidatation::actionRenameRegulationFolder(IPelna* entry, unsigned type, std::string name)
{
    if (relatedOfType(entry, type).empty())
        throw brisco::PelnaCoreException(NO_RELATION);
    return renameRelatedFolders(entry, type, name);
}

// Stops at the first folder that cannot be renamed; those before it keep their new name.
bool DataEditValidatation::renameRelatedFolders(IPelna* entry, unsigned type, const std::string& name)
{
    for (IPelna* folder : relatedOfType(entry, type)) {
        if (!renameResultFolder(folder, name))
            return false;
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
        // The relation is removed first and the folder is deleted only if that worked. A failed
        // delete therefore leaves the folder standing but no longer related to the entry.
        if (!unRelateFile(entry, folder) || !deleteRegulationFolder(folder))
            return false;
    }
    return true;
}

}  // namespace surveykind
