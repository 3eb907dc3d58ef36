// A file the image delivers, checked as the image checks it before it delivers anything: read as
// plain Shift_JIS as the owners' checkers read it, then against the DTD beside it, the refusal
// told in the user's words. Management files and exchange files from outside (BED files as they
// stand) alike: an input holding a NUL byte is the DTD before it and the file after it, any other
// input the file beside the DTD of a small management file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rules/xmlvalidity.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

namespace {

constexpr std::string_view kValidityDtd =
    "<!ELEMENT T (基礎情報, 情報+)>\n<!ELEMENT 基礎情報 (#PCDATA)>\n"
    "<!ELEMENT 情報 (名称, 電子柱状図?, 電子簡略柱状図*)>\n<!ATTLIST 情報 DTD_version CDATA #FIXED \"1.00\">\n"
    "<!ELEMENT 名称 (#PCDATA)>\n<!ELEMENT 電子柱状図 (#PCDATA)>\n<!ELEMENT 電子簡略柱状図 (#PCDATA)>\n";

const FuzzFolder& validityFolder()
{
    static const FuzzFolder folder;
    return folder;
}

void writeValidityFile(const std::string& name, std::string_view bytes)
{
    validityFolder().write(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    writeValidityFile("T.DTD", cut == std::string_view::npos ? kValidityDtd : input.substr(0, cut));
    const std::string_view file = cut == std::string_view::npos ? input : input.substr(cut + 1);
    writeValidityFile("T.XML", file);
    const std::string path = validityFolder().file("T.XML");
    const std::string unread = brisco::outsideShiftJis(path, "DISK01/T.XML");
    const std::string refused = brisco::invalidAgainstDtd(path, "DISK01/T.XML");
    // The check against the DTD reads the file as plain Shift_JIS first, and every refusal names
    // the file as the user knows it.
    if (!unread.empty() && refused != unread)
        __builtin_trap();
    if (!refused.empty() && refused.rfind("DISK01/T.XML", 0) != 0)
        __builtin_trap();
    // The names a content model requires, as a parser's message gives the model.
    brisco::requiredNames(std::string(file));
    return 0;
}
