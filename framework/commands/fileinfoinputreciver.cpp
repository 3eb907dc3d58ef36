/*
 * Refreshes the comment text of tree rows, either for one object directly or for many through a
 * macro of single refreshes. The section and whole-tree receivers only collect objects, append one
 * command 32842 for each and hand the finished macro to CommandUtils. The single refresh finds the
 * object's row through the tree's subject and, for the sub side of a relation, goes on to the
 * copies in the guideline folder.
 */
#include "framework/commands/fileinfoinputreciver.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"

namespace veltro {

namespace {

constexpr unsigned FILE_INFO_ONE = 32842;
constexpr unsigned FILE_INFO_SECTION = 32843;
constexpr unsigned FILE_INFO_ALL = 32844;

// The refreshes are of what the tree shows: they change no data, so their
// macro is not undoable and leaves the project unmodified.
std::unique_ptr<MacroCommand> refreshMacro(unsigned id)
{
    // The macro stays in a unique_ptr while it is being filled, so a caller that gives up halfway
    // frees it with the commands not run.
    std::unique_ptr<MacroCommand> macro(getManagerAs<CommandUtils>()->createMacroCommand(id, false));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new CommandParameter(macro->getType()));
    setCommandName(macro.get(), "pelnaui.so", id);
    return macro;
}

// Appends the refresh of one object; false when the command cannot be made.
bool appendRefresh(MacroCommand& macro, brisco::IPelna* object)
{
    std::unique_ptr<ICommand> refresh(getManagerAs<CommandUtils>()->createCommand(FILE_INFO_ONE));
    if (!refresh || !object)
        return false;
    auto* bag = new CommandParameter(refresh->getType());
    refresh->setParameter(bag);
    bag->setTarget(object);
    // Release comes last: until the macro takes the command over, an early return still frees it.
    macro.appendCommand(refresh.release());
    return true;
}

TreeObserver* refreshedTree()
{
    // The cast gives null when there is no main tree or it is of another type. The two batch
    // receivers count that as failure, while the single refresh counts it as nothing to do.
    return dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
}

bool liesWithin(brisco::TreeNode* node, brisco::TreeNode* top)
{
    // Climbs from the node itself, so top lies within top; a null node or a climb past the root
    // gives false.
    for (; node; node = node->getParentNode()) {
        if (node == top)
            return true;
    }
    return false;
}

// The copies of the object shown at other places of its guideline folder.
bool refreshCopies(brisco::IPelna* object, TreeObserver& tree, TreeSubject& rows)
{
    brisco::IPelna* folder = CommonFunction::getSpecFolder(object->getType().pelnaID);
    brisco::TreeNode* top = folder ? folder->getTreeMainRef() : nullptr;
    // Without a guideline folder in the tree there are no copies to reach, which counts as
    // success.
    if (!top)
        return true;
    brisco::NoMainTreeNodeFilter copies;
    brisco::NodeIterator walk(top, true, &copies);
    // The walk is cut off at the first node outside the folder's branch, so rows elsewhere in the
    // tree are not touched.
    for (brisco::TreeNode* node = walk.getNext(); node && liesWithin(node, top); node = walk.getNext()) {
        brisco::IPelna* shown = node->getReference();
        // Copies are recognised by their main tree node: one that shares it with the object shows
        // the same file, and others are skipped.
        if (!shown || shown->getTreeMainRef() != object->getTreeMainRef())
            continue;
        // A copy without a row ends the refresh with false; copies visited before it are already
        // refreshed.
        HTREEITEM item = rows.findData(node);
        if (!item)
            return false;
        tree.refreshItemComment(item);
    }
    return true;
}

// The type's part in its relations; every refresh of a batch (an import's thousands) asks alike,
// so it is read once for the batch. Nothing when the type master cannot be read.
std::optional<int> relationOf(unsigned productId, unsigned typeId)
{
    // Held per thread and keyed by product and type, so the same type number in two products gets
    // two entries.
    thread_local commandprogress::BatchHeld<std::pair<unsigned, unsigned>, int> held;
    return held.get({productId, typeId}, [&]() -> std::optional<int> {
        brisco::RelateMasterOperator relations(
            getManagerAs<brisco::CommonMasterManager>()->getMaster({productId, brisco::MT_PELNATYPE}));
        if (!relations.initData())
            return std::nullopt;
        return relations.isOwner(typeId);
    });
}

}  // namespace

// Refreshes the main row first, then the copies if the object's type is the sub side of a
// relation. An unknown target is a failure, but an object without a row is not.
bool FileInfoInputFReciver::action()
{
    const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* object = target ? getManagerAs<brisco::ObjectManager>()->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    // A refresh of what the tree shows: without a tree, or with the object not shown in it,
    // there is nothing to refresh, and the edit it follows stands.
    auto* tree = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
    auto* rows = tree ? dynamic_cast<TreeSubject*>(tree->getSubject()) : nullptr;
    HTREEITEM item = rows ? rows->findData(object->getTreeMainRef()) : nullptr;
    if (!item)
        return true;
    tree->refreshItemComment(item);
    if (object->hasRole(brisco::ROLE_RELATE)) {
        // An empty result means the type master could not be read. It is kept apart from a
        // relation value so that the failure is not taken for a type without copies.
        const std::optional<int> owner = relationOf(getProductID(), object->getType().pelnaID);
        if (!owner)
            return false;
        if (*owner == brisco::RelateMasterOperator::RELATE_SUB && !refreshCopies(object, *tree, *rows))
            return false;
    }
    getParameter()->rollback();
    return true;
}

// Works in two stages: the type master gives the types of the section, then the whole hierarchy is
// walked once for each type. Two types with three and four nodes give one macro of seven
// refreshes.
bool FileInfoInputSReciver::action()
{
    getManagerAs<CommandUtils>();
    const unsigned* section = getFirstParameter<unsigned>(getParameter(), "ScetionType");
    brisco::PelnaTypeMasterOperator types(
        getManagerAs<brisco::CommonMasterManager>()->getMaster({getProductID(), brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    std::vector<brisco::MasterData> rows;
    // A bag without the section parameter asks for section 0.
    types.getPelnaIDbySectionType(section ? *section : 0, rows);
    getManagerAs<WindowManager>();
    auto* hierarchy = getManagerAs<brisco::HierarchyManager>();
    if (!refreshedTree())
        return false;
    std::unique_ptr<MacroCommand> macro = refreshMacro(FILE_INFO_SECTION);
    for (const brisco::MasterData& row : rows) {
        brisco::PelnaIDFilter ofType(row.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt(), true);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, &ofType);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            // One node without an object abandons the whole batch; as the macro has not been
            // processed yet, no row has changed.
            if (!appendRefresh(*macro, node->getReference()))
                return false;
        }
    }
    return getManagerAs<CommandUtils>()->processCommand(macro.release());
}

// Takes its objects from the rows the tree subject lists, not from the hierarchy, so an object
// listed in two rows is appended twice. A row without a node or object abandons the batch before
// anything runs.
bool FileInfoInputAReciver::action()
{
    getManagerAs<CommandUtils>();
    TreeObserver* tree = refreshedTree();
    auto* rows = tree ? dynamic_cast<TreeSubject*>(tree->getSubject()) : nullptr;
    if (!rows)
        return false;
    std::unique_ptr<MacroCommand> macro = refreshMacro(FILE_INFO_ALL);
    for (const TreeItemEntry& entry : rows->getItemList()) {
        if (!entry.second || !appendRefresh(*macro, entry.second->getReference()))
            return false;
    }
    return getManagerAs<CommandUtils>()->processCommand(macro.release());
}

}  // namespace veltro
