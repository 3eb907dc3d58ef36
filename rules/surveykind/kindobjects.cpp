/*
 * Reads the object tree and its relations for the survey kinds, and changes them by running
 * further commands inside the one in progress. Each change fills a parameter bag with a target and
 * keyed values, gives it to a newly created command and runs that nested. The removal helpers then
 * pass the nested command's bag to the outer one through a transfer function, which has to happen
 * before the nested command is deleted. Sub-folder ids noted in the outer command's
 * "UndoUseParameter" bag are read back by idOf and withoutSubFolder.
 */
#include "rules/surveykind/kindobjects.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned FILE_REMOVE = 24684;
// The level of the class master that names the results.
constexpr unsigned RESULT_CLASS_LEVEL = 4;

}  // namespace

// Null covers both a missing object and one without a record, so callers need a single check.
brisco::PelnaXmlData* recordOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

std::string folderPathOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_FOLDER))
        return {};
    return dynamic_cast<brisco::PelnaFolder&>(object->getRole(brisco::ROLE_FOLDER)).getPath();
}

// The result is a separate list in relation order, so a caller may un-relate objects while going
// through it.
std::vector<IPelna*> relatedOfType(IPelna* object, unsigned type)
{
    std::vector<IPelna*> found;
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return found;
    for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (related && related->getType().pelnaID == type)
            found.push_back(related);
    }
    return found;
}

// The object itself must not be null; null comes back for one outside the tree, at its root, or
// below a node without an object.
IPelna* parentOf(IPelna* object)
{
    brisco::TreeNode* node = object->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

std::vector<IPelna*> siblingsOfType(brisco::TreeNode* first, unsigned type)
{
    std::vector<IPelna*> found;
    for (brisco::TreeNode* node = first; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        // An object counts only at its main node, so a node that refers to an object placed
        // elsewhere does not list it again.
        if (object && object->getType().pelnaID == type && object->getTreeMainRef() == node)
            found.push_back(object);
    }
    return found;
}

std::string readEntryName(IPelna* folder, const std::string& className, const std::string& givenName)
{
    // The class name is the default. The given name wins in two cases only: it is itself a result
    // class of the master, or the folder already holds an entry with the class name.
    if (!folder || givenName.empty() || className == givenName)
        return className;
    // A result renamed by its name element to the name of another class bears that name.
    if (std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
        classes && classes->hasClassName(givenName, RESULT_CLASS_LEVEL))
        return givenName;
    // A second result of the same class has to differ from the first. If the folder already holds
    // an entry called like the class, ignoring case, the new one takes its given name; otherwise
    // it takes the class name. The folder must have its place in the tree.
    for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* entry = child->getReference();
        if (entry && entry->getName().size() == className.size() && cp932::equalsNoCase(entry->getName(), className))
            return givenName;
    }
    return className;
}

// The caller owns the bag until it is handed to a command.
veltro::CommandParameter* newBag(unsigned commandId)
{
    return new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
}

void putId(veltro::CommandParameter* bag, const char* key, unsigned id)
{
    // A null key is passed over because ResultFolder has no keys for OTHRS.
    if (bag && key)
        bag->setParameter(key, new unsigned(id), nullptr);
}

unsigned idOf(veltro::CommandParameter* bag, const char* key)
{
    const unsigned* value = key ? veltro::getFirstParameter<unsigned>(bag, key) : nullptr;
    // An absent key and a stored 0 both read as 0; holds tells them apart.
    return value ? *value : 0;
}

bool holds(veltro::CommandParameter* bag, const char* key)
{
    return bag && key && bag->isExistParameter(key);
}

InProcessCommand::InProcessCommand(unsigned commandId, veltro::CommandParameter* bag)
{
    // Held here so that the bag is freed when no command can be created or the creation throws.
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    m_command = managerOf<veltro::CommandUtils>()->createCommand(commandId);
    if (m_command)
        m_command->setParameter(owned.release());
}

InProcessCommand::~InProcessCommand()
{
    delete m_command;
}

bool InProcessCommand::run()
{
    // False also when the constructor got no command for the id.
    return m_command && managerOf<veltro::CommandUtils>()->runNested(m_command);
}

// For reading what the command left in its bag after run; use it only while this object lives,
// since the destructor deletes the command.
veltro::CommandParameter* InProcessCommand::bag() const
{
    return m_command ? m_command->getParameter() : nullptr;
}

bool runInProcess(unsigned commandId, veltro::CommandParameter* bag)
{
    return InProcessCommand(commandId, bag).run();
}

namespace {

// The target travels as a pointer but the other object by its id, and neither may be null.
bool relation(unsigned commandId, IPelna* target, IPelna* other)
{
    veltro::CommandParameter* bag = newBag(commandId);
    bag->setTarget(target);
    putId(bag, "ObjectID", other->getID());
    return runInProcess(commandId, bag);
}

}  // namespace

void registerWorkFiles(TreeNode* base, unsigned workType, const std::string& imageRoot,
                       const std::string& kindFolderName)
{
    IPelna* work = nullptr;
    if (base) {
        // The walk from the base stops at the first node of the WORK type; without one there is
        // nothing to register under and the image is not looked at.
        brisco::PelnaIDFilter filter(workType, true);
        brisco::NodeIterator walk(base, true, &filter);
        TreeNode* node = walk.getNext();
        work = node ? node->getReference() : nullptr;
    }
    if (!work)
        return;
    const std::string folder = brisco::mediumfiles::locate(imageRoot, "SURVEY/" + kindFolderName + "/WORK");
    std::vector<std::pair<std::string, bool>> entries;
    if (folder.empty() || !brisco::mediumfiles::listFolder(folder, entries))
        return;
    // The listing order is not relied on. Names compare as plain strings, so "10.txt" is
    // registered before "2.txt".
    std::sort(entries.begin(), entries.end());
    for (const auto& [name, isFolder] : entries) {
        if (isFolder)
            continue;
        veltro::CommandParameter* bag = newBag(FILE_REGISTER);
        bag->setTarget(work);
        const std::string path = pelna::path::join(folder, name);
        bag->setParameter("Path", new std::string(path), nullptr);
        bag->setParameter("ReadImage", new bool(true), nullptr);
        // A file that cannot be registered is reported and the loop goes on with the next one.
        if (!runInProcess(FILE_REGISTER, bag))
            tarnel::XmlReadHelper::ReadUnregisteredFileError(path);
    }
}

bool relateFile(IPelna* target, IPelna* other)
{
    return relation(RELATE_FILE, target, other);
}

bool unRelateFile(IPelna* target, IPelna* other)
{
    return relation(UNRELATE_FILE, target, other);
}

// Null stands for a failed un-relate, for no kind folder above the result, and for no entry of
// that name. In the last two cases the former relation has already been removed.
IPelna* leaveForNamedEntry(IPelna* result, const std::string& name, unsigned entryType, unsigned kindFolderType)
{
    const std::vector<IPelna*> owners = relatedOfType(result, entryType);
    if (!owners.empty() && !unRelateFile(owners.front(), result))
        return nullptr;
    brisco::TreeNode* node = result->getTreeMainRef()->getParentNode();
    // Climbs to the nearest ancestor of the kind folder type, passing nodes without an object,
    // because the entries are direct children of that folder.
    while (node && !(node->getReference() && node->getReference()->getType().pelnaID == kindFolderType))
        node = node->getParentNode();
    if (!node)
        return nullptr;
    for (IPelna* entry : siblingsOfType(node->getFirstChild(), entryType)) {
        if (entry->getName() == name)
            return entry;
    }
    return nullptr;
}

bool updateElement(IPelna* object, const std::string& element, const std::string& value)
{
    veltro::CommandParameter* bag = newBag(XML_UPDATE);
    bag->setTarget(object);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    return runInProcess(XML_UPDATE, bag);
}

// For callers that need the command after its run, to read its bag, or that collect it in a macro.
// The bag is released only to an existing command and freed otherwise.
std::unique_ptr<veltro::ICommand> commandFor(unsigned commandId, IPelna* target)
{
    std::unique_ptr<veltro::CommandParameter> bag(newBag(commandId));
    bag->setTarget(target);
    std::unique_ptr<veltro::ICommand> command(managerOf<veltro::CommandUtils>()->createCommand(commandId));
    if (command)
        command->setParameter(bag.release());
    return command;
}

bool runInRemoval(veltro::ICommand* command, veltro::CommandParameter* parameter, const char* failure,
                  std::size_t dropped, RemovedTransfer transfer)
{
    // The outcome is kept rather than returned at once, because the bags are transferred after a
    // failed run too.
    const bool done = managerOf<veltro::CommandUtils>()->runNested(command, dropped);
    if (!done)
        std::fputs(failure, stderr);
    listupRemoveObject(command, parameter, transfer);
    return done;
}

bool removeNested(IPelna* object, veltro::CommandParameter* parameter, RemovedTransfer transfer)
{
    std::unique_ptr<veltro::ICommand> command = commandFor(FILE_REMOVE, object);
    // No command for the removal counts as success here, while removeSubFolder answers false in
    // that case.
    return !command || runInRemoval(command.get(), parameter, "failure : FileRemover::ActionEx()\n", 0, transfer);
}

bool removeResultFiles(IPelna* result, veltro::CommandParameter* parameter, RemovedTransfer transfer)
{
    brisco::TreeNode* first = result->getTreeMainRef() ? result->getTreeMainRef()->getFirstChild() : nullptr;
    // A result without children, or outside the tree, has nothing to remove and succeeds.
    if (!first)
        return true;
    // One macro gathers the removals, so that they run as a single nested command and share one
    // outcome.
    std::unique_ptr<veltro::MacroCommand> macro(managerOf<veltro::CommandUtils>()->createMacroCommand(FILE_REMOVE, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new veltro::CommandParameter(macro->getType()));
    // Relies on the layout where a result file's type follows its entry's: entry 6010 has files of
    // type 6011. Children without a real file are left alone.
    for (IPelna* file : siblingsOfType(first, result->getType().pelnaID + 1)) {
        if (file->hasRole(brisco::ROLE_REALFILE))
            macro->appendCommand(commandFor(FILE_REMOVE, file).release());
    }
    return runInRemoval(macro.get(), parameter, "failure : FileRemover::action()\n", 0, transfer);
}

bool removeSubFolder(IPelna* folder, veltro::CommandParameter* parameter, const char* subFolderKey,
                     const char* insertKey, RemovedTransfer transfer)
{
    constexpr std::size_t SUB_FOLDER_OWN_RECORDS = 2;
    // The following sibling must be read before the removal, while the folder still has its place.
    // Its id is 0 when the folder is the last child.
    brisco::TreeNode* next = folder->getTreeMainRef() ? folder->getTreeMainRef()->getNextSibling() : nullptr;
    const unsigned nextId = next && next->getReference() ? next->getReference()->getID() : 0;
    std::unique_ptr<veltro::ICommand> command = commandFor(REGULATION_FOLDER_REMOVE, folder);
    if (!command)
        return false;
    auto* undo = veltro::getFirstParameter<veltro::CommandParameter>(parameter, "UndoUseParameter");
    // Both bags get the same two ids: the nested command's own and, if the outer command carries
    // one, its undo bag.
    for (veltro::CommandParameter* bag : {command->getParameter(), undo}) {
        if (!bag)
            continue;
        putId(bag, subFolderKey, folder->getID());
        putId(bag, insertKey, nextId);
    }
    return runInRemoval(command.get(), parameter, "failure : FileRemover::ActionEx()\n", SUB_FOLDER_OWN_RECORDS,
                        transfer);
}

void noteWithoutSubFolder(veltro::CommandParameter* parameter, const char* subFolderKey)
{
    // Stores an explicit 0, which differs from leaving the key out: withoutSubFolder is true only
    // for a key that is present with the value 0.
    putId(veltro::getFirstParameter<veltro::CommandParameter>(parameter, "UndoUseParameter"), subFolderKey, 0);
}

bool withoutSubFolder(veltro::CommandParameter* bag, const char* subFolderKey)
{
    return holds(bag, subFolderKey) && idOf(bag, subFolderKey) == 0;
}

void listupRemoveObject(veltro::ICommand* command, veltro::CommandParameter* parameter, RemovedTransfer transfer)
{
    if (!parameter || !command)
        return;
    // For a macro, the bags of its children are transferred and its own is not. They go in the
    // reverse of the order getCommandList gives.
    if (auto* macro = dynamic_cast<veltro::MacroCommand*>(command)) {
        std::list<veltro::ICommand*> children;
        macro->getCommandList(children);
        children.reverse();
        for (veltro::ICommand* child : children)
            transfer(child->getParameter(), parameter);
        return;
    }
    transfer(command->getParameter(), parameter);
}

// Can serve as the transfer of the removal helpers, which call it once for a single command and
// once per child of a macro. Nothing happens when either bag is null.
void transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to)
{
    if (!from || !to)
        return;
    // The outer command frees the ids with its own; the nested bag's targets go with it.
    veltro::handOverRemoved(*from, *to);
    from->deleteTarget();
}

}  // namespace surveykind
