#include "core/fuzz/fuzzhome.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The shipped configuration without the user-interface libraries and their
// managers.
std::string readCoreConfig()
{
    std::ifstream in(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(FuzzHome::PRODUCT) / "PELNA.XML");
    std::string config;
    for (std::string line; std::getline(in, line);) {
        if (line.find("pelnaui.so") == std::string::npos && line.find("designui.so") == std::string::npos)
            config += line + "\n";
    }
    return config;
}

const std::string& coreConfig()
{
    static const std::string config = readCoreConfig();
    return config;
}

void layMasters(const fs::path& user)
{
    FuzzFolder::copy((fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(FuzzHome::PRODUCT)).string(),
                     user.string());
    // Current already: the start-up keeps this set.
    std::ofstream(user / "MASTERVERSION.TXT") << "999999\n";
    std::ofstream(user / "PELNA.XML") << coreConfig();
}

} // namespace

FuzzHome& FuzzHome::instance()
{
    static FuzzHome home;
    return home;
}

FuzzHome::FuzzHome()
{
    const fs::path root = m_folder.path();
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    fs::create_directories(files());
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    layMasters(masters());
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
}

fs::path FuzzHome::masters() const
{
    return fs::path(m_folder.path()) / "data" / "PELNA" / std::to_string(PRODUCT);
}

fs::path FuzzHome::files() const
{
    return fs::path(m_folder.path()) / "files";
}

void FuzzHome::reset()
{
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    layMasters(masters());
    // The common masters (manager 3) of the configuration, loaded again from their files.
    CommonMasterManager* common = CoreMain::getCommonMasterManager(PRODUCT);
    const std::string& config = coreConfig();
    static const std::regex entry(R"re(<master id="(\d+)" mgrid="3">([^<]+)</master>)re");
    for (std::sregex_iterator it(config.begin(), config.end(), entry), end; it != end; ++it) {
        const unsigned type = static_cast<unsigned>(std::stoul((*it)[1]));
        common->unloadMaster({PRODUCT, type});
        common->setMasterType(type, (masters() / (*it)[2].str()).string());
    }
    fs::remove_all(files());
    fs::create_directories(files());
}
