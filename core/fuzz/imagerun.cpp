// A record of an image run as the user's data folder keeps it, read by the start after a kill, by
// the recovery of each output folder and when a project is opened again: each whole record reads
// back as it is written, and taking the identity of its files reads nothing outside it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/rules/imagerunrecord.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

namespace {

// The user's data folder of this process, which goes with it: the records are written there.
const FuzzFolder& dataFolder()
{
    static const FuzzFolder folder;
    static const bool pointed = ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1) == 0;
    if (!pointed)
        std::abort();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dataFolder().clear();
    fuzzReaderRan();
    FuzzFolder::writeFile((std::filesystem::path(brisco::ImageRunRecord::folder()) / "run-input").string(), data, size);
    for (auto& [file, record] : brisco::ImageRunRecord::all()) {
        brisco::ImageRunRecord again;
        if (!again.parse(record.text()) || again.text() != record.text())
            std::abort();
        record.markPlaced();
    }
    brisco::ImageRunRecord::removeBroken();
    return 0;
}
