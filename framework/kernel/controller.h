#pragma once

class CCmdUI;

namespace veltro {

class CommandUtils;
class Observer;

// Handles command ids for the command target. Asked newest first; a non-zero
// answer ends the routing.
class Controller {
public:
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // `extra` is null for a menu, toolbar or accelerator command, and the
    // message's lParam for a command sent as WM_USER.
    virtual int OnCommand(unsigned id, void* extra) = 0;
    virtual int OnUpdateCmdUI(CCmdUI* cmdUI) = 0;
    virtual void setTargetObserver(Observer* observer) { m_targetObserver = observer; }
    // A controller that the factory hands out as a prototype answers a copy.
    virtual Controller* clone() { return nullptr; }
    virtual Observer* getTargetObserver() { return m_targetObserver; }
    virtual CommandUtils* getCommandUtils();
    // Whether the keyboard focus lies in the view this controller serves.
    virtual bool isActive();

protected:
    explicit Controller(unsigned productId) : m_productId(productId) {}
    unsigned getProductID() const { return m_productId; }

private:
    unsigned m_productId;
    Observer* m_targetObserver = nullptr;
};

}  // namespace veltro
