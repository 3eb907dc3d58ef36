#include "interfaces/verikit/charcheck.h"

#include <string_view>

#include "interfaces/verikit/cp932char.h"
#include "interfaces/verikit/utf8.h"
#include "platform/text/cp932.h"

namespace {

using verikit::Cp932Char;

const char* const kindNames[] = {
    "無し",
    "半角数字",
    "半角英数字",
    "半角英数字（ただし英字は大文字）",
    "全角文字",
    "全角文字（ただし英数字は半角）",
    "全角文字（ただし英数字は半角大文字）",
    "全角文字（ただし英数字は含まない）",
    "半角数字 -(HYPHEN-MINUS)",
};
constexpr unsigned kindCount = sizeof(kindNames) / sizeof(kindNames[0]);

bool fullWidthText(const Cp932Char& c)
{
    return c.doubleByte() && !c.fullAlnum();
}

bool halfWidthAscii(const Cp932Char& c)
{
    return c.singleByte() && !c.halfKatakana() && !c.control();
}

bool ofKind(const Cp932Char& c, unsigned kind)
{
    switch (kind) {
    case 1: return c.halfDigit();
    case 2: return halfWidthAscii(c);
    case 3: return halfWidthAscii(c) && !c.halfLower();
    case 4: return c.doubleByte();
    case 5: return fullWidthText(c) || halfWidthAscii(c);
    case 6: return fullWidthText(c) || (halfWidthAscii(c) && !c.halfLower());
    case 7: return fullWidthText(c);
    case 8: return c.halfDigit() || c.code == '-';
    default: return true;
    }
}

bool validUtf8(std::string_view character)
{
    return verikit::readUtf8(character, 0).valid;
}

// The character as the message shows it.
std::string shown(const Cp932Char& c)
{
    if (validUtf8(c.text))
        return std::string(c.text);
    static const char digits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c.text[0]);
    return std::string("\\x") + digits[byte >> 4] + digits[byte & 0x0F];
}

bool prohibited(const Cp932Char& c)
{
    if (!c.encodable())
        return true;
    if (c.control())
        return c.code != '\t' && c.code != '\n' && c.code != '\r';
    return c.halfKatakana() || c.vendorCode();
}

}  // namespace

bool CheckDataLenChar(const std::string& value, unsigned length, std::string& message)
{
    if (length == 0)
        return true;
    const std::size_t bytes = cp932::byteLength(value);
    if (bytes <= length)
        return true;
    message = std::to_string(length) + "バイト以内で記入しなければなりません。（" + std::to_string(bytes) +
              "バイトです。）";
    return false;
}

bool CheckDataExpChar(const std::string& value, unsigned inputType, std::string& message)
{
    if (inputType >= kindCount) {
        message = "表現" + std::to_string(inputType) + "は定義されていない文字種です。";
        return false;
    }
    if (inputType == 0)
        return true;
    for (const auto& c : verikit::cp932Chars(value)) {
        if (!c.encodable()) {
            message = "「" + shown(c) + "」は使用できない文字です。" + kindNames[inputType] +
                      "で記入しなければなりません。";
            return false;
        }
        if (!ofKind(c, inputType)) {
            const std::string what = c.control() ? std::string("制御文字") : "「" + shown(c) + "」";
            message = std::string(kindNames[inputType]) + "で記入しなければなりません。（" + what +
                      "は使用できません。）";
            return false;
        }
    }
    return true;
}

bool CheckDataExpChar(const std::string& value, unsigned inputType)
{
    std::string message;
    return CheckDataExpChar(value, inputType, message);
}

namespace {

// Every character of the value that `refused` refuses, each in double quotes, after `lead`.
template <typename Refused>
bool refuseCharacters(const std::string& value, const char* lead, Refused refused, std::string& message)
{
    std::string found;
    for (const auto& c : verikit::cp932Chars(value)) {
        if (refused(c))
            found += " \"" + shown(c) + "\"";
    }
    if (found.empty())
        return true;
    message = lead + found;
    return false;
}

}  // namespace

bool CheckProhibitionChar(const std::string& value, std::string& message)
{
    return refuseCharacters(value, "禁則文字が含まれています。", prohibited, message);
}

bool CheckShiftJisChar(const std::string& value, std::string& message)
{
    return refuseCharacters(
        value, "Shift_JISにない文字が含まれています。", [](const Cp932Char& c) { return !c.encodable() || c.vendorCode(); },
        message);
}
