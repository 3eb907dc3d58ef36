/*
 * Serves a search tab: it starts a search from the tree selection, passes the search's messages on
 * and acts on the row selected in the tab's list. Search messages arrive with a bag, and notify
 * wraps it in a change command under the same id. Clear, open and preview run nested commands
 * built here with their own bags. Clear's menu state and the menu forms of open and preview depend
 * on isActiveFindWnd, because several tabs can have a controller each and only the one in front
 * should answer. Row actions go through getSelectedObjID, where 0 stands for no object.
 */
#include "framework/controllers/findcontroller.h"

#include <memory>
#include <string>

#include "core/masters/commonfunction.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultobserver.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned FIND = 24685;
using frameworkids::PREVIEW;
using frameworkids::APP_OPEN;
using frameworkids::FILE_HIT;
using frameworkids::DATA_HIT;
using frameworkids::SEARCH_START;
using frameworkids::DATA_FOCUS;
using frameworkids::CLEAR;
using frameworkids::RESULT_APP_OPEN;
using frameworkids::RESULT_PREVIEW;
constexpr unsigned ROW_FOCUS = 32865;
using frameworkids::DATA_ROW;

WindowManager* findWindowManager(unsigned productId)
{
    return brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
}

// Runs a command over its own bag in process and deletes it.
bool runFindNested(unsigned id, CommandParameter* bag)
{
    // The bag is held until a command exists and is then released to it; if none can be made, the
    // bag is freed on return. runInProcessCommand leaves the command with the caller, so the
    // unique_ptr deletes it afterwards.
    std::unique_ptr<CommandParameter> held(bag);
    std::unique_ptr<ICommand> command(createCommandWithParameter(id, held.get()));
    if (!command)
        return false;
    held.release();
    runInProcessCommand(command.get());
    return true;
}

}  // namespace

int FindController::OnCommand(unsigned id, void* extra)
{
    // The handlers return bool, which becomes 1 for handled and 0 for not handled. An id that is
    // not listed gives 0.
    switch (id) {
    case FIND: return onFind();
    case FILE_HIT: return onFileFind(extra);
    case DATA_HIT: return onDataFind(extra);
    case SEARCH_START: return onFindInit(extra);
    case DATA_FOCUS: return onDataFocus(extra);
    case CLEAR: return onClear();
    // The result tabs' menu item belongs to the selected tab.
    case RESULT_APP_OPEN: return isActiveFindWnd() ? onApplication() : 0;
    case RESULT_PREVIEW: return isActiveFindWnd() ? onPreview() : 0;
    case ROW_FOCUS: return onRowFocus(extra);
    case DATA_ROW: return onAddFindResult(extra);
    default: return 0;
    }
}

int FindController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case FIND: return onUpdateFind(cmdUI);
    case CLEAR: return onUpdateClear(cmdUI);
    case RESULT_APP_OPEN: return onUpdateExecApp(cmdUI);
    case RESULT_PREVIEW: return onUpdateFilePreView(cmdUI);
    default: return 0;
    }
}

TreeObserver* FindController::getObserver()
{
    return dynamic_cast<TreeObserver*>(findWindowManager(getProductID())->getMainTreeObserver());
}

brisco::TreeNode* FindController::getSelectNode()
{
    TreeObserver* tree = getObserver();
    return tree ? tree->getSelectTreeNode() : nullptr;
}

// Null when there is no node, when the node refers to no object, or when the lookup by the
// object's type finds no folder; onFind turns that into id 0.
brisco::IPelna* FindController::getSpecFolder(brisco::TreeNode* node)
{
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    return object ? CommonFunction::getSpecFolder(object->getType().pelnaID) : nullptr;
}

bool FindController::onFind()
{
    // With nothing selected the search falls back to the root of the hierarchy, so it fails here
    // only when there is no root either.
    brisco::TreeNode* node = getSelectNode();
    if (!node)
        node = brisco::fetchManager<brisco::HierarchyManager>(getProductID(), brisco::HierarchyManager::MANAGER_ID)
                   ->getRoot();
    if (!node)
        return false;
    auto* bag = new CommandParameter({getProductID(), FIND, 0});
    brisco::IPelna* folder = getSpecFolder(node);
    // The target is a heap copy of the folder's id, not the folder itself, and 0 when no folder
    // belongs to the node's type.
    bag->setTarget(new unsigned(folder ? folder->getID() : 0));
    std::unique_ptr<CommandParameter> held(bag);
    ICommand* command = createCommandWithParameter(FIND, bag);
    if (!command)
        return false;
    // From here the command has the bag; keeping it in the guard as well would delete it while the
    // command still uses it.
    held.release();
    runProcessCommand(command);
    return true;
}

bool FindController::onUpdateFind(CCmdUI* cmdUI)
{
    // An existing main tree is enough. A selection is not required, because onFind can start from
    // the root.
    cmdUI->Enable(findWindowManager(getProductID())->getMainTreeObserver() ? TRUE : FALSE);
    return true;
}

// Takes over the sender's bag, which must be a heap-allocated CommandParameter. If no change
// command is made for it, the bag is deleted here and the message still counts as handled, so the
// sender must not touch the bag after the call.
bool FindController::notify(unsigned id, void* bag)
{
    auto* received = static_cast<CommandParameter*>(bag);
    ICommand* change = createChangeCommand(getProductID(), id, 0, received);
    if (!change) {
        delete received;
        return true;
    }
    runProcessCommand(change);
    return true;
}

bool FindController::onFindInit(void* bag)
{
    return notify(SEARCH_START, bag);
}

bool FindController::onFileFind(void* bag)
{
    return notify(FILE_HIT, bag);
}

bool FindController::onDataFind(void* bag)
{
    return notify(DATA_HIT, bag);
}

bool FindController::onDataFocus(void* bag)
{
    return notify(DATA_FOCUS, bag);
}

bool FindController::onRowFocus(void* bag)
{
    return notify(ROW_FOCUS, bag);
}

bool FindController::onAddFindResult(void* bag)
{
    return notify(DATA_ROW, bag);
}

bool FindController::onClear()
{
    return runFindNested(CLEAR, new CommandParameter({getProductID(), CLEAR, 0}));
}

// Returns 0 when the tab has no observer, when its window is not a result page or when no row is
// selected. With rows 2 and 5 selected, the first position leads to row 2 and that row's item data
// is returned.
unsigned FindController::getSelectedObjID()
{
    Observer* tab = getTargetObserver();
    auto* page = tab ? dynamic_cast<FindResultWnd*>(tab->getTargetWindow()) : nullptr;
    if (!page)
        return 0;
    CListCtrl& rows = page->GetListCtrl();
    POSITION position = rows.GetFirstSelectedItemPosition();
    if (!position)
        return 0;
    return static_cast<unsigned>(rows.GetItemData(rows.GetNextSelectedItem(position)));
}

brisco::IPelna* FindController::selectedObject()
{
    const unsigned id = getSelectedObjID();
    // 0 means no row or a row without an object, so the object manager is not asked for it.
    if (id == 0)
        return nullptr;
    return brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

bool FindController::onApplication()
{
    std::string path;
    // Finding the object and its path can throw, for instance when the cast of the role to a
    // reference fails. The path is copied to a local so that the command runs outside the try
    // block and its own exceptions are not swallowed.
    try {
        brisco::IPelna* object = selectedObject();
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            return false;
        path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
    } catch (...) {
        return false;
    }
    auto* bag = new CommandParameter({getProductID(), APP_OPEN, 0});
    bag->setParameter("Path", new std::string(path), nullptr);
    runFindNested(APP_OPEN, bag);
    // True means that a path was found; it does not tell whether a command could be made for it.
    return true;
}

bool FindController::onPreview()
{
    unsigned id = 0;
    // The try block covers reading the row only, so an exception from the preview command itself
    // reaches the caller.
    try {
        id = getSelectedObjID();
    } catch (...) {
        return false;
    }
    auto* bag = new CommandParameter({getProductID(), PREVIEW, 0});
    bag->setTarget(new unsigned(id));
    runFindNested(PREVIEW, bag);
    return true;
}

bool FindController::isActiveFindWnd()
{
    auto* bar = dynamic_cast<ResultObserver*>(findWindowManager(getProductID())->getResultBarObserver());
    Observer* tab = getTargetObserver();
    // Comparing windows tells the tabs apart: the bar's active window equals the target window
    // only for the controller of the tab in front. A missing bar, tab or window gives false.
    return bar && tab && tab->getTargetWindow() && bar->getActiveWnd() == tab->getTargetWindow();
}

bool FindController::isApplicationExecute()
{
    brisco::IPelna* object = selectedObject();
    return object && (object->hasRole(brisco::ROLE_REALFILE) || object->hasRole(brisco::ROLE_USERFILE));
}

bool FindController::isPreViewExecute()
{
    brisco::IPelna* object = selectedObject();
    // Preview accepts control files in addition to the real and user files that can be opened in
    // an application.
    return object && (object->hasRole(brisco::ROLE_REALFILE) || object->hasRole(brisco::ROLE_USERFILE) ||
                      object->hasRole(brisco::ROLE_CONTROLFILE));
}

bool FindController::hasRows()
{
    Observer* tab = getTargetObserver();
    auto* page = tab ? dynamic_cast<FindResultWnd*>(tab->getTargetWindow()) : nullptr;
    return page && page->isData();
}

bool FindController::onUpdateClear(CCmdUI* cmdUI)
{
    // The tab is tested first, so the rows of a tab in the background are not looked at. The
    // result is returned as well, so a disabled item is also reported as not handled, unlike in
    // onUpdateFind.
    const bool enable = isActiveFindWnd() && hasRows();
    cmdUI->Enable(enable ? TRUE : FALSE);
    return enable;
}

bool FindController::onUpdateExecApp(CCmdUI* cmdUI)
{
    const bool enable = isActiveFindWnd() && isApplicationExecute();
    cmdUI->Enable(enable ? TRUE : FALSE);
    return enable;
}

bool FindController::onUpdateFilePreView(CCmdUI* cmdUI)
{
    const bool enable = isActiveFindWnd() && isPreViewExecute();
    cmdUI->Enable(enable ? TRUE : FALSE);
    return enable;
}

}  // namespace veltro
