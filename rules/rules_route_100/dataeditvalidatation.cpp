/*
 * Carries an edit of a subdivision entry over to its WORK and DATA paths and to the class folders
 * they name. actionSaikubun turns the chosen class into a path for each side; actionFolderPath
 * handles an edited path, finding the class folder type or, for an empty path, removing the
 * folder; actionCreateRegulationFolder makes the folder. The ids of the folders made are kept in
 * the command's bag, m_bag, under separate keys for each side, so that nested updates and a redo
 * use the same ones.
 */
#include "rules/rules_route_100/dataeditvalidatation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_route_100 {

using brisco::IPelna;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

// One side of the kind folder: its folder, its class folder types and the bag keys of the class
// folders an edit makes there.
struct Side {
    unsigned folder;
    std::vector<unsigned> classFolders;
    // The first key holds the id of the class folder, the second the insert id that goes with it.
    const char* const (&keys)[2];
};

// Built at the first call, not at program start, because it copies from KIND and VERSION. The WORK
// folder types come from VERSION, the DATA ones from KIND.
const Side& workSide()
{
    static const Side side = {KIND.work, VERSION.workFolders, rules_topo_100::WORK_SUBFOLDER_KEYS};
    return side;
}

const Side& dataSide()
{
    static const Side side = {KIND.data, KIND.dataFolders, rules_topo_100::DATA_SUBFOLDER_KEYS};
    return side;
}

// Whatever is not the DATA folder type counts as the WORK side.
const Side& sideOf(unsigned folderType)
{
    return folderType == KIND.data ? dataSide() : workSide();
}

std::string elementOf(IPelna* object, unsigned special)
{
    return DesignCommonFunction::getXMLSpecialElement(object, special);
}

// An object without a record and an empty element name both read as empty text, so callers cannot
// tell them from a cleared element.
std::string textOf(IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* record = surveykind::recordOf(object);
    return record && !element.empty() ? record->getData(element) : std::string();
}

std::string paramOf(const brisco::MasterData& item, const char* key)
{
    return item.getParam(key).toString();
}

// The first of the folder's relations that is a class folder of the side, or null.
IPelna* relatedClassFolder(IPelna* folder, const Side& side)
{
    // The relations also hold results and areas, so the type is compared with the side's list;
    // null relations are passed over.
    for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(folder->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (related && std::find(side.classFolders.begin(), side.classFolders.end(), related->getType().pelnaID) !=
                           side.classFolders.end())
            return related;
    }
    return nullptr;
}

// The level 3 classes that the master lists under the path of this side's folder; empty when it
// has none.
std::vector<brisco::MasterData> classesBelow(SurveyClassMasterOperator& classes, IPelna* folder, unsigned sideType)
{
    std::vector<brisco::MasterData> items;
    classes.getMasterData(rules_topo_100::folderPathOf(DesignCommonFunction::getFolderPelna(folder, sideType)),
                          SurveyClassMasterOperator::SVY_LEVEL_3, items);
    return items;
}

}  // namespace

bool DataEditValidatation::actionSaikubun(IPelna* folder, const std::string& element, const std::string& value)
{
    if (value.empty())
        return false;
    // 新規 anywhere in the value takes the entry back to its unclassified state.
    if (value.find("新規") != std::string::npos)
        return SaikubunNew(folder, element);
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    // A folder with its class folder of the WORK side and none of the DATA side keeps its DATA path,
    // and is given no such folder: its results and its area are related to it too, so the number of
    // its relations does not tell. A new one, with neither, gets both.
    // So does one registered again by the undo of its removal, which it stood without.
    const bool withoutData = (relatedClassFolder(folder, workSide()) && !relatedClassFolder(folder, dataSide())) ||
                             surveykind::withoutSubFolder(m_bag, dataSide().keys[0]);
    // The last character of the value is the entry's mark, as the A in "水準基標測量A". The value is
    // known not to be empty here.
    const unsigned letter = SurveyClassMasterOperator::getQuestionIndex(value.back());
    unsigned type = 0;
    // WORK goes first: its class alone sets the type passed to updateSaikubunInfo, and leaving the
    // loop before DATA keeps the DATA path untouched.
    for (unsigned sideType : {KIND.work, KIND.data}) {
        if (sideType == KIND.data && withoutData)
            break;
        const std::string path =
            rules_topo_100::folderPathOf(DesignCommonFunction::getFolderPelna(folder, sideType));
        for (const brisco::MasterData& item : classesBelow(*classes, folder, sideType)) {
            // The value has the mark behind the class name, so the name is searched for within it.
            // The first class that matches ends the search on this side.
            if (value.find(paramOf(item, SurveyClassMasterOperator::SVY_CLASSNAME)) == std::string::npos)
                continue;
            const std::string name =
                classes->getQuestionReplace(paramOf(item, SurveyClassMasterOperator::SVY_REGULATION), letter, true);
            // The folder path starts with a slash that the stored path does not have: "/S/WORK"
            // and "X_A" give "S/WORK/X_A".
            const std::string newPath = (path + "/" + name).substr(1);
            if (sideType == KIND.work) {
                type = static_cast<unsigned>(std::atoi(paramOf(item, SurveyClassMasterOperator::SVY_PELNAID).c_str()));
                updateWorkpath(folder, elementOf(folder, rules_survey_100::FOLDER_PATH), newPath);
            } else {
                updateDatapath(folder, elementOf(folder, rules_survey_100::RESULT_FOLDER_PATH), newPath);
            }
            break;
        }
    }
    updateSaikubunInfo(folder, element, type);
    return true;
}

bool DataEditValidatation::SaikubunNew(IPelna* folder, const std::string& element)
{
    const std::string work = elementOf(folder, rules_survey_100::FOLDER_PATH);
    // Without a WORK path the entry is already unclassified and there is nothing to undo.
    if (textOf(folder, work).empty())
        return true;
    surveykind::updateElement(folder, work, "");
    const std::string data = elementOf(folder, rules_survey_100::RESULT_FOLDER_PATH);
    // Read only after the WORK path was cleared, so a DATA path that is empty by then is not
    // updated again.
    if (!textOf(folder, data).empty())
        surveykind::updateElement(folder, data, "");
    // Goes through the subdivisions directly behind this one and gives each its image name, read
    // when its turn comes. The walk ends at the first object of another type.
    for (brisco::TreeNode* next = folder->getTreeMainRef()->getNextSibling();
         next && next->getReference() && next->getReference()->getType().pelnaID == KIND.subdivision;
         next = next->getNextSibling())
        surveykind::updateElement(next->getReference(), element, next->getReference()->getImageName());
    return true;
}

bool DataEditValidatation::actionFolderPath(IPelna* folder, const std::string& element, const std::string& value)
{
    // Only the WORK path's element selects WORK; any other element is taken as the DATA path.
    const unsigned sideType = element == elementOf(folder, rules_survey_100::FOLDER_PATH) ? KIND.work : KIND.data;
    const Side& side = sideOf(sideType);
    // The folder to remove is found through the entry's relations; type 0 is passed when there is
    // none.
    if (value.empty()) {
        IPelna* classFolder = relatedClassFolder(folder, side);
        return actionDeleteRegulationFolder(folder, classFolder ? classFolder->getType().pelnaID : 0);
    }
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    // The value serves only to tell clearing from setting. The path itself is read from the
    // record, so the record must already hold it.
    const std::string current = textOf(folder, element);
    const std::size_t slash = current.rfind('/');
    if (slash == std::string::npos)
        return false;
    const std::string last = current.substr(slash + 1);
    unsigned type = 0;
    // Builds each class's folder name with the entry's own sibling number and stops at the one
    // equal to the last part of the path. With an empty list the type stays 0.
    for (const brisco::MasterData& item : classesBelow(*classes, folder, sideType)) {
        type = static_cast<unsigned>(std::atoi(paramOf(item, SurveyClassMasterOperator::SVY_PELNAID).c_str()));
        const unsigned number = static_cast<unsigned>(DesignCommonFunction::getSiblingNumberRelate(folder, type));
        if (last == classes->getQuestionReplace(paramOf(item, SurveyClassMasterOperator::SVY_REGULATION), number, true))
            break;
    }
    // No class below the side's folder: there is no class folder to make.
    if (type == 0)
        return false;
    return followClassFolder(folder, last, sideType, type);
}

bool DataEditValidatation::actionCreateRegulationFolder(IPelna* folder, std::string name, unsigned folderType,
                                                        unsigned regulationType)
{
    const Side& side = sideOf(folderType);
    const bool held = surveykind::holds(m_bag, side.keys[0]);
    // An id from the bag makes the folder again under its former number; 0 is passed when the bag
    // has none. The ids are stored after the call.
    unsigned folderId = held ? surveykind::idOf(m_bag, side.keys[0]) : 0;
    unsigned insertId = surveykind::holds(m_bag, side.keys[1]) ? surveykind::idOf(m_bag, side.keys[1]) : 0;
    createRegulationRegisterFolder(folder, folderType, regulationType, name, folderId, insertId);
    // A later creation with this bag (a nested update, or a redo of the edit) names the same folder.
    if (!held && m_bag) {
        surveykind::putId(m_bag, side.keys[0], folderId);
        surveykind::putId(m_bag, side.keys[1], insertId);
    }
    if (m_bag)
        m_bag->transaction();
    return true;
}

// One handler serves both paths, as it tells the side from the element.
bool DataEditValidatation::actionSeikaFolderPath(IPelna* folder, const std::string& element, const std::string& value)
{
    return actionFolderPath(folder, element, value);
}

// Does nothing and reports success; in this class the DATA path is written by actionSaikubun.
bool DataEditValidatation::setSeikaFolderPath(IPelna*)
{
    return true;
}

// Passing the DATA keys keeps these folder ids apart from those of the WORK side in the same bag.
bool DataEditValidatation::updateDatapath(IPelna* folder, const std::string& element, const std::string& path)
{
    return updateFolderPath(folder, element, path, rules_topo_100::DATA_SUBFOLDER_KEYS);
}

}  // namespace rules_route_100
