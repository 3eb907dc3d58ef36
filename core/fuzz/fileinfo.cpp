// The head of a management file of a medium, read by text search before it is
// parsed: encoding, DTD version, DTD file, style sheet and guideline name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/headtext.h"
#include "core/rules/xmlfileinforeader.h"
#include "platform/text/cp932.h"
#include "fuzz/fuzzreached.h"

namespace {

// The head decoded piece by piece answers as the whole text does.
void compareWithWholeText(std::string_view bytes)
{
    std::optional<HeadText> head = HeadText::of(bytes, 7);
    if (!head)
        return;
    const std::string whole = cp932::toUtf8(bytes).value();
    for (const char* key : {"DTDバージョン", "DTD_version", "!DOCTYPE", "SYSTEM", "?xml-stylesheet", "href=", "?>", ">"}) {
        const std::size_t at = head->find(key);
        if (at != whole.find(key))
            __builtin_trap();
        if (at != std::string::npos && head->substr(at, 16) != whole.substr(at, 16))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    FuzzHome& home = FuzzHome::instance();
    const std::string path = (home.files() / "INDEX_D.XML").string();
    FuzzFolder::writeFile(path, data, size);
    compareWithWholeText(std::string_view(reinterpret_cast<const char*>(data), size));
    XmlFileInfoReader reader(path);
    XMLFILE_INFO info;
    reader.getXmlFileInfo(info);
    std::string name = "unset";
    const bool answer = reader.getSpecBaseName(name);
    // The name from the bytes the head was read from is the one a reader of its own finds.
    std::string alone = "unset";
    if (XmlFileInfoReader(path).getSpecBaseName(alone) != answer || alone != name)
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
