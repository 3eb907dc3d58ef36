#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/cwinapp.h"
#include "platform/win/types.h"

class CMainFrame;
class CWnd;
class InstanceChannel;
class QTimer;

// The program: one instance, the main frame, the splash, the online update,
// the core started for the edition's product and bound to the main frame.
class CCorvelApp : public CWinApp {
public:
    static constexpr unsigned PRODUCT = 1009;
    static constexpr WPARAM STARTING_COMMAND = 32878;

    CCorvelApp();
    ~CCorvelApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // This start handed its command line to the running instance: its work is done.
    bool handedOver() const { return m_handedOver; }

protected:
    // True: this is the only instance. A second one hands its command line to the first.
    bool checkPrevInstance();
    // A start-up line from a second instance: brings the frame forward and runs a non-empty
    // line there as the start-up command, once the frame takes commands.
    virtual void takeRequest(const std::string& line);
    // True: go on starting.
    bool callOnlineUpdate();
    bool readPackageCode(CString& code);
    bool loadCoreLibrary(unsigned productId);
    void OnAppAbout();

private:
    unsigned m_productId = 0;
    HINSTANCE m_core = nullptr;
    HANDLE m_instanceMutex = nullptr;
    std::unique_ptr<InstanceChannel> m_channel;
    std::vector<std::string> m_requests;
    std::unique_ptr<QTimer> m_requestRetry;
    bool m_started = false;
    bool m_handedOver = false;

    void runRequests();
    // The start-up command 32878 of the line, the frame disabled while it runs.
    static void runStartingLine(CWnd& frame, const std::string& line);
};
