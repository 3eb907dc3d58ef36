#pragma once
// Manager 7: makes the file-system view of a tree object. The caller owns the answer.

#include "core/runtime/pelnamanager.h"

namespace brisco {

class IPelna;
class IPelnaInfo;
class FileInfo;
class FolderInfo;

class PelnaInfoFactory : public PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 7;

    explicit PelnaInfoFactory(MANAGER_TYPE type);
    ~PelnaInfoFactory() override;

    // A LocalFileInfo for a real file, else a FolderInfo for a folder, else null.
    virtual IPelnaInfo* create(IPelna* object);
    virtual FileInfo* createFileInfo(IPelna* object);
    virtual FolderInfo* createFolderInfo(IPelna* object);
};

}  // namespace brisco
