/*
 * Takes commands out of a context menu according to the roles of the clicked object, then tidies
 * the separators. Both checks work on the menu's first submenu and report true even when there is
 * nothing to trim.
 */
#include "framework/commands/filecontextmenureceivers.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/menuseparators.h"
#include "platform/win/menu.h"

namespace veltro {

using brisco::IPelna;

// 24780 file list, 24682 registration, 24684 removal, 24683 user folder
// registration, 24688 its removal, 24777 preview, 24778 open with the
// application, 24779 properties, 24781 XML input, 24784 thumbnails, 24785
// link reference, 24687 relate.
bool FileListContextMenuReceiver::checkMenu(IPelna* object, HMENU menu)
{
    HMENU popup = ::GetSubMenu(menu, 0);
    if (!popup || !object)
        return true;
    using namespace brisco;
    // The first matching role decides: an object that is both a control file and a real file gets
    // the control file's removals and not the real file's.
    if (object->hasRole(ROLE_CONTROLFILE)) {
        removeMenuCommands(popup, {24780, 24682, 24684, 24683, 24778, 24779, 24784, 24785, 24687});
    } else if (object->hasRole(ROLE_FOLDER)) {
        removeMenuCommands(popup, {24781, 24684, 24777, 24778, 24779, 24687, 24785});
    } else if (object->hasRole(ROLE_REALFILE)) {
        removeMenuCommands(popup, {24682});
    } else if (object->hasRole(ROLE_VIRTUALFILE)) {
        removeMenuCommands(popup, {24682, 24777, 24778, 24779, 24785});
        // The last entry goes by position, counted after the removals above; a count taken before
        // them would point past the end.
        if (const int count = ::GetMenuItemCount(popup); count > 0)
            ::DeleteMenu(popup, static_cast<UINT>(count - 1), MF_BYPOSITION);
    }
    // Tested apart from the chain, so 24688 stays only on user folders.
    if (!object->hasRole(ROLE_USERFOLDER))
        removeMenuCommands(popup, {24688});
    tidyMenuSeparators(popup);
    return true;
}

bool FileInfoContextMenuReceiver::checkMenu(IPelna* object, HMENU menu)
{
    HMENU popup = ::GetSubMenu(menu, 0);
    if (popup && object && object->hasRole(brisco::ROLE_VIRTUALFILE)) {
        removeMenuCommands(popup, {24777, 24778, 24779, 24785});
        tidyMenuSeparators(popup);
    }
    return true;
}

}  // namespace veltro
