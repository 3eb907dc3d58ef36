#include "app/mainframe.h"

#include <string>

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
    m_hooks.clear();
}

const std::vector<CWnd*> CMainFrame::toolBars() const
{
    std::vector<CWnd*> bars;
    for (const auto& bar : m_toolBars)
        bars.push_back(bar.get());
    return bars;
}

BOOL CMainFrame::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (!CFrameWnd::LoadFrame(id, style, parent, context))
        return FALSE;
    SetWindowText("Pelnaアシスト（設計）");
    return TRUE;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& create)
{
    // Open documents never change the caption.
    create.style &= ~FWS_ADDTOTITLE;
    return CFrameWnd::PreCreateWindow(create);
}

void CMainFrame::RecalcLayout(BOOL notify)
{
    CFrameWnd::RecalcLayout(notify);
    CFrameWnd::RecalcLayout(notify);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The hook list may grow while a hook runs; walk what is there now.
    std::vector<CCmdTarget*> hooks;
    for (const auto& hook : m_hooks)
        hooks.push_back(hook.get());
    for (CCmdTarget* hook : hooks) {
        if (hook->OnCmdMsg(message, static_cast<int>(wParam), reinterpret_cast<void*>(lParam), nullptr))
            return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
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
    return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CMainFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (!m_commandTarget || id < FIRST_COMMAND || id > LAST_COMMAND)
        return FALSE;
    if (code == CN_COMMAND)
        return m_commandTarget->OnCmdMsg(id, CODE_COMMAND, nullptr, nullptr);
    if (code == CN_UPDATE_COMMAND_UI)
        return m_commandTarget->OnCmdMsg(id, CODE_UPDATE_UI, extra, nullptr);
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
        if (lParam)
            m_hooks.emplace_back(reinterpret_cast<CCmdTarget*>(lParam));
        return 0;
    default:
        if (!m_commandTarget)
            return 0;
        return m_commandTarget->OnCmdMsg(static_cast<UINT>(wParam), CODE_COMMAND, reinterpret_cast<void*>(lParam),
                                         nullptr);
    }
}

// The newest toolbar goes in front of the others.
void CMainFrame::addToolBar(CWnd* bar)
{
    if (bar)
        m_toolBars.emplace_front(bar);
    RecalcLayout();
    DrawMenuBar();
}

void CMainFrame::onSetMessageString(WPARAM id, LPARAM text)
{
    if (text) {
        SetMessageText(reinterpret_cast<LPCSTR>(text));
        return;
    }
    char buffer[256] = {};
    StringResourceRequest request{buffer, static_cast<unsigned>(id)};
    ::SendMessage(m_hWnd, WM_USER, STRING_RESOURCE, reinterpret_cast<LPARAM>(&request));
    buffer[sizeof buffer - 1] = 0;
    SetMessageText(buffer);
}

void CMainFrame::OnDestroy()
{
    for (auto& bar : m_toolBars) {
        if (bar->GetSafeHwnd())
            bar->DestroyWindow();
    }
    m_toolBars.clear();
    CFrameWnd::OnDestroy();
}
