#include "interfaces/verikit/cp932char.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/text/cp932.h"

namespace verikit {

namespace {

int codeOf(std::string_view bytes, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const bool leadByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (leadByte && at + 1 < bytes.size())
        return lead * 256 + static_cast<unsigned char>(bytes[at + 1]);
    return lead;
}

// Characters of a text that code page 932 encodes whole, with their codes.
void appendEncodable(std::string_view text, std::vector<Cp932Char>& chars)
{
    const auto pieces = cp932::characters(text);
    const auto bytes = cp932::fromUtf8(text);
    std::size_t at = 0;
    for (const auto piece : pieces) {
        int code = -1;
        if (bytes && at < bytes->size()) {
            code = codeOf(*bytes, at);
            at += code > 0xFF ? 2 : 1;
        }
        chars.push_back({piece, code});
    }
}

}  // namespace

std::vector<Cp932Char> cp932Chars(std::string_view text)
{
    // The checks of one value ask for its characters one after the other: the
    // conversion of the last text is kept, as the length and code of each character.
    struct Kept {
        std::string text;
        std::vector<std::pair<std::size_t, int>> characters;
    };
    thread_local Kept kept;
    std::vector<Cp932Char> chars;
    // Most values are ASCII (numbers, codes, file names): code page 932 keeps those bytes as
    // they are, one character each, without a conversion.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        chars.reserve(text.size());
        for (std::size_t at = 0; at < text.size(); ++at)
            chars.push_back({text.substr(at, 1), static_cast<unsigned char>(text[at])});
        return chars;
    }
    if (text == kept.text) {
        chars.reserve(kept.characters.size());
        std::size_t at = 0;
        for (const auto& [length, code] : kept.characters) {
            chars.push_back({text.substr(at, length), code});
            at += length;
        }
        return chars;
    }
    const std::string_view whole = text;
    // One conversion per run of encodable characters, not one per character.
    while (!text.empty()) {
        const std::size_t bad = cp932::firstNotEncodable(text);
        if (bad == std::string_view::npos) {
            appendEncodable(text, chars);
            break;
        }
        appendEncodable(text.substr(0, bad), chars);
        const std::size_t length = std::max<std::size_t>(1, cp932::characterLength(text.substr(bad)));
        chars.push_back({text.substr(bad, length), -1});
        text.remove_prefix(bad + length);
    }
    kept.text.assign(whole);
    kept.characters.clear();
    for (const Cp932Char& c : chars)
        kept.characters.emplace_back(c.text.size(), c.code);
    return chars;
}

}  // namespace verikit
