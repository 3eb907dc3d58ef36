/*
 * Builds, shows and destroys the context menu of one tree object. action() finds the object, loads
 * the menu and lets checkMenu strip the commands that do not suit the object's roles; the
 * separators are tidied after that, since removals can leave them doubled or at an end. The main
 * frame then updates the remaining items and the popup is tracked with the main window as owner,
 * which receives the chosen command. Failures in the lookups for selection and folder type are
 * absorbed, so the menu still opens.
 */
#include "framework/panes/treecontextmenureceiver.h"

#include <initializer_list>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/menuseparators.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/cframewnd.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"

namespace veltro {

namespace {

constexpr unsigned TREE_MENU = 0x7000;

// Climbs from parent to parent while the window has the child style, and gives the first window
// without it, or null when the chain ends.
HWND topLevelOf(HWND window)
{
    while (window && (::GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = ::GetParent(window);
    return window;
}

}  // namespace

bool TreeContextMenuReceiver::action()
{
    auto* resources = getManagerAs<ResourceManager>();
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* object = id ? getManagerAs<brisco::ObjectManager>()->getIPelna(*id) : nullptr;
    if (!object)
        return false;
    HMENU menu = resources->getDomainMenu(TREE_MENU);
    if (!menu)
        return false;
    {
        pelna::ResourceModuleScope scope(brisco::CoreMain::getLibraryHandle("pelnaui.so"));
        checkMenu(object, menu);
    }
    const HWND* tree = getFirstParameter<HWND>(getParameter(), "WndHandle");
    HWND top = tree ? topLevelOf(*tree) : nullptr;
    if (top)
        ::DrawMenuBar(top);
    const POINT* point = getFirstParameter<POINT>(getParameter(), "POINT_XY");
    HMENU popup = ::GetSubMenu(menu, 0);
    // The controllers see the items before the menu shows, as when Windows opens a popup.
    if (auto* frame = dynamic_cast<CFrameWnd*>(mainwindow::get()); frame && popup)
        frame->updateMenu(popup);
    if (popup)
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point ? point->x : 0, point ? point->y : 0, 0, mainwindow::handle(),
                         nullptr);
    if (top)
        ::DrawMenuBar(top);
    while (::GetMenuItemCount(menu) > 0) {
        // The popup is fetched before its entry is removed, because position 0 then belongs to the
        // next entry. RemoveMenu only detaches a popup, so each is destroyed by itself before the
        // emptied menu.
        HMENU popup = ::GetSubMenu(menu, 0);
        ::RemoveMenu(menu, 0, MF_BYPOSITION);
        if (popup)
            ::DestroyMenu(popup);
    }
    ::DestroyMenu(menu);
    return true;
}

// The first matching role picks the branch, in the order control file, folder, schema, file: an
// object that is both a control file and a folder is treated as a control file only. The result is
// true even without a popup or object.
bool TreeContextMenuReceiver::checkMenu(brisco::IPelna* object, HMENU menu)
{
    HMENU popup = ::GetSubMenu(menu, 0);
    if (!popup || !object)
        return true;
    using namespace brisco;
    if (object->hasRole(ROLE_CONTROLFILE)) {
        removeMenuCommands(popup, {24780, 24682, 24684, 24683, 24778, 24779, 24784, 24785, 24687, 24689, 24786});
    } else if (object->hasRole(ROLE_FOLDER)) {
        removeMenuCommands(popup, {24781, 24684, 24777, 24778, 24779, 24687, 24785, 24786});
        if (object->hasRole(ROLE_USERFOLDER))
            removeMenuCommands(popup, {24877, 24685});
        else
            removeMenuCommands(popup, {24689});
        // A folder that cannot register loses 24682, and 24780 as well unless judgeFolderType
        // finds a virtual-file type beneath its own type.
        if (!object->hasRole(ROLE_CANREGISTERFOLDER)) {
            removeMenuCommands(popup, {24682});
            if (!judgeFolderType(object))
                removeMenuCommands(popup, {24780});
        }
        if (!object->hasRole(ROLE_THUMBNAILFOLDER))
            removeMenuCommands(popup, {24784});
        if (object->hasRole(ROLE_DYNAMICREGULATIONFOLDER))
            removeMenuCommands(popup, {24683});
    } else if (object->hasRole(ROLE_SCHEMA)) {
        removeMenuCommands(popup,
                       {24781, 24780, 24682, 24684, 24683, 24778, 24779, 24777, 24784, 24785, 24687, 24689, 24786});
    } else if (object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_VIRTUALFILE)) {
        // The flag works both ways: without it 24682 goes, while a virtual file that has it loses
        // 24687.
        const bool canRegister = object->hasRole(ROLE_CANREGISTERFOLDER);
        if (!canRegister)
            removeMenuCommands(popup, {24682});
        removeMenuCommands(popup, {24689, 24784, 24683});
        if (object->hasRole(ROLE_VIRTUALFILE)) {
            removeMenuCommands(popup, {24777, 24778, 24785, 24779, 24786});
            if (canRegister)
                removeMenuCommands(popup, {24687});
        }
        if (object->hasRole(ROLE_USERFILE))
            removeMenuCommands(popup, {24781, 24877, 24685, 24687, 24683, 24784});
        TreeNode* selected = getSelectNode();
        // 24684 is removed when another node than the object's own is selected; with no selection
        // it stays.
        if (selected && selected != object->getTreeMainRef())
            removeMenuCommands(popup, {24684});
    }
    // Applies after every branch, so only user folders keep 24688.
    if (!object->hasRole(ROLE_USERFOLDER))
        removeMenuCommands(popup, {24688});
    return checkSeparator(popup);
}

bool TreeContextMenuReceiver::checkSeparator(HMENU menu)
{
    tidyMenuSeparators(menu);
    return true;
}

// Null stands for no selection, for a tree observer of another class and for an exception alike.
brisco::TreeNode* TreeContextMenuReceiver::getSelectNode()
{
    try {
        auto* tree = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
        return tree ? tree->getSelectTreeNode() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Tells whether the type master holds, after the entry of the object's own type, one that names
// this type as parent and has the virtual-file role bit. False also when the master cannot be
// read.
bool TreeContextMenuReceiver::judgeFolderType(brisco::IPelna* object)
{
    try {
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        brisco::PelnaTypeMasterOperator types(
            masters->getMaster({object->getType().productID, brisco::MT_PELNATYPE}), false);
        if (!types.initData())
            return false;
        using T = brisco::PelnaTypeMasterOperator;
        const unsigned own = object->getType().pelnaID;
        const unsigned count = types.getCount();
        // Entries count from 1 to count inclusive.
        unsigned index = 1;
        while (index <= count && types.indexOf(index).getParam(T::PRT_PELNAID).toUInt() != own)
            ++index;
        // Starts behind the type's own entry: found at 3 of 10, entries 4 to 10 are searched. If
        // the type is not listed, index is already past count, the loop does not run and the
        // result is false.
        for (++index; index <= count; ++index) {
            const brisco::MasterData entry = types.indexOf(index);
            if (entry.getParam(T::PRT_PARENTID).toUInt() == own &&
                (entry.getParam(T::PRT_ROLETYPE).toUInt() & brisco::ROLE_VIRTUALFILE))
                return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
