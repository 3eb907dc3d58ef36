// checkBoringOrgFile over a boring exchange data file of any content, for the BED version whose
// DTD the file names: the file's copy is loaded against that DTD and walked by every rule.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/pelnacoreexception.h"
#include "fuzz/fuzzwarmup.h"
#include "rules/borecheck/borecheck.h"
#include "rules/borecheck/fuzz/borehome.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static borefuzz::Home home;
    static brisco::IPelna* bed = boretest::makeBed(home.product, home.file("BED0001.XML"), "BED0001.XML");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char* version = text.find("BED0200.DTD") != std::string_view::npos   ? "2.00"
                          : text.find("BED0201.DTD") != std::string_view::npos ? "2.01"
                                                                               : "2.10";
    FuzzFolder::writeFile(home.file("BED0001.XML"), data, size);
    borefuzz::Collector collector;
    try {
        checkBoringOrgFile(bed, &collector, version, 7);
    } catch (const brisco::PelnaCoreException&) {
        // A temporary copy that cannot be made or removed; the caller is told by the exception.
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzWarmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
