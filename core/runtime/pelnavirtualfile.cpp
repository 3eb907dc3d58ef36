/*
 * Offers the role's setName as a virtual method, so a derived class can change how a virtual entry
 * is named.
 */
#include "core/runtime/pelnavirtualfile.h"

namespace brisco {

PelnaVirtualFile::PelnaVirtualFile(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaVirtualFile::PelnaVirtualFile(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaVirtualFile::~PelnaVirtualFile() = default;

void PelnaVirtualFile::setVirtualName(const std::string& name)
{
    setName(name);
}

} // namespace brisco
