// A PDF file of a report as the report check reads its properties: how it
// opens, its outline, its page thumbnails and its security.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzzfolder.h"
#include "interfaces/verikit/pdfcheck.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static const FuzzFolder folder;
    const std::string path = folder.write("REPORT01.PDF", data, size);
    PDFCHECKINFO info;
    info.noSecurity = true;
    if (!checkPDFFileInfo(path, info) && (info.initialZoom100 || info.hasBookmarks || info.hasThumbnails || info.noSecurity)) {
        std::fprintf(stderr, "a PDF that cannot be read has properties\n");
        std::abort();
    }
    return 0;
}
