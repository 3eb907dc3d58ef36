#pragma once
#include <list>

namespace veltro {

class CommandParameter;
class Observer;
class SubjectFilter;

// The model of one view; its filter decides which changes concern it, and it
// updates its observers when one does. Owns its filter and observers.
class Subject {
public:
    enum OBSERVER_UPDATE { NO_WAIT = 0, WAIT = 1 };

    virtual ~Subject();
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    virtual bool update(CommandParameter* bag);
    virtual void attachObserver(Observer* observer);
    virtual Observer* detachObserver(Observer* observer);
    virtual bool initUpdate();
    virtual std::list<Observer*>& getObserver() { return m_observers; }
    virtual unsigned getProductID() { return m_productId; }
    virtual SubjectFilter* getFilter() { return m_filter; }
    virtual bool setFilter(SubjectFilter* filter);
    virtual bool equals(Subject& other);
    virtual SubjectFilter* createFilter() = 0;

    bool operator==(Subject& other) { return equals(other); }
    OBSERVER_UPDATE getObserverUpdate() const { return m_wait; }
    void setObserverUpdate(OBSERVER_UPDATE wait) { m_wait = wait; }

protected:
    explicit Subject(unsigned productId);
    virtual bool ObserverInitUpdate();
    virtual bool ObserverUpdate(CommandParameter* bag);

private:
    std::list<Observer*> m_observers;
    unsigned m_productId;
    SubjectFilter* m_filter = nullptr;
    OBSERVER_UPDATE m_wait = NO_WAIT;
};

// Groups subjects; forwards every bag to its children. Owns them.
class SubjectComposite : public Subject {
public:
    explicit SubjectComposite(unsigned productId);
    ~SubjectComposite() override;

    bool update(CommandParameter* bag) override;
    bool initUpdate() override;
    SubjectFilter* createFilter() override;
    virtual std::list<Subject*>& getSubjects() { return m_children; }
    virtual bool append(Subject* subject);

private:
    std::list<Subject*> m_children;
};

}  // namespace veltro
