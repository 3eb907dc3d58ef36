#pragma once
// Role 0x2: an entry without a file of its own.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class PelnaVirtualFile : public IPelnaCoreRole {
public:
    PelnaVirtualFile(PELNA_TYPE type, IPelna* core);
    explicit PelnaVirtualFile(PELNA_TYPE type);
    ~PelnaVirtualFile() override;

    virtual void setVirtualName(const std::string& name);
};

} // namespace brisco
