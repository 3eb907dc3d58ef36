/*
 * Keeps the path of a registered file and names the object after it. The name comes from a
 * FileInfo, which reads the path back through the object's real-file role.
 */
#include "core/runtime/pelnarealfile.h"

#include <memory>

#include "core/runtime/fileinfogetter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnainfo.h"
#include "core/runtime/pelnainfofactory.h"

namespace brisco {

PelnaRealFile::PelnaRealFile(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaRealFile::PelnaRealFile(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaRealFile::~PelnaRealFile() = default;

std::string PelnaRealFile::getPath()
{
    return m_path;
}

std::string PelnaRealFile::getExt()
{
    return FileInfoGetter::getExt(getPath());
}

void PelnaRealFile::setPath(const std::string& path)
{
    // The path is stored before the rest because getFileName works from the stored path, not from
    // the argument.
    m_path = path;
    HierarchyManager::objectChanged(this);
    setName(getFileName());
}

std::string PelnaRealFile::getFileName()
{
    auto* factory = fetchManager<PelnaInfoFactory>(getType().productID, PelnaInfoFactory::MANAGER_ID);
    // No info, and so an empty name, when the object lacks the real-file role.
    std::unique_ptr<FileInfo> info(factory->createFileInfo(this));
    return info ? info->getFileName() : std::string();
}

} // namespace brisco
