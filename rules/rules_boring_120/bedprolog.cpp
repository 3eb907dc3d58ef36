/*
 * Scans the raw bytes of a file for its DOCTYPE and the root's version without parsing the XML,
 * and sorts a DTD's system identifier by where it points. readBedProlog jumps from one "<" to the
 * next, skipping whole constructs, until it meets the root's start tag; systemIdOf and versionIn
 * read the two places of interest with literalAt. A broken or cut file raises no error: what was
 * found so far is returned with the cut flag set. placeOfDtd works on the identifier's text alone
 * and does not touch the disk.
 */
#include "rules/rules_boring_120/bedprolog.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace rules_boring_120 {

namespace {

bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The quoted literal at `at` (after spaces), its end in `end`; nullopt when there is none.
std::optional<std::string> literalAt(std::string_view text, std::size_t at, std::size_t& end)
{
    while (at < text.size() && space(text[at]))
        ++at;
    if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
        return std::nullopt;
    // The literal closes at the same kind of quote that opened it, so the other kind may stand
    // inside.
    const std::size_t close = text.find(text[at], at + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    // Set only on success; systemIdOf relies on its own start value staying when no literal is
    // found.
    end = close + 1;
    return std::string(text.substr(at + 1, close - at - 1));
}

// The word must be followed by white space or the end of the text, so "SYSTEMS" does not pass for
// "SYSTEM".
bool wordAt(std::string_view text, std::size_t at, std::string_view word)
{
    return at < text.size() && text.substr(at, word.size()) == word && (at + word.size() >= text.size() || space(text[at + word.size()]));
}

// A Shift_JIS lead byte: the byte after it may look like ASCII ("[" in "ー").
bool leadByte(unsigned char c)
{
    // The gap from 0xA0 to 0xDF is left out because half-width katakana there are single bytes.
    // "ー" is 0x81 0x5B, and its second byte equals "[", which would otherwise end the DOCTYPE's
    // name too early.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The system identifier of the DOCTYPE whose name follows `at` ("" when it names no external DTD);
// `at` is left after the external identifier.
std::string systemIdOf(std::string_view text, std::size_t& at)
{
    while (at < text.size() && space(text[at]))
        ++at;
    // a lead byte as the text's last byte has no trail byte
    while (at < text.size() && !space(text[at]) && text[at] != '>' && text[at] != '[')
        at = std::min(text.size(), at + (leadByte(static_cast<unsigned char>(text[at])) ? 2 : 1));
    while (at < text.size() && space(text[at]))
        ++at;
    // Starts at the current place, so without an external identifier the caller goes on right
    // after the name.
    std::size_t end = at;
    std::string id;
    // Both words have six letters, hence the same offset. After PUBLIC the first literal is the
    // public identifier, and the search for the system identifier starts where that one ended.
    if (wordAt(text, at, "SYSTEM"))
        id = literalAt(text, at + 6, end).value_or("");
    else if (wordAt(text, at, "PUBLIC") && literalAt(text, at + 6, end))
        id = literalAt(text, end, end).value_or("");
    at = end;
    return id;
}

// The value of DTD_version in the start tag that begins at `at`.
std::string versionIn(std::string_view text, std::size_t at)
{
    const std::size_t close = text.find('>', at);
    const std::string_view tag = text.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at);
    constexpr std::string_view NAME = "DTD_version";
    for (std::size_t found = tag.find(NAME); found != std::string_view::npos; found = tag.find(NAME, found + 1)) {
        // White space must come before the name, so the tail of a longer attribute name such as
        // "MyDTD_version" is not taken.
        if (found == 0 || !space(tag[found - 1]))
            continue;
        std::size_t after = found + NAME.size();
        while (after < tag.size() && space(tag[after]))
            ++after;
        // Without "=" this is no attribute; the search goes on with the next occurrence. The first
        // one with "=" decides, even if its value is not quoted and "" results.
        if (after >= tag.size() || tag[after] != '=')
            continue;
        std::size_t end = 0;
        return literalAt(tag, after + 1, end).value_or("");
    }
    return "";
}

}  // namespace

BedProlog readBedProlog(std::string_view bytes)
{
    BedProlog prolog;
    constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
    std::size_t first = bytes.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0;
    while (first < bytes.size() && space(bytes[first]))
        ++first;
    // Judged apart from the scan below, which also accepts a "<" further in: a PDF may hold one,
    // so cut can be false while markup is false.
    prolog.markup = first < bytes.size() && bytes[first] == '<';
    // Only reaching the root's start tag clears this, so every other way out of the loop reports a
    // cut text.
    prolog.cut = true;
    // Each branch moves the position to the end of its construct, so a "<" inside a comment or
    // instruction is not taken for the root.
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
        const std::string_view rest = bytes.substr(at);
        if (rest.starts_with("<?")) {
            at = bytes.find("?>", at);
        } else if (rest.starts_with("<!--")) {
            at = bytes.find("-->", at);
        } else if (rest.starts_with("<!DOCTYPE")) {
            // Only the first DOCTYPE sets the line and the identifier, so this test has to come
            // before the identifier is stored. With two line feeds before it, the line is 3.
            if (!prolog.dtd)
                prolog.doctypeLine = static_cast<unsigned>(std::ranges::count(bytes.substr(0, at), '\n')) + 1;
            at += 9;
            const std::string id = systemIdOf(bytes, at);
            if (!prolog.dtd)
                prolog.dtd = id;
            // the internal subset's markup is not the root
            while (at < bytes.size() && space(bytes[at]))
                ++at;
            // Without this jump, the first ">" of a declaration inside the brackets would be taken
            // for the end of the DOCTYPE.
            if (at < bytes.size() && bytes[at] == '[')
                at = bytes.find("]", at);
            if (at != std::string_view::npos && (at = bytes.find('>', at)) == std::string_view::npos)
                break;
        } else if (rest.starts_with("<!")) {
            at = bytes.find('>', at);
        } else {
            prolog.version = versionIn(bytes, at);
            prolog.cut = false;
            break;
        }
        // An unclosed construct must stop the loop here: adding 1 to npos wraps to 0, and the scan
        // would start over from the beginning without end.
        if (at == std::string_view::npos)
            break;
    }
    return prolog;
}

DtdPlace placeOfDtd(const std::string& systemId)
{
    const std::size_t colon = systemId.find(':');
    if (colon != std::string::npos && colon >= 2 && std::isalpha(static_cast<unsigned char>(systemId[0]))) {
        std::string scheme;
        for (std::size_t i = 0; i < colon; ++i)
            scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(systemId[i])));
        // Other characters before the colon mean it is part of a path: "dir/b:c.dtd" has a slash
        // there and ends as Beside.
        if (scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos)
            return scheme == "file" ? DtdPlace::FileUrl : DtdPlace::Remote;
    }
    if (!systemId.empty() && (systemId[0] == '/' || systemId[0] == '\\' || colon == 1))
        return DtdPlace::Absolute;
    // ".." as a whole component, between slashes of either kind
    for (std::size_t at = systemId.find(".."); at != std::string::npos; at = systemId.find("..", at + 1)) {
        // "../a.dtd" counts and "a..b.dtd" does not. Paths are not resolved, so "x/../a.dtd" is
        // Outside as well. Testing for the end first keeps the index within the text.
        const bool starts = at == 0 || systemId[at - 1] == '/' || systemId[at - 1] == '\\';
        const bool ends = at + 2 == systemId.size() || systemId[at + 2] == '/' || systemId[at + 2] == '\\';
        if (starts && ends)
            return DtdPlace::Outside;
    }
    return DtdPlace::Beside;
}

}  // namespace rules_boring_120
