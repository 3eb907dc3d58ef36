#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>


#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/crebar.h"

// The record of a status-text request (WM_USER 32857): the framework fills
// the buffer with the first line of the string.
struct StringResourceRequest {
    char* buffer;
    unsigned id;
};

// The program's main window. It lets the libraries' hooks see every message
// first, holds their toolbars, and forwards the application's commands and
// every WM_USER request that is not its own to the edition's command target.
class CMainFrame : public CMDIFrameWnd {
public:
    static constexpr UINT FIRST_COMMAND = 24576;
    static constexpr UINT LAST_COMMAND = 45056;
    static constexpr WPARAM ADD_TOOLBAR = 1;
    static constexpr WPARAM ADD_HOOK = 2;
    static constexpr WPARAM ADD_TOOLBAR_HOOK = 3;
    static constexpr WPARAM STRING_RESOURCE = 32857;

    CMainFrame();
    ~CMainFrame() override;

    // Not owned; null until the start-up binds it.
    void setCommandTarget(CWnd* target) { m_commandTarget = target; }
    CWnd* getCommandTarget() const { return m_commandTarget; }
    // Where the frame's place is kept in the user registry.
    static std::string placementKey();
    // Where the placement was kept while the program had no name of its own.
    static std::string earlierPlacementKey();
    // The windows of the rebar's bands, band 0 first.
    std::vector<CWnd*> toolBars() const;

    BOOL LoadFrame(UINT id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void RecalcLayout(BOOL notify = TRUE) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnDestroy() override;

private:
    LRESULT onRequest(WPARAM wParam, LPARAM lParam);
    void onSetMessageString(WPARAM id, LPARAM text);
    void addToolBar(CWnd* bar);

    CWnd* m_commandTarget = nullptr;
    std::list<std::unique_ptr<CCmdTarget>> m_hooks;
    CReBar m_rebar;
};
