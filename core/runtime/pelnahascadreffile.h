#pragma once
// Role 0x10000: a CAD file with reference files. It owns the temporary files
// it names (the CAD temporary path and records of kind 1).

#include <map>
#include <string>
#include <vector>

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

struct RefFile {
    int kind = 0;           // 1: a temporary file deleted with the role
    std::string path;       // full path of the file to copy
    std::string fileName;   // name under which fileCopy writes it
};

class PelnaHasCadRefFile : public IPelnaCoreRole {
public:
    PelnaHasCadRefFile(PELNA_TYPE type, IPelna* core);
    explicit PelnaHasCadRefFile(PELNA_TYPE type);
    ~PelnaHasCadRefFile() override;

    const std::string& getRefOrgPath() const;
    void setRefOrgPath(const std::string& path);
    const std::string& getCadTmpPath() const;
    void setCadTmpPath(const std::string& path);
    const std::string& getRefImageName() const;
    void setRefImageName(const std::string& name);
    unsigned addRefFile(const RefFile& refFile);
    unsigned getRefList(std::vector<RefFile>& out) const;
    // Each reference to a file that `to` names refers to the file it maps that one to instead,
    // each by its own entry once (one file's new place may be another's old one); true when one
    // now refers elsewhere.
    bool repointRefs(const std::map<std::string, std::string>& to);
    bool fileCopy(const std::string& folder) const;

private:
    std::vector<RefFile> m_refFiles;
    std::string m_cadTmpPath;
    std::string m_refOrgPath;
    std::string m_refImageName;
};

} // namespace brisco
