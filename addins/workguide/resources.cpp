// The resources of workguide.so: the Tools-menu item and its status text and tooltip.

#include "addins/frame/addinframe.h"
#include "addins/workguide/workguideids.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace workguide;

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {GUIDE_COMMAND, "作業ガイドを表示します。\n作業ガイド表示"},
});

const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(GUIDE_COMMAND, "作業ガイド表示(&G)"),
    })}},
});

}  // namespace
