/*
 * Runs the main window's message path and its strip of toolbars. A window message meets the hooks
 * in WindowProc first; what they leave goes to the base class, which comes back through OnWndMsg
 * for requests and OnCmdMsg for commands. Toolbars become rebar bands on an ADD_TOOLBAR request,
 * so OnCreate must have made the rebar by then; OnDestroy removes and deletes them.
 */
#include "app/mainframe.h"

#include <string>

#include "app/frameplacement.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/userprofile.h"
#include "platform/win/menu.h"

namespace {
constexpr int CODE_COMMAND = 273;  // WM_COMMAND: what the command target recognises
constexpr int CODE_UPDATE_UI = -1;
}  // namespace

// The frame deletes itself when its window is gone, as MFC's frames do.
CMainFrame::CMainFrame()
{
    m_bAutoDelete = TRUE;
}

CMainFrame::~CMainFrame()
{
    // Members are destroyed in reverse order, m_rebar before m_hooks; clearing here lets the hooks
    // go while the rebar object still exists.
    m_hooks.clear();
}

std::vector<CWnd*> CMainFrame::toolBars() const
{
    std::vector<CWnd*> bars;
    const HWND rebar = m_rebar.GetSafeHwnd();
    const auto count = static_cast<UINT>(::SendMessage(rebar, RB_GETBANDCOUNT, 0, 0));
    for (UINT band = 0; band < count; ++band) {
        REBARBANDINFO info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD;
        ::SendMessage(rebar, RB_GETBANDINFO, band, reinterpret_cast<LPARAM>(&info));
        // Null for a band whose window has no permanent CWnd.
        bars.push_back(FromHandlePermanent(info.hwndChild));
    }
    return bars;
}

BOOL CMainFrame::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (!CMDIFrameWnd::LoadFrame(id, style, parent, context))
        return FALSE;
    SetWindowText("Pelnaアシスト（設計）");
    return TRUE;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& create)
{
    // Open documents never change the caption.
    create.style &= ~FWS_ADDTOTITLE;
    return CMDIFrameWnd::PreCreateWindow(create);
}

void CMainFrame::RecalcLayout(BOOL notify)
{
    CMDIFrameWnd::RecalcLayout(notify);
    CMDIFrameWnd::RecalcLayout(notify);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The hook list may grow while a hook runs; walk what is there now.
    std::vector<CCmdTarget*> hooks;
    for (const auto& hook : m_hooks)
        hooks.push_back(hook.get());
    // OnCmdMsg serves as a filter here: id carries the message, code wParam and extra lParam. The
    // first hook to return nonzero ends the message with result 1; later hooks and the base class
    // never see it. A hook added meanwhile starts with the next message.
    for (CCmdTarget* hook : hooks) {
        if (hook->OnCmdMsg(message, static_cast<int>(wParam), reinterpret_cast<void*>(lParam), nullptr))
            return 1;
    }
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_USER) {
        const LRESULT answer = onRequest(wParam, lParam);
        if (result)
            *result = answer;
        return TRUE;
    }
    if (message == WM_SETMESSAGESTRING) {
        onSetMessageString(wParam, lParam);
        if (result)
            *result = 0;
        return TRUE;
    }
    return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CMainFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CMDIFrameWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // Both bounds are inclusive: 45056 still goes to the target, while 57665, if the base class
    // left it, stops here with FALSE.
    if (!m_commandTarget || id < FIRST_COMMAND || id > LAST_COMMAND)
        return FALSE;
    // With a handler query (an idle update that disables what nobody handles)
    // the target only answers; it runs nothing.
    if (code == CN_COMMAND)
        return m_commandTarget->OnCmdMsg(id, CODE_COMMAND, nullptr, handlerInfo);
    if (code == CN_UPDATE_COMMAND_UI)
        return m_commandTarget->OnCmdMsg(id, CODE_UPDATE_UI, extra, handlerInfo);
    return FALSE;
}

LRESULT CMainFrame::onRequest(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case ADD_TOOLBAR:
        addToolBar(reinterpret_cast<CWnd*>(lParam));
        return 0;
    case ADD_HOOK:
    case ADD_TOOLBAR_HOOK:
        // The list takes ownership: the sender passes a hook made with new and must not delete it.
        if (lParam)
            m_hooks.emplace_back(reinterpret_cast<CCmdTarget*>(lParam));
        return 0;
    // Any other number becomes a command id, without OnCmdMsg's range check; STRING_RESOURCE
    // (32857) takes this way, with lParam as its record.
    default:
        if (!m_commandTarget)
            return 0;
        return m_commandTarget->OnCmdMsg(static_cast<UINT>(wParam), CODE_COMMAND, reinterpret_cast<void*>(lParam),
                                         nullptr);
    }
}

// A band in front of the others; the frame owns the window from now on.
void CMainFrame::addToolBar(CWnd* bar)
{
    const HWND rebar = m_rebar.GetSafeHwnd();
    REBARBANDINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_STYLE | RBBIM_CHILD;
    info.fStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP;
    info.hwndChild = ::GetSafeHwnd(bar);
    ::SendMessage(rebar, RB_INSERTBAND, 0, reinterpret_cast<LPARAM>(&info));
    // Band 0 is the one just inserted. A toolbar's first button sets its smallest child size: a
    // rectangle from 0,0 to 24,22 gives 24 by 22.
    if (auto* toolBar = dynamic_cast<CToolBar*>(bar)) {
        RECT button{};
        toolBar->GetItemRect(0, &button);
        REBARBANDINFO size{};
        size.cbSize = sizeof size;
        size.fMask = RBBIM_CHILDSIZE;
        size.cxMinChild = static_cast<UINT>(button.right - button.left);
        size.cyMinChild = static_cast<UINT>(button.bottom - button.top);
        ::SendMessage(rebar, RB_SETBANDINFO, 0, reinterpret_cast<LPARAM>(&size));
    }
    ::SendMessage(rebar, RB_MAXIMIZEBAND, 0, 0);
    RecalcLayout();
    DrawMenuBar();
}

void CMainFrame::onSetMessageString(WPARAM id, LPARAM text)
{
    if (text) {
        SetMessageText(reinterpret_cast<LPCSTR>(text));
        return;
    }
    // The frame asks itself, so the request passes the hooks before onRequest hands it to the
    // command target. If nobody fills the buffer it stays zeroed and the status text becomes
    // empty.
    char buffer[256] = {};
    StringResourceRequest request{buffer, static_cast<unsigned>(id)};
    ::SendMessage(m_hWnd, WM_USER, STRING_RESOURCE, reinterpret_cast<LPARAM>(&request));
    buffer[sizeof buffer - 1] = 0;
    SetMessageText(buffer);
}

int CMainFrame::OnCreate(LPCREATESTRUCT create)
{
    if (CMDIFrameWnd::OnCreate(create) == -1)
        return -1;
    if (!m_rebar.Create(this, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                        AFX_IDW_REBAR))
        return -1;
    return 0;
}

std::string CMainFrame::placementKey()
{
    return pelna::mfc::profileKey("Settings");
}

std::string CMainFrame::earlierPlacementKey()
{
    return pelna::mfc::earlierProfileKey("Settings");
}

void CMainFrame::OnDestroy()
{
    // Saved first, while the window still has its place.
    FramePlacement(placementKey()).save(*this);
    const HWND rebar = m_rebar.GetSafeHwnd();
    // Takes band 0 each time, as deleting it moves the rest down. The child is read before its
    // band goes, then destroyed and deleted, so a toolbar must be made with new and must not
    // delete itself.
    while (rebar && ::SendMessage(rebar, RB_GETBANDCOUNT, 0, 0) > 0) {
        REBARBANDINFO info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD;
        ::SendMessage(rebar, RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info));
        ::SendMessage(rebar, RB_DELETEBAND, 0, 0);
        if (CWnd* child = FromHandlePermanent(info.hwndChild)) {
            child->DestroyWindow();
            delete child;
        }
    }
    CMDIFrameWnd::OnDestroy();
}
