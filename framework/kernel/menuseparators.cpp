/*
 * Deletes menu entries by id and clears separators left doubled or trailing.
 */
#include "framework/kernel/menuseparators.h"

#include "platform/win/menu.h"

namespace veltro {

namespace {

bool isSeparator(HMENU menu, int position)
{
    // 0xFFFFFFFF means no such position. A popup's state carries its item count in the high byte,
    // so one with 8 items would show the MF_SEPARATOR bit.
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return state != 0xFFFFFFFF && (state & MF_SEPARATOR) && !(state & MF_POPUP);
}

}  // namespace

void tidyMenuSeparators(HMENU menu)
{
    int position = 1;
    while (position < ::GetMenuItemCount(menu)) {
        // After a deletion the next item moves into this position, so it is tested again.
        if (isSeparator(menu, position) && isSeparator(menu, position - 1))
            ::DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
        else
            ++position;
    }
    const int count = ::GetMenuItemCount(menu);
    if (count > 1 && isSeparator(menu, count - 1))
        ::DeleteMenu(menu, static_cast<UINT>(count - 1), MF_BYPOSITION);
}

void removeMenuCommands(HMENU popup, std::initializer_list<UINT> ids)
{
    for (UINT id : ids)
        ::DeleteMenu(popup, id, MF_BYCOMMAND);
}

}  // namespace veltro
