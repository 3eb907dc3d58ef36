/*
 * Keeps menus and toolbars registered as resource ids with their modules, and builds the real
 * menus and bars only on request. Registering also enters the module in the list that string
 * lookups search. Merging a domain's menus records in m_mergedItems the last item each menu id
 * contributed; when the same id comes again, that item is sought in the target and its popup
 * receives the new entries.
 */
#include "framework/kernel/resourcemanager.h"

#include <algorithm>
#include <cstdio>

#include "core/runtime/exportlookup.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/crebar.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/accelerator.h"
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

using Item = pelna::MenuItemView;

// The item id of a menu item: a popup counts with its popup's handle value.
unsigned itemId(const Item& item)
{
    // A popup has no command id, so its handle value identifies it; getAppendTargetMenu later
    // finds the popup by comparing the same value.
    return item.popup ? static_cast<unsigned>(reinterpret_cast<UINT_PTR>(item.popup)) : item.id;
}

// The id by which sorted merging orders an item: a popup counts with the id
// of its first item.
unsigned sortId(const Item& item)
{
    if (!item.popup)
        return item.id;
    // An empty popup counts as 0 and sorts to the front. Only one level is looked into: a popup
    // that begins with another popup counts with that one's handle value.
    const std::vector<Item> inner = pelna::menuItems(item.popup);
    return inner.empty() ? 0 : itemId(inner.front());
}

UINT itemFlags(const Item& item)
{
    return item.flags;
}

UINT_PTR itemHandle(const Item& item)
{
    // The menu calls take the popup's handle in the place of the command id.
    return item.popup ? reinterpret_cast<UINT_PTR>(item.popup) : item.id;
}

const char* itemText(const Item& item)
{
    return (item.flags & MF_SEPARATOR) ? nullptr : item.text.c_str();
}

void appendItem(HMENU target, const Item& item)
{
    if (!AppendMenu(target, itemFlags(item), itemHandle(item), itemText(item)))
        throw brisco::PelnaCoreException();
}

void insertItem(HMENU target, UINT position, const Item& item)
{
    // MF_BYPOSITION makes the call read `position` as an index; without it the number would be
    // taken for a command id.
    if (!InsertMenu(target, position, MF_BYPOSITION | itemFlags(item), itemHandle(item), itemText(item)))
        throw brisco::PelnaCoreException();
}

// Moves every item of `source` to the end of `target`; answers the id of the
// last item moved.
unsigned moveItems(HMENU source, HMENU target)
{
    // Stays 0 when the source has no items.
    unsigned last = 0;
    for (const Item& item : pelna::menuItems(source)) {
        appendItem(target, item);
        last = itemId(item);
    }
    // RemoveMenu detaches a popup without destroying it, where DeleteMenu would destroy it. The
    // emptied source can then be destroyed while the target keeps the popups. Index 0 is used
    // throughout because the remaining items move down.
    while (GetMenuItemCount(source) > 0)
        RemoveMenu(source, 0, MF_BYPOSITION);
    return last;
}

// Destroys a loaded menu on every road; popups that another menu holds stay.
class LoadedMenu {
public:
    explicit LoadedMenu(HMENU menu) : m_menu(menu) {}
    ~LoadedMenu()
    {
        // Popups still attached are destroyed along with the menu, so whatever must survive has to
        // be detached first.
        if (m_menu)
            DestroyMenu(m_menu);
    }
    // A copy would destroy the same handle twice.
    LoadedMenu(const LoadedMenu&) = delete;
    LoadedMenu& operator=(const LoadedMenu&) = delete;
    HMENU get() const { return m_menu; }

private:
    HMENU m_menu;
};

}  // namespace

ResourceManager::ResourceManager(brisco::MANAGER_TYPE type)
    : PelnaManager(type), m_imageList(std::make_unique<IconImageList>())
{
}

ResourceManager::~ResourceManager() = default;

bool ResourceManager::setMenu(unsigned domain, unsigned short id, HINSTANCE module)
{
    try {
        // An exception here answers false before the module is entered for string lookups.
        m_menus.emplace(domain, ResourceItem{domain, id, module});
    } catch (...) {
        return false;
    }
    setResourceModule(module);
    return true;
}

bool ResourceManager::eraseMenu(unsigned domain, unsigned short id, HINSTANCE module)
{
    bool erased = false;
    auto [first, last] = m_menus.equal_range(domain);
    for (auto it = first; it != last;) {
        if (it->second.id == id && it->second.module == module) {
            // erase answers the next element, so the walk goes on and every entry with this id and
            // module goes. The module itself stays in the string search list.
            it = m_menus.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    return erased;
}

HMENU ResourceManager::getMenu(unsigned domain)
{
    HMENU result = nullptr;
    auto [first, last] = m_menus.equal_range(domain);
    for (auto it = first; it != last; ++it) {
        HMENU loaded = LoadMenu(it->second.module, it->second.id);
        if (!loaded)
            continue;
        // The first menu that loads becomes the result; later ones only add to its first popup.
        if (!result) {
            result = loaded;
            continue;
        }
        LoadedMenu later(loaded);
        HMENU into = GetSubMenu(result, 0);
        HMENU from = GetSubMenu(loaded, 0);
        if (!into || !from)
            continue;
        for (const Item& item : pelna::menuItems(from))
            appendItem(into, item);
    }
    return result;
}

HMENU ResourceManager::getDomainMenu(unsigned domain)
{
    HMENU target = CreateMenu();
    HMENU result = getDomainMenu(domain, target);
    // Null means that the domain is 0 or none of its menus loaded, so nothing was put into the new
    // menu and it is given up here.
    if (!result)
        DestroyMenu(target);
    return result;
}

HMENU ResourceManager::getDomainMenu(unsigned domain, HMENU target)
{
    if (domain == 0)
        return nullptr;
    bool processed = false;
    auto [first, last] = m_menus.equal_range(domain);
    for (auto it = first; it != last; ++it) {
        const ResourceItem& registration = it->second;
        LoadedMenu loaded(LoadMenu(registration.module, registration.id));
        if (!loaded.get()) {
            std::fprintf(stderr, "LoadMenu ErrorCode = %d\n", static_cast<int>(GetLastError()));
            continue;
        }
        processed = true;
        // Suppose two modules register menu id 100. The first one's top level goes into the target
        // and its last popup is remembered; the second finds that popup and puts the contents of
        // its own first popup there. A popup remembered from another target is not found, so the
        // whole top level is added and remembered anew.
        auto merged = m_mergedItems.find(registration.id);
        HMENU appendTo = merged == m_mergedItems.end() ? nullptr : getAppendTargetMenu(target, merged->second);
        if (appendTo) {
            if (HMENU popup = GetSubMenu(loaded.get(), 0))
                moveItems(popup, appendTo);
        } else {
            m_mergedItems[registration.id] = moveItems(loaded.get(), target);
        }
    }
    return processed ? target : nullptr;
}

HMENU ResourceManager::getSubDomainMenu(unsigned domain, bool sorted)
{
    return getSubDomainMenu(domain, CreateMenu(), sorted);
}

HMENU ResourceManager::getSubDomainMenu(unsigned domain, HMENU target, bool sorted)
{
    if (domain == 0)
        return nullptr;
    auto [first, last] = m_menus.equal_range(domain);
    for (auto it = first; it != last; ++it) {
        const ResourceItem& registration = it->second;
        LoadedMenu loaded(LoadMenu(registration.module, registration.id));
        if (!loaded.get())
            continue;
        auto merged = m_mergedItems.find(registration.id);
        HMENU appendTo = merged == m_mergedItems.end() ? nullptr : getAppendTargetMenu(target, merged->second);
        if (!appendTo) {
            for (const Item& item : pelna::menuItems(loaded.get())) {
                appendItem(target, item);
                // Overwritten on each turn, so the last item's id is the one that stays.
                m_mergedItems[registration.id] = itemId(item);
            }
            continue;
        }
        HMENU popup = GetSubMenu(loaded.get(), 0);
        if (!popup)
            continue;
        for (const Item& item : pelna::menuItems(popup)) {
            if (!sorted) {
                appendItem(appendTo, item);
                continue;
            }
            // Read again for each item, because an insertion shifts the positions after it.
            const std::vector<Item> present = pelna::menuItems(appendTo);
            const unsigned id = sortId(item);
            // Inserting before the first greater id keeps equal ids in order of arrival: with 10,
            // 20, 30 present, another 20 goes to index 2. This gives a sorted popup only if the
            // entries present are already ascending.
            auto greater = std::find_if(present.begin(), present.end(),
                                        [&](const Item& other) { return sortId(other) > id; });
            if (greater == present.end())
                appendItem(appendTo, item);
            else
                insertItem(appendTo, static_cast<UINT>(greater - present.begin()), item);
        }
    }
    return target;
}

bool ResourceManager::setToolBar(unsigned kind, unsigned short id, HINSTANCE module)
{
    try {
        auto [first, last] = m_toolBars.equal_range(kind);
        // One id is held once per kind: registering it again only replaces the module. The earlier
        // module stays in the string search list.
        auto existing = std::find_if(first, last, [&](const auto& entry) { return entry.second.id == id; });
        if (existing != last)
            existing->second.module = module;
        else
            m_toolBars.emplace(kind, ResourceItem{kind, id, module});
    } catch (...) {
        return false;
    }
    setResourceModule(module);
    return true;
}

bool ResourceManager::getToolBar(unsigned kind, CWnd* parent, CReBar* rebar, Subject* subject)
{
    // The bands go before the registrations are checked, so a kind with no toolbars still leaves
    // the rebar empty.
    removeAllRebarBand(rebar);
    auto [first, last] = m_toolBars.equal_range(kind);
    if (first == last)
        return false;
    // A bar that cannot be made turns the answer false, but the remaining ones are still tried.
    bool all = true;
    for (auto it = first; it != last; ++it) {
        CWnd* bar = createToolBarByLibrary(it->second, parent, subject);
        if (bar && rebar)
            rebar->AddBar(bar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
        else
            all = false;
    }
    return all;
}

bool ResourceManager::removeAllRebarBand(CReBar* rebar)
{
    const HWND bands = ::GetSafeHwnd(rebar);
    while (bands && ::SendMessage(bands, RB_GETBANDCOUNT, 0, 0) > 0) {
        // The child's handle has to be read while the band exists; deleting the band does not
        // destroy the child window, which is done separately below.
        REBARBANDINFO info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD;
        ::SendMessage(bands, RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info));
        ::SendMessage(bands, RB_DELETEBAND, 0, 0);
        // Only a window with a permanent CWnd object is destroyed and deleted here. The object
        // must not delete itself when its window goes, as it is deleted on the next line but one.
        if (CWnd* child = CWnd::FromHandlePermanent(info.hwndChild)) {
            child->DestroyWindow();
            delete child;
        }
    }
    return true;
}

bool ResourceManager::createMainToolBar(unsigned kind)
{
    // One bar made is enough for true, unlike getToolBar, which wants them all.
    bool any = false;
    auto [first, last] = m_toolBars.equal_range(kind);
    for (auto it = first; it != last; ++it) {
        CWnd* bar = createToolBarByLibrary(it->second, mainwindow::get(), nullptr);
        if (!bar)
            continue;
        ::SendMessage(mainwindow::handle(), WM_USER, 1, reinterpret_cast<LPARAM>(bar));
        any = true;
    }
    return any;
}

CWnd* ResourceManager::createToolBarByLibrary(ResourceItem& item, CWnd* parent, Subject* subject)
{
    // The module must export a function under exactly this name; without it the registration
    // yields no bar.
    auto create = brisco::lookupExport<CreateToolBarFunc>(item.module, "createToolBar");
    if (!create)
        return nullptr;
    // An exception from the module's function ends here and counts as no bar, so the callers'
    // loops go on to the next registration.
    try {
        return create(item.domain, item.id, parent, subject);
    } catch (...) {
        return nullptr;
    }
}

IconImageList* ResourceManager::getImageList()
{
    return m_imageList.get();
}

unsigned ResourceManager::getMenuItemID(unsigned menuId)
{
    auto it = m_mergedItems.find(menuId);
    // 0 stands for an id never merged, but also for one whose menu had no items.
    return it == m_mergedItems.end() ? 0 : it->second;
}

HINSTANCE ResourceManager::getHandleByResourceID(unsigned id)
{
    // String ids have 16 bits, so only the low part is looked up: 65546 becomes 10.
    const UINT stringId = id % 65536;
    for (HINSTANCE module : m_modules) {
        char probe[11];
        // LoadString cuts the text to the buffer and answers the length copied, so a short probe
        // is enough to see that a string exists. Modules are asked in order of registration and
        // the first holding the id wins; an empty string counts as absent.
        if (LoadString(module, stringId, probe, sizeof probe) > 0)
            return module;
    }
    return nullptr;
}

std::string ResourceManager::getStringResource(unsigned id)
{
    HINSTANCE module = getHandleByResourceID(id);
    if (!module)
        return {};
    std::string text;
    // Reduced in the same way as in the lookup, so that both mean the same string.
    brisco::MsgLoader(module).loadMsg(id % 65536, text);
    return text;
}

bool ResourceManager::setResourceModule(HINSTANCE module)
{
    // False means that the module is already listed, not that something failed; setMenu and
    // setToolBar ignore it.
    if (std::find(m_modules.begin(), m_modules.end(), module) != m_modules.end())
        return false;
    m_modules.push_back(module);
    return true;
}

bool ResourceManager::changeAccelerator(HINSTANCE module, unsigned short id)
{
    // A table that cannot be loaded is passed on as null.
    return mainwindow::setAccelerators(LoadAccelerators(module, id));
}

bool ResourceManager::includeDomain(unsigned a, unsigned b)
{
    // Two ids belong together when they agree above their low 12 bits: 0x12345 and 0x12FFF both
    // give 0x12, while 0x13000 gives 0x13.
    return (a >> 12) == (b >> 12);
}

bool ResourceManager::hasMenuItem(HMENU menu, MENUITEMINFO& info)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
        GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &info);
    return true;
}

HMENU ResourceManager::getAppendTargetMenu(HMENU menu, unsigned id)
{
    for (const Item& item : pelna::menuItems(menu)) {
        // Only the top level is searched. A plain item with this id also answers null, which makes
        // the merge add the whole menu instead.
        if (itemId(item) == id)
            return item.popup;
    }
    return nullptr;
}

}  // namespace veltro
