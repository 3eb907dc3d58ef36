#include "usermasterset.h"

#include <fstream>

namespace fs = std::filesystem;

namespace testsupport {

fs::path copyUserMasterSet(const fs::path& dataHome, unsigned product)
{
    const fs::path user = dataHome / "PELNA" / std::to_string(product);
    fs::create_directories(user.parent_path());
    fs::copy(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(product), user, fs::copy_options::recursive);
    std::ofstream(user / "MASTERVERSION.TXT", std::ios::binary) << "999999\n";
    return user;
}

std::string coreConfig(unsigned lastManager)
{
    std::string config = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelna>\n";
    for (unsigned id = 1; id <= lastManager; ++id)
        config += "  <manager id=\"" + std::to_string(id) + "\" lib=\"pelnabase.so\"/>\n";
    return config + R"(  <master id="2" mgrid="3">APPMASTER.XML</master>
  <master id="3" mgrid="3">EXTMASTER.XML</master>
  <master id="5" mgrid="3">PELNATYPE.XML</master>
  <master id="6" mgrid="3">PUBLICRECORDS.XML</master>
  <master id="7" mgrid="3">CODEMASTER.XML</master>
  <master id="8" mgrid="3">TEMPLATEAPPLY.XML</master>
  <master id="10" mgrid="3">LOCATIONTYPE.XML</master>
  <master id="84" mgrid="3">ADDDRAWINGTYPE.XML</master>
  <master id="85" mgrid="3">STANDARDLAYER.XML</master>
  <master id="81" mgrid="3">schema/SPECDEF.XML</master>
  <master id="83" mgrid="3">IMAGELOAD.XML</master>
  <master id="1" mgrid="4">schema</master>
  <master id="4" mgrid="5">template</master>
</pelna>
)";
}

}  // namespace testsupport
