#pragma once
// Base of the master managers: the registration contract through which the
// start-up hands each manager the files of PELNA.XML's master elements.

#include <string>

#include "core/runtime/pelnamanager.h"

namespace brisco {

class MasterManager : public PelnaManager {
public:
    ~MasterManager() override;
    virtual bool setMasterType(unsigned masterTypeId, const std::string& path) = 0;
    virtual bool unload() = 0;

protected:
    explicit MasterManager(MANAGER_TYPE type);
};

} // namespace brisco
