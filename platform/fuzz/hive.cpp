// A REGEDIT4 hive file as the registry reads it; what reads back whole must
// also write out and read back to the same hive.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/win/regedit4.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    const std::string_view root = "HKEY_LOCAL_MACHINE";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pelna::regedit4::Key top;
    if (!pelna::regedit4::parse(text, root, top).empty())
        return 0;
    const std::string written = pelna::regedit4::write(top, root);
    pelna::regedit4::Key again;
    const std::string error = pelna::regedit4::parse(written, root, again);
    if (!error.empty() || pelna::regedit4::write(again, root) != written) {
        std::fprintf(stderr, "a hive read back does not write out the same: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
