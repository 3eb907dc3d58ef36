/*
 * Follows up an edit of one element by bringing what depends on it into line: class folders below
 * WORK, relations between folders and records, file names and counts. Most follow-ups write
 * further elements through nested update commands, which run the follow-ups again, so a change of
 * subdivision sets the folder path, and the path in turn creates, renames or deletes the class
 * folder. Ids of folders made on the way are kept in m_bag, where a later run of the same
 * operation finds them. The versions differ in order and extent, so many methods branch on
 * oneHundred or twoHundred. A false result refuses the edit or reports a failed step.
 */
#include "rules/rules_topo_100/dataeditvalidatation.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/masterdata.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topocommands.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/resultplace.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

// These two bag entries travel together: the id of the class folder and the id of the object it
// was inserted before.
constexpr const char* SUB_FOLDER_KEY = WORK_SUBFOLDER_KEYS[0];
constexpr const char* INSERT_KEY = WORK_SUBFOLDER_KEYS[1];

std::string topoElementOf(IPelna* object, unsigned special)
{
    return DesignCommonFunction::getXMLSpecialElement(object, special);
}

// An object without a record and an element name that is empty both read as an empty text, so
// callers cannot tell them from an element that is present but empty.
std::string currentText(IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* record = surveykind::recordOf(object);
    return record && !element.empty() ? record->getData(element) : std::string();
}

// A folder path element holds the folder's tree path without its leading "/".
std::string pathElementOf(IPelna* folder)
{
    const std::string path = surveykind::folderPathOf(folder);
    return path.empty() ? path : path.substr(1);
}

std::vector<brisco::MasterData> classesBelow(SurveyClassMasterOperator& classes, const std::string& parent)
{
    std::vector<brisco::MasterData> items;
    classes.getMasterData(parent, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    return items;
}

// Every object related to the object, in relation order.
std::vector<IPelna*> relatedObjects(IPelna* object)
{
    std::vector<IPelna*> found;
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return found;
    for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (related)
            found.push_back(related);
    }
    return found;
}

// The log tab's report of a result name a sibling already bears.
void reportDuplicateName()
{
    veltro::sendLogOutputItem(LogOutputItem{1, "成果品名称変更", "既に同種類の成果品名称が登録されています。",
                                            "成果品名称を変更してください。", {}, {}});
}

std::string paramOf(const brisco::MasterData& item, const char* key)
{
    return item.getParam(key).toString();
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : EditFollowUp(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

void DataEditValidatation::readBag(veltro::CommandParameter* parameter)
{
    noteImageRead(getIRule(), parameter, m_readImage);
}

bool DataEditValidatation::isSubdivisionEntry(unsigned type)
{
    return type == kindOf(getIRule()).subdivision;
}

bool DataEditValidatation::isResultEntry(unsigned type)
{
    return topoOf(getIRule()).topoVersion().isRecord(type);
}

// The element is compared with the names the object's own type gives to its special elements. An
// element that has no follow-up is accepted with true.
bool DataEditValidatation::actionSubdivisionEntry(IPelna* object, const std::string& element, const std::string& value)
{
    if (element == topoElementOf(object, rules_survey_100::SUBDIVISION))
        return actionSaikubun(object, element, value);
    if (element == topoElementOf(object, rules_survey_100::FOLDER_PATH))
        return actionFolderPath(object, element, value);
    if (element == topoElementOf(object, rules_survey_100::AREA_REFERENCE))
        return actionKuikiNo(object, element, value);
    if (element == topoElementOf(object, rules_survey_100::RESULT_FOLDER_PATH))
        return actionSeikaFolderPath(object, element, value);
    // Only emptying the path has an effect: it deletes the related OTHRS records. A path that is
    // filled in is accepted as it is.
    if (topoOf(getIRule()).topoVersion().twoHundred && element == topoElementOf(object, OTHRS_PATH))
        return !value.empty() || actionDeleteRegulationFolder(object, kindOf(getIRule()).othrsRecord);
    return true;
}

const std::vector<unsigned>& DataEditValidatation::classFolders()
{
    return topoOf(getIRule()).topoVersion().workFolders;
}

// Subdivision ------------------------------------------------------------------------------------

bool DataEditValidatation::actionSaikubun(IPelna* folder, const std::string& element, const std::string& value)
{
    if (value.empty())
        return false;
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    // Outside 1.00 a value containing "新規" is no class name but a request to start over, so it is
    // handled before the class master is consulted.
    if (!oneHundred && value.find("新規") != std::string::npos)
        return SaikubunNew(folder, element);
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const std::string parent = folderPathOf(DesignCommonFunction::getFolderPelna(folder, kindOf(getIRule()).work));
    const std::vector<brisco::MasterData> items = classesBelow(*classes, parent);
    // Without a class below WORK there is no class folder to follow.
    if (items.empty())
        return false;
    // The class and its folder type are paired by position in the table. The number is worked out
    // anew for each type, since it depends on how many siblings are related to that type. It is
    // used again below to fill the "?" of the regulation, so type, number and matched must come
    // from the same turn of the loop.
    const std::vector<unsigned>& table = classFolders();
    unsigned type = 0;
    const brisco::MasterData* matched = nullptr;
    unsigned number = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= table.size())
            return false;
        type = table[i];
        number = static_cast<unsigned>(DesignCommonFunction::getSiblingNumberRelate(folder, type));
        const std::string name = paramOf(items[i], SurveyClassMasterOperator::SVY_CLASSNAME);
        // Both the numbered name and the bare class name are accepted as the same class.
        if (value == classes->getQuestionReplace(name + "?", number, true) || value == name) {
            matched = &items[i];
            break;
        }
    }
    const std::string work = topoElementOf(folder, rules_survey_100::FOLDER_PATH);
    if (!oneHundred) {
        if (matched) {
            // The path element is stored without its leading slash: parent "/A/WORK" and a filled
            // regulation "B" give "/A/WORK/B", stored as "A/WORK/B".
            const std::string regulation = paramOf(*matched, SurveyClassMasterOperator::SVY_REGULATION);
            updateWorkpath(folder, work, (parent + "/" + classes->getQuestionReplace(regulation, number, true)).substr(1));
        }
        return updateSaikubunInfo(folder, element, type);
    }

    if (matched) {
        const std::string regulation = paramOf(*matched, SurveyClassMasterOperator::SVY_REGULATION);
        veltro::CommandParameter* bag = surveykind::newBag(surveykind::XML_UPDATE);
        bag->setTarget(folder);
        bag->setParameter("ElementName", new std::string(work), nullptr);
        bag->setParameter("ElementData",
                          new std::string((parent + "/" + classes->getQuestionReplace(regulation, number, true)).substr(1)),
                          nullptr);
        // A folder id already in the bag is handed on, so that the nested update asks for the
        // class folder under that same id instead of a new one.
        const unsigned given = surveykind::idOf(m_bag, SUB_FOLDER_KEY);
        if (given != 0)
            surveykind::putId(bag, SUB_FOLDER_KEY, given);
        surveykind::InProcessCommand update(surveykind::XML_UPDATE, bag);
        update.run();
        // On the first run the nested update makes the folder, and its id is copied back into the
        // outer bag. An id that was given is left untouched.
        if (given == 0 && surveykind::holds(update.bag(), SUB_FOLDER_KEY) && m_bag) {
            surveykind::putId(m_bag, SUB_FOLDER_KEY, surveykind::idOf(update.bag(), SUB_FOLDER_KEY));
            m_bag->transaction();
        }
    }
    // All class folders of the type are renumbered, not just the one of this folder, because the
    // edit can shift the numbers of the others.
    const std::list<IPelna*> folders = isExistPreviousPelnaID(type);
    if (!folders.empty() && !RemakeFolderName(folders))
        return false;
    // Only when getSiblingMax gives exactly 2 is the subdivision written into the records below
    // the folder.
    if (DesignCommonFunction::getSiblingMax(folder) == 2)
        setSaikubunInfo(folder);
    return true;
}

bool DataEditValidatation::SaikubunNew(IPelna* folder, const std::string& element)
{
    const std::string work = topoElementOf(folder, rules_survey_100::FOLDER_PATH);
    // Without a folder path there is no class folder to give up, and the request succeeds without
    // a change.
    if (currentText(folder, work).empty())
        return true;
    // The path is cleared before the later folders are renamed: the follow-up of the empty path
    // removes the class folder and its relation, and the numbers of later folders rest on such
    // relations.
    surveykind::updateElement(folder, work, "");
    // Only the unbroken run of subdivision folders directly after this one is renamed; the first
    // node of another type, or one without an object, ends it.
    for (TreeNode* next = folder->getTreeMainRef()->getNextSibling();
         next && next->getReference() && next->getReference()->getType().pelnaID == kindOf(getIRule()).subdivision;
         next = next->getNextSibling())
        surveykind::updateElement(next->getReference(), element, next->getReference()->getImageName());
    return true;
}

bool DataEditValidatation::updateSaikubunInfo(IPelna* folder, const std::string& element, unsigned type)
{
    // Siblings with an object of the type have a number that may have shifted, so their element is
    // written again from getImageName. The edited folder is left out, as it already holds the new
    // value.
    for (IPelna* sibling : surveykind::siblingsOfType(folder->getTreeMainRef(), folder->getType().pelnaID)) {
        if (sibling->getID() != folder->getID() && !surveykind::relatedOfType(sibling, type).empty())
            surveykind::updateElement(sibling, element, sibling->getImageName());
    }
    return true;
}

bool DataEditValidatation::updateWorkpath(IPelna* folder, const std::string& element, const std::string& path)
{
    return updateFolderPath(folder, element, path, WORK_SUBFOLDER_KEYS);
}

bool DataEditValidatation::updateFolderPath(IPelna* folder, const std::string& element, const std::string& path,
                                            const char* const (&keys)[2])
{
    // Writes the path through a nested update and exchanges the two ids in keys with it. Ids known
    // from an earlier run go in, so the class folder comes back under its old id and in its old
    // place; ids made by the update come out and are stored in m_bag.
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::XML_UPDATE);
    bag->setTarget(folder);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(path), nullptr);
    unsigned subFolder = 0;
    unsigned insert = 0;
    if (surveykind::holds(m_bag, keys[0])) {
        subFolder = surveykind::idOf(m_bag, keys[0]);
        insert = surveykind::idOf(m_bag, keys[1]);
    }
    // The insert id is passed on only together with a folder id; alone it would have no folder to
    // place.
    if (subFolder != 0) {
        surveykind::putId(bag, keys[0], subFolder);
        surveykind::putId(bag, keys[1], insert);
    }
    surveykind::InProcessCommand update(surveykind::XML_UPDATE, bag);
    update.run();
    if (subFolder == 0 && m_bag) {
        // The class folder the nested update made, for the rest of the user's operation.
        for (const char* key : keys) {
            // A missing key means that the nested update did not leave a complete pair of ids, and
            // the method ends before the transaction. That still counts as success, since the path
            // itself has been written.
            if (!surveykind::holds(update.bag(), key))
                return true;
            surveykind::putId(m_bag, key, surveykind::idOf(update.bag(), key));
        }
        m_bag->transaction();
    }
    return true;
}

bool DataEditValidatation::setSaikubunInfo(IPelna* folder)
{
    const std::string subdivision = DesignCommonFunction::getXMLSpecialData(folder, rules_survey_100::SUBDIVISION);
    // Each update runs the edit's follow-ups, which may rebuild the folder's nodes: the records are
    // taken first and looked up again by id before each update.
    std::vector<unsigned> records;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->hasRole(brisco::ROLE_VIRTUALFILE))
            records.push_back(object->getID());
    }
    auto* objects = surveykind::managerOf<brisco::ObjectManager>();
    for (unsigned id : records) {
        // A record that an earlier update removed is no longer found by its id and is passed over.
        if (IPelna* object = objects->getIPelna(id))
            surveykind::updateElement(object, topoElementOf(object, rules_survey_100::VIRTUAL_SUBDIVISION), subdivision);
    }
    return true;
}

TreeNode* DataEditValidatation::getSurveyRoot()
{
    return getSurveyNode();
}

// Copies the survey's objects of the type into a list, in the order found. That order decides the
// numbers in RemakeFolderName.
std::list<IPelna*> DataEditValidatation::isExistPreviousPelnaID(unsigned type)
{
    const std::vector<IPelna*> found = surveyObjectsOf(type);
    return {found.begin(), found.end()};
}

// The object can stand at more than one node, so the whole survey tree is walked instead of asking
// its main node. The first node whose parent is a virtual file gives the owner; null means that no
// such node exists or there is no survey root.
IPelna* DataEditValidatation::getParentVirtualPelna(IPelna* object)
{
    TreeNode* root = getSurveyRoot();
    if (!root)
        return nullptr;
    brisco::NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        TreeNode* parent = node->getParentNode();
        if (node->getReference() == object && parent && parent->getReference() &&
            parent->getReference()->hasRole(brisco::ROLE_VIRTUALFILE))
            return parent->getReference();
    }
    return nullptr;
}

// Gives the class folders consecutive numbers in list order and brings the subdivision of each
// owner into line. A folder without an owner is skipped and uses up no number: of three folders
// with the middle one unowned, the first gets 1 and the third gets 2.
bool DataEditValidatation::RemakeFolderName(std::list<IPelna*> folders)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    unsigned place = 1;
    for (IPelna* folder : folders) {
        IPelna* owner = getParentVirtualPelna(folder);
        if (!owner)
            continue;
        const std::string path = folderPathOf(folder);
        // Cutting the folder's path at its last slash gives the parent under which its classes are
        // registered: "/A/WORK/B" becomes "/A/WORK".
        const std::vector<brisco::MasterData> items = classesBelow(*classes, path.substr(0, path.rfind('/')));
        std::string className;
        std::string regulation;
        for (const brisco::MasterData& item : items) {
            className = paramOf(item, SurveyClassMasterOperator::SVY_CLASSNAME);
            regulation = paramOf(item, SurveyClassMasterOperator::SVY_REGULATION);
            if (owner->getName().find(className) != std::string::npos)
                break;
        }
        const std::string subdivision = classes->getQuestionReplace(className + "?", place, true);
        const std::string element = topoElementOf(owner, rules_survey_100::SUBDIVISION);
        // Writing the subdivision runs the follow-ups, which lead back to this method. Leaving out
        // a value that is already right is what brings the repetition to an end.
        if (currentText(owner, element) != subdivision)
            surveykind::updateElement(owner, element, subdivision);
        // A failed rename stops the work at once; folders handled before it keep their new names.
        if (!surveykind::renameResultFolder(folder, classes->getQuestionReplace(regulation, place, true)))
            return false;
        ++place;
    }
    return true;
}

// Area number ------------------------------------------------------------------------------------

// Folder paths -----------------------------------------------------------------------------------

bool DataEditValidatation::actionFolderPath(IPelna* folder, const std::string& element, const std::string& value)
{
    // Handles the path by what it says about the class folder: an empty path removes the folder
    // outside 1.00, and any other path leads to a new or renamed one. The path is read back from
    // the record, so the value argument matters only for the test on empty.
    const std::vector<unsigned>& table = classFolders();
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    const std::string current = currentText(folder, oneHundred ? element : topoElementOf(folder, rules_survey_100::FOLDER_PATH));
    if (!oneHundred && value.empty()) {
        // The class folder's type is not recorded in the element, so it is taken from the first
        // related object whose type is in the class folder table. It stays 0 when there is none.
        unsigned type = 0;
        for (IPelna* related : relatedObjects(folder)) {
            const unsigned relatedType = related->getType().pelnaID;
            if (std::find(table.begin(), table.end(), relatedType) != table.end()) {
                type = relatedType;
                break;
            }
        }
        return actionDeleteRegulationFolder(folder, type);
    }
    if (oneHundred && current.find('/') == std::string::npos)
        return false;
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const std::vector<brisco::MasterData> items =
        classesBelow(*classes, folderPathOf(DesignCommonFunction::getFolderPelna(folder, kindOf(getIRule()).work)));
    const std::size_t slash = current.rfind('/');
    if (slash == std::string::npos)
        return false;
    // The last part of the path is the folder's own name: "A/WORK/B" gives "B".
    const std::string last = current.substr(slash + 1);
    unsigned type = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // 1.00 takes the folder type by position from the table, and more classes than table
        // entries refuse the edit. The other versions read the type from the master entry itself,
        // where atoi turns a text that is no number into 0.
        if (oneHundred) {
            if (i >= table.size())
                return false;
            type = table[i];
        } else {
            type = static_cast<unsigned>(std::atoi(paramOf(items[i], SurveyClassMasterOperator::SVY_PELNAID).c_str()));
        }
        const unsigned number = static_cast<unsigned>(DesignCommonFunction::getSiblingNumberRelate(folder, type));
        // The name is compared with each class's regulation after its "?" has been filled with the
        // number for that type. The first class that fits ends the search and leaves its type for
        // the call below.
        if (last == classes->getQuestionReplace(paramOf(items[i], SurveyClassMasterOperator::SVY_REGULATION), number, true))
            break;
    }
    // No class below WORK: there is no class folder to make.
    if (type == 0)
        return false;
    return followClassFolder(folder, last, kindOf(getIRule()).work, type);
}

// Decides between creating and renaming by whether the folder already has a related object of the
// type. Related class folders are renamed; for a virtual file the name goes into its subdivision
// folder element, and the first one that has such an element ends the loop.
bool DataEditValidatation::followClassFolder(IPelna* folder, const std::string& last, unsigned parentType,
                                             unsigned type)
{
    const std::vector<IPelna*> related = surveykind::relatedOfType(folder, type);
    if (related.empty())
        return actionCreateRegulationFolder(folder, last, parentType, type);
    for (IPelna* object : related) {
        if (object->hasRole(brisco::ROLE_REGULATIONFOLDER)) {
            actionRenameRegulationFolder(folder, object->getType().pelnaID, last);
        } else if (object->hasRole(brisco::ROLE_VIRTUALFILE)) {
            const std::string named = topoElementOf(object, rules_survey_100::VIRTUAL_SUBDIVISION_FOLDER);
            if (!named.empty()) {
                surveykind::updateElement(object, named, last);
                return true;
            }
        }
    }
    return true;
}

bool DataEditValidatation::actionCreateRegulationFolder(IPelna* folder, std::string name, unsigned folderType,
                                                        unsigned regulationType)
{
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    unsigned subFolder = 0;
    unsigned insert = 0;
    if (surveykind::holds(m_bag, SUB_FOLDER_KEY)) {
        subFolder = surveykind::idOf(m_bag, SUB_FOLDER_KEY);
        // 1.00 keeps only the folder's id; its insert place is worked out again on every run.
        if (!oneHundred)
            insert = surveykind::idOf(m_bag, INSERT_KEY);
    }
    // The id is remembered before the call, because createRegulationRegisterFolder overwrites
    // subFolder with the id of a folder it makes. Only a new id is then stored in the bag.
    const unsigned given = subFolder;
    createRegulationRegisterFolder(folder, folderType, regulationType, name, subFolder, insert);
    if (given == 0 && m_bag) {
        surveykind::putId(m_bag, SUB_FOLDER_KEY, subFolder);
        if (!oneHundred)
            surveykind::putId(m_bag, INSERT_KEY, insert);
    }
    if (m_bag)
        m_bag->transaction();
    return true;
}

// Registers the class folder below the folder of folderType through a nested command. folderId
// works both ways: a value other than 0 asks for that id, while 0 lets the command choose one,
// which is returned here. insertId is likewise filled with the place used. False means there is no
// parent folder or the command left no id.
bool DataEditValidatation::createRegulationRegisterFolder(IPelna* object, unsigned folderType, unsigned regulationType,
                                                          std::string name, unsigned& folderId, unsigned& insertId)
{
    IPelna* work = DesignCommonFunction::getFolderPelna(object, folderType);
    if (!work)
        return false;
    // An empty parent has nothing to insert before, so the search is spared and the place becomes
    // 0.
    IPelna* next = work->getTreeMainRef()->getFirstChild() ? getNextRegulationPelna(object, work) : nullptr;
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    veltro::CommandParameter* bag = surveykind::newBag(surveykind::REGULATION_FOLDER_REGISTER);
    bag->setTarget(work);
    // A given folder goes where it stood, at the end for none: the next subdivision's class folder is
    // no place for one that was last.
    if (oneHundred || folderId == 0)
        insertId = next ? next->getID() : 0;
    surveykind::putId(bag, "insertID", insertId);
    surveykind::putId(bag, "PelnaID", regulationType);
    bag->setParameter("name", new std::string(name), nullptr);
    if (folderId != 0)
        surveykind::putId(bag, "ObjectID", folderId);
    surveykind::InProcessCommand regist(surveykind::REGULATION_FOLDER_REGISTER, bag);
    regist.run();
    // Only an id chosen by the command is read back; a given one stays as the caller passed it.
    if (folderId == 0) {
        if (!surveykind::holds(regist.bag(), "ObjectID"))
            return false;
        folderId = surveykind::idOf(regist.bag(), "ObjectID");
    }
    return true;
}

// Finds the object a new class folder must precede, so that class folders stand in the same order
// as their subdivision folders. The first related object standing directly in the folder wins;
// null sends the new one to the end.
IPelna* DataEditValidatation::getNextRegulationPelna(IPelna* object, IPelna* folder)
{
    // Only an object of the folder itself gives the place: a subdivision folder is also related to
    // records and, in the route and land kinds, to the class folder of the other side.
    for (IPelna* later : surveykind::siblingsOfType(object->getTreeMainRef(), object->getType().pelnaID)) {
        for (IPelna* related : relatedObjects(later)) {
            TreeNode* parent = related->getTreeMainRef() ? related->getTreeMainRef()->getParentNode() : nullptr;
            if (parent && parent->getReference() == folder)
                return related;
        }
    }
    return nullptr;
}

// All related folders of the type get the same name, and the first failed rename ends the loop
// with false.
bool DataEditValidatation::actionRenameRegulationFolder(IPelna* object, unsigned type, std::string name)
{
    for (IPelna* folder : surveykind::relatedOfType(object, type)) {
        if (!surveykind::renameResultFolder(folder, name))
            return false;
    }
    return true;
}

bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* object, unsigned type)
{
    for (IPelna* folder : surveykind::relatedOfType(object, type)) {
        // The relation is undone while both objects still exist, then the folder is deleted.
        surveykind::unRelateFile(object, folder);
        deleteRegulationFolder(folder);
    }
    return true;
}

bool DataEditValidatation::actionSeikaFolderPath(IPelna* folder, const std::string&, const std::string& value)
{
    // A path that is filled in needs no follow-up; an empty one deletes the DATA records related
    // to the folder.
    return !value.empty() || actionDeleteRegulationFolder(folder, kindOf(getIRule()).dataRecord);
}

bool DataEditValidatation::setSeikaFolderPath(IPelna* folder)
{
    // 2.00 does nothing here, as actionSaikubunInfo writes the path itself for that version.
    if (topoOf(getIRule()).topoVersion().twoHundred)
        return true;
    surveykind::updateElement(folder, topoElementOf(folder, rules_survey_100::RESULT_FOLDER_PATH),
                              pathElementOf(DesignCommonFunction::getFolderPelna(folder, kindOf(getIRule()).data)));
    return true;
}

// Virtual management files -----------------------------------------------------------------------

bool DataEditValidatation::actionSaikubunInfo(IPelna* file, const std::string&, const std::string& value)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const TopoKind& kind = *version.kind;
    // The new subdivision is tested together with the present result name, before any relation
    // changes, so a refused edit leaves the record where it was. actionSeikaName makes the same
    // test the other way round, with the present subdivision and the new name.
    if (!version.oneHundred &&
        !IsNoneSeikaName(file, value, DesignCommonFunction::getXMLSpecialData(file, RESULT_NAME)))
        return false;
    if (!file->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    const unsigned type = file->getType().pelnaID;
    // The rest runs only when the call gives a subdivision folder; with null the edit is accepted
    // as it stands. The new relation is made before the file names are updated.
    if (IPelna* folder = surveykind::leaveForNamedEntry(file, value, kind.subdivision, kind.folder)) {
        surveykind::relateFile(folder, file);
        if (!updateFileName(file))
            return false;
        // A DATA record now hangs on this subdivision, so the folder has to name the DATA folder
        // in its path element. The OTHRS record below does the same for its own path in 2.00.
        if (type == kind.dataRecord) {
            if (version.twoHundred)
                surveykind::updateElement(folder, topoElementOf(folder, rules_survey_100::RESULT_FOLDER_PATH),
                                          pathElementOf(DesignCommonFunction::getFolderPelna(folder, kind.data)));
            else if (!setSeikaFolderPath(folder))
                return false;
        }
        if (type == kind.othrsRecord && version.twoHundred)
            surveykind::updateElement(folder, topoElementOf(folder, OTHRS_PATH),
                                      pathElementOf(DesignCommonFunction::getFolderPelna(folder, kind.othrs)));
        if (version.oneHundred) {
            // While an image is being read the count is not updated, but the check for duplicate
            // names still runs.
            if (!m_readImage && !updateSeikaKindCount(type))
                return false;
            if (!checkDuplicationSeikaFile(file))
                return false;
        }
    }
    return true;
}

bool DataEditValidatation::updateFileName(IPelna* file)
{
    if (!file->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    // A record's files have the type number directly after the record's own, so record type n is
    // searched for children of type n + 1. Children that are not real files keep their names.
    for (IPelna* child : surveykind::siblingsOfType(file->getTreeMainRef()->getFirstChild(), file->getType().pelnaID + 1)) {
        if (child->hasRole(brisco::ROLE_REALFILE))
            surveykind::updateElement(child, topoElementOf(child, RESULT_FILE_NAME), child->getImageName());
    }
    return true;
}

bool DataEditValidatation::actionSeikaName(IPelna* file, const std::string&, const std::string& value)
{
    TopoVersionSource& rule = topoOf(getIRule());
    // 1.00 compares the new name with the siblings in the tree, while the later versions leave the
    // question to IsNoneSeikaName.
    if (rule.topoVersion().oneHundred) {
        std::list<IPelna*> siblings;
        collectChild(parentOf(file), siblings);
        brisco::PelnaTypeMasterOperator types(::CommonFunction::getCommonMaster(rules_survey_100::OBJECT_TYPE_MASTER),
                                              false);
        if (!types.initData())
            return false;
        for (IPelna* sibling : siblings) {
            // The lengths are compared first, then the text without regard to case: "Map1" and
            // "MAP1" count as the same name, while "Map10" is ruled out by its length. The file
            // itself is passed over by its id.
            if (sibling->getID() == file->getID() || sibling->getName().size() != value.size() ||
                !cp932::equalsNoCase(sibling->getName(), value))
                continue;
            brisco::RelateMasterOperator relations(
                ::CommonFunction::getCommonMaster(rules_survey_100::OBJECT_TYPE_MASTER));
            if (!relations.initData())
                return false;
            // An equal name is not yet a reason to refuse. Only for a type whose relation is
            // RELATE_SUB does the duplicate check decide.
            if (relations.isOwner(file->getType().pelnaID) == brisco::RelateMasterOperator::RELATE_SUB &&
                !checkDuplicationSeikaFile(file))
                return false;
        }
    } else if (!IsNoneSeikaName(file, DesignCommonFunction::getXMLSpecialData(file, rules_survey_100::VIRTUAL_SUBDIVISION),
                                value)) {
        return false;
    }
    if (!file->hasRole(brisco::ROLE_VIRTUALFILE))
        return true;
    for (IPelna* child : surveykind::siblingsOfType(file->getTreeMainRef()->getFirstChild(), file->getType().pelnaID + 1)) {
        if (!child->hasRole(brisco::ROLE_REALFILE))
            continue;
        // The naming rule then gives the file the new result name's pattern.
        surveykind::updateElement(child, topoElementOf(child, RESULT_FILE_NAME),
                                  rule.topoVersion().oneHundred ? child->getImageName() : rule.imageNameAfresh(child));
    }
    // As with a change of subdivision, the count is left alone while an image is being read.
    if (rule.topoVersion().oneHundred && !m_readImage)
        return updateSeikaKindCount(file->getType().pelnaID);
    return true;
}

// Looks for a second node with the file's name before the next folder in the walk. The order file,
// folder, file with equal names passes, because the folder resets the search; two equal names with
// no folder between them are reported and give false. A type without a spec folder has nothing to
// compare and passes.
bool DataEditValidatation::checkDuplicationSeikaFile(IPelna* file)
{
    IPelna* spec = ::CommonFunction::getSpecFolder(file->getType().pelnaID);
    if (!spec)
        return true;
    brisco::NoMainTreeNodeFilter references;
    brisco::NodeIterator walk(spec->getTreeMainRef(), true, &references);
    bool seen = false;
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        // This test comes before the name comparison, so the folder that ends a stretch is never
        // itself taken as a duplicate.
        if (seen && object->hasRole(brisco::ROLE_FOLDER)) {
            seen = false;
            continue;
        }
        if (object->getName() != file->getName())
            continue;
        if (seen) {
            reportDuplicateName();
            return false;
        }
        seen = true;
    }
    return true;
}

}  // namespace rules_topo_100
