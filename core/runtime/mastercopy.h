#pragma once
// Brings the user's per-product master set up to date from the installation's
// set before any master is read.

#include <string>

namespace brisco {

class MasterCopy {
public:
    explicit MasterCopy(unsigned productId);
    virtual ~MasterCopy();

    // False when the two sets cannot be compared; failures raise PelnaCoreException.
    bool execute();

    // 0 cannot compare, 1 user set has no version, 2 installation is newer, 3 user set is current.
    unsigned compareVersion();
    std::string getAppMasterPath();
    std::string getUserMasterPath();
    std::string getProductIDString();
    // The integer at the start of the file's first line; 0 when unreadable.
    unsigned readVersion(const std::string& path);

    static constexpr const char* VERSION_FILE = "MASTERVERSION.TXT";

private:
    void copyInstallationSet(const std::string& from, const std::string& to);

    unsigned m_productId;
};

}  // namespace brisco
