/*
 * Picks the info class by asking the object for its roles. A null object or one without a fitting
 * role gives null, so callers must test the answer.
 */
#include "core/runtime/pelnainfofactory.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnainfo.h"

namespace brisco {

PelnaInfoFactory::PelnaInfoFactory(MANAGER_TYPE type) : PelnaManager(type) {}

PelnaInfoFactory::~PelnaInfoFactory() = default;

IPelnaInfo* PelnaInfoFactory::create(IPelna* object)
{
    if (object == nullptr)
        return nullptr;
    // The file role is tested first, so an object with both roles gets a LocalFileInfo here.
    if (object->hasRole(ROLE_REALFILE))
        return new LocalFileInfo(object);
    if (object->hasRole(ROLE_FOLDER))
        return new FolderInfo(object);
    return nullptr;
}

FileInfo* PelnaInfoFactory::createFileInfo(IPelna* object)
{
    return object != nullptr && object->hasRole(ROLE_REALFILE) ? new LocalFileInfo(object) : nullptr;
}

FolderInfo* PelnaInfoFactory::createFolderInfo(IPelna* object)
{
    return object != nullptr && object->hasRole(ROLE_FOLDER) ? new FolderInfo(object) : nullptr;
}

}  // namespace brisco
