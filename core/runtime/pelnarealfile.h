#pragma once
// Role 0x1: a registered real file with a path on disk; the object is named after its file.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class PelnaRealFile : public IPelnaCoreRole {
public:
    PelnaRealFile(PELNA_TYPE type, IPelna* core);
    explicit PelnaRealFile(PELNA_TYPE type);
    ~PelnaRealFile() override;

    virtual std::string getPath();
    virtual std::string getExt();
    void setPath(const std::string& path);

private:
    virtual std::string getFileName();

    std::string m_path;
};

} // namespace brisco
