#include "framework/controllers/undocontroller.h"

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/messagebox.h"

namespace veltro {

namespace {

const char* const UNDO_REFUSED = "元に戻すことができませんでした。\nこの操作はまだ元に戻されていません。";
const char* const REDO_REFUSED = "やり直すことができませんでした。\nこの操作はまだやり直されていません。";

// One step back; a step the undo refuses stays where it was, and the user is told so.
bool undoStep(CommandManager* stack)
{
    if (stack->getUndoListCount() == 0)
        return false;
    if (stack->undo())
        return true;
    frameworkMessageBox(UNDO_REFUSED, MB_OK | MB_ICONWARNING);
    return false;
}

// One step forward, likewise.
bool redoStep(CommandManager* stack)
{
    if (stack->getRedoListCount() == 0)
        return false;
    if (stack->redo())
        return true;
    frameworkMessageBox(REDO_REFUSED, MB_OK | MB_ICONWARNING);
    return false;
}

// Steps back (or forward) `count` times; the first step that fails ends the series.
template <typename Step>
bool repeat(unsigned count, Step step)
{
    for (unsigned i = 0; i < count; ++i) {
        if (!step())
            return false;
    }
    return true;
}

// A step taken back or forward leaves the project unlike its saved file, so
// closing it must ask the save question.
template <typename Side, typename Steps>
bool markingModified(Side side, Steps steps)
{
    const unsigned before = side();
    const bool done = steps();
    if (side() != before)
        getManagerAs<CommandUtils>()->modified(true);
    return done;
}

}  // namespace

int UndoController::OnCommand(unsigned id, void*)
{
    if (id == UNDO)
        return action();
    if (id >= LIST_FIRST && id <= LIST_LAST)
        return onUndoListMenu(id);
    return 0;
}

int UndoController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != UNDO)
        return 0;
    onUpdateUndo(cmdUI);
    return 1;
}

bool UndoController::action()
{
    auto* stack = getManagerAs<CommandManager>();
    return markingModified([stack] { return stack->getUndoListCount(); },
                           [stack] { return stack->getUndoListCount() == 0 || undoStep(stack); });
}

bool UndoController::onUndoListMenu(unsigned id)
{
    auto* stack = getManagerAs<CommandManager>();
    return markingModified([stack] { return stack->getUndoListCount(); },
                           [stack, id] { return repeat(id - LIST_FIRST, [stack] { return undoStep(stack); }); });
}

bool UndoController::onUpdateUndo(CCmdUI* cmdUI)
{
    cmdUI->Enable(getManagerAs<CommandManager>()->getUndoListCount() != 0 ? TRUE : FALSE);
    return true;
}

int RedoController::OnCommand(unsigned id, void*)
{
    if (id == REDO)
        return action();
    if (id >= LIST_FIRST && id <= LIST_LAST)
        return onRedoListMenu(id);
    return 0;
}

int RedoController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != REDO)
        return 0;
    onUpdateRedo(cmdUI);
    return 1;
}

bool RedoController::action()
{
    auto* stack = getManagerAs<CommandManager>();
    return markingModified([stack] { return stack->getRedoListCount(); },
                           [stack] { return stack->getRedoListCount() == 0 || redoStep(stack); });
}

bool RedoController::onRedoListMenu(unsigned id)
{
    auto* stack = getManagerAs<CommandManager>();
    return markingModified([stack] { return stack->getRedoListCount(); },
                           [stack, id] { return repeat(id - LIST_FIRST, [stack] { return redoStep(stack); }); });
}

bool RedoController::onUpdateRedo(CCmdUI* cmdUI)
{
    cmdUI->Enable(getManagerAs<CommandManager>()->getRedoListCount() != 0 ? TRUE : FALSE);
    return true;
}

}  // namespace veltro
