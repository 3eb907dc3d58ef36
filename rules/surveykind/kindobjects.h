#pragma once
// Small reads of the kind's objects and the commands the kind operators run inside the command
// they serve (each with a new bag that the command owns), so one undo takes everything back.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace veltro {
class CommandParameter;
class ICommand;
}  // namespace veltro

namespace surveykind {

inline constexpr unsigned XML_UPDATE = 32771;
inline constexpr unsigned RELATE_FILE = 32772;
inline constexpr unsigned UNRELATE_FILE = 32773;
inline constexpr unsigned RENAME = 32835;
inline constexpr unsigned REGULATION_FOLDER_REGISTER = 32872;
inline constexpr unsigned REGULATION_FOLDER_REMOVE = 32873;
inline constexpr unsigned FILE_REGISTER = 24682;
inline constexpr unsigned VIRTUAL_FILE_REGISTER = 24707;

// The manager of its class of the product (the active one unless named); raises
// PelnaCoreException without one. The kind asks the core each time: a kind module keeps no
// thread-local storage, of which a process can hold only so much across its modules.
template <class Manager>
Manager* managerOf(unsigned product = brisco::CoreMain::getActiveProductID())
{
    auto* manager = dynamic_cast<Manager*>(brisco::CoreMain::getManager({product, Manager::MANAGER_ID}));
    if (!manager)
        throw brisco::PelnaCoreException();
    return manager;
}

// The object's record; null without the XML-data role.
brisco::PelnaXmlData* recordOf(brisco::IPelna* object);
// The folder path of the object ("/SURVEY/KITEN/WORK"); empty for an object that is no folder.
std::string folderPathOf(brisco::IPelna* object);
// The objects of the type the object is related to, in relation order.
std::vector<brisco::IPelna*> relatedOfType(brisco::IPelna* object, unsigned type);
// The object of the node above the object's main node; null at the top.
brisco::IPelna* parentOf(brisco::IPelna* object);
// The main nodes of the type among the node and its following siblings.
std::vector<brisco::IPelna*> siblingsOfType(brisco::TreeNode* first, unsigned type);
// The name a read gives a new result entry of `folder`: the class name its files give, unless the
// record gives the name of another class (a result renamed by its name element), or an entry of
// the folder bears the class name already (case ignored) and the record gives a name of its own,
// which is then taken. Records of one class keep the names they were delivered with, and a
// name is said to repeat only where the records' own names repeat.
std::string readEntryName(brisco::IPelna* folder, const std::string& className, const std::string& givenName);

// A new bag for the command id of the active product.
veltro::CommandParameter* newBag(unsigned commandId);
// A new cell holding the number, handed to the bag; nothing without a bag or key.
void putId(veltro::CommandParameter* bag, const char* key, unsigned id);
// The first number under the key; 0 when there is none (or no bag or key).
unsigned idOf(veltro::CommandParameter* bag, const char* key);
// Whether the bag holds the key; false without a bag or key.
bool holds(veltro::CommandParameter* bag, const char* key);
// A command of the active product made for one run inside a running command, with its bag, which
// it owns from construction on; the command is deleted with this object. A successful run hands
// its undo records to the command it runs in (veltro::CommandUtils::runNested).
class InProcessCommand {
public:
    InProcessCommand(unsigned commandId, veltro::CommandParameter* bag);
    ~InProcessCommand();
    InProcessCommand(const InProcessCommand&) = delete;
    InProcessCommand& operator=(const InProcessCommand&) = delete;

    // False when no command of the id could be made, or the run failed.
    bool run();
    // The bag as the run left it; null when no command could be made.
    veltro::CommandParameter* bag() const;

private:
    veltro::ICommand* m_command = nullptr;
};

// Runs the command with the bag nested; false when it cannot be created or fails.
bool runInProcess(unsigned commandId, veltro::CommandParameter* bag);

// The files lying directly in the medium's "SURVEY/<kindFolderName>/WORK" (its names in whatever
// case), in name order, each registered as read from an image into the first folder of `workType`
// from `base` on (the kind's WORK folder); nothing without that folder. A file whose registration
// fails is named in the log tab, and the others are still offered.
void registerWorkFiles(brisco::TreeNode* base, unsigned workType, const std::string& imageRoot,
                       const std::string& kindFolderName);
// Relates `other` to `target` (32772), or takes the relation back (32773), nested in the command
// executing now; false when the command fails (what it did taken back).
bool relateFile(brisco::IPelna* target, brisco::IPelna* other);
bool unRelateFile(brisco::IPelna* target, brisco::IPelna* other);
// A result whose subdivision information was edited to `name` leaves the subdivision entry it was
// related to; answers the entry of that name among those of the kind folder above the result,
// null when there is none, the result lies in no kind folder or it could not leave its entry.
brisco::IPelna* leaveForNamedEntry(brisco::IPelna* result, const std::string& name, unsigned entryType,
                                   unsigned kindFolderType);
// Sets one element through the XML update (whose follow-up runs again), nested in the command
// executing now; false when the update fails (what it did taken back).
bool updateElement(brisco::IPelna* object, const std::string& element, const std::string& value);

// A command of the id with a new bag targeting the object, for one nested run; null when none is
// made. Raises PelnaCoreException without command utilities.
std::unique_ptr<veltro::ICommand> commandFor(unsigned commandId, brisco::IPelna* target);
// Moves what one nested bag removed into the removal's bag.
using RemovedTransfer = void (*)(veltro::CommandParameter* from, veltro::CommandParameter* to);

// The ids a nested removal removed, and its target, moved into the removal's bag under
// "InstanceRemoveObject": the ids themselves, the target's id freed with the nested bag's key.
void transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to);
// What a nested removal removed (each child's of a macro, last first) moved into the removal's
// bag by `transfer`.
void listupRemoveObject(veltro::ICommand* command, veltro::CommandParameter* parameter,
                        RemovedTransfer transfer = transferParam);
// Runs a removal's nested command (CommandUtils::runNested): its newest `dropped` undo records are
// deleted, the others go to the command it ran in, what it removed into `parameter`, the
// removal's bag, by `transfer`. A failure goes to the error stream as `failure` and answers false.
bool runInRemoval(veltro::ICommand* command, veltro::CommandParameter* parameter, const char* failure,
                  std::size_t dropped = 0, RemovedTransfer transfer = transferParam);

// The steps of a removal that every kind takes, false when the nested removal fails. The object
// goes by a nested file removal; nothing when none is made.
bool removeNested(brisco::IPelna* object, veltro::CommandParameter* parameter, RemovedTransfer transfer = transferParam);
// The real files below a removed result entry (the entry's type and the next) go in one nested
// removal.
bool removeResultFiles(brisco::IPelna* result, veltro::CommandParameter* parameter,
                       RemovedTransfer transfer = transferParam);
// A sub-folder of a removed subdivision entry goes with the place it stood in noted in its own
// bag and the removal's undo bag (its id under `subFolderKey`, the id of what follows it under
// `insertKey`, none without that key), so that undo and redo put it back there. Its own two undo
// records (its relation taken back, the folder taken out) are dropped: the entry's undo registers
// it again with the id and place the bag notes, which would otherwise make it twice. False when
// no removal could be made.
bool removeSubFolder(brisco::IPelna* folder, veltro::CommandParameter* parameter, const char* subFolderKey,
                     const char* insertKey, RemovedTransfer transfer = transferParam);
// A removed subdivision entry that stood without a sub-folder of the pass (a DATA sub-folder, which
// a medium read leaves out when it held no file) comes back without one: its undo bag holds 0
// under `subFolderKey`, which the registration's follow-up takes for none.
void noteWithoutSubFolder(veltro::CommandParameter* parameter, const char* subFolderKey);
// Whether the bag says that the entry it registers again has no sub-folder under the key.
bool withoutSubFolder(veltro::CommandParameter* bag, const char* subFolderKey);

}  // namespace surveykind
