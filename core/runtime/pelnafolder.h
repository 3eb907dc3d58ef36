#pragma once
// Role 0x80: a folder; its path is built from the tree.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class PelnaFolder : public IPelnaCoreRole {
public:
    PelnaFolder(PELNA_TYPE type, IPelna* core);
    explicit PelnaFolder(PELNA_TYPE type);
    ~PelnaFolder() override;

    // A slash before each folder name below the root; empty for the root.
    virtual std::string getPath();
};

} // namespace brisco
