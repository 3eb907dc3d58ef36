/*
 * Turns view, scroll and file-navigation commands into commands that carry a CommandParameter bag.
 * One controller resolves the folder tree's selection to a management file and starts the command
 * that opens it, while its scroll and selection requests are passed on with the sender's own bag.
 * The navigator acts only while it is active, and sends the observer's current file as target with
 * the id of the button. In both, a bag belongs to the command once that is created; if creation
 * yields null, the code here deletes the bag itself.
 */
#include "framework/controllers/xmlinputcontrollers.h"

#include <memory>

#include "core/masters/commonfunction.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::XML_INPUT;
using frameworkids::VIEW_SCROLL;
constexpr unsigned SELECT_FILE = 32879;
constexpr unsigned TOP = 32806;
constexpr unsigned UP = 32807;
constexpr unsigned DOWN = 32808;
constexpr unsigned BOTTOM = 32809;
using frameworkids::SELECT_NUMBER;

// The sender's bag as a notification of its own type; the bag goes with the command.
bool passOn(unsigned id, void* parameter)
{
    // The static cast is unchecked, so a sender of these ids must pass a CommandParameter from the
    // heap or null. Null is reported as not handled.
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    // Product and flags come from the sender's bag; only the id is set here.
    const COMMAND_TYPE type = bag->getType();
    std::unique_ptr<ICommand> change(createChangeCommand(type.productId, id, type.flags, bag));
    if (!change) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    // The command is lent through get(), so it is destroyed, together with what it owns, when this
    // function returns.
    runInProcessCommand(change.get());
    return true;
}

// The management file of the object's guideline: the first child of the
// guideline folder of its type, unless it is a management file itself.
brisco::IPelna* managementFileOf(brisco::IPelna* object)
{
    // Null comes back as null, so the caller can pass an empty selection without a test of its
    // own.
    if (!object || object->hasRole(brisco::ROLE_CONTROLFILE))
        return object;
    // Each link of the chain may be missing: no folder for the type, no tree node, no child. All
    // of these end in null, and action() then opens nothing.
    brisco::IPelna* folder = CommonFunction::getSpecFolder(object->getType().pelnaID);
    brisco::TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    brisco::TreeNode* first = node ? node->getFirstChild() : nullptr;
    return first ? first->getReference() : nullptr;
}

}  // namespace

int XMLInputController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case XML_INPUT: return action() ? 1 : 0;
    case VIEW_SCROLL: return scrollAction(extra) ? 1 : 0;
    case SELECT_FILE: return selectFile(extra) ? 1 : 0;
    default: return 0;
    }
}

int XMLInputController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == XML_INPUT && onUpdateXMLInput(cmdUI) ? 1 : 0;
}

bool XMLInputController::action()
{
    // Created before the target is known, so both early returns below have to delete it.
    auto* bag = new CommandParameter({getProductID(), XML_INPUT, 0});
    try {
        brisco::TreeNode* selected = TreeController::getSelectNode();
        brisco::IPelna* target = managementFileOf(selected ? selected->getReference() : nullptr);
        if (!target) {
            delete bag;
            return true;
        }
        bag->setTarget(target);
        ICommand* command = createCommandWithParameter(XML_INPUT, bag);
        if (!command) {
            delete bag;
            return true;
        }
        // Unlike the notifications in this file, the command is handed over as a raw pointer and
        // not deleted here. An exception on the way is swallowed and the command still counts as
        // handled.
        runProcessCommand(command);
    } catch (...) {
    }
    return true;
}

bool XMLInputController::onUpdateXMLInput(CCmdUI* cmdUI)
{
    try {
        brisco::TreeNode* selected = TreeController::getSelectNode();
        // Tests only that the selected node has an object, not that a management file can be found
        // for it. The entry can therefore be enabled while action() finds no target and does
        // nothing.
        cmdUI->Enable(selected && selected->getReference() ? TRUE : FALSE);
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
    return true;
}

bool XMLInputController::scrollAction(void* parameter)
{
    return passOn(VIEW_SCROLL, parameter);
}

bool XMLInputController::selectFile(void* parameter)
{
    return passOn(SELECT_FILE, parameter);
}

int XMLInputNaviController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case TOP: return onTop() ? 1 : 0;
    case UP: return onUp() ? 1 : 0;
    case DOWN: return onDown() ? 1 : 0;
    case BOTTOM: return onBottom() ? 1 : 0;
    case SELECT_NUMBER: return onSelChange(extra) ? 1 : 0;
    default: return 0;
    }
}

int XMLInputNaviController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case TOP:
    // First and previous share one state, as do next and last: at the first file neither of the
    // two backward moves is possible.
    case UP: return onUpdateTop(cmdUI) ? 1 : 0;
    case DOWN:
    case BOTTOM: return onUpdateBottom(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

bool XMLInputNaviController::onUpdateTop(CCmdUI* cmdUI)
{
    // False makes OnUpdateCmdUI return 0, so an inactive navigator leaves the button state
    // untouched and the command unhandled.
    if (!isActive())
        return false;
    // The cast gives null for a missing observer or one of another kind; the button is then
    // disabled.
    auto* view = dynamic_cast<XMLInputObserver*>(getTargetObserver());
    cmdUI->Enable(view && !view->isTop() ? TRUE : FALSE);
    return true;
}

bool XMLInputNaviController::onUpdateBottom(CCmdUI* cmdUI)
{
    if (!isActive())
        return false;
    auto* view = dynamic_cast<XMLInputObserver*>(getTargetObserver());
    cmdUI->Enable(view && !view->isBottom() ? TRUE : FALSE);
    return true;
}

bool XMLInputNaviController::move(unsigned id)
{
    if (!isActive())
        return false;
    auto* view = dynamic_cast<XMLInputObserver*>(getTargetObserver());
    brisco::IPelna* active = view ? view->getActiveFile() : nullptr;
    // Handled, but without effect: with no active file there is no target from which to move.
    if (!active)
        return true;
    // The product is the one active at the moment of the click, not the one this controller was
    // constructed with.
    const unsigned product = brisco::CoreMain::getActiveProductID();
    auto* bag = new CommandParameter({product, id, 0});
    bag->setTarget(active);
    std::unique_ptr<ICommand> change(createChangeCommand(product, id, 0, bag));
    if (!change) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    // The new position is not worked out here; receivers get the id and the file that was active
    // before the move.
    runInProcessCommand(change.get());
    return true;
}

bool XMLInputNaviController::onTop()
{
    return move(TOP);
}

bool XMLInputNaviController::onUp()
{
    return move(UP);
}

bool XMLInputNaviController::onDown()
{
    return move(DOWN);
}

bool XMLInputNaviController::onBottom()
{
    return move(BOTTOM);
}

bool XMLInputNaviController::onSelChange(void* parameter)
{
    if (!isActive())
        return false;
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    // The sender's bag travels on with whatever selection it holds; it is neither read nor changed
    // here.
    std::unique_ptr<ICommand> change(createChangeCommand(product, SELECT_NUMBER, 0, bag));
    if (!change) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    runInProcessCommand(change.get());
    return true;
}

}  // namespace veltro
