#include "framework/kernel/tabsheet.h"

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

const pelna::DialogResources tabsheetDialogs(PELNA_THIS_MODULE(), {
    {TabDialog::TEMPLATE, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_CHILD | WS_VISIBLE | WS_BORDER | DS_SETFONT;
         dialog.cx = 302;
         dialog.cy = 126;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         dialog.items = {{WC_TABCONTROL, "", TabDialog::TAB_CONTROL, WS_CHILD | WS_VISIBLE | TCS_BOTTOM, 0, 7, 7, 288, 112}};
         return dialog;
     }()},
});

constexpr UINT VK_RETURN_KEY = 0x0D;
constexpr UINT VK_ESCAPE_KEY = 0x1B;

// A page fills the sheet but for its tabs (below or above) and a margin.
void placePage(CTabCtrl& sheet, CWnd* page)
{
    if (!page || !page->GetSafeHwnd())
        return;
    RECT window{};
    sheet.GetWindowRect(&window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if ((sheet.GetStyle() & TCS_BOTTOM) != 0)
        page->SetWindowPos(nullptr, 5, 4, width - 10, height - 35, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        page->SetWindowPos(nullptr, 5, 25, width - 10, height - 30, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

int CTabSheet::AddPage(CWnd* page, const char* caption, unsigned long textMax)
{
    if (!page)
        return 0;
    page->SetParent(this);
    // A page added to a sheet that already has its size takes its place at once: no later
    // resize may come to place it.
    placePage(*this, page);
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = const_cast<char*>(caption);
    item.cchTextMax = static_cast<int>(textMax);
    item.iImage = GetItemCount();
    item.lParam = reinterpret_cast<LPARAM>(page);
    const LONG index = InsertItem(GetItemCount(), &item);
    m_pages.push_back(page);
    m_active = static_cast<int>(m_pages.size()) - 1;
    return static_cast<int>(index);
}

CWnd* CTabSheet::GetPageWnd(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    TCITEM item{};
    item.mask = TCIF_PARAM;
    if (!GetItem(index, &item))
        return nullptr;
    return reinterpret_cast<CWnd*>(item.lParam);
}

int CTabSheet::SetPage(int index)
{
    if (index < 0 || index >= GetItemCount())
        return 0;
    if (index == m_active)
        return 1;
    if (CWnd* previous = GetPageWnd(m_active)) {
        previous->EnableWindow(FALSE);
        previous->ShowWindow(SW_HIDE);
    }
    m_active = index;
    if (CWnd* page = GetPageWnd(m_active)) {
        page->EnableWindow(TRUE);
        page->ShowWindow(SW_SHOW);
    }
    return 1;
}

int CTabSheet::SetPage()
{
    return SetPage(GetCurSel());
}

CWnd* CTabSheet::GetActiveWnd() const
{
    if (m_active < 0 || m_active >= static_cast<int>(m_pages.size()))
        return nullptr;
    return m_pages[static_cast<std::size_t>(m_active)];
}

int CTabSheet::DeleteAllPage()
{
    for (CWnd* page : m_pages)
        delete page;
    return 1;
}

BOOL CTabSheet::PreTranslateMessage(MSG* message)
{
    // Neither key closes the dialog that holds the sheet.
    if (message && message->message == WM_KEYDOWN &&
        (message->wParam == VK_ESCAPE_KEY || message->wParam == VK_RETURN_KEY))
        return TRUE;
    return CTabCtrl::PreTranslateMessage(message);
}

BOOL CTabSheet::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_NOTIFY || !lParam)
        return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == TCN_SELCHANGING) {
        CWnd* active = GetActiveWnd();
        const bool allowed = !active || active->UpdateData(TRUE);
        if (result)
            *result = allowed ? 0 : 1;
        return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
        SetPage();
        CWnd* active = GetActiveWnd();
        const bool filled = active && active->UpdateData(FALSE);
        if (result)
            *result = filled ? 0 : 1;
        return TRUE;
    }
    return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}

// A sheet that makes its own window (not one bound to a dialog's control).
int CTabSheet::OnCreate(LPCREATESTRUCT create)
{
    if (CTabCtrl::OnCreate(create) == -1)
        return -1;
    if (!m_font.CreatePointFont(90, "MS UI Gothic"))
        return -1;
    SetFont(&m_font);
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    m_active = -1;
    GetClientRect(&m_display);
    AdjustRect(FALSE, &m_display);
    return 0;
}

void CTabSheet::OnSize(UINT type, int cx, int cy)
{
    CTabCtrl::OnSize(type, cx, cy);
    for (CWnd* page : m_pages)
        placePage(*this, page);
}

TabDialog::TabDialog() : CDialog(TEMPLATE) {}

TabDialog::TabDialog(CWnd* parent) : CDialog(TEMPLATE, parent) {}

void TabDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, TAB_CONTROL, m_tabs);
}

BOOL TabDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    RECT window{};
    GetWindowRect(&window);
    const int width = 360 + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    SetWindowPos(nullptr, 0, 0, width, window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

void TabDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_tabs.GetSafeHwnd())
        return;
    RECT client{};
    GetClientRect(&client);
    m_tabs.MoveWindow(client.left + 5, client.top + 5, client.right - client.left - 10, client.bottom - client.top - 10);
}

}  // namespace veltro
