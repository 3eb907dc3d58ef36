// CP932 conversion of bytes of an outside file, both ways, and the byte
// counts, cuts and comparisons of the text it gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "cp932: %s\n", what);
        std::abort();
    }
}

void measure(std::string_view text)
{
    std::size_t joined = 0;
    std::size_t bytes = 0;
    for (std::string_view character : cp932::characters(text)) {
        require(!character.empty(), "an empty character");
        joined += character.size();
        bytes += cp932::byteLength(character);
    }
    require(joined == text.size(), "the characters do not make up the text");
    require(bytes == cp932::byteLength(text), "the byte count of the characters differs from the text's");
    const std::size_t limit = text.size() / 2;
    const std::string_view cut = cp932::truncate(text, limit);
    require(cp932::byteLength(cut) <= limit, "a cut longer than its limit");
    require(text.substr(0, cut.size()) == cut, "a cut that is not a start of the text");
    require(cp932::compare(text, text) == 0, "a text unequal to itself");
    require(cp932::equalsNoCase(cp932::toUpper(text), cp932::toLower(text)), "case change altered more than letters");
    std::size_t bad = cp932::firstNotEncodable(text);
    require((bad == std::string_view::npos) == cp932::isEncodable(text), "encodable and its first fault disagree");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    measure(bytes);
    if (std::optional<std::string> utf8 = cp932::toUtf8(bytes)) {
        measure(*utf8);
        std::optional<std::string> back = cp932::fromUtf8(*utf8);
        require(back.has_value(), "text read from CP932 cannot be written back");
        require(cp932::byteLength(*utf8) == back->size(), "the byte count differs from the written length");
    }
    if (std::optional<std::string> encoded = cp932::fromUtf8(bytes))
        require(cp932::toUtf8(*encoded).has_value(), "written CP932 cannot be read back");
    return 0;
}
