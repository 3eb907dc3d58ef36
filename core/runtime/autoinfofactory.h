#pragma once
// Manager 9: makes the chain of automatic file information steps run on a newly registered file.

#include "core/runtime/pelnamanager.h"

namespace brisco {

class IAutoInfoDecorator;

class AutoInfoFactory : public PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 9;

    explicit AutoInfoFactory(MANAGER_TYPE type);
    ~AutoInfoFactory() override;

    // A new chain (delivery name, file names, application, MIME type); the caller deletes it.
    virtual IAutoInfoDecorator* create();
};

} // namespace brisco
