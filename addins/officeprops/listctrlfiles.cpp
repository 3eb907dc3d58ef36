/*
 * Fills, orders and reports on the files whose properties are edited. Dropped paths reach the file
 * list through addFile(), directly or by way of addFolder(), so duplicates and read-only files are
 * turned away in one place. Sorting works on the displayed texts and moves rows by copying them.
 * The log list gathers one line per result, and its context menu leads back into OnCommand(),
 * which copies or clears the whole log.
 */
#include "addins/officeprops/listctrlfiles.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "addins/officeprops/propertyediter.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/clipboard.h"
#include "platform/mfc/cmenu.h"
#include "addins/officeprops/officepropsids.h"
#include "platform/text/cp932.h"
#include "platform/win/dropfiles.h"
#include "platform/win/path.h"

namespace officeprops {

// False means no row was added, for a duplicate as well as for a read-only file; only the latter
// shows a message.
bool CListCtrlFiles::addFile(const std::string& path)
{
    // Paths of the user's file system are kept as given and compared exactly.
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetItemText(row, PATH).GetString() == path)
            return false;
    CUtilFileInfo info;
    info.read(path);
    if (info.readOnly()) {
        AfxMessageBox((path + "に読取属性が付けられています。" + "\n読み取り属性を解除してください。").c_str(), MB_OK);
        return false;
    }
    const int row = InsertItem(GetItemCount(), pelna::path::fileName(path).c_str());
    SetItemText(row, DATE, info.getModifiedText().c_str());
    SetItemText(row, PATH, path.c_str());
    return true;
}

void CListCtrlFiles::addFolder(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Names without a dot are passed over: "a.doc" is taken, "readme" is not.
        if (name.find('.') != std::string::npos)
            names.push_back(name);
    }
    // Directory iteration has no defined order, so sorting makes the row order repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        addFile((std::filesystem::path(folder) / name).string());
}

void CListCtrlFiles::OnDropFiles(HDROP__* drop)
{
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length query leaves out the terminator. A path of 10 bytes gets a buffer of 11,
        // which is cut back to 10 after the call.
        std::string path(DragQueryFile(drop, i, nullptr, 0) + 1, '\0');
        DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size()));
        path.resize(path.size() - 1);
        std::error_code error;
        if (std::filesystem::is_directory(path, error))
            addFolder(path);
        else
            addFile(path);
    }
    // Releases the drop handle, so it has to follow the last query.
    DragFinish(drop);
}

// Returns a negative, zero or positive order. "2024/03/05 09:08:07" is compared as 20240305 first,
// then as 90807; without a blank the whole text is the date and the time counts as 0.
int CListCtrlFiles::compareKeys(int column, const std::string& a, const std::string& b)
{
    if (column != DATE)
        return cp932::compare(a, b);
    // "yyyy/mm/dd hh:mm:ss": the date digits, then the time digits.
    auto digits = [](const std::string& text, bool date) {
        std::string out;
        const std::size_t blank = text.find(' ');
        const std::string part = date ? text.substr(0, blank) : (blank == std::string::npos ? "" : text.substr(blank + 1));
        for (char c : part)
            if (c >= '0' && c <= '9')
                out += c;
        return std::atoll(out.c_str());
    };
    const long long dateA = digits(a, true), dateB = digits(b, true);
    if (dateA != dateB)
        return dateA < dateB ? -1 : 1;
    const long long timeA = digits(a, false), timeB = digits(b, false);
    return timeA == timeB ? 0 : (timeA < timeB ? -1 : 1);
}

void CListCtrlFiles::moveRowDown(int row)
{
    // The old row is still in place during the insert, so row + 2 lands behind its neighbour: A, B
    // becomes A, B, A, and deleting row 0 leaves B, A.
    const int inserted = InsertItem(row + 2, GetItemText(row, NAME).GetString());
    SetItemText(inserted, DATE, GetItemText(row, DATE).GetString());
    SetItemText(inserted, PATH, GetItemText(row, PATH).GetString());
    DeleteItem(row);
}

void CListCtrlFiles::sortBy(int column)
{
    // The column also indexes m_ascending, so the range is checked first.
    if (column < 0 || column > 2)
        return;
    const int count = GetItemCount();
    const bool ascending = m_ascending[column] == 1;
    if (count == 2) {
        moveRowDown(0);
    } else if (count >= 3) {
        // Bubble sort: each pass carries the row that belongs last down to i. Ascending, the keys
        // 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. Equal keys stay put, which keeps their earlier
        // order.
        for (int i = count - 1; i >= 1; --i)
            for (int j = 0; j < i; ++j) {
                const std::string a = GetItemText(j, column).GetString();
                const std::string b = GetItemText(j + 1, column).GetString();
                if (a.empty() || b.empty())
                    continue;
                const int order = compareKeys(column, a, b);
                if (ascending ? order > 0 : order < 0)
                    moveRowDown(j);
            }
    }
    // Each column remembers its own direction, and the next call for it runs the other way.
    m_ascending[column] = ascending ? 0 : 1;
}

void CListCtrlLog::addSuccess(const std::string& path)
{
    InsertItem(GetItemCount(), ("[" + path + "]" + "のプロパティ編集に成功しました。").c_str());
}

void CListCtrlLog::addFailure(const std::string& path, const std::string& reason)
{
    InsertItem(GetItemCount(), ("[" + path + "]" + "のプロパティ編集に失敗しました。" + reason).c_str());
}

std::string CListCtrlLog::allText() const
{
    std::string text;
    for (int row = 0; row < GetItemCount(); ++row) {
        // The separator goes before every row but the first, so the text has no trailing line
        // break.
        if (row)
            text += "\r\n";
        text += GetItemText(row, 0).GetString();
    }
    return text;
}

void CListCtrlLog::copyAll()
{
    if (!OpenClipboard(GetSafeHwnd()))
        return;
    EmptyClipboard();
    const std::string text = allText();
    // CF_TEXT needs the terminating zero, hence the + 1. Once SetClipboardData succeeds the system
    // owns the block, so it is not freed here.
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1)) {
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
    }
    CloseClipboard();
}

void CListCtrlLog::OnContextMenu(CWnd*, CPoint point)
{
    if (GetSelectedCount() == 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_LOG_MENU))
        return;
    // Passing this as the owner sends the chosen command to OnCommand() of this list.
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CListCtrlLog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_COPY_ALL: copyAll(); return TRUE;
    case ID_CLEAR_ALL: DeleteAllItems(); return TRUE;
    default: return CListCtrl::OnCommand(wParam, lParam);
    }
}

}  // namespace officeprops
