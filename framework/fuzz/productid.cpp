// The product id recorded in a project file, read before the file is opened
// so that a file of another edition is refused. The first byte of the input
// picks the file's extension.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "framework/kernel/checkproductid.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzReaderRan();
    static const FuzzFolder folder;
    static const char* const names[] = {"PROJECT.qds", "PROJECT.qdk", "PROJECT.xml"};
    folder.clear();
    veltro::CheckProductID check;
    check.setPath(folder.write(names[data[0] % std::size(names)], data + 1, size - 1));
    const unsigned id = check.getProductID();
    // A file answers for the id read from it, and for no other as its own.
    if (id != 0 && (check.check(id) != 1 || check.check(id + 1) == 1)) {
        std::fprintf(stderr, "the product id %u read is not the one checked\n", id);
        std::abort();
    }
    return 0;
}
