// The BED reader over a file of any content: copy, load, the seven items, and the document a
// caller asks for. The product has no command utilities, so the record update step refuses and
// the read answers false after the items are made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/fuzzfolder.h"
#include "rules/borecheck/tests/boremasters.h"
#include "rules/rules_boring_120/boringfilereader.h"

using namespace brisco;

namespace {

class Reader : public rules_boring_120::BoringFileReader {
public:
    explicit Reader(IPelna* object) : BoringFileReader(object) { m_version = "2.10"; }
};

struct Home {
    FuzzFolder folder;
    boretest::Product product;
    IPelna* bed = nullptr;
    std::string path;

    Home()
    {
        ::setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder.path() + "/config").c_str(), 1);
        ::setenv("TMPDIR", (folder.path() + "/tmp").c_str(), 1);
        FuzzFolder::writeFile(folder.path() + "/tmp/.keep", nullptr, 0);
        const std::string masters = CoreMain::getMasterPath(boretest::PRODUCT);
        boretest::writeMasters(masters);
        product = boretest::startProduct(masters);
        path = folder.path() + "/files/BED0001.XML";
        bed = boretest::makeBed(product, path, "BED0001.XML");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Home home;
    FuzzFolder::writeFile(home.path, data, size);
    Reader(home.bed).setBoringFileXmlData();
    try {
        Reader(home.bed).getDocument();
    } catch (const PelnaCoreException&) {
        // A file that does not load.
    }
    return 0;
}
