/*
 * These handlers turn the file list's command ids into command objects, each fed by a
 * CommandParameter bag, and run them; a result of 1 means the id was handled, 0 that it was not.
 * Opening the list starts from the tree selection, while sorting and removal work on the target
 * observer and do nothing unless the controller is active. Ownership of the bag depends on the
 * path: scrolling, selecting and removing give it to the command, sorting leaves it with the
 * sender. Commands run through runInProcessCommand stay owned here, those given to
 * runProcessCommand are handed over.
 */
#include "framework/controllers/filelistcontrollers.h"

#include <list>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filelistsubject.h"
#include "framework/controllers/fileremovecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistobserver.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

using frameworkids::FILE_LIST;
using frameworkids::FILE_REMOVE;
constexpr unsigned FILE_LIST_SCROLL = 32789;
using frameworkids::FIRST_ROW_REMOVED;
using frameworkids::ROW_SELECT;
using frameworkids::SORT;

// The bag as a notification of the given type, run at once; the bag goes with the command.
bool notify(COMMAND_TYPE type, CommandParameter* bag)
{
    // Takes the bag over in every case: a command that was made owns it, and without one it is
    // deleted before the throw. Callers must not touch the bag afterwards.
    std::unique_ptr<ICommand> change(createChangeCommand(type.productId, type.commandId, type.flags, bag));
    if (!change) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    runInProcessCommand(change.get());
    return true;
}

}  // namespace

int FileListController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case FILE_LIST: return action() ? 1 : 0;
    case FILE_LIST_SCROLL: return scrollAction(extra) ? 1 : 0;
    case FIRST_ROW_REMOVED: return initAction(extra) ? 1 : 0;
    default: return 0;
    }
}

int FileListController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == FILE_LIST && onUpdateFileList(cmdUI) ? 1 : 0;
}

TreeNode* FileListController::getSelectNode()
{
    auto* tree = dynamic_cast<TreeObserver*>(
        getManagerAs<WindowManager>(WindowManager::MANAGER_ID)->getMainTreeObserver());
    return tree ? tree->getSelectTreeNode() : nullptr;
}

bool FileListController::action()
{
    // The selected node is swapped for its object's main node, so the parent looked up below
    // belongs to the main place in the tree even if another node of the same object was selected.
    TreeNode* node = getSelectNode();
    TreeNode* main = node && node->getReference() ? node->getReference()->getTreeMainRef() : nullptr;
    IPelna* object = main ? main->getReference() : nullptr;
    if (!object)
        return false;
    // A file shows the list of its folder.
    if (!object->hasRole(brisco::ROLE_CANREGISTERFOLDER) && !hasVirtualFile(object)) {
        TreeNode* parent = main->getParentNode();
        object = parent ? parent->getReference() : nullptr;
        if (!object)
            return false;
    }
    auto* bag = new CommandParameter({getProductID(), FILE_LIST, 0});
    bag->setTarget(object);
    ICommand* command = createCommandWithParameter(FILE_LIST, bag);
    if (!command) {
        delete bag;
        return false;
    }
    runProcessCommand(command);
    return true;
}

// Decides by place and role. An object without a main node and the root itself are refused. A
// folder, real file or virtual file is accepted unless it has the schema role and lies directly
// below the root. Anything else depends on hasVirtualFile, which objects with one of those three
// roles never reach.
bool FileListController::canShowFileList(IPelna* object)
{
    auto* hierarchy = getManagerAs<brisco::HierarchyManager>();
    TreeNode* main = object ? object->getTreeMainRef() : nullptr;
    if (!main || main == hierarchy->getRoot())
        return false;
    // One role at a time: a role is asked for by its own bit.
    if (object->hasRole(brisco::ROLE_CANREGISTERFOLDER) || object->hasRole(brisco::ROLE_REALFILE) ||
        object->hasRole(brisco::ROLE_VIRTUALFILE))
        return !(object->hasRole(brisco::ROLE_SCHEMA) && main->getParentNode() == hierarchy->getRoot());
    return hasVirtualFile(object);
}

bool FileListController::hasVirtualFile(IPelna* object)
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}),
                                          false);
    if (!object || !types.initData())
        return false;
    const unsigned own = object->getType().pelnaID;
    // Rows count from 1, so index 0 means the type is not in the master. With the object's type at
    // row 3 of 8, rows 4 to 8 are searched, which relies on child types being listed after their
    // parent.
    const unsigned index = types.getIndexByData(types.getPelnaType(own));
    if (!index)
        return false;
    for (unsigned i = index + 1; i <= types.getCount(); ++i) {
        brisco::MasterData row = types.indexOf(i);
        // The role type is a set of bits, so it is tested with a mask: a type with further roles
        // still counts as long as its parent is the object's own type.
        if (row.getParam(brisco::PelnaTypeMasterOperator::PRT_PARENTID).toUInt() == own &&
            (row.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & brisco::ROLE_VIRTUALFILE))
            return true;
    }
    return false;
}

bool FileListController::onUpdateFileList(CCmdUI* cmdUI)
{
    try {
        TreeNode* node = getSelectNode();
        cmdUI->Enable(node && canShowFileList(node->getReference()) ? TRUE : FALSE);
    } catch (...) {
        // Whatever is thrown during the lookups greys the entry, and the id still counts as
        // handled.
        cmdUI->Enable(FALSE);
    }
    return true;
}

bool FileListController::scrollAction(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    // Keeps the sender's product and flags and sets only the command id, unlike initAction, which
    // puts in its own product and no flags.
    const COMMAND_TYPE type = bag->getType();
    return notify({type.productId, FILE_LIST_SCROLL, type.flags}, bag);
}

bool FileListController::initAction(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    return notify({getProductID(), FIRST_ROW_REMOVED, 0}, bag);
}

int FileListSortController::OnCommand(unsigned id, void* extra)
{
    return id == SORT && action(extra) ? 1 : 0;
}

int FileListSortController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != SORT)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool FileListSortController::action(void* extra)
{
    if (!isActive())
        return false;
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    auto* subject = view ? dynamic_cast<FileListSubject*>(view->getSubject()) : nullptr;
    auto* bag = static_cast<CommandParameter*>(extra);
    if (!subject || !bag)
        return false;
    std::unique_ptr<ICommand> change(createChangeCommand(getProductID(), SORT, 0, bag));
    if (!change)
        throw brisco::PelnaCoreException();
    // The direction steps through three states: 0 becomes 1, 1 becomes 2, and 2 wraps to 0 by (2 +
    // 1) % 3. A value outside the known range is passed on unchanged.
    int next = subject->getSortDirection();
    if (next >= FileListSubject::NO_SORT && next <= FileListSubject::DESCENDING)
        next = (next + 1) % 3;
    bag->setParameter("SortDirection", new int(next), nullptr);
    const bool sorted = runInProcessCommand(change.get());
    // The sender keeps its bag and reads the direction back from it.
    change->setParameter(new CommandParameter({getProductID(), SORT, 0}));
    // The subject takes the new direction only after a successful run, so after a failed sort the
    // next request tries the same direction again.
    if (sorted)
        subject->setSortDirection(static_cast<FileListSubject::SORT_DIRECTION>(next));
    return true;
}

int FileListSelectController::OnCommand(unsigned id, void* extra)
{
    return id == ROW_SELECT && action(extra) ? 1 : 0;
}

int FileListSelectController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != ROW_SELECT)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool FileListSelectController::action(void* extra)
{
    // Guards the bag until a command exists; if none is made, the bag is freed here and the id
    // still counts as handled. Once made, the command owns the bag, so the release has to follow
    // or it would be freed twice.
    std::unique_ptr<CommandParameter> bag(static_cast<CommandParameter*>(extra));
    std::unique_ptr<ICommand> command(createCommandWithParameter(ROW_SELECT, bag.get()));
    if (!command)
        return true;
    bag.release();
    runInProcessCommand(command.get());
    return true;
}

int FileListRemoveController::OnCommand(unsigned id, void*)
{
    return id == FILE_REMOVE && deleteFiles() ? 1 : 0;
}

int FileListRemoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == FILE_REMOVE && onUpdateFileDelete(cmdUI) ? 1 : 0;
}

bool FileListRemoveController::isRemove(IPelna* object)
{
    return askFileRemoval(object);
}

ICommand* FileListRemoveController::createRemoveCommand(unsigned objectId)
{
    // Id 0 gives no command. A failed creation also gives null, with the bag already deleted, so
    // the caller only has to skip nulls.
    if (!objectId)
        return nullptr;
    auto* bag = new CommandParameter({getProductID(), FILE_REMOVE, 0});
    bag->setTarget(new unsigned(objectId));
    ICommand* command = createCommandWithParameter(FILE_REMOVE, bag);
    if (!command)
        delete bag;
    return command;
}

bool FileListRemoveController::deleteFiles()
{
    if (!isActive())
        return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(FILE_REMOVE, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    setCommandName(macro.get(), "pelnaui.so", FILE_REMOVE);
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    std::list<unsigned> files;
    if (!view || !view->getSelectFiles(files) || files.empty())
        return true;
    // The lowest row goes first.
    files.reverse();
    auto* objects = getManagerAs<brisco::ObjectManager>();
    // Stays null for several rows, which makes isRemove ask about the rows as a group. A single
    // row is looked up so that the question can name it.
    IPelna* named = nullptr;
    if (files.size() == 1) {
        named = objects->getIPelna(files.front());
        if (!named)
            return true;
    }
    if (!isRemove(named))
        return true;
    // An id that no longer resolves to an object is left out, and the other rows are still
    // removed.
    for (unsigned id : files) {
        if (!objects->getIPelna(id))
            continue;
        if (ICommand* command = createRemoveCommand(id))
            macro->appendCommand(command);
    }
    // Ownership passes on only here. On the returns above, including a No to the question, the
    // unique_ptr discards the macro and nothing is removed.
    runProcessCommand(macro.release());
    return true;
}

bool FileListRemoveController::onUpdateFileDelete(CCmdUI* cmdUI)
{
    if (!isActive())
        return false;
    try {
        getManagerAs<ControllerManager>();
        auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
        std::list<unsigned> files;
        // Lands in the catch below, so a missing list view greys the entry like any other failure.
        if (!view)
            throw brisco::PelnaCoreException();
        cmdUI->Enable(view->getSelectFiles(files) && !files.empty() ? TRUE : FALSE);
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
    return true;
}

}  // namespace veltro
