/*
 * Reacts to the removal of one survey object and runs the nested removals that belong to it.
 * beforeAction leaves a note in the command's parameters under "ObjectID", and afterAction reads
 * and frees it, so both hooks have to be given the same parameter bag. The other methods build
 * remove commands for files and folders, run them inside the outer command and pass what they
 * removed to its bag. Some helpers also adjust the undo records or the undo bag, so that undoing
 * the removal restores the relations correctly.
 */
#include "rules/rules_survey_100/fileremover.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/commands/relatefilememento.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveyfileregister.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

FileRemover::FileRemover(brisco::IRule* rule) : SurveyFileRemover(rule) {}

FileRemover::~FileRemover() = default;

// Answers true without any work: this class does its part in beforeAction and afterAction.
bool FileRemover::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter*)
{
    return true;
}

// The following record is noted first, while the object still stands among the location records
// and its position can be found. A false answer from either step is passed on to the caller.
bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    if (!setNextObjectID(parameter, object))
        return false;
    return unRelateSaikubun(object, parameter);
}

bool FileRemover::afterAction(IPelna*, unsigned, veltro::CommandParameter* parameter)
{
    if (!updateSokuryoAreaCount())
        return false;
    // Renumbering reads the noted id, so it has to run before the id is deleted below. Its result
    // is kept aside and returned after the cleanup, which therefore also happens when renumbering
    // fails.
    const bool renumbered = renumber(parameter);
    // The id noted before the removal goes here.
    if (std::list<void*>* ids = parameter->getParameter("ObjectID"); ids && !ids->empty()) {
        delete static_cast<unsigned*>(ids->back());
        ids->pop_back();
    }
    return renumbered;
}

// Finds the object by id among the location records and notes the id of the one behind it. With
// records 11, 12 and 13, removing 12 notes 13 and removing 13 notes 0; an object that is no
// location record gives 0 as well.
bool FileRemover::setNextObjectID(veltro::CommandParameter* parameter, IPelna* object)
{
    unsigned next = 0;
    const std::vector<IPelna*> records = surveyObjectsOf(LOCATION_RECORD);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]->getID() == object->getID()) {
            if (i + 1 < records.size())
                next = records[i + 1]->getID();
            break;
        }
    }
    parameter->setParameter("ObjectID", new unsigned(next), nullptr);
    // Kept by the bag: when the removed record is followed by another module's object (a kind
    // folder), that module's afterAction runs instead of ours and the id is the bag's to release.
    parameter->transaction();
    return true;
}

bool FileRemover::unRelateSaikubun(IPelna* object, veltro::CommandParameter*)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return true;
    // The loop walks a list held here by value, so an edit that changes the relations on the way
    // cannot disturb the iteration.
    const brisco::PelnaRelate::RelateList related =
        dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList();
    // The edits run inside the removal, so its undo brings the references back. A related
    // object without an area reference (a location record, a result kind) has none to lose.
    for (IPelna* other : related) {
        const std::string element = DesignCommonFunction::getXMLSpecialElement(other, AREA_REFERENCE);
        if (!element.empty())
            xmlDataUpdate(other, element, "");
    }
    return true;
}

// Collects the noted record and the location records behind it, in survey order. If no record
// carries the noted id, the list stays empty and the answer is still true, which is how a noted 0
// leads to no renumbering. False means that the note is missing or that something threw.
bool FileRemover::getReNumberIPelnaList(veltro::CommandParameter* parameter, std::list<IPelna*>& list)
{
    try {
        const unsigned* id = veltro::getFirstParameter<unsigned>(parameter, "ObjectID");
        if (!id)
            return false;
        bool from = false;
        for (IPelna* record : surveyObjectsOf(LOCATION_RECORD)) {
            from = from || record->getID() == *id;
            if (from)
                list.push_back(record);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Lowers the area number of each collected record by one: when the second of four records goes,
// the former 3 and 4 become 2 and 3. Records without XML data are passed over.
bool FileRemover::renumber(veltro::CommandParameter* parameter)
{
    std::list<IPelna*> list;
    if (!getReNumberIPelnaList(parameter, list))
        return false;
    std::string element;
    for (IPelna* record : list) {
        if (!record->hasRole(brisco::ROLE_XMLDATA))
            continue;
        // Looked up once, at the first record with XML data, and reused for the rest, since the
        // list holds location records only.
        if (element.empty())
            element = DesignCommonFunction::getXMLSpecialElement(record, AREA_NUMBER);
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(record->getRole(brisco::ROLE_XMLDATA));
        xmlDataUpdate(record, element, std::to_string(std::atoi(data.getData(element).c_str()) - 1));
    }
    return true;
}

namespace {

constexpr unsigned GUIDELINE_FOLDER_REMOVE_COMMAND = 32873;

// Throws when the manager gives no group command, so eraseChildes can use the result without a
// null test.
std::unique_ptr<veltro::MacroCommand> removalGroup(unsigned id)
{
    std::unique_ptr<veltro::MacroCommand> macro(veltro::getManagerAs<veltro::CommandUtils>()->createMacroCommand(id, false));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new veltro::CommandParameter(macro->getType()));
    return macro;
}

}  // namespace

// Both groups are filled before either runs, so the roles are read while the listed objects are
// still in place. An object that has both roles enters both groups.
bool FileRemover::eraseChildes(std::list<IPelna*> objects, veltro::CommandParameter* parameter)
{
    std::unique_ptr<veltro::MacroCommand> folders = removalGroup(GUIDELINE_FOLDER_REMOVE_COMMAND);
    std::unique_ptr<veltro::MacroCommand> files = removalGroup(FILE_REMOVE_COMMAND);
    const std::pair<unsigned, veltro::MacroCommand*> groups[] = {
        {brisco::ROLE_REGULATIONFOLDER, folders.get()}, {brisco::ROLE_VIRTUALFILE, files.get()}};
    for (auto [role, group] : groups) {
        const unsigned id = group->getType().commandId;
        for (IPelna* object : objects) {
            if (!object->hasRole(role))
                continue;
            auto* bag = new veltro::CommandParameter({m_productId, id, 0});
            bag->setTarget(object);
            // The group takes a command that was created; without one the bag still belongs to
            // this method and is deleted here.
            if (veltro::ICommand* command = veltro::createCommandWithParameter(id, bag))
                group->appendCommand(command);
            else
                delete bag;
        }
    }
    veltro::runInProcessCommand(folders.get());
    veltro::runInProcessCommand(files.get());
    // The bags of the groups' commands are read here, before the unique_ptrs release the groups at
    // the end of the method.
    listupRemoveObject(folders.get(), parameter);
    listupRemoveObject(files.get(), parameter);
    return true;
}

// Lifts the two newest undo records, deletes the lower one if it is a RelateFileMemento, and puts
// back what remains in the same order. Files, relation, registration becomes files, registration;
// files, registration stays as it is. With fewer than two records nothing is touched.
void FileRemover::dropRelationUndo(veltro::CommandParameter* parameter)
{
    veltro::ICommand* owner = parameter ? parameter->getCommand() : nullptr;
    veltro::MacroMement* records = owner ? owner->getMement() : nullptr;
    if (!records || records->size() < 2)
        return;
    veltro::Mement* newest = records->pop();
    veltro::Mement* before = records->pop();
    if (dynamic_cast<veltro::RelateFileMemento*>(before))
        delete before;
    else
        records->appendMement(before);
    records->appendMement(newest);
}

veltro::CommandParameter* FileRemover::undoBagOf(veltro::CommandParameter* parameter)
{
    std::list<void*>* bags = parameter ? parameter->getParameter("UndoUseParameter") : nullptr;
    return bags && !bags->empty() ? static_cast<veltro::CommandParameter*>(bags->back()) : nullptr;
}

void FileRemover::noteUnrelated(IPelna* record, unsigned subdivisionType, veltro::CommandParameter* parameter)
{
    veltro::CommandParameter* undo = undoBagOf(parameter);
    if (!undo || !record->hasRole(brisco::ROLE_RELATE))
        return;
    // One related object of the type is enough to leave without a note, so the lines below run
    // only when the whole list held none.
    for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(record->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (other->getType().pelnaID == subdivisionType)
            return;
    }
    undo->setParameter(UNRELATED_RESULT_KEY, new unsigned(record->getID()), nullptr);
    undo->transaction();
}

void FileRemover::listupRemoveObject(veltro::ICommand* command, veltro::CommandParameter* parameter)
{
    if (!parameter)
        return;
    // For a group the bags of its children are transferred and not the group's own; a single
    // command's bag is transferred directly.
    if (auto* macro = dynamic_cast<veltro::MacroCommand*>(command)) {
        std::list<veltro::ICommand*> children;
        macro->getCommandList(children);
        for (veltro::ICommand* child : children)
            transferParam(child->getParameter(), parameter);
    } else {
        transferParam(command->getParameter(), parameter);
    }
}

void FileRemover::transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to)
{
    // The outer command frees the ids with the instances; the nested bag's targets go with it.
    veltro::handOverRemoved(*from, *to);
    from->deleteTarget();
}

// The caller owns the command it gets. Null means that none was created, and the bag has then been
// deleted already.
veltro::ICommand* FileRemover::createXmlUpdateCommand(IPelna* object, const std::string& element,
                                                      const std::string& data)
{
    auto* bag = new veltro::CommandParameter({m_productId, XML_UPDATE_COMMAND, 1});
    bag->setTarget(object);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    veltro::ICommand* command = veltro::createCommandWithParameter(XML_UPDATE_COMMAND, bag);
    if (!command)
        delete bag;
    return command;
}

bool FileRemover::runNestedRemoval(veltro::ICommand& command, veltro::CommandParameter* parameter, std::size_t dropped)
{
    const bool ran = veltro::getManagerAs<veltro::CommandUtils>()->runNested(&command, dropped);
    // Runs whatever the result was: a group that failed halfway may already have removed some
    // objects, and those have to reach the outer bag too.
    listupRemoveObject(&command, parameter);
    if (parameter)
        parameter->transaction();
    return ran;
}

// Gathers the remove commands first and runs them together afterwards, so the walk over the
// siblings is over before a node goes. An entry without a tree node or without matching files
// answers true and runs nothing.
bool FileRemover::removeEntryFiles(IPelna* entry, veltro::CommandParameter* parameter)
{
    std::unique_ptr<veltro::MacroCommand> macro(veltro::createMacroCommandWithParameter(FILE_REMOVE_COMMAND, false));
    brisco::TreeNode* node = entry->getTreeMainRef();
    if (!macro || !node)
        return true;
    for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* file = child->getReference();
        // A child node that merely refers to an object whose main node lies elsewhere is skipped,
        // so that object stays. The type test ties file to entry: an entry of type 100 accepts
        // children of type 101 only.
        if (!file || file->getTreeMainRef() != child || file->getType().pelnaID != entry->getType().pelnaID + 1 ||
            !file->hasRole(brisco::ROLE_REALFILE))
            continue;
        auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), FILE_REMOVE_COMMAND, 1});
        bag->setTarget(file);
        if (veltro::ICommand* remove = veltro::createCommandWithParameter(FILE_REMOVE_COMMAND, bag))
            macro->appendCommand(remove);
        else
            delete bag;
    }
    return macro->getCount() == 0 || runNestedRemoval(*macro, parameter);
}

}  // namespace rules_survey_100
