/*
 * Keeps a short list of project paths in memory, mirrors it in the current user's registry and
 * turns it into menu items. Construction loads the list; adding or removing a path changes the
 * list first and then rewrites all values through store(). The menu is rebuilt from the memory
 * list only, so another instance's later changes show up after a fresh load. Paths are matched
 * without regard to case.
 */
#include "framework/panes/recentfileregister.h"

#include <algorithm>

#include "core/runtime/coremain.h"
#include "core/runtime/cregistrykey.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/cwnd.h"
#include "platform/text/cp932.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

// Has to agree with the item range below: 24591 to 24593 is one menu id for each of the 3 entries.
constexpr std::size_t MAXIMUM = 3;
constexpr UINT FIRST_ITEM = 24591;
constexpr UINT LAST_ITEM = 24593;
using frameworkids::NEW_PROJECT;

// Indexes count from 0 and value names from 1, so index 0 is "File1".
std::string valueName(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

// The text of a menu item: the file name after the last separator, or the whole path.
std::string fileNameOf(const std::string& path)
{
    const std::size_t at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// A string value; false when it is missing, unreadable or of another type.
bool readString(const brisco::CRegistryKey& key, const std::string& name, std::string& text)
{
    try {
        const brisco::CRegistryKey::Value value = key.QueryValue(name.c_str());
        if (value.type != REG_SZ)
            return false;
        text.assign(value.data.begin(), value.data.end());
        // Registry strings normally carry their terminating NUL in the data; left in, it would
        // make the size differ from that of the same path passed by a caller, and the comparisons
        // would fail.
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        return true;
    } catch (const brisco::CRegistryKey::Exception&) {
        return false;
    }
}

}  // namespace

RecentFileRegister::RecentFileRegister()
{
    loadRecentFile();
}

RecentFileRegister::~RecentFileRegister() = default;

std::string RecentFileRegister::keyPath() const
{
    return "Software\\Local AppWizard-Generated Applications\\Pelnaアシスト\\" +
           std::to_string(brisco::CoreMain::getActiveProductID());
}

// Reads up to the first value that is missing or not a string, so with only "File1" and "File3"
// present just the first is listed. The key is created when absent, which makes a first run an
// empty list.
bool RecentFileRegister::loadRecentFile()
{
    brisco::CRegistryKey user(HKEY_CURRENT_USER);
    brisco::CRegistryKey key = user.CreateOrOpenKey(keyPath().c_str(), nullptr, nullptr, REG_OPTION_NON_VOLATILE,
                                                    KEY_ALL_ACCESS);
    m_entries.clear();
    for (std::size_t i = 0; i < MAXIMUM; ++i) {
        std::string text;
        if (!readString(key, valueName(i), text))
            break;
        m_entries.emplace_back(valueName(i), text);
    }
    return true;
}

bool RecentFileRegister::registRecentFile(const std::string& path)
{
    bool found = false;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // An entry that differs only in case is removed, so the new spelling replaces the old one
        // at the front.
        if (it->second.size() == path.size() && cp932::equalsNoCase(it->second, path)) {
            m_entries.erase(it);
            found = true;
            break;
        }
    }
    // The oldest entry gives way only when the path is new. With A, B, C listed, B gives B, A, C,
    // while D gives D, A, B.
    if (!found && m_entries.size() >= MAXIMUM)
        m_entries.pop_back();
    // The name stays empty only until store() numbers the entries.
    m_entries.emplace_front(std::string(), path);
    store();
    return true;
}

bool RecentFileRegister::removeRecentFile(const std::string& path)
{
    const auto listed = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return entry.second.size() == path.size() && cp932::equalsNoCase(entry.second, path);
    });
    if (listed == m_entries.end())
        return false;
    m_entries.erase(listed);
    store();
    return true;
}

// Renumbers every entry from its place in the list, since an insertion or removal shifts the
// others. After removing A from A, B, C, "File1" is B, "File2" is C and "File3" is deleted.
void RecentFileRegister::store()
{
    brisco::CRegistryKey user(HKEY_CURRENT_USER);
    brisco::CRegistryKey key =
        user.CreateOrOpenKey(keyPath().c_str(), nullptr, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS);
    std::size_t index = 0;
    for (auto& [name, entry] : m_entries) {
        name = valueName(index++);
        key.SetValue(name.c_str(), entry.c_str());
    }
    // A value past the list would be read back as an entry.
    for (; index < MAXIMUM; ++index) {
        // Failing to delete one value, for instance because it does not exist, must not stop the
        // loop from trying the rest.
        try {
            key.DeleteValue(valueName(index).c_str());
        } catch (const brisco::CRegistryKey::Exception&) {
        }
    }
}

std::string RecentFileRegister::getRecentFile(std::size_t index) const
{
    if (index >= m_entries.size())
        return std::string();
    auto it = m_entries.begin();
    std::advance(it, static_cast<long>(index));
    return it->second;
}

bool RecentFileRegister::updateMenu(CCmdUI* item)
{
    // With nothing to list, the command's own item serves as a greyed placeholder.
    if (m_entries.empty()) {
        if (item) {
            item->SetText("最近使ったファイル");
            item->Enable(FALSE);
        }
        return false;
    }
    CWnd* main = mainwindow::get();
    CMenu* bar = main ? main->GetMenu() : nullptr;
    if (!bar)
        return false;
    CMenu* file = nullptr;
    // The File menu is recognised by its first item being the new-project command, not by its
    // position or caption.
    for (int i = static_cast<int>(bar->GetMenuItemCount()) - 1; i >= 0 && !file; --i) {
        CMenu* sub = bar->GetSubMenu(i);
        if (sub && sub->GetMenuItemCount() > 0 && sub->GetMenuItemID(0) == NEW_PROJECT)
            file = sub;
    }
    if (!file)
        return false;
    UINT position = 0;
    // Runs from the bottom up so that a removal does not shift the items still to be visited.
    // `position` ends as the place of the topmost item removed, where the new ones then go in.
    for (int i = static_cast<int>(file->GetMenuItemCount()) - 1; i >= 0; --i) {
        const UINT id = file->GetMenuItemID(i);
        if (id < FIRST_ITEM || id > LAST_ITEM)
            continue;
        if (!file->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION))
            return false;
        position = static_cast<UINT>(i);
    }
    UINT id = FIRST_ITEM;
    for (const auto& [name, path] : m_entries) {
        // Id 24591 gives "&1 name": the digit becomes the item's access key. Only the file name is
        // shown.
        const std::string text = "&" + std::to_string(id - (FIRST_ITEM - 1)) + " " + fileNameOf(path);
        file->InsertMenu(position++, MF_BYPOSITION | MF_STRING, id++, text.c_str());
    }
    return true;
}

}  // namespace veltro
