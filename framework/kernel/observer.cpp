/*
 * Ties a subject's window to the controllers that act on it, singly or in groups. A controller
 * appended to a grouped observer climbs to the topmost parent, which alone stores and deletes it,
 * while its target stays the observer first asked. Composites pass initialising, updates and
 * window tests on to their children and combine the answers.
 */
#include "framework/kernel/observer.h"

#include <iterator>

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/cwnd.h"

namespace veltro {

// A destructor cannot raise: a missing window or controller manager only skips
// its step, and the adopted controllers are deleted all the same.
Observer::~Observer()
{
    const unsigned productId = m_subject ? m_subject->getProductID() : brisco::CoreMain::getActiveProductID();
    if (auto* windows = dynamic_cast<WindowManager*>(
            brisco::CoreMain::getManager({productId, WindowManager::MANAGER_ID})))
        windows->destroyWnd(m_targetWindow);
    auto* controllers = dynamic_cast<ControllerManager*>(
        brisco::CoreMain::getManager({brisco::CoreMain::getActiveProductID(), ControllerManager::MANAGER_ID}));
    // Each pointer leaves the list before its controller is deleted, so the list never holds a
    // dead one.
    while (!m_controllers.empty()) {
        Controller* controller = m_controllers.front();
        m_controllers.pop_front();
        if (controllers)
            controllers->removeController(controller);
        delete controller;
    }
}

bool Observer::initUpdate()
{
    if (!m_subject)
        return false;
    return brisco::fetchManager<ControllerFactory>(m_subject->getProductID(), ControllerFactory::MANAGER_ID)
        ->attachController(this);
}

void Observer::appendController(Controller* controller)
{
    if (!controller)
        return;
    // Every level sets the target after its parent returns. For a child in a group, the group sets
    // itself first and the child last, so the child remains the target.
    if (m_parent) {
        m_parent->appendController(controller);
    } else {
        const unsigned productId = m_subject ? m_subject->getProductID() : brisco::CoreMain::getActiveProductID();
        // Fetched before the list changes, so a fetch that throws adopts nothing.
        auto* controllers = brisco::fetchManager<ControllerManager>(productId, ControllerManager::MANAGER_ID);
        m_controllers.push_back(controller);
        controllers->appendController(controller);
    }
    controller->setTargetObserver(this);
}

bool Observer::setTargetWindow(CWnd* window)
{
    m_targetWindow = window;
    return true;
}

bool Observer::IsIncludeWnd(HWND window)
{
    if (!m_targetWindow)
        return false;
    const HWND target = m_targetWindow->GetSafeHwnd();
    // The window itself counts, then each parent in turn; a null window is never included.
    for (HWND current = window; current; current = ::GetParent(current)) {
        if (current == target)
            return true;
    }
    return false;
}

bool Observer::equals(Observer& other)
{
    // Without a subject nothing is equal, not even the observer to itself.
    if (!m_subject || !other.getSubject())
        return false;
    return m_subject->equals(*other.getSubject());
}

bool Observer::setParent(Observer* parent)
{
    m_parent = parent;
    return true;
}

ObserverComposite::~ObserverComposite()
{
    m_children.clear();
}

bool ObserverComposite::initUpdate()
{
    // A failing child does not stop the rest; an empty group answers true.
    bool all = true;
    for (Observer* child : m_children) {
        if (!child->initUpdate())
            all = false;
    }
    return all;
}

bool ObserverComposite::update(CommandParameter* bag)
{
    // Every child receives the bag even after one took it; an empty group answers false.
    bool taken = false;
    for (Observer* child : m_children) {
        if (child->update(bag))
            taken = true;
    }
    return taken;
}

bool ObserverComposite::IsIncludeWnd(HWND window)
{
    for (Observer* child : m_children) {
        if (child->IsIncludeWnd(window))
            return true;
    }
    return false;
}

bool ObserverComposite::append(Observer* observer)
{
    m_children.push_back(observer);
    observer->setParent(this);
    return true;
}

Observer* ObserverComposite::indexOf(unsigned position)
{
    // std::next must not step past the end, so the range is checked first.
    if (position >= m_children.size())
        return nullptr;
    return *std::next(m_children.begin(), position);
}

}  // namespace veltro
