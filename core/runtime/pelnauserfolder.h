#pragma once
// Role 0x400: a folder made by the user, with its image flag.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class PelnaUserFolder : public IPelnaCoreRole {
public:
    PelnaUserFolder(PELNA_TYPE type, IPelna* core);
    explicit PelnaUserFolder(PELNA_TYPE type);
    ~PelnaUserFolder() override;

    virtual void setFolderName(const std::string& name);
    bool isCreateImage() const;
    bool setCreate(bool create);

private:
    bool m_createImage = true;
};

} // namespace brisco
