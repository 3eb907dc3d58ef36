/*
 * Carries an edit of one element on to the paths, sub-folders and names that depend on it. A
 * subdivision value is turned into a WORK path and a DATA path, each written by a nested XML
 * update in updatePath; the follow-up of such a path in actionFolderPath creates, renames or
 * deletes the related sub-folder. The ids of a sub-folder made on the first run are kept in m_bag
 * and handed down again later, so that a redo works with the same ids. The first step that fails
 * ends the work with false, and nothing here takes back the steps before it.
 */
#include "rules/rules_river_100/dataeditvalidatation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_river_100 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using surveykind::KindModel;
using surveykind::kindOf;
using surveykind::ResultFolder;
using vanto::DesignCommonFunction;

namespace {

std::string riverElementOf(IPelna* object, unsigned special)
{
    return DesignCommonFunction::getXMLSpecialElement(object, special);
}

// An object without an XML record reads as an empty value, so callers treat it like a cleared
// element.
std::string currentValue(IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* record = surveykind::recordOf(object);
    return record ? record->getData(element) : std::string();
}

// The list is a copy, so relations made or removed later do not show in it. An object without the
// relation role gives an empty list.
std::vector<IPelna*> relateListOf(IPelna* object)
{
    std::vector<IPelna*> related;
    if (object->hasRole(brisco::ROLE_RELATE)) {
        for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
            related.push_back(other);
    }
    return related;
}

// Text that is no number gives 0.
unsigned pelnaIdOf(const brisco::MasterData& item)
{
    return static_cast<unsigned>(std::atoi(item.getParam(SurveyClassMasterOperator::SVY_PELNAID).toString().c_str()));
}

}  // namespace

bool DataEditValidatation::actionSaikubun(IPelna* entry, const std::string& element, const std::string& value)
{
    if (value.empty())
        return false;
    const std::string workElement = riverElementOf(entry, surveykind::WORK_PATH);
    const std::string dataElement = riverElementOf(entry, surveykind::DATA_PATH);
    // Tested before the class master is opened: a new subdivision names no class, and only has its
    // paths cleared.
    if (value.find("新規") != std::string::npos)
        return SaikubunNew(entry, element);
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const KindModel& kind = kindOf(getIRule());
    // An entry with its WORK sub-folder and no DATA sub-folder keeps its DATA path, and is given no
    // such folder: its results and its area are related to it too, so the number of its relations
    // does not tell. A new entry, with neither, gets both.
    const std::vector<IPelna*> related = relateListOf(entry);
    const auto holds = [&](bool (KindModel::*member)(unsigned) const) {
        return std::any_of(related.begin(), related.end(),
                           [&](IPelna* other) { return (kind.*member)(other->getType().pelnaID); });
    };
    // One pass writes the WORK path alone, two write WORK and then DATA. An entry that has both
    // sub-folders, or only the DATA one, gets two passes as well.
    const int passes = holds(&KindModel::isWorkSubFolder) && !holds(&KindModel::isDataSubFolder) ? 1 : 2;
    unsigned workType = 0;
    // WORK has to come first: the follow-up of the DATA path takes the folder name from the stored
    // WORK path and refuses a DATA path that ends in another name.
    for (int pass = 0; pass < passes; ++pass) {
        const ResultFolder& folder = pass == 0 ? kind.work : kind.data;
        // A side that this run goes without keeps its path. If that is WORK, workType stays 0.
        if (surveykind::withoutSubFolder(m_bag, folder.subFolderKey))
            continue;
        const std::string path = surveykind::folderPathOf(DesignCommonFunction::getFolderPelna(entry, folder.folder));
        std::vector<brisco::MasterData> items;
        classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
        for (const brisco::MasterData& item : items) {
            if (value.find(item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString()) == std::string::npos)
                continue;
            // The letter is the last character of the value, which is not empty after the test at
            // the top. The value "XB" matches a class "X"; with the regulation name "X_?" below
            // "/K/WORK" the new path is "K/WORK/X_B", stored without the leading slash.
            const unsigned index = SurveyClassMasterOperator::getQuestionIndex(value.back());
            const std::string name = classes->getQuestionReplace(
                item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString(), index, true);
            const std::string newPath = (path + "/" + name).substr(1);
            if (pass == 0) {
                if (!updateWorkpath(entry, workElement, newPath))
                    return false;
                // Taken from the WORK pass only, because updateSaikubunInfo picks the entries to
                // name again by their WORK sub-folder kind.
                workType = pelnaIdOf(item);
            } else if (!updateDatapath(entry, dataElement, newPath)) {
                return false;
            }
            // The first class named in the value decides; later ones are not looked at.
            break;
        }
    }
    return updateSaikubunInfo(entry, element, workType);
}

bool DataEditValidatation::SaikubunNew(IPelna* entry, const std::string& element)
{
    const std::string workElement = riverElementOf(entry, surveykind::WORK_PATH);
    const std::string dataElement = riverElementOf(entry, surveykind::DATA_PATH);
    // Without a WORK path there is nothing to clear, and the following entries keep their names.
    if (currentValue(entry, workElement).empty())
        return true;
    if (!surveykind::updateElement(entry, workElement, ""))
        return false;
    // DATA can be cleared after WORK because actionFolderPath deals with an empty value before it
    // needs the WORK path.
    if (!currentValue(entry, dataElement).empty() && !surveykind::updateElement(entry, dataElement, ""))
        return false;
    // Goes through the unbroken run of entries of the same type after this one. The first node
    // without an object or of another type ends it, so entries beyond such a node are not renamed.
    for (TreeNode* node = entry->getTreeMainRef()->getNextSibling(); node; node = node->getNextSibling()) {
        IPelna* sibling = node->getReference();
        if (!sibling || sibling->getType().pelnaID != entry->getType().pelnaID)
            break;
        if (!surveykind::updateElement(sibling, element, sibling->getImageName()))
            return false;
    }
    return true;
}

bool DataEditValidatation::updateWorkpath(IPelna* entry, const std::string& element, const std::string& path)
{
    return updatePath(entry, kindOf(getIRule()).work, element, path);
}

bool DataEditValidatation::updateDatapath(IPelna* entry, const std::string& element, const std::string& path)
{
    return updatePath(entry, kindOf(getIRule()).data, element, path);
}

bool DataEditValidatation::updatePath(IPelna* entry, const ResultFolder& folder, const std::string& element,
                                      const std::string& path)
{
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::XML_UPDATE);
    bag->setTarget(entry);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(path), nullptr);
    // An id in the bag means that an earlier run made the sub-folder. Both ids then go down to the
    // nested update, where actionCreateRegulationFolder finds them and registers the folder under
    // them.
    const unsigned id = surveykind::idOf(m_bag, folder.subFolderKey);
    if (id != 0) {
        surveykind::putId(bag, folder.subFolderKey, id);
        surveykind::putId(bag, folder.insertKey, surveykind::idOf(m_bag, folder.insertKey));
    }
    surveykind::InProcessCommand update(surveykind::XML_UPDATE, bag);
    if (!update.run())
        return false;
    // On a first run the ids travel the other way, from the nested bag into this one, for a later
    // redo. A nested update that made no sub-folder, such as one that only renamed it, holds no
    // such key, and the loop ends without copying.
    if (id == 0 && m_bag) {
        for (const char* key : {folder.subFolderKey, folder.insertKey}) {
            if (!surveykind::holds(update.bag(), key))
                break;
            surveykind::putId(m_bag, key, surveykind::idOf(update.bag(), key));
        }
        m_bag->transaction();
    }
    return true;
}

bool DataEditValidatation::updateSaikubunInfo(IPelna* entry, const std::string& element, unsigned relatedType)
{
    brisco::PelnaIDFilter filter(entry->getType().pelnaID, true);
    brisco::NodeIterator walk(entry->getTreeMainRef(), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        // The edited entry can turn up in its own walk. It is left out, since its element is the
        // one whose edit is being followed up.
        if (!other || other->getID() == entry->getID())
            continue;
        // The element is written only for entries related to an object of the type; the others
        // keep their value because their letters are counted separately.
        if (!surveykind::relatedOfType(other, relatedType).empty() &&
            !surveykind::updateElement(other, element, other->getImageName()))
            return false;
    }
    return true;
}

// Serves both paths: the element name tells WORK, and anything else is taken as DATA. An empty
// value deletes the sub-folder. Any other value creates one if the entry has none of the wanted
// kind, and otherwise renames or replaces what is related.
bool DataEditValidatation::actionFolderPath(IPelna* entry, const std::string& element, const std::string& value)
{
    const KindModel& kind = kindOf(getIRule());
    const std::string workElement = riverElementOf(entry, surveykind::WORK_PATH);
    const bool work = element == workElement;
    const unsigned folderType = work ? kind.work.folder : kind.data.folder;
    if (value.empty()) {
        // The entry's own relations tell which sub-folder kind to delete, as the kind has several.
        // The first one on the edited side counts; with none, 0 is passed on.
        unsigned subFolderType = 0;
        for (IPelna* other : relateListOf(entry)) {
            const unsigned type = other->getType().pelnaID;
            if (work ? kind.isWorkSubFolder(type) : kind.isDataSubFolder(type)) {
                subFolderType = type;
                break;
            }
        }
        return actionDeleteRegulationFolder(entry, subFolderType);
    }
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const std::string path = surveykind::folderPathOf(DesignCommonFunction::getFolderPelna(entry, folderType));
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    // The name always comes from the WORK path: the DATA sub-folder is named after its WORK twin.
    const std::string workPath = currentValue(entry, workElement);
    // A WORK path without a slash gives no folder name, so a DATA path cannot be set before the
    // WORK path.
    const std::size_t slash = workPath.rfind('/');
    if (slash == std::string::npos)
        return false;
    // "K/WORK/X_B" gives "X_B". In the comparison below, a value without a slash is compared
    // whole, as npos + 1 wraps to 0.
    const std::string name = workPath.substr(slash + 1);
    // A DATA path naming another folder would say what the folder is not.
    if (!work && value.substr(value.rfind('/') + 1) != name) {
        veltro::sendLogOutputItem(LogOutputItem{0, "フォルダ名",
                                                "測量成果フォルダ名は測量記録フォルダ名「" + name + "」と同じにしてください。",
                                                "フォルダ名を変更してください。", {}, {}});
        return false;
    }
    // Finds the sub-folder kind from the name by building each class's folder name with the
    // entry's number for that kind and stopping at the one that equals it. With no match the kind
    // of the last class stands, or 0 if there are no classes.
    unsigned subFolderType = 0;
    for (const brisco::MasterData& item : items) {
        subFolderType = pelnaIdOf(item);
        const int number = DesignCommonFunction::getSiblingNumberRelate(entry, subFolderType);
        if (classes->getQuestionReplace(item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString(),
                                        static_cast<unsigned>(number < 0 ? 0 : number), true) == name)
            break;
    }
    // Only objects of the kind just found are looked at, so an entry whose sub-folder is of
    // another kind goes to the creation as well.
    const std::vector<IPelna*> related = surveykind::relatedOfType(entry, subFolderType);
    if (related.empty())
        return actionCreateRegulationFolder(entry, name, folderType, subFolderType);
    for (IPelna* other : related) {
        if (other->hasRole(brisco::ROLE_REGULATIONFOLDER)) {
            if (!actionRenameRegulationFolder(entry, other->getType().pelnaID, name))
                return false;
        } else if (value.find(name) != std::string::npos) {
            // Here the name is kept in an element of a virtual file, and updating the first such
            // file ends the method. An object without that role or element is passed over and the
            // loop goes on.
            const std::string named = riverElementOf(other, surveykind::SUBDIVISION_FOLDER);
            if (other->hasRole(brisco::ROLE_VIRTUALFILE) && !named.empty())
                return surveykind::updateElement(other, named, name);
        } else if (other->getType().pelnaID == entry->getType().pelnaID) {
            if (!actionRenameRegulationFolder(entry, other->getType().pelnaID, name))
                return false;
        } else {
            // Replaced instead of renamed: the old object is deleted first, then a sub-folder is
            // registered under the name.
            if (!actionDeleteRegulationFolder(entry, other->getType().pelnaID))
                return false;
            if (!actionCreateRegulationFolder(entry, name, folderType, subFolderType))
                return false;
        }
    }
    return true;
}

bool DataEditValidatation::actionCreateRegulationFolder(IPelna* entry, std::string name, unsigned folderType,
                                                        unsigned subFolderType)
{
    const KindModel& kind = kindOf(getIRule());
    const ResultFolder* folder = folderType == kind.work.folder   ? &kind.work
                                 : folderType == kind.data.folder ? &kind.data
                                                                  : nullptr;
    // A folder type that is neither WORK nor DATA needs no sub-folder and counts as success.
    if (!folder)
        return true;
    // Both ids are 0 on a first run and are filled in by createRegulationRegisterFolder; on a redo
    // they come from the bag. The insert id is read only together with a sub-folder id.
    unsigned objectId = surveykind::idOf(m_bag, folder->subFolderKey);
    unsigned insertId = objectId != 0 ? surveykind::idOf(m_bag, folder->insertKey) : 0;
    // Noted before the call, which can change objectId; afterwards a given id could not be told
    // from a new one.
    const bool given = objectId != 0;
    // The classes use several sub-folder kinds, so the folder's description is passed with the
    // kind of this class put in.
    if (!createRegulationRegisterFolder(entry, kind.withSubFolder(*folder, subFolderType), name, objectId, insertId))
        return false;
    if (m_bag) {
        // Stored only after the registration succeeded, and only if new, so given ids are not
        // written again.
        if (!given) {
            surveykind::putId(m_bag, folder->subFolderKey, objectId);
            surveykind::putId(m_bag, folder->insertKey, insertId);
        }
        m_bag->transaction();
    }
    return true;
}

bool DataEditValidatation::actionRenameRegulationFolder(IPelna* entry, unsigned type, std::string name)
{
    return renameRelatedFolders(entry, type, name);
}

bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* entry, unsigned type)
{
    return deleteRelatedFolders(entry, type);
}

bool DataEditValidatation::deleteRegulationFolder(IPelna* folder)
{
    // The removal is a command of its own, run inside the current update with the folder as its
    // target.
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::REGULATION_FOLDER_REMOVE);
    bag->setTarget(folder);
    return surveykind::runInProcess(surveykind::REGULATION_FOLDER_REMOVE, bag);
}

bool DataEditValidatation::nameRelatedResult(IPelna* result, const std::string&, const std::string&)
{
    return updateFileName(result);
}

bool DataEditValidatation::actionSeikaName(IPelna* result, const std::string&, const std::string& value)
{
    // A name that fails this check, made together with the result's subdivision, is refused before
    // any file is renamed.
    if (!IsNoneSeikaName(result, DesignCommonFunction::getXMLSpecialData(result, surveykind::SUBDIVISION_INFO), value))
        return false;
    return updateFileName(result);
}

bool DataEditValidatation::updateFileName(IPelna* result)
{
    // An object that is no virtual file, or has no children, has no files to name and counts as
    // success.
    if (!result->hasRole(brisco::ROLE_VIRTUALFILE) || !result->getTreeMainRef()->getFirstChild())
        return true;
    // The files of a result have the type number right after its own: a result of type 100 has
    // files of type 101.
    const unsigned fileType = result->getType().pelnaID + 1;
    for (IPelna* file : surveykind::siblingsOfType(result->getTreeMainRef()->getFirstChild(), fileType)) {
        // Only children that stand for a real file carry a file name to renew.
        if (!file->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string element = riverElementOf(file, surveykind::RESULT_FILE_NAME);
        if (!surveykind::updateElement(file, element, surveykind::kindRuleOf(getIRule()).imageNameAfresh(file)))
            return false;
    }
    return true;
}

}  // namespace rules_river_100
