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
#include "fuzz/fuzzreached.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash; the message on stderr tells which rule
// broke.
void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "cp932: %s\n", what);
        std::abort();
    }
}

// Called with raw input as well as with decoded text, so these rules have to hold for malformed
// UTF-8 too.
void measure(std::string_view text)
{
    std::size_t joined = 0;
    std::size_t bytes = 0;
    for (std::string_view character : cp932::characters(text)) {
        // Together with the sum checked after the loop, this shows that the walk always advances
        // and neither drops nor repeats a byte.
        require(!character.empty(), "an empty character");
        joined += character.size();
        bytes += cp932::byteLength(character);
    }
    require(joined == text.size(), "the characters do not make up the text");
    require(bytes == cp932::byteLength(text), "the byte count of the characters differs from the text's");
    // Half the size often falls inside the text: 5 bytes give a limit of 2. If the limit would
    // split a two-byte character, the cut has to stop short of it, so the check is "at most", not
    // "equal".
    const std::size_t limit = text.size() / 2;
    const std::string_view cut = cp932::truncate(text, limit);
    require(cp932::byteLength(cut) <= limit, "a cut longer than its limit");
    require(text.substr(0, cut.size()) == cut, "a cut that is not a start of the text");
    require(cp932::compare(text, text) == 0, "a text unequal to itself");
    // Upper and lower forms of one text may differ in case alone, which a comparison that ignores
    // case must not see.
    require(cp932::equalsNoCase(cp932::toUpper(text), cp932::toLower(text)), "case change altered more than letters");
    // npos stands for "no fault found", so it must appear exactly when the whole text is
    // encodable.
    std::size_t bad = cp932::firstNotEncodable(text);
    require((bad == std::string_view::npos) == cp932::isEncodable(text), "encodable and its first fault disagree");
}

// The decoding walks agree with the conversion to UTF-8, character by character.
void decodeAlike(std::string_view bytes, const std::optional<std::string>& utf8)
{
    require(cp932::isDecodable(bytes) == utf8.has_value(), "decodable and the conversion disagree");
    const std::optional<std::u16string> utf16 = cp932::toUtf16(bytes);
    require(utf16.has_value() == utf8.has_value(), "the UTF-16 and UTF-8 conversions disagree");
    // Both optionals can be read here, since the check above has aborted unless they are filled or
    // empty together.
    require(!utf16 || *utf16 == cp932::utf16Of(*utf8), "the UTF-16 text differs from the UTF-8 text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Here the undecoded input is itself taken as text, before anything is known of its validity.
    measure(bytes);
    const std::optional<std::string> decoded = cp932::toUtf8(bytes);
    decodeAlike(bytes, decoded);
    if (const std::optional<std::string>& utf8 = decoded) {
        measure(*utf8);
        // The bytes written back are not compared with the input, because CP932 has several codes
        // for some characters; only success and the predicted length are required.
        std::optional<std::string> back = cp932::fromUtf8(*utf8);
        require(back.has_value(), "text read from CP932 cannot be written back");
        require(cp932::byteLength(*utf8) == back->size(), "the byte count differs from the written length");
    }
    // Now the same input is taken as UTF-8 to cover the opposite direction; input that cannot be
    // encoded is simply passed over.
    if (std::optional<std::string> encoded = cp932::fromUtf8(bytes))
        require(cp932::toUtf8(*encoded).has_value(), "written CP932 cannot be read back");
    return 0;
}
