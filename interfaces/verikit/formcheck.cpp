/*
 * Matches a value, character by character, against a pattern with two wildcards, and keeps
 * characters out of file names that they may not hold. Both texts are first split into characters,
 * so a full-width character counts as one however many bytes it has.
 */
#include "interfaces/verikit/formcheck.h"

#include <string_view>
#include <vector>

#include "platform/text/cp932.h"

namespace {

// Goes back to the last "*" only and lets it take one more character. For "AxByB" against "A*B"
// the first B matches, y then finds the format used up, and the star grows from "x" to "xBy", so
// the last B fits.
bool matches(const std::vector<std::string_view>& value, const std::vector<std::string_view>& format)
{
    std::size_t v = 0;
    std::size_t f = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starValue = 0;
    while (v < value.size()) {
        if (f < format.size() && format[f] == "*") {
            starAt = f++;
            starValue = v;
        } else if (f < format.size() && (format[f] == "$" || format[f] == value[v])) {
            ++f;
            ++v;
        } else if (starAt != std::string_view::npos) {
            f = starAt + 1;
            v = ++starValue;
        } else {
            return false;
        }
    }
    // The value is used up; remaining stars match an empty run, so "REPORT01." fits "REPORT$$.*".
    while (f < format.size() && format[f] == "*")
        ++f;
    return f == format.size();
}

bool matchesFormat(const std::string& value, const std::string& format)
{
    return matches(cp932::characters(value), cp932::characters(format));
}

bool forbiddenInFileName(std::string_view character)
{
    if (character.size() != 1)
        return false;
    const char c = character[0];
    return (c >= 0 && c < 0x20) || c == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

}  // namespace

bool CheckInputFormChar(const std::string& value, const std::string& format, std::string& message)
{
    if (value.empty() || format.empty() || matchesFormat(value, format))
        return true;
    message = "入力書式（" + format + "）と一致していません。";
    return false;
}

bool CheckFileNameFormat(const std::string& value, const std::string& format, std::string& message)
{
    if (value.empty())
        return true;
    // Both names hold no forbidden character, so the loop below would let them through.
    if (value == "." || value == "..") {
        message = "「" + value + "」はファイル名に使用できません。";
        return false;
    }
    for (const auto character : cp932::characters(value)) {
        if (forbiddenInFileName(character)) {
            const std::string shown = character[0] < 0x20 || character[0] == 0x7F ? std::string("制御文字")
                                                                                  : "「" + std::string(character) + "」";
            message = "ファイル名に" + shown + "は使用できません。";
            return false;
        }
    }
    if (!format.empty() && !matchesFormat(value, format)) {
        message = "ファイル名がファイル命名規則（" + format + "）と一致していません。";
        return false;
    }
    return true;
}
