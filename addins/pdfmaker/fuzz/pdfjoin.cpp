// A PDF file joined with itself, as the PDF tool joins the files of its list: pages and
// bookmarks. A join either writes the whole target or leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "addins/pdfmaker/pdfjoin.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string input = folder.write("INPUT.PDF", data, size);
    const std::string target = folder.file("joined.pdf");
    const pdfmaker::JoinResult result = pdfmaker::joinPdfFiles({input, input}, target);
    namespace fs = std::filesystem;
    if (result.joined != fs::exists(target) || fs::exists(folder.file(".joined.pdf.joining")))
        std::abort();
    if (!result.joined && !result.unreadable.empty() && result.unreadable != input)
        std::abort();
    // A joined file is itself an input the tool can join again.
    if (result.joined && !pdfmaker::joinPdfFiles({target}, folder.file("again.pdf")).joined)
        std::abort();
    fs::remove(target);
    fs::remove(folder.file("again.pdf"));
    return 0;
}
