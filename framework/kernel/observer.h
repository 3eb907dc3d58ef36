#pragma once
#include <list>

#include "platform/win/types.h"

class CWnd;

namespace veltro {

class CommandParameter;
class Controller;
class Subject;

// A window that shows a subject. Owns the controllers it adopts; its
// destructor hands its window to the window manager and drops its controllers.
class Observer {
public:
    virtual ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    virtual bool initUpdate();
    virtual bool update(CommandParameter* bag) = 0;
    virtual Subject* getSubject() { return m_subject; }
    virtual CWnd* getTargetWindow() { return m_targetWindow; }
    virtual bool setTargetWindow(CWnd* window);
    virtual bool IsIncludeWnd(HWND window);
    virtual void appendController(Controller* controller);
    virtual unsigned getType() = 0;
    virtual bool equals(Observer& other);

    bool operator==(Observer& other) { return equals(other); }

protected:
    Observer() = default;
    virtual bool setParent(Observer* parent);
    virtual Observer* getParent() { return m_parent; }
    std::list<Controller*>& getControllers() { return m_controllers; }

private:
    friend class Subject;
    friend class ObserverComposite;
    void setSubject(Subject* subject) { m_subject = subject; }

    Subject* m_subject = nullptr;
    CWnd* m_targetWindow = nullptr;
    Observer* m_parent = nullptr;
    std::list<Controller*> m_controllers;
};

// Groups observers; the children stay owned by their subjects.
class ObserverComposite : public Observer {
public:
    ObserverComposite() = default;
    ~ObserverComposite() override;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    bool IsIncludeWnd(HWND window) override;
    unsigned getType() override { return 0; }
    virtual bool append(Observer* observer);
    virtual std::list<Observer*>& getObserverList() { return m_children; }
    // Null for a position at or beyond the number of children.
    virtual Observer* indexOf(unsigned position);
    virtual unsigned getCount() { return static_cast<unsigned>(m_children.size()); }
    virtual Controller* createController() { return nullptr; }

private:
    std::list<Observer*> m_children;
};

}  // namespace veltro
