#pragma once
#include <list>

#include "core/runtime/pelnamanager.h"
#include "platform/mfc/cwnd.h"

namespace veltro {

class Controller;

// Manager 104 and the product's command target: a hidden child window of the
// main frame that offers each command to its controllers, newest first.
class ControllerManager : public brisco::PelnaManager, public CWnd {
public:
    static constexpr unsigned MANAGER_ID = 104;

    explicit ControllerManager(brisco::MANAGER_TYPE type);
    ~ControllerManager() override;

    // Registers the application-wide controllers.
    virtual bool create();
    virtual bool appendController(Controller* controller);
    // Unlinks without deleting.
    virtual Controller* removeController(Controller* controller);
    // The per-view controller of an id, not registered; null outside the table.
    virtual Controller* createController(unsigned id, unsigned productId);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    HWND getActiveHwnd();
    // The hidden command-target window as a child of `parent`.
    bool createWindow(CWnd* parent);
    // What makes a controller manager the product's command target: the built-in
    // controllers, the hidden window below the main window, the core's record of it.
    bool startAsCommandTarget();

protected:
    virtual bool deleteData();

private:
    std::list<Controller*> m_controllers;
};

}  // namespace veltro
