// A data-sheet exchange file read by the soil-test module 1.20 for the DTD it names, for the
// items of its list and for the image files it refers to: the input is the file TS000001.XML,
// copied with the data-sheet DTDs of the master set and loaded there, and read where it stands for
// its images' names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/runtime/pelnacoreexception.h"
#include "rules/rules_soiltest_120/idatasheetfilereader.h"
#include "rules/rules_soiltest_120/sheetimagenames.h"
#include "fuzz/fuzzreached.h"

namespace {

// The reader's item step, open to the target.
class ItemReader : public rules_soiltest_120::IDataSheetFileReader {
public:
    void readItems()
    {
        if (copyFiles() && loadDataFile())
            deleteFiles();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    FuzzHome& home = FuzzHome::instance();
    const std::string file = (home.files() / "TS000001.XML").string();
    FuzzFolder::writeFile(file, data, size);
    rules_soiltest_120::sheetImageNames(file);
    try {
        ItemReader reader;
        if (!reader.getDTDNameOnly(file).empty())
            reader.readItems();
    } catch (const brisco::PelnaCoreException&) {
        // Without the data-sheet schema nothing is read.
    }
    home.reset();
    return 0;
}
