// The version file of the user's master set, read and compared with the
// installation's before the start-up decides whether to copy the set again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/runtime/mastercopy.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/fuzzreached.h"

using namespace brisco;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    FuzzHome& home = FuzzHome::instance();
    FuzzFolder::writeFile((home.masters() / MasterCopy::VERSION_FILE).string(), data, size);
    try {
        MasterCopy copy(FuzzHome::PRODUCT);
        copy.readVersion((home.masters() / MasterCopy::VERSION_FILE).string());
        copy.compareVersion();
    } catch (const PelnaCoreException&) {
        // A set that cannot be compared says why.
    }
    home.reset();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
