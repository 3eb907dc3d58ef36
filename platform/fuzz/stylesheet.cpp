// A management file of a medium shown through its own style sheet. The input
// is the style sheet, or, when it holds a NUL byte, the file before it and the
// sheet after it. Beside the medium's folder and inside it lie files that are
// not the document: no page may ever show their text, and no sheet writes a
// file there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <libxml/xmlerror.h>
#include <libxslt/xsltutils.h>

#include "fuzz/fuzzfolder.h"
#include "platform/mfc/chtmlview.h"
#include "fuzz/fuzzreached.h"

namespace {

constexpr std::string_view SECRET = "PELNA-FUZZ-SECRET";
constexpr std::string_view PAGE =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"SHEET.XSL\"?>\n"
    "<gyomudata><media>1</media><name>PAGE</name></gyomudata>\n";

void silent(void*, const char*, ...) {}

void writeText(const std::string& path, std::string_view text)
{
    FuzzFolder::writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

struct Medium {
    Medium()
    {
        // The page's errors say enough; libxml2 and libxslt print nothing.
        xmlSetGenericErrorFunc(nullptr, silent);
        xsltSetGenericErrorFunc(nullptr, silent);
        const std::string secret = "<s>" + std::string(SECRET) + "</s>\n";
        writeText(folder.file("SECRET.XML"), secret);
        writeText(folder.file("DISK01/OTHER.XML"), secret);
        writeText(folder.file("OUTSIDE.XSL"),
                  "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                  "<xsl:template match=\"/\">" + std::string(SECRET) + "</xsl:template></xsl:stylesheet>\n");
    }
    FuzzFolder folder;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static Medium medium;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view page = split == std::string_view::npos ? PAGE : input.substr(0, split);
    const std::string_view sheet = split == std::string_view::npos ? input : input.substr(split + 1);
    if (page.find(SECRET) != std::string_view::npos || sheet.find(SECRET) != std::string_view::npos)
        return 0;
    const std::string path = medium.folder.file("DISK01/INDEX_D.XML");
    writeText(path, page);
    writeText(medium.folder.file("DISK01/SHEET.XSL"), sheet);
    pelna::mfc::Page shown;
    std::string error;
    if (pelna::mfc::renderPage(path, shown, error) && shown.content.find(SECRET) != std::string::npos) {
        std::fprintf(stderr, "a style sheet showed a file that is not its document\n");
        std::abort();
    }
    // Nor may a sheet write a file.
    for (const auto& entry : std::filesystem::directory_iterator(medium.folder.file("DISK01"))) {
        const std::string name = entry.path().filename().string();
        if (name != "INDEX_D.XML" && name != "SHEET.XSL" && name != "OTHER.XML") {
            std::fprintf(stderr, "a style sheet wrote %s\n", name.c_str());
            std::abort();
        }
    }
    return 0;
}
