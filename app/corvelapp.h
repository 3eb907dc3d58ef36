#pragma once
#include "platform/mfc/cwinapp.h"
#include "platform/win/types.h"

class CMainFrame;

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

protected:
    bool checkPrevInstance();
    // True: go on starting.
    bool callOnlineUpdate();
    bool readPackageCode(CString& code);
    bool loadCoreLibrary(unsigned productId);
    void OnAppAbout();

private:
    unsigned m_productId = 0;
    HINSTANCE m_core = nullptr;
    HANDLE m_instanceMutex = nullptr;
};
