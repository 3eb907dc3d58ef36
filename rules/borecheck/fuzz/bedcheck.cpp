// checkBoringOrgFile over a boring exchange data file of any content, for each BED version the
// callers pass: the file's copy is loaded against the version's DTD and walked by every rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/rules/idatachecker.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/fuzzfolder.h"
#include "rules/borecheck/borecheck.h"
#include "rules/borecheck/tests/boremasters.h"

using namespace brisco;

namespace {

class Collector : public IDataChecker {
public:
    Collector() : IDataChecker(nullptr) {}
    bool checkData() override { return false; }
    bool checkNextData() override { return false; }
    KeyMap& getSerialMap(unsigned) override { return m_none; }
    KeyMap& getFileMap(unsigned) override { return m_none; }
    KeyMap& getFileNameMap(unsigned) override { return m_none; }

private:
    KeyMap m_none;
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
    // The version whose DTD the file names, so that most inputs get past the load.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char* version = text.find("BED0200.DTD") != std::string_view::npos   ? "2.00"
                          : text.find("BED0201.DTD") != std::string_view::npos ? "2.01"
                                                                               : "2.10";
    FuzzFolder::writeFile(home.path, data, size);
    Collector collector;
    try {
        checkBoringOrgFile(home.bed, &collector, version, 7);
    } catch (const PelnaCoreException&) {
        // A temporary copy that cannot be made or removed; the caller is told by the exception.
    }
    return 0;
}
