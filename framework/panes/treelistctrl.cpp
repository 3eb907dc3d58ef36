#include "framework/panes/treelistctrl.h"

#include <string>

#include "framework/kernel/wndprocvisitor.h"
#include "framework/panes/treedroptarget.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cscrollbar.h"
#include "platform/mfc/gdi.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace veltro {

namespace {

// Marks a notification that the control passes to its own window procedure.
class SelfNotification {
public:
    explicit SelfNotification(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~SelfNotification() { m_flag = m_before; }
    SelfNotification(const SelfNotification&) = delete;
    SelfNotification& operator=(const SelfNotification&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

struct SortInfo {
    int column;
    BOOL ascending;
};

// Bytes of the character that ends `text` (UTF-8), so a cut never splits one.
std::size_t lastCharLength(const std::string& text)
{
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

}  // namespace

TreeListCtrl::TreeListCtrl() : m_dropTarget(std::make_unique<TreeDropTarget>()) {}

TreeListCtrl::~TreeListCtrl()
{
    freeAllRecords();
    if (m_dropTarget)
        m_dropTarget->Revoke();
}

int TreeListCtrl::InsertColumn(int index, LPCSTR heading, int format, int width, int)
{
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = const_cast<LPSTR>(heading ? heading : "");
    item.fmt = HDF_OWNERDRAW;
    if (format == 1)
        item.fmt |= HDF_RIGHT;
    else if (format == 2)
        item.fmt |= HDF_CENTER;
    if (width != -1) {
        item.mask |= HDI_WIDTH;
        item.cxy = width;
    }
    const int inserted = m_header.InsertItem(index, &item);
    if (inserted == -1)
        return -1;
    if (++m_columns == 1)
        m_header.SetItemImage(inserted, 0);
    RecalcColumnsWidth();
    if (m_hWnd)
        SetBkColor(::GetSysColor(COLOR_WINDOW));
    return inserted;
}

int TreeListCtrl::GetColumnWidth(int index) const
{
    HDITEM item{};
    item.mask = HDI_WIDTH;
    if (!m_header.m_hWnd || !m_header.GetItem(index, &item))
        return 0;
    return item.cxy;
}

int TreeListCtrl::GetColumnAlign(int index) const
{
    HDITEM item{};
    item.mask = HDI_FORMAT;
    if (!m_header.m_hWnd || !m_header.GetItem(index, &item))
        return 0;
    if (item.fmt & HDF_RIGHT)
        return 1;
    if (item.fmt & HDF_CENTER)
        return 2;
    return 0;
}

void TreeListCtrl::RecalcColumnsWidth()
{
    m_columnsWidth = 0;
    for (int i = 0; i < m_columns; ++i)
        m_columnsWidth += GetColumnWidth(i);
}

int TreeListCtrl::StretchWidth(int width, int step)
{
    return step == 0 ? 0 : step * (width / step + 1);
}

BOOL TreeListCtrl::VerticalScrollVisible() const
{
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    return maximum != 0;
}

BOOL TreeListCtrl::HorizontalScrollVisible() const
{
    if (!m_horizontalBar || !m_horizontalBar->m_hWnd)
        return FALSE;
    int minimum = 0;
    int maximum = 0;
    m_horizontalBar->GetScrollRange(&minimum, &maximum);
    return maximum != 0;
}

HTREEITEM TreeListCtrl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent,
                      after);
}

HTREEITEM TreeListCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM TreeListCtrl::InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                   LPARAM lParam, HTREEITEM parent, HTREEITEM after)
{
    auto* record = new TLItem;
    record->InsertItem(CString(text ? text : ""));
    record->m_itemData = static_cast<std::uint32_t>(lParam);
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = mask;
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.state = state;
    insert.item.stateMask = stateMask;
    return insertNative(insert, record);
}

HTREEITEM TreeListCtrl::InsertItem(LPTVINSERTSTRUCT insert)
{
    if (!insert)
        return nullptr;
    auto* record = new TLItem;
    record->InsertItem(CString(insert->item.pszText ? insert->item.pszText : ""));
    record->m_itemData = static_cast<std::uint32_t>(insert->item.lParam);
    insert->item.lParam = reinterpret_cast<LPARAM>(record);
    insert->item.mask |= TVIF_TEXT | TVIF_PARAM;
    return insertNative(*insert, record);
}

HTREEITEM TreeListCtrl::insertNative(TVINSERTSTRUCT insert, TLItem* record)
{
    char empty[1] = {0};
    insert.item.mask |= TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = empty;
    insert.item.lParam = reinterpret_cast<LPARAM>(record);
    HTREEITEM item = CTreeCtrl::InsertItem(&insert);
    if (!item) {
        delete record;
        return nullptr;
    }
    ++m_itemCount;
    return item;
}

HTREEITEM TreeListCtrl::CopyItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    if (!item || ItemHasChildren(item))
        return nullptr;
    TVITEM source{};
    source.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    source.hItem = item;
    source.stateMask = 0xFFFFFFFF;
    if (!GetItem(&source))
        return nullptr;
    const TLItem* record = recordOf(item);
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    insert.item.iImage = source.iImage;
    insert.item.iSelectedImage = source.iSelectedImage;
    insert.item.state = source.state;
    insert.item.stateMask = source.stateMask;
    return insertNative(insert, record ? new TLItem(*record) : new TLItem);
}

HTREEITEM TreeListCtrl::MoveItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    HTREEITEM moved = CopyItem(item, parent, after);
    if (moved)
        DeleteItem(item);
    return moved;
}

TLItem* TreeListCtrl::recordOf(HTREEITEM item) const
{
    if (!item || !m_hWnd)
        return nullptr;
    return reinterpret_cast<TLItem*>(CTreeCtrl::GetItemData(item));
}

BOOL TreeListCtrl::SetItemText(HTREEITEM item, int column, LPCSTR text)
{
    TLItem* record = recordOf(item);
    if (!record)
        return FALSE;
    record->SetSubstring(column, CString(text ? text : ""));
    return TRUE;
}

CString TreeListCtrl::GetItemText(HTREEITEM item, int column) const
{
    const TLItem* record = recordOf(item);
    return record ? record->GetSubstring(column) : CString();
}

CString TreeListCtrl::GetItemText(int index, int column) const
{
    return GetItemText(GetTreeItem(index), column);
}

BOOL TreeListCtrl::SetItemColor(HTREEITEM item, COLORREF color, BOOL redraw)
{
    TLItem* record = recordOf(item);
    if (!record)
        return FALSE;
    record->m_color = color;
    if (redraw)
        Invalidate();
    return TRUE;
}

BOOL TreeListCtrl::SetItemBold(HTREEITEM item, BOOL bold, BOOL redraw)
{
    TLItem* record = recordOf(item);
    if (!record)
        return FALSE;
    record->m_bold = bold;
    if (redraw)
        Invalidate();
    return TRUE;
}

BOOL TreeListCtrl::SetItemData(HTREEITEM item, DWORD_PTR value)
{
    TLItem* record = recordOf(item);
    if (!record)
        return FALSE;
    record->m_itemData = static_cast<std::uint32_t>(value);
    return TRUE;
}

DWORD_PTR TreeListCtrl::GetItemData(HTREEITEM item) const
{
    const TLItem* record = recordOf(item);
    return record ? record->m_itemData : 0;
}

HTREEITEM TreeListCtrl::GetTreeItem(int index) const
{
    if (!m_hWnd || index < 0)
        return nullptr;
    HTREEITEM item = GetRootItem();
    for (int i = 0; item && i < index; ++i)
        item = GetNextSiblingItem(item);
    return item;
}

int TreeListCtrl::GetListItem(HTREEITEM item) const
{
    if (!m_hWnd)
        return 0;
    int index = 0;
    for (HTREEITEM top = GetRootItem(); top; top = GetNextSiblingItem(top), ++index) {
        if (top == item)
            return index;
    }
    return 0;
}

void TreeListCtrl::collectRecords(HTREEITEM item)
{
    for (; item; item = GetNextSiblingItem(item)) {
        if (TLItem* record = recordOf(item))
            m_deleting.push_back(record);
        collectRecords(GetChildItem(item));
    }
}

BOOL TreeListCtrl::DeleteItem(HTREEITEM item)
{
    TLItem* record = recordOf(item);
    if (!record)
        return FALSE;
    // The native delete takes the sub-items along, so their records go too.
    m_deleting.push_back(record);
    collectRecords(GetChildItem(item));
    if (!CTreeCtrl::DeleteItem(item)) {
        m_deleting.clear();
        return FALSE;
    }
    m_itemCount -= static_cast<int>(m_deleting.size());
    for (TLItem* deleted : m_deleting)
        delete deleted;
    m_deleting.clear();
    return TRUE;
}

BOOL TreeListCtrl::DeleteItem(int index)
{
    return DeleteItem(GetTreeItem(index));
}

BOOL TreeListCtrl::DeleteSubItems(HTREEITEM item)
{
    BOOL failed = FALSE;
    HTREEITEM child = item ? GetChildItem(item) : nullptr;
    while (child) {
        HTREEITEM next = GetNextSiblingItem(child);
        if (DeleteSubItems(child))
            failed = TRUE;
        if (!DeleteItem(child))
            failed = TRUE;
        child = next;
    }
    return failed;
}

void TreeListCtrl::freeAllRecords()
{
    if (!m_hWnd)
        return;
    collectRecords(GetRootItem());
    CTreeCtrl::DeleteAllItems();
    for (TLItem* record : m_deleting)
        delete record;
    m_deleting.clear();
    m_itemCount = 0;
}

BOOL TreeListCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    SendMessage(WM_SETREDRAW, FALSE, 0);
    BeginWaitCursor();
    collectRecords(GetRootItem());
    const BOOL deleted = CTreeCtrl::DeleteAllItems();
    for (TLItem* record : m_deleting)
        delete record;
    m_deleting.clear();
    m_itemCount = 0;
    EndWaitCursor();
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate();
    return deleted;
}

BOOL TreeListCtrl::SortItems(int column, BOOL ascending, HTREEITEM parent)
{
    SortInfo info{column, ascending};
    TVSORTCB sort{};
    sort.hParent = parent;
    sort.lpfnCompare = &TreeListCtrl::CompareFunc;
    sort.lParam = reinterpret_cast<LPARAM>(&info);
    return SortChildrenCB(&sort);
}

int TreeListCtrl::CompareFunc(LPARAM first, LPARAM second, LPARAM sortInfo)
{
    const auto* info = reinterpret_cast<const SortInfo*>(sortInfo);
    const auto* a = reinterpret_cast<const TLItem*>(first);
    const auto* b = reinterpret_cast<const TLItem*>(second);
    if (!info || !a || !b)
        return 0;
    const std::string s1 = a->GetSubstring(info->column).GetString();
    const std::string s2 = b->GetSubstring(info->column).GetString();
    static const char digits[] = "0123456789";
    const std::string::size_type d1 = s1.find_first_of(digits);
    const std::string::size_type d2 = s2.find_first_of(digits);
    auto clamp = [](int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); };
    int result;
    if (d1 == std::string::npos && d2 == std::string::npos) {
        result = clamp(cp932::compareNoCase(s1, s2));
    } else {
        auto numberOf = [](const std::string& text, std::string::size_type start) -> unsigned long long {
            if (start == std::string::npos)
                return 0;
            const std::string::size_type end = text.find_first_not_of(digits, start);
            const std::string run = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            return run.size() > 19 ? ~0ULL : std::stoull(run);
        };
        const std::string p1 = s1.substr(0, d1);
        const std::string p2 = s2.substr(0, d2);
        const unsigned long long n1 = numberOf(s1, d1);
        const unsigned long long n2 = numberOf(s2, d2);
        if (p1 == p2 && n1 != n2)
            result = n1 < n2 ? -1 : 1;
        else
            result = clamp(cp932::compareNoCase(s1, s2));
    }
    return info->ascending ? result : -result;
}

CString TreeListCtrl::GetNextLine(CString& text)
{
    const std::string whole = text.GetString();
    const std::string::size_type cr = whole.find('\r');
    if (cr == std::string::npos)
        return CString();
    const std::string line = whole.substr(0, cr);
    text = CString(cr + 2 < whole.size() ? whole.substr(cr + 2).c_str() : "");
    return CString(line.c_str());
}

WndProcVisitor* TreeListCtrl::setVisitor(WndProcVisitor* visitor)
{
    WndProcVisitor* previous = m_visitor.release();
    m_visitor.reset(visitor);
    if (visitor)
        visitor->attach(this);
    return previous;
}

bool TreeListCtrl::setDropTarget(TreeDropTarget* target)
{
    if (!target)
        return false;
    if (m_dropTarget)
        m_dropTarget->Revoke();
    m_dropTarget.reset(target);
    if (m_hWnd)
        m_dropTarget->Register(this);
    return true;
}

bool TreeListCtrl::isDrag() const
{
    return m_dropTarget && m_dropTarget->isDrag();
}

BOOL TreeListCtrl::PreTranslateMessage(MSG* message)
{
    if (m_visitor && m_visitor->PreTranslateMessage(message))
        return TRUE;
    return CTreeCtrl::PreTranslateMessage(message);
}

LRESULT TreeListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_visitor && m_visitor->WindowProc(message, wParam, lParam))
        return 1;
    // A notification the control passed to itself goes no further: reflecting
    // it again would bring it back here.
    if (message == WM_NOTIFY && m_notifyingSelf)
        return 0;
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

int TreeListCtrl::OnCreate(LPCREATESTRUCT create)
{
    if (CTreeCtrl::OnCreate(create) == -1)
        return -1;
    if (m_dropTarget)
        m_dropTarget->Register(this);
    return 0;
}

void TreeListCtrl::OnDestroy()
{
    freeAllRecords();
    CTreeCtrl::OnDestroy();
}

int TreeListCtrl::textStart(HTREEITEM item) const
{
    CRect label;
    if (!GetItemRect(item, &label, TRUE))
        return 0;
    int start = label.left;
    if (m_columns >= 2 && start > GetColumnWidth(0))
        start = GetColumnWidth(0);
    return start;
}

void TreeListCtrl::OnPaint()
{
    // The paint context is clipped to the update region already.
    CPaintDC dc(this);
    dc.SetViewportOrg(m_offset, 0);
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    CRect client;
    GetClientRect(&client);
    const int firstWidth = GetColumnWidth(0);
    dc.FillSolidRect(firstWidth, 1, client.Width(), client.Height(), ::GetSysColor(COLOR_WINDOW));

    const UINT rows = GetVisibleCount() + 1;
    HTREEITEM item = GetFirstVisibleItem();
    for (UINT i = 0; item && i < rows; ++i, item = GetNextVisibleItem(item)) {
        CRect row;
        GetItemRect(item, &row, FALSE);
        const int start = textStart(item);
        dc.FillSolidRect(start, row.top, m_columnsWidth - start, row.Height(), ::GetSysColor(COLOR_WINDOW));
    }

    CFont normal;
    CFont bold;
    LOGFONT logFont{};
    CFont* current = GetFont();
    if (!current || !current->GetLogFont(&logFont))
        CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&logFont);
    normal.CreateFontIndirect(&logFont);
    logFont.lfWeight = FW_BOLD;
    bold.CreateFontIndirect(&logFont);
    CFont* oldFont = dc.SelectObject(&normal);

    item = GetFirstVisibleItem();
    for (UINT i = 0; item && i < rows; ++i, item = GetNextVisibleItem(item)) {
        CRect row;
        GetItemRect(item, &row, FALSE);
        const int start = textStart(item);
        const TLItem* record = recordOf(item);
        const bool selected = (GetItemState(item, TVIS_SELECTED | TVIS_DROPHILITED) &
                               (TVIS_SELECTED | TVIS_DROPHILITED)) != 0;
        if (selected) {
            CRect band(start, row.top, m_columnsWidth, row.bottom);
            dc.FillSolidRect(&band, ::GetSysColor(COLOR_HIGHLIGHT));
            dc.DrawFocusRect(&band);
            dc.SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            dc.SetBkMode(TRANSPARENT);
            dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
            dc.SetTextColor(record ? record->m_color : ::GetSysColor(COLOR_WINDOWTEXT));
        }
        if (record && record->m_bold)
            dc.SelectObject(&bold);
        DrawItemText(&dc, record ? record->GetSubstring(0) : CString(),
                     CRect(start + 2, row.top, firstWidth, row.bottom), firstWidth - start - 2, GetColumnAlign(0));
        if (record) {
            int x = firstWidth;
            for (int column = 1; column < m_columns; ++column) {
                const int width = GetColumnWidth(column);
                DrawItemText(&dc, record->GetSubstring(column), CRect(x, row.top, x + width, row.bottom), width,
                             GetColumnAlign(column));
                x += width;
            }
        }
        if (!selected)
            dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        if (record && record->m_bold)
            dc.SelectObject(&normal);
    }
    dc.SelectObject(oldFont);
}

void TreeListCtrl::DrawItemText(CDC* dc, CString text, CRect rect, int width, int align)
{
    std::string shown = text.GetString();
    if (!shown.empty()) {
        bool cut = false;
        while (!shown.empty() && dc->GetTextExtent(shown.c_str(), static_cast<int>(shown.size())).cx > width - 8) {
            shown.erase(shown.size() - lastCharLength(shown));
            cut = true;
        }
        if (cut) {
            if (!shown.empty())
                shown.erase(shown.size() - lastCharLength(shown));
            shown += "...";
        }
    }
    rect.right = rect.left + width - 4;
    if (shown.empty() || rect.right <= rect.left)
        return;
    const UINT format = align == 0 ? 0x24 : (align == 2 ? 0x25 : 0x26);
    dc->DrawText(shown.c_str(), static_cast<int>(shown.size()), &rect, format);
}

void TreeListCtrl::OnWindowPosChanged(WINDOWPOS* position)
{
    if (HorizontalScrollVisible()) {
        CRect bar;
        m_horizontalBar->GetWindowRect(&bar);
        CRect client;
        GetClientRect(&client);
        m_horizontalBar->SetWindowPos(nullptr, 0, 0, client.Width() + ::GetSystemMetrics(SM_CYEDGE), bar.Height(),
                                      SWP_NOMOVE | SWP_NOZORDER);
    }
    CTreeCtrl::OnWindowPosChanged(position);
}

void TreeListCtrl::rememberClick(CPoint point, UINT selectMask)
{
    UINT flags = 0;
    m_lastClicked = HitTest(point, &flags);
    if (selectMask == 0 || (flags & selectMask))
        SelectItem(m_lastClicked);
}

void TreeListCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    rememberClick(point, 0x6E);
    CTreeCtrl::OnLButtonDown(flags, point);
}

void TreeListCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    rememberClick(point, 0x6E);
    CTreeCtrl::OnRButtonDown(flags, point);
}

void TreeListCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    rememberClick(point, 0);
    CTreeCtrl::OnLButtonUp(flags, point);
}

void TreeListCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_columns == 0 || point.x < GetColumnWidth(0) + m_offset)
        CTreeCtrl::OnLButtonDblClk(flags, point);
    SetFocus();
}

void TreeListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CTreeCtrl::OnKeyDown(key, repeat, flags);
    m_lastClicked = GetSelectedItem();
}

BOOL TreeListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_NOTIFY || !lParam)
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    LRESULT answer = 0;
    const SelfNotification scope(m_notifyingSelf);
    switch (header->code) {
    case NM_RCLICK:
        // Answered 0, the tree sends itself WM_CONTEXTMENU with its handle and the cursor.
        answer = 0;
        break;
    case TVN_BEGINLABELEDIT:
        try {
            answer = !WindowProc(WM_NOTIFY, header->code, lParam);
        } catch (...) {
            answer = 1;
        }
        break;
    case TVN_ENDLABELEDIT:
    case TVN_SELCHANGED:
        answer = !WindowProc(WM_NOTIFY, header->code, lParam);
        break;
    default:
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    }
    if (result)
        *result = answer;
    return TRUE;
}

}  // namespace veltro
