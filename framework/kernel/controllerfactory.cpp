/*
 * Keeps prototype controllers by observer type and puts clones of them into an observer when
 * attachController is called. The prototypes stay here until removeController hands one back or
 * deleteData destroys them.
 */
#include "framework/kernel/controllerfactory.h"

#include "framework/kernel/controller.h"
#include "framework/kernel/observer.h"

namespace veltro {

ControllerFactory::ControllerFactory(brisco::MANAGER_TYPE type) : PelnaManager(type) {}

ControllerFactory::~ControllerFactory()
{
    deleteData();
    m_prototypes.clear();
}

bool ControllerFactory::appendController(unsigned observerType, Controller* prototype)
{
    try {
        // Equal keys keep their insertion order, so the clones of a type are attached in the order
        // their prototypes were appended.
        m_prototypes.emplace(observerType, prototype);
    } catch (...) {
        return false;
    }
    return true;
}

bool ControllerFactory::attachController(Observer* observer)
{
    auto [first, last] = m_prototypes.equal_range(observer->getType());
    for (auto it = first; it != last; ++it) {
        // A prototype whose clone() answers null, as the base class does, is passed over without
        // failing the call.
        if (Controller* copy = it->second->clone())
            observer->appendController(copy);
    }
    return true;
}

Controller* ControllerFactory::removeController(Controller* prototype)
{
    for (auto it = m_prototypes.begin(); it != m_prototypes.end(); ++it) {
        if (it->second == prototype) {
            m_prototypes.erase(it);
            return prototype;
        }
    }
    return nullptr;
}

bool ControllerFactory::deleteData()
{
    try {
        while (!m_prototypes.empty()) {
            Controller* prototype = m_prototypes.begin()->second;
            // The entry goes before the delete, so the map never holds a pointer to a destroyed
            // prototype.
            m_prototypes.erase(m_prototypes.begin());
            delete prototype;
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace veltro
