/*
 * Passes updates to observers through a filter, and groups subjects into trees. A Subject owns its
 * filter and its observers: initUpdate() has to install a filter first, and update() then reaches
 * the observers only when the filter accepts the bag. A SubjectComposite owns its children and
 * hands both calls to them instead of using a filter or observers of its own.
 */
#include "framework/kernel/subject.h"

#include <algorithm>

#include "framework/kernel/observer.h"
#include "framework/kernel/subjectfilter.h"

namespace veltro {

Subject::Subject(unsigned productId) : m_productId(productId) {}

Subject::~Subject()
{
    delete m_filter;
    m_filter = nullptr;
    while (!m_observers.empty()) {
        Observer* observer = m_observers.front();
        // Taken off the list before it is deleted, so the list holds no pointer to a dead
        // observer.
        m_observers.pop_front();
        delete observer;
    }
}

bool Subject::update(CommandParameter* bag)
{
    if (!m_filter || !m_filter->get(bag))
        return false;
    return ObserverUpdate(bag);
}

void Subject::attachObserver(Observer* observer)
{
    // An observer belongs to one subject at a time, since its subject deletes it. Attaching it
    // again to the same subject moves it to the end.
    if (Subject* previous = observer->getSubject())
        previous->detachObserver(observer);
    observer->setSubject(this);
    m_observers.push_back(observer);
}

// Hands ownership back to the caller; null when the observer is not held here.
Observer* Subject::detachObserver(Observer* observer)
{
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it == m_observers.end())
        return nullptr;
    m_observers.erase(it);
    observer->setSubject(nullptr);
    return observer;
}

bool Subject::initUpdate()
{
    if (m_observers.empty())
        return false;
    SubjectFilter* filter = nullptr;
    try {
        filter = createFilter();
    } catch (...) {
        // A filter that cannot be made drops the old one too, so update() refuses until a later
        // initUpdate() succeeds.
        setFilter(nullptr);
        return false;
    }
    // createFilter() may answer the filter already held; setFilter() would delete it and then keep
    // the pointer.
    if (filter != m_filter)
        setFilter(filter);
    return ObserverInitUpdate();
}

bool Subject::ObserverInitUpdate()
{
    // Stops at the first observer that refuses; those after it are not initialised.
    for (Observer* observer : m_observers) {
        if (!observer->initUpdate())
            return false;
    }
    return true;
}

bool Subject::ObserverUpdate(CommandParameter* bag)
{
    for (Observer* observer : m_observers)
        observer->update(bag);
    return true;
}

// Takes ownership and deletes the filter held before, so it must not be given that same one.
bool Subject::setFilter(SubjectFilter* filter)
{
    delete m_filter;
    m_filter = filter;
    return true;
}

// Without a filter on both sides there is nothing to compare, and the answer is false.
bool Subject::equals(Subject& other)
{
    if (!m_filter || !other.getFilter())
        return false;
    return m_filter->equals(*other.getFilter());
}

SubjectComposite::SubjectComposite(unsigned productId) : Subject(productId) {}

SubjectComposite::~SubjectComposite()
{
    while (!m_children.empty()) {
        Subject* child = m_children.front();
        m_children.pop_front();
        delete child;
    }
}

bool SubjectComposite::update(CommandParameter* bag)
{
    bool taken = false;
    // Every child is asked, even after one has taken the bag.
    for (Subject* child : m_children) {
        if (child->update(bag))
            taken = true;
    }
    return taken;
}

bool SubjectComposite::initUpdate()
{
    // A refusal does not stop the others. With no children the answer is true, whereas a plain
    // Subject without observers answers false.
    bool all = true;
    for (Subject* child : m_children) {
        if (!child->initUpdate())
            all = false;
    }
    return all;
}

SubjectFilter* SubjectComposite::createFilter()
{
    return nullptr;
}

// Takes ownership: the destructor deletes each entry, so a child may be appended only once.
bool SubjectComposite::append(Subject* subject)
{
    m_children.push_back(subject);
    return true;
}

}  // namespace veltro
