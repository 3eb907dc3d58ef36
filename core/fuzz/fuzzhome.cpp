#include "core/fuzz/fuzzhome.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The core's managers and the masters of the shipped configuration, without
// the user-interface libraries.
const char* const CONFIG = R"(<?xml version="1.0" encoding="UTF-8"?>
<pelna>
  <manager id="1" lib="pelnabase.so"/>
  <manager id="2" lib="pelnabase.so"/>
  <manager id="3" lib="pelnabase.so"/>
  <manager id="4" lib="pelnabase.so"/>
  <manager id="5" lib="pelnabase.so"/>
  <manager id="6" lib="pelnabase.so"/>
  <manager id="7" lib="pelnabase.so"/>
  <manager id="8" lib="pelnabase.so"/>
  <manager id="9" lib="pelnabase.so"/>
  <master id="2" mgrid="3">APPMASTER.XML</master>
  <master id="3" mgrid="3">EXTMASTER.XML</master>
  <master id="5" mgrid="3">PELNATYPE.XML</master>
  <master id="6" mgrid="3">PUBLICRECORDS.XML</master>
  <master id="7" mgrid="3">CODEMASTER.XML</master>
  <master id="8" mgrid="3">TEMPLATEAPPLY.XML</master>
  <master id="81" mgrid="3">schema/SPECDEF.XML</master>
  <master id="83" mgrid="3">IMAGELOAD.XML</master>
  <master id="1" mgrid="4">schema</master>
  <master id="4" mgrid="5">template</master>
</pelna>
)";

// The common masters of that configuration, by master type.
const std::pair<unsigned, const char*> COMMON_MASTERS[] = {
    {2, "APPMASTER.XML"}, {3, "EXTMASTER.XML"}, {5, "PELNATYPE.XML"}, {6, "PUBLICRECORDS.XML"},
    {7, "CODEMASTER.XML"}, {8, "TEMPLATEAPPLY.XML"}, {81, "schema/SPECDEF.XML"}, {83, "IMAGELOAD.XML"},
};

void layMasters(const fs::path& user)
{
    fs::remove_all(user);
    fs::create_directories(user.parent_path());
    fs::copy(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(FuzzHome::PRODUCT), user,
             fs::copy_options::recursive);
    // Current already: the start-up keeps this set.
    std::ofstream(user / "MASTERVERSION.TXT") << "999999\n";
    std::ofstream(user / "PELNA.XML") << CONFIG;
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
    CommonMasterManager* common = CoreMain::getCommonMasterManager(PRODUCT);
    for (const auto& [type, file] : COMMON_MASTERS) {
        common->unloadMaster({PRODUCT, type});
        common->setMasterType(type, (masters() / file).string());
    }
    fs::remove_all(files());
    fs::create_directories(files());
}
