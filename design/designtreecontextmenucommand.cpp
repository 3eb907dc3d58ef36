/*
 * Strips entries from the tree's context menu that do not suit the clicked object, then lets the
 * base class finish the check. The command only creates the receiver that does this, and returns
 * null if its allocation fails.
 */
#include "design/designtreecontextmenucommand.h"

#include <new>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"

namespace tarnel {

namespace {

constexpr UINT RELATE_COMMAND = 24687;
constexpr UINT REGISTER_VIRTUAL = 24707;

void removeCommand(HMENU popup, UINT id)
{
    ::DeleteMenu(popup, id, MF_BYCOMMAND);
}

}  // namespace

bool DesignTreeContextMenuReceiver::checkMenu(brisco::IPelna* object, HMENU menu)
{
    HMENU popup = ::GetSubMenu(menu, 0);
    if (popup && object) {
        // Anything but a folder loses the register entry, and a virtual file loses the relate
        // entry too; a folder keeps the register entry only if judgeFolderType accepts it.
        if (!object->hasRole(brisco::ROLE_FOLDER)) {
            if (object->hasRole(brisco::ROLE_VIRTUALFILE))
                removeCommand(popup, RELATE_COMMAND);
            removeCommand(popup, REGISTER_VIRTUAL);
        } else if (!judgeFolderType(object)) {
            removeCommand(popup, REGISTER_VIRTUAL);
        }
    }
    // The base check runs even without a popup or an object, and its result is the one returned.
    return TreeContextMenuReceiver::checkMenu(object, menu);
}

veltro::Reciver* DesignTreeContextMenuCommand::createReceiver()
{
    return new (std::nothrow) DesignTreeContextMenuReceiver(getMement(), getParameter());
}

}  // namespace tarnel
