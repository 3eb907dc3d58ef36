#pragma once
#include <utility>
#include <vector>

#include "core/runtime/pelnatype.h"
#include "framework/commands/userfolderremovereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mement.h"

namespace brisco { class TreeNode; }

namespace veltro {

class MacroCommand;

// Set on each removal that the removal of a folder makes for what lies below it: they are made
// before any runs, and one may take out another's object with its own (a data sheet its store
// folder), which leaves that one nothing to do.
inline constexpr const char* REMOVED_WITH_FOLDER = "RemovedWithFolder";

// True when the bag is such a removal's and an earlier one took its object out; its target is
// dropped, so that the folder's removal lists the object once, from the removal that took it.
bool takenOutAlready(unsigned productId, CommandParameter* bag);

// Lists what a nested removal took out under "InstanceRemoveObject" of `to`, `func` releasing
// them there: its ids move over, taken out of `from` unreleased, and its first target's id is
// added. `from` keeps its targets.
void handOverRemoved(CommandParameter& from, CommandParameter& to, CommandParameter::DeleteFunc func = nullptr);

// Removes a guideline folder with everything below it, one removal command
// per object, children before parents; the ids of every removed object are
// listed under "InstanceRemoveObject".
class RegulationFolderRemoveReciver : public UserFolderRemoveReciver {
public:
    using UserFolderRemoveReciver::UserFolderRemoveReciver;
    bool action() override;

protected:
    virtual void appendRemoveCommand(brisco::TreeNode* node, MacroCommand* macro);
    virtual ICommand* createRemoveCommand(brisco::TreeNode* node, MacroCommand* macro);
    void listupRemoveObject(ICommand* command);
    void transferParam(CommandParameter* bag);
};

class RegulationFolderRemoveCommand : public UserFolderRemoveCommand {
public:
    using UserFolderRemoveCommand::UserFolderRemoveCommand;
    Reciver* createReceiver() override;
};

// Left by the removal of a guideline folder for the objects below it that no removal command
// takes (its management file, its DTD): they leave the tree with the folder, are kept aside and
// come back, the same objects with their records, at their places once the folders and files
// around them are back.
class KeptObjectsMement : public Mement {
public:
    // Notes every such object below `folder`, where it stands now.
    explicit KeptObjectsMement(brisco::TreeNode* folder);

    bool empty() const { return m_kept.empty(); }
    // Once the removal has taken their nodes: keeps the objects aside and lists their ids under
    // "InstanceRemoveObject" of `bag`, to be freed with the removal.
    void keepAside(CommandParameter& bag);
    bool action() override;
    // After a removal that failed and was taken back: the objects whose nodes went with a folder
    // that came back are put back into it, the same objects at their places.
    bool putBack();

    // The objects that no removal command takes.
    static bool isKept(brisco::IPelna* object);

private:
    struct Kept {
        brisco::PELNA_TYPE type;
        unsigned id;
        unsigned parentId;
        unsigned nextId;
    };

    void note(brisco::TreeNode* node);
    // The object at the kept place; false when its parent is not in the tree.
    static bool place(brisco::IPelna* object, const Kept& kept);
    bool refreshViews() const;
    // In tree order: each one's next sibling comes later or is no kept object.
    std::vector<Kept> m_kept;
};

// The reverse of a KeptObjectsMement's undo, kept while that runs: the objects it put back leave
// the tree again and are kept aside, the same objects, for that undo to put back once more.
class KeptObjectsAside : public Mement {
public:
    explicit KeptObjectsAside(std::vector<unsigned> ids) : m_ids(std::move(ids)) {}
    bool action() override;

private:
    std::vector<unsigned> m_ids;
};

}  // namespace veltro
