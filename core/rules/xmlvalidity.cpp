/*
 * Turns a management file that its DTD refuses into one Japanese line for the user, or an empty
 * string when there is nothing to report. The raw bytes are checked first: a file that declares
 * Shift_JIS is tried against the strict table, then searched for character references and control
 * codes. If that finds nothing, the file is loaded with validation. When validation fails, a
 * second load without it supplies the element list, against which the content models quoted in the
 * parser's messages are compared to name what is missing. The functions keep no state between
 * calls.
 */
#include "core/rules/xmlvalidity.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <memory>
#include <string_view>

#include "core/runtime/xmlproblemtext.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

// Ends with the opening quote, so the model starts right after the match.
constexpr std::string_view MISSING_ELEMENTS = "missing elements in content model '";

// The content model a text of missing elements names; empty for another text.
std::string missingModel(const std::string& parserText)
{
    const std::size_t at = parserText.find(MISSING_ELEMENTS);
    const std::size_t end = parserText.rfind('\'');
    // A text cut off right after the opening quote has that quote as its last one, so end lies one
    // short of the model's start. Without this test the length taken below would wrap around.
    if (at == std::string::npos || end == std::string::npos || end < at + MISSING_ELEMENTS.size())
        return {};
    return parserText.substr(at + MISSING_ELEMENTS.size(), end - at - MISSING_ELEMENTS.size());
}

// The names a content model mentions.
std::vector<std::string> namesIn(std::string_view model)
{
    // Splits at the punctuation of a model and drops words starting with '#': "(#PCDATA|a|b)*"
    // gives a, b. Nesting is ignored and repeated names stay repeated, as the result only serves
    // for membership tests.
    std::vector<std::string> names;
    std::string name;
    for (const char c : model) {
        if (std::string_view("()|,?*+ \t").find(c) != std::string_view::npos) {
            if (!name.empty() && name.front() != '#')
                names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    // A name at the very end has no separator after it to push it.
    if (!name.empty() && name.front() != '#')
        names.push_back(name);
    return names;
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

bool strictLeadByte(unsigned char c)
{
    // The gap from 0xA0 to 0xDF holds the half-width katakana, which are single bytes.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Whether the XML declaration names Shift_JIS (in any of its spellings).
bool declaresShiftJisText(std::string_view bytes)
{
    // The declaration has to start at byte 0. With a byte-order mark or a blank before it, the
    // file counts as not declaring Shift_JIS and skips the strict check.
    if (!bytes.starts_with("<?xml"))
        return false;
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos)
        return false;
    const std::size_t open = declaration.find_first_of("\"'", key);
    if (open == std::string_view::npos)
        return false;
    // Looks for the same kind of quote that opened the value, since XML allows either.
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos)
        return false;
    const std::string_view name = declaration.substr(open + 1, close - open - 1);
    return cp932::equalsNoCase(name, "Shift_JIS") || cp932::equalsNoCase(name, "Shift-JIS") ||
           cp932::equalsNoCase(name, "SJIS");
}

// The offset of the first byte the strict Shift_JIS table does not read; npos when all read.
std::size_t firstByteShiftJisLacks(const std::string& bytes)
{
    iconv_t converter = ::iconv_open("UTF-8", "SHIFT_JIS");
    // Without a converter the answer is the same as for a file that reads completely, so the
    // caller goes on to the references.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string::npos;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t unread = std::string::npos;
    char buffer[4096];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        // The converted text is thrown away; only the position matters. E2BIG just means the
        // buffer is full, and the next round starts with an empty one. On any other error iconv
        // leaves `in` at the start of the sequence it could not read, which gives the offset.
        if (::iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        unread = static_cast<std::size_t>(in - bytes.data());
        break;
    }
    ::iconv_close(converter);
    return unread;
}

// A character reference of the bytes: where it starts and the character it names.
struct CharacterReference {
    // npos marks that nothing was found.
    std::size_t at = std::string::npos;
    char32_t code = 0;
};

// The character a reference "&#...;" starting at `at` names; false for one that is not well formed
// (the parser says so).
bool characterReferenceAt(std::string_view bytes, std::size_t at, char32_t& code)
{
    // Skips the "&#" that the caller has already seen.
    std::size_t digit = at + 2;
    const bool hex = digit < bytes.size() && bytes[digit] == 'x';
    if (hex)
        ++digit;
    code = 0;
    std::size_t end = digit;
    for (; end < bytes.size() && bytes[end] != ';'; ++end) {
        const char c = bytes[end];
        const int value = c >= '0' && c <= '9'               ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (value < 0)
            return false;
        // The limit is tested after each digit, so the value is at most 0x10FFFF before the next
        // multiplication and cannot overflow 32 bits, however many digits follow. "&#x2460;" gives
        // 0x2460.
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(value);
        if (code > 0x10FFFF)
            return false;
    }
    // Needs at least one digit and a closing ';', so "&#;" and a reference cut off by the end of
    // the bytes are both refused.
    return end > digit && end < bytes.size();
}

// The first character reference, outside comments, CDATA sections and processing instructions,
// to a character plain Shift_JIS lacks, and the first control code no written text holds, as its
// byte or as a reference (Shift_JIS bytes: no trail byte is markup or a control).
CharacterReference firstCharacterRefused(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '<') {
            const std::string_view rest = bytes.substr(i);
            const std::string_view closer = rest.starts_with("<!--")        ? "-->"
                                            : rest.starts_with("<![CDATA[") ? "]]>"
                                            : rest.starts_with("<?")        ? "?>"
                                                                            : "";
            // An ordinary tag is not skipped: the scan walks on through it, so references in
            // attribute values are found too.
            if (closer.empty())
                continue;
            const std::size_t end = bytes.find(closer, i + 2);
            // A section that is never closed runs to the end of the bytes, so nothing is left to
            // search.
            if (end == std::string_view::npos)
                break;
            // Stops on the last byte of the closer; the loop's own step then moves past it.
            i = end + closer.size() - 1;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A byte from 0x80 on leads a double-byte character here.
        if (byte < 0x80 && cp932::isControlOutsideText(byte))
            return {i, byte};
        char32_t code = 0;
        // The reference has to be decoded before the two tests after it, as they read the code it
        // fills in. A malformed reference fails here and is passed over.
        if (byte == '&' && i + 1 < bytes.size() && bytes[i + 1] == '#' && characterReferenceAt(bytes, i, code) &&
            (cp932::plainShiftJisCode(code) == 0 || cp932::isControlOutsideText(code)))
            return {i, code};
    }
    return {};
}

// The name of the element whose start tag, or content, holds the byte at `at` (Shift_JIS bytes:
// no trail byte is markup).
std::string elementHoldingByte(const std::string& bytes, std::size_t at)
{
    // A stack of the elements open so far, innermost last. For "<a><b/><c>x" with `at` on the x it
    // holds a, c, and the answer is c.
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < at) {
        const std::size_t tag = bytes.find('<', i);
        if (tag == std::string::npos || tag >= at)
            break;
        const std::string_view rest = std::string_view(bytes).substr(tag);
        std::string_view closer = ">";
        if (rest.starts_with("<!--"))
            closer = "-->";
        else if (rest.starts_with("<![CDATA["))
            closer = "]]>";
        else if (rest.starts_with("<?"))
            closer = "?>";
        const std::size_t end = bytes.find(closer, tag + 1);
        // Leaves out comments, CDATA sections, processing instructions and declarations such as
        // DOCTYPE, which neither open nor close an element.
        const bool plainTag = closer == ">" && !rest.starts_with("<!");
        const std::size_t nameEnd = std::min(bytes.find_first_of(" \t\r\n/>", tag + 1), bytes.size());
        if (end == std::string::npos || end >= at) {
            // inside this markup: an attribute of the tag
            if (plainTag && !rest.starts_with("</"))
                return bytes.substr(tag + 1, nameEnd - tag - 1);
            // Inside a closing tag, a comment or the like, the byte belongs to the innermost
            // element still open.
            break;
        }
        // Closing tags pop without comparing names; the test for an empty stack keeps a stray one
        // harmless.
        if (plainTag && rest.starts_with("</")) {
            if (!open.empty())
                open.pop_back();
        } else if (plainTag && bytes[end - 1] != '/') {
            // A tag ending in "/>" has no content, so it is never pushed.
            open.push_back(bytes.substr(tag + 1, nameEnd - tag - 1));
        }
        i = end + closer.size();
    }
    return open.empty() ? std::string() : open.back();
}

// The line of the byte at `at`, counted from 1.
long lineOfByte(std::string_view bytes, std::size_t at)
{
    // Counts the line feeds before the byte, not the byte itself: after two of them the line is 3.
    // CRLF files count the same, as '\r' is ignored.
    return static_cast<long>(std::ranges::count(bytes.substr(0, at), '\n')) + 1;
}

// "「element」に" for the element holding the byte at `at`; "" outside every element.
std::string itemHoldingByte(const std::string& bytes, std::size_t at)
{
    // The message is UTF-8 while the bytes are not. A name that cannot be converted drops the
    // phrase rather than the whole message.
    const std::string element = cp932::toUtf8(elementHoldingByte(bytes, at)).value_or(std::string());
    return element.empty() ? std::string() : "「" + element + "」に";
}

}  // namespace

// "(a,b+,(c|d),e?)" gives a and b: the group is skipped because either c or d would satisfy it,
// and e is optional. An empty result means that no single name can be demanded, or that the text
// is not a parenthesised model.
std::vector<std::string> requiredNames(const std::string& contentModel)
{
    std::string_view model = contentModel;
    while (!model.empty() && model.front() == ' ')
        model.remove_prefix(1);
    if (model.size() < 2 || model.front() != '(')
        return {};
    // A model repeated or made optional as a whole requires nothing of its own.
    const char last = model.back();
    if (last == '?' || last == '*')
        return {};
    // One or more of the whole still needs the sequence once, so only the sign is removed.
    if (last == '+')
        model.remove_suffix(1);
    if (model.back() != ')')
        return {};
    // The first character is '(' and the last ')', so at least two are present and the length
    // cannot wrap.
    model = model.substr(1, model.size() - 2);
    std::vector<std::string> items;
    int depth = 0;
    std::size_t start = 0;
    // Only commas outside inner parentheses separate items. A '|' at that level makes the whole
    // model a choice, in which no name is required by itself.
    for (std::size_t i = 0; i < model.size(); ++i) {
        const char c = model[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && c == '|')
            return {};
        else if (depth == 0 && c == ',') {
            items.push_back(trimmed(model.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last item has no comma after it.
    items.push_back(trimmed(model.substr(start)));
    std::vector<std::string> required;
    for (std::string& item : items) {
        if (item.empty() || item.front() == '(' || item.front() == '#')
            continue;
        if (item.back() == '?' || item.back() == '*')
            continue;
        // "b+" must occur at least once, so b is required; the sign goes so that the name compares
        // equal to an element's name.
        if (item.back() == '+')
            item.pop_back();
        required.push_back(item);
    }
    return required;
}

// Nothing here says which element a model belongs to, so it is inferred: an element counts as
// governed when it has children and the model mentions all their names. With "(a,b)" and an
// element holding only a, the result is b.
std::vector<std::string> missingElements(const std::string& contentModel,
                                         const std::vector<XcsXmlDOMDocument::ElementEntry>& elements)
{
    const std::vector<std::string> inModel = namesIn(contentModel);
    const std::vector<std::string> required = requiredNames(contentModel);
    std::vector<std::vector<std::string>> children(elements.size());
    for (const auto& element : elements) {
        // A parent is an index into the same list; an entry without a valid one is nobody's child.
        if (element.parent >= 0 && static_cast<std::size_t>(element.parent) < elements.size())
            children[static_cast<std::size_t>(element.parent)].push_back(element.name);
    }
    std::vector<bool> lacking(required.size(), false);
    for (const auto& names : children) {
        // all_of is true for an empty list, so without the first test each childless element would
        // seem to lack everything.
        const bool governed = !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& name) {
            return std::find(inModel.begin(), inModel.end(), name) != inModel.end();
        });
        if (!governed)
            continue;
        for (std::size_t i = 0; i < required.size(); ++i) {
            if (std::find(names.begin(), names.end(), required[i]) == names.end())
                lacking[i] = true;
        }
    }
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < required.size(); ++i) {
        // A model may name an element twice, as in "(a,b,a)"; it is reported once.
        if (lacking[i] && std::find(missing.begin(), missing.end(), required[i]) == missing.end())
            missing.push_back(required[i]);
    }
    return missing;
}

std::string outsideShiftJis(const std::string& path, const std::string& shown)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves no bytes and so ends here with "", leaving the load that
    // follows to report it.
    if (!declaresShiftJisText(bytes))
        return {};
    const std::string name = shown.empty() ? pelna::path::fileName(path) : shown;
    // Unreadable bytes come first; references and control codes are looked at only once all bytes
    // read, since that search relies on well-formed double-byte characters.
    const std::size_t at = firstByteShiftJisLacks(bytes);
    if (at == std::string::npos) {
        // A reference written where Shift_JIS has no bytes for a character is that character all
        // the same to whoever reads the file.
        const CharacterReference reference = firstCharacterRefused(bytes);
        if (reference.at == std::string::npos)
            return {};
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(reference.code));
        const std::string head = name + "はShift_JISで書けません（" + std::to_string(lineOfByte(bytes, reference.at)) +
                                 "行目）。" + itemHoldingByte(bytes, reference.at);
        // A control code has no shape to show.
        if (cp932::isControlOutsideText(reference.code))
            return head + "制御文字（" + code + "）があります。";
        return head + "Shift_JISにない文字「" + cp932::utf8Of(reference.code) + "」（" + code + "）があります。";
    }
    const auto line = lineOfByte(bytes, at);
    // The character as the vendor table reads it (①, ㈱, 髙 ...), else its bytes.
    const std::size_t width = at + 1 < bytes.size() && strictLeadByte(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
    // The bytes 0x87 0x40 are missing from the strict table but read as ① in the vendor one, so
    // the user sees the character itself. If that table fails too, the text becomes "0x87 0x40".
    std::string character = cp932::toUtf8(std::string_view(bytes).substr(at, width)).value_or(std::string());
    if (character.empty()) {
        for (std::size_t i = at; i < at + width; ++i) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%s0x%02X", i == at ? "" : " ", static_cast<unsigned char>(bytes[i]));
            character += hex;
        }
    }
    return name + "はShift_JISで読めません（" + std::to_string(line) + "行目）。" + itemHoldingByte(bytes, at) +
           "Shift_JISにない文字「" + character + "」があります。";
}

std::string invalidAgainstDtd(const std::string& path, const std::string& shown)
{
    // Runs before the parser, so an encoding problem is reported ahead of any DTD problem.
    if (std::string unread = outsideShiftJis(path, shown); !unread.empty())
        return unread;
    std::unique_ptr<XcsXmlDOMDocument> checked(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (checked->load(path, errors, true))
        return {};
    const std::string name = shown.empty() ? pelna::path::fileName(path) : shown;
    std::vector<std::string> missing;
    // The element list comes from a separate load without validation, as the first one failed. If
    // this load fails too, `missing` stays empty and the parser's first problem is reported
    // instead.
    std::unique_ptr<XcsXmlDOMDocument> plain(XmlDocumentFactory::createDocument());
    if (plain->load(path, false)) {
        const auto elements = plain->listElements();
        for (const XcsXmlError& error : errors) {
            const std::string model = missingModel(error.message);
            if (model.empty())
                continue;
            for (const std::string& element : missingElements(model, elements)) {
                // Several errors may point to the same element; it is listed once, in the order
                // found.
                if (std::find(missing.begin(), missing.end(), element) == missing.end())
                    missing.push_back(element);
            }
        }
    }
    // Missing elements take precedence over other problems, which are then not mentioned.
    if (!missing.empty()) {
        std::string names;
        for (const std::string& element : missing)
            names += (names.empty() ? "" : "、") + element;
        return name + "はDTDに合いません。要素がありません: " + names;
    }
    if (errors.empty())
        return name + "はDTDに合いません。";
    const XcsXmlError& first = errors.front();
    // A DTD that was not read has no line of the file to point to.
    const std::string line = first.line == 0 ? std::string() : "（" + std::to_string(first.line) + "行目）";
    return name + "はDTDに合いません" + line + "。" + xmlProblemText(first.message);
}

}  // namespace brisco
