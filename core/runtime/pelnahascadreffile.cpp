#include "core/runtime/pelnahascadreffile.h"

#include "core/rules/imagefiles.h"
#include "core/runtime/formatstring.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco {

PelnaHasCadRefFile::PelnaHasCadRefFile(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaHasCadRefFile::PelnaHasCadRefFile(PELNA_TYPE type) : IPelnaCoreRole(type) {}

PelnaHasCadRefFile::~PelnaHasCadRefFile()
{
    if (!m_cadTmpPath.empty())
        DeleteFile(m_cadTmpPath.c_str());
    for (const RefFile& ref : m_refFiles)
        if (ref.kind == 1)
            DeleteFile(ref.path.c_str());
}

const std::string& PelnaHasCadRefFile::getRefOrgPath() const { return m_refOrgPath; }
void PelnaHasCadRefFile::setRefOrgPath(const std::string& path) { m_refOrgPath = path; }
const std::string& PelnaHasCadRefFile::getCadTmpPath() const { return m_cadTmpPath; }
void PelnaHasCadRefFile::setCadTmpPath(const std::string& path) { m_cadTmpPath = path; }
const std::string& PelnaHasCadRefFile::getRefImageName() const { return m_refImageName; }
void PelnaHasCadRefFile::setRefImageName(const std::string& name) { m_refImageName = name; }

unsigned PelnaHasCadRefFile::addRefFile(const RefFile& refFile)
{
    try {
        m_refFiles.push_back(refFile);
    } catch (...) {
    }
    return static_cast<unsigned>(m_refFiles.size());
}

unsigned PelnaHasCadRefFile::getRefList(std::vector<RefFile>& out) const
{
    out = m_refFiles;
    return static_cast<unsigned>(out.size());
}

bool PelnaHasCadRefFile::repointRefs(const std::map<std::string, std::string>& to)
{
    bool changed = false;
    for (RefFile& ref : m_refFiles) {
        const auto found = to.find(ref.path);
        if (found != to.end() && found->second != ref.path) {
            ref.path = found->second;
            changed = true;
        }
    }
    return changed;
}

bool PelnaHasCadRefFile::fileCopy(const std::string& folder) const
{
    // One file that cannot be copied keeps none of the others from the folder.
    bool copied = true;
    for (const RefFile& ref : m_refFiles) {
        try {
            if (!imagefiles::fileCopy(ref.path, pelna::path::join(folder, ref.fileName)))
                copied = false;
        } catch (...) {
            copied = false;
        }
    }
    return copied;
}

} // namespace brisco
