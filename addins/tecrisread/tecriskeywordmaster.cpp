/*
 * Reads a CP932 file of "code,text" lines once, when the object is built, into a map from code to
 * text in UTF-8, and answers lookups from that map. Reading stops at the first line that has no
 * comma or does not convert; entries read before it stay.
 */
#include "addins/tecrisread/tecriskeywordmaster.h"

#include <cctype>
#include <fstream>

#include "platform/text/cp932.h"

namespace Tecris {

namespace {

// Single-byte control characters become spaces, trailing spaces go; the bytes
// of double-byte characters stay as they are.
std::string cleaned(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        if (lead && i + 1 < text.size()) {
            out.append(text, i, 2);
            ++i;
        } else {
            out.push_back(byte < 0x80 && std::iscntrl(byte) ? ' ' : text[i]);
        }
    }
    // In load() getline leaves the CR of a CR LF line end on the text; turned into a space above,
    // it goes here.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

}  // namespace

CTecrisKeyWordMaster::CTecrisKeyWordMaster(std::string path) : m_path(std::move(path))
{
    load();
}

CTecrisKeyWordMaster::~CTecrisKeyWordMaster() = default;

void CTecrisKeyWordMaster::load()
{
    std::ifstream file(m_path, std::ios::binary);
    if (!file)
        return;
    std::string line;
    while (std::getline(file, line)) {
        // Only the first comma divides the line, so the text may hold commas itself.
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            break;
        auto code = cp932::toUtf8(cleaned(line.substr(0, comma)));
        auto text = cp932::toUtf8(cleaned(line.substr(comma + 1)));
        if (!code || !text)
            break;
        m_keywords[*code] = *text;
    }
}

std::string CTecrisKeyWordMaster::lookup(const std::string& code)
{
    return m_keywords[code];
}

}  // namespace Tecris
