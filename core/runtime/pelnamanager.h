#pragma once
// Base of every manager of the service locator.

#include "core/runtime/managertype.h"

namespace brisco {

class PelnaManager {
public:
    virtual ~PelnaManager();
    virtual MANAGER_TYPE getType() const;

    PelnaManager(const PelnaManager&) = delete;
    PelnaManager& operator=(const PelnaManager&) = delete;

protected:
    explicit PelnaManager(MANAGER_TYPE type);

private:
    const MANAGER_TYPE m_type;
};

} // namespace brisco
