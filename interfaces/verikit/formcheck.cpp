#include "interfaces/verikit/formcheck.h"

#include <string_view>
#include <vector>

#include "platform/text/cp932.h"

namespace {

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
    while (f < format.size() && format[f] == "*")
        ++f;
    return f == format.size();
}

bool matchesFormat(const std::string& value, const std::string& format)
{
    return matches(cp932::characters(value), cp932::characters(format));
}

bool fileNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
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
    for (const auto character : cp932::characters(value)) {
        if (character.size() != 1 || !fileNameCharacter(character[0])) {
            message = "ファイル名に「" + std::string(character) +
                      "」は使用できません。半角英数大文字と「_」で付けなければなりません。";
            return false;
        }
    }
    const std::size_t dot = value.find('.');
    if (dot != std::string::npos &&
        (dot == 0 || dot + 1 == value.size() || value.find('.', dot + 1) != std::string::npos)) {
        message = "ファイル名は「名前.拡張子」の形で付けなければなりません。";
        return false;
    }
    if (!format.empty() && !matchesFormat(value, format)) {
        message = "ファイル名がファイル命名規則（" + format + "）と一致していません。";
        return false;
    }
    return true;
}
