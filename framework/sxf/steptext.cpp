/*
 * Converts strings between the program's own text and the ASCII form of STEP files, walking the
 * source once from left to right in either direction. convertStepText picks the direction from the
 * mode and hands an emptied destination to fromJis or toJis, which only append to it. Both keep
 * one piece of state, whether they are inside a hexadecimal run, and both ask held about a run's
 * characters, so the set of characters a run may carry is the same both ways.
 */
#include "framework/sxf/steptext.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/text/cp932.h"

namespace veltro {

namespace {

// Writes at most three bytes, so the code must be below 0x10000: held refuses larger values before
// calling here, and toJis calls only after held. 0x3042 gives E3 81 82.
std::string utf8Of(char32_t code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The 16-bit value of the first character, or 0 when it is not UTF-8 below U+10000.
char32_t valueOf(std::string_view character)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 2 && (byte(0) & 0xE0) == 0xC0)
        return static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    if (character.size() == 3 && (byte(0) & 0xF0) == 0xE0)
        return static_cast<char32_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    // Single bytes and four-byte sequences end here too; held refuses 0, so they leave no digits
    // in the output.
    return 0;
}

// Whether the drawing code table holds the value: a character of code page 932 outside
// its user-defined area, its single bytes 0x80 and 0xA0, 0xFD-0xFF and its unused rows.
bool held(char32_t value)
{
    // 0xE000 to 0xF8FF is Unicode's private use area, to which the code page maps its user-defined
    // characters.
    if (value == 0 || value >= 0x10000 || (value >= 0xE000 && value <= 0xF8FF))
        return false;
    const std::string text = utf8Of(value);
    const auto code = cp932::fromUtf8(text);
    if (!code || code->empty() || code->size() > 2)
        return false;
    // Only the character itself, not a best-fit look-alike.
    const auto back = cp932::toUtf8(*code);
    if (!back || *back != text)
        return false;
    const auto lead = static_cast<unsigned char>((*code)[0]);
    if (code->size() == 1)
        return lead < 0x80 || (lead >= 0xA1 && lead <= 0xDF);
    const auto trail = static_cast<unsigned char>((*code)[1]);
    if (trail < 0x40 || trail > 0xFC)
        return false;
    // Lead bytes 0xEF to 0xF9 fall between these ranges and are refused. The last row stops early:
    // FC 4B passes, FC 4C does not.
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEE) ||
           (lead >= 0xFA && lead <= 0xFB) || (lead == 0xFC && trail <= 0x4B);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Neighbouring characters outside ASCII share one run, which the next ASCII byte or the end of the
// text closes: A, 0x3042, 0x3044, B comes out as A\X2\30423044\X0\B.
void fromJis(std::string_view source, std::string& out)
{
    bool inRun = false;
    std::size_t i = 0;
    while (i < source.size()) {
        const auto byte = static_cast<unsigned char>(source[i]);
        if (byte < 0x80) {
            if (inRun) {
                out += "\\X0\\";
                inRun = false;
            }
            // Quote and backslash have a meaning of their own inside a STEP string, so they are
            // written twice: it's becomes it''s.
            if (byte == '\'' || byte == '\\')
                out += static_cast<char>(byte);
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        const std::size_t length = cp932::characterLength(source.substr(i));
        const char32_t value = valueOf(source.substr(i, length));
        if (!inRun) {
            out += "\\X2\\";
            inRun = true;
        }
        // A character without a value opens the run and writes nothing, as a lead byte
        // without its trail byte does.
        if (held(value)) {
            // held keeps the value below 0x10000, so four digits and the terminator fit.
            char digits[8];
            std::snprintf(digits, sizeof digits, "%4.4X", static_cast<unsigned>(value));
            out += digits;
        }
        // A length of 0 still moves on by one byte, otherwise the loop would never end.
        i += length == 0 ? 1 : length;
    }
    if (inRun)
        out += "\\X0\\";
}

bool opensRun(std::string_view at, char digit)
{
    return at.size() >= 4 && at[0] == '\\' && (at[1] == 'X' || at[1] == 'x') && at[2] == digit && at[3] == '\\';
}

void toJis(std::string_view source, std::string& out)
{
    bool hexMode = false;
    std::size_t i = 0;
    // Moves past the group before judging it, so a group that is short, not hexadecimal or not
    // held is dropped whole and the loop still advances.
    const auto hexGroup = [&] {
        const std::string_view group = source.substr(i, 4);
        i += group.size();
        if (group.size() < 4)
            return;
        char32_t value = 0;
        for (char c : group) {
            const int digit = hexDigit(c);
            if (digit < 0)
                return;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        if (held(value))
            out += utf8Of(value);
    };
    // The end check serves a string that ends with its closing marker, after which the loop calls
    // here with nothing left. A doubled backslash gives one.
    const auto literal = [&] {
        if (i >= source.size())
            return;
        const char c = source[i];
        out += c;
        const bool doubled = i + 1 < source.size() && source[i + 1] == c;
        i += (c == '\'' || (c == '\\' && doubled)) ? 2 : 1;
    };
    while (i < source.size()) {
        const std::string_view at = source.substr(i);
        // Markers are looked for before the mode is, since inside a run the closing marker would
        // otherwise be taken for a group of digits.
        if (opensRun(at, '2')) {
            hexMode = true;
            i += 4;
            hexGroup();
        } else if (opensRun(at, '0')) {
            hexMode = false;
            i += 4;
            literal();
        } else if (hexMode) {
            hexGroup();
        } else {
            literal();
        }
    }
}

}  // namespace

int convertStepText(const char* mode, const char* source, std::string& destination)
{
    if (!mode || !source)
        return -1;
    if (std::strncmp(mode, "FromJIS", 7) == 0) {
        // The source must not point into the destination, which is emptied before the source is
        // read.
        destination.clear();
        fromJis(source, destination);
        return 0;
    }
    if (std::strncmp(mode, "ToJIS", 5) == 0) {
        destination.clear();
        toJis(source, destination);
        return 0;
    }
    return -1;
}

}  // namespace veltro
