#include "interfaces/verikit/cp932char.h"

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

}  // namespace

std::vector<Cp932Char> cp932Chars(std::string_view text)
{
    std::vector<Cp932Char> chars;
    const auto pieces = cp932::characters(text);
    chars.reserve(pieces.size());

    // Most texts encode whole; walk the code-page bytes beside the characters.
    if (const auto whole = cp932::fromUtf8(text)) {
        std::size_t at = 0;
        for (const auto piece : pieces) {
            const int code = codeOf(*whole, at);
            at += code > 0xFF ? 2 : 1;
            chars.push_back({piece, code});
        }
        return chars;
    }
    for (const auto piece : pieces) {
        int code = -1;
        if (const auto bytes = cp932::fromUtf8(piece); bytes && !bytes->empty())
            code = codeOf(*bytes, 0);
        chars.push_back({piece, code});
    }
    return chars;
}

}  // namespace verikit
