/*
 * Cuts the grid's context menu down to the commands that suit the roles of the clicked object,
 * then tidies the separators around the gaps.
 */
#include "framework/xmlinput/xmlinputcontextmenureceiver.h"

#include <initializer_list>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/menuseparators.h"
#include "platform/win/menu.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::PREVIEW;
constexpr UINT OPEN_WITH = 24778;
constexpr UINT PROPERTIES = 24779;
constexpr UINT LINK = 24785;

}  // namespace

bool XMLInputContextMenuReceiver::checkMenu(brisco::IPelna* object, HMENU menu)
{
    HMENU popup = ::GetSubMenu(menu, 0);
    // Without a popup or an object the menu stays whole and still counts as checked.
    if (!popup || !object)
        return true;
    if (object->hasRole(brisco::ROLE_VIRTUALFILE))
        removeMenuCommands(popup, {LINK, PREVIEW, OPEN_WITH, PROPERTIES});
    // Not an alternative to the test above: an object with both roles has lost the preview
    // already.
    if (object->hasRole(brisco::ROLE_CONTROLFILE))
        removeMenuCommands(popup, {LINK, OPEN_WITH, PROPERTIES});
    return checkSeparator(popup);
}

bool XMLInputContextMenuReceiver::checkSeparator(HMENU menu)
{
    tidyMenuSeparators(menu);
    return true;
}

}  // namespace veltro
