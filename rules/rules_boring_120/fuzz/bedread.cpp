// The BED reader over a file of any content: copy, load, the seven items, why a refused file is
// refused, and the document a caller asks for then. The product has no command utilities, so the
// record update step refuses and the read answers false after the items are made.
#include <cstddef>
#include <cstdint>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/fuzzwarmup.h"
#include "rules/borecheck/fuzz/borehome.h"
#include "rules/rules_boring_120/boringfilereader.h"
#include "fuzz/fuzzreached.h"

namespace {

class Reader : public rules_boring_120::BoringFileReader {
public:
    explicit Reader(brisco::IPelna* object) : BoringFileReader(object) { m_version = "2.10"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static borefuzz::Home home;
    static brisco::IPelna* bed = boretest::makeBed(home.product, home.file("BED0001.XML"), "BED0001.XML");
    FuzzFolder::writeFile(home.file("BED0001.XML"), data, size);
    // The document asked for after the read is the one the read loaded; a file that did not
    // load is loaded again.
    Reader reader(bed);
    if (!reader.setBoringFileXmlData())
        reader.refusal();
    try {
        reader.getDocument();
    } catch (const brisco::PelnaCoreException&) {
        // A file that does not load.
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzWarmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
