// The BED readers of boring logs 1.40 and 1.50 over a file of any content: the first byte picks
// BED "2.01" (even) or "2.10" (odd), the rest is the file. Copy, load, the twelve items, and the
// document a caller asks for. The product has no command utilities, so the record update step
// refuses and the read answers false after the items are made.
#include <cstddef>
#include <cstdint>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "rules/borecheck/fuzz/borehome.h"
#include "rules/rules_boring_150/boringfilereader0210.h"
#include "fuzz/fuzzreached.h"

namespace {

template <class Reader>
void readWith(brisco::IPelna* bed)
{
    Reader(bed).setBoringFileXmlData();
    try {
        Reader(bed).getDocument();
    } catch (const brisco::PelnaCoreException&) {
        // A file that does not load.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzReaderRan();
    static borefuzz::Home home;
    static brisco::IPelna* bed = boretest::makeBed(home.product, home.file("BED0001.XML"), "BED0001.XML");
    FuzzFolder::writeFile(home.file("BED0001.XML"), data + 1, size - 1);
    if (data[0] % 2 == 0)
        readWith<rules_boring_140::BoringFileReader0201>(bed);
    else
        readWith<rules_boring_150::BoringFileReader0210>(bed);
    return 0;
}
