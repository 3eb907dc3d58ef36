/*
 * Names a user folder through the role's setName and keeps its image flag.
 */
#include "core/runtime/pelnauserfolder.h"

namespace brisco {

PelnaUserFolder::PelnaUserFolder(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaUserFolder::PelnaUserFolder(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaUserFolder::~PelnaUserFolder() = default;

void PelnaUserFolder::setFolderName(const std::string& name)
{
    setName(name);
}

bool PelnaUserFolder::isCreateImage() const
{
    return m_createImage;
}

bool PelnaUserFolder::setCreate(bool create)
{
    m_createImage = create;
    // The answer is the new flag, so false means that it was cleared, not that the call failed.
    return m_createImage;
}

} // namespace brisco
