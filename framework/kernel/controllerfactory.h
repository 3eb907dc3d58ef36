#pragma once
#include <map>

#include "core/runtime/pelnamanager.h"

namespace veltro {

class Controller;
class Observer;

// Manager 107: prototype controllers per observer type; every new view of a
// type gets a clone of each. Owns the prototypes.
class ControllerFactory : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 107;

    explicit ControllerFactory(brisco::MANAGER_TYPE type);
    ~ControllerFactory() override;

    virtual bool appendController(unsigned observerType, Controller* prototype);
    virtual bool attachController(Observer* observer);
    // Does not delete the prototype.
    virtual Controller* removeController(Controller* prototype);

protected:
    virtual bool deleteData();

private:
    std::multimap<unsigned, Controller*> m_prototypes;
};

}  // namespace veltro
