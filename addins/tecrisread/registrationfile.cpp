/*
 * Reads a registration file into UTF-8 lines and picks single values out of them for two layouts,
 * one with comma-separated fields on a line and one with a value per line. readRegistrationFile
 * loads the bytes and decodeRegistration checks the encoding, converts and splits; both report
 * trouble in the result's error text and leave `read` unset. The problem functions return an empty
 * text when the data has the shape that csvField and gyoLine count on, as these two answer a
 * missing value with an empty string.
 */
#include "addins/tecrisread/registrationfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/text/cp932.h"
#include "platform/win/path.h"

namespace Tecris {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Takes off at most one quote at each end and trims afterwards, so blanks inside the quotes go
// too. The second emptiness test matters for a field that is a single quote.
std::string unquoted(std::string field)
{
    if (!field.empty() && field.front() == '"')
        field.erase(0, 1);
    if (!field.empty() && field.back() == '"')
        field.pop_back();
    return trimmed(field);
}

// A Shift-JIS file holds no NUL byte. Bytes that read as Shift-JIS are taken for it unless
// they also read as UTF-8 with a character of three or four bytes: pairs of half-width
// katakana form valid two-byte UTF-8, but Shift-JIS text of katakana and ASCII never forms a
// longer sequence, while Japanese text in UTF-8 is made of them.
bool looksLikeOtherEncoding(const std::string& bytes)
{
    if (bytes.find('\0') != std::string::npos)
        return true;
    bool longSequence = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the number of bytes that must follow: 0xE3 asks for two, 0xC3 for
        // one. Bytes from 0x80 to 0xC1 cannot start a character and give -1.
        const int follow = byte >= 0xF0 && byte <= 0xF4 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC2 && byte <= 0xDF ? 1 : -1;
        if (follow < 0 || byte >= 0xF5)
            return false;
        // A sequence cut off by the end of the data is not UTF-8, so the bytes go on to the
        // Shift-JIS conversion.
        if (i + static_cast<std::size_t>(follow) >= bytes.size())
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
        }
        longSequence = longSequence || follow >= 2;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return longSequence;
}

}  // namespace

// Removes ASCII white space just at the ends; text of nothing else becomes empty.
std::string trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first]))
        ++first;
    while (last > first && isSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

RegistrationLayout layoutOf(const std::string& path)
{
    // Upper case makes the match ignore case. The extension may stand anywhere in the name, and
    // .CSV is looked for first.
    const std::string name = cp932::toUpper(pelna::path::fileName(path));
    if (name.find(".CSV") != std::string::npos)
        return RegistrationLayout::Csv;
    if (name.find(".GYO") != std::string::npos)
        return RegistrationLayout::Gyo;
    return RegistrationLayout::None;
}

RegistrationText decodeRegistration(const std::string& bytes)
{
    RegistrationText text;
    std::optional<std::string> utf8;
    if (!looksLikeOtherEncoding(bytes))
        utf8 = cp932::toUtf8(bytes);
    // Empty both when the bytes were refused above and when the conversion failed, so the two
    // cases share one message.
    if (!utf8) {
        text.error = "Shift-JISのTECRIS登録ファイルではありません。";
        return text;
    }
    std::size_t start = 0;
    // A line feed at the end starts no further line, while blank lines in between are kept so that
    // line numbers stay right: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    while (start < utf8->size()) {
        std::size_t feed = utf8->find('\n', start);
        std::string line = utf8->substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text.lines.push_back(std::move(line));
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
    text.read = true;
    return text;
}

RegistrationText readRegistrationFile(const std::string& path)
{
    // Binary mode hands over the bytes unchanged; the carriage returns are removed later, line by
    // line.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        RegistrationText text;
        text.error = std::string("ファイルを開けません。(") + std::strerror(errno) + ")";
        return text;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        RegistrationText text;
        text.error = "ファイルを読み込めません。";
        return text;
    }
    return decodeRegistration(bytes);
}

// Columns count from 1, and a field counts just when a comma follows it: in "a,b,c" column 2 is
// "b" and column 3 is empty. The summary column is joined with the two fields after it, so 11
// returns fields 11 to 13 without the commas.
std::string csvField(const std::string& line, int column, unsigned summaryColumn)
{
    std::string result;
    const bool summary = column > 0 && static_cast<unsigned>(column) == summaryColumn;
    std::size_t start = 0;
    for (long n = 1;; ++n) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string::npos)
            break;
        const std::string field = line.substr(start, comma - start);
        start = comma + 1;
        if (n == column) {
            result = unquoted(field);
            if (!summary)
                break;
        } else if (summary && (n == column + 1 || n == column + 2)) {
            result += unquoted(field);
            if (n == column + 2)
                break;
        }
    }
    return result;
}

unsigned commaCount(const std::string& line)
{
    unsigned count = 0;
    for (char c : line)
        count += c == ',' ? 1 : 0;
    return count;
}

std::string gyoLine(const std::vector<std::string>& lines, int line)
{
    // Lines count from 1; anything outside the list gives an empty text.
    if (line < 1 || static_cast<std::size_t>(line) > lines.size())
        return {};
    return trimmed(lines[static_cast<std::size_t>(line) - 1]);
}

int gyoLineOf(unsigned column, unsigned summaryColumn)
{
    return static_cast<int>(column) + (column > summaryColumn ? 7 : 9);
}

std::string formatDate(const std::string& text, const std::string& format)
{
    std::string digits;
    for (char c : text) {
        if (c != '-')
            digits.push_back(c);
    }
    std::string result;
    std::size_t position = 0;
    for (char c : format) {
        // Each $ takes one character, and the output ends once a $ has found none left. "20240105"
        // with "$$$$-$$-$$" gives "2024-01-05", "202401" gives "2024-01-", and an empty text stays
        // empty.
        if (position > digits.size())
            break;
        if (c == '$') {
            if (position < digits.size())
                result.push_back(digits[position]);
            ++position;
        } else {
            result.push_back(c);
        }
    }
    return result;
}

int latestEngineerEntry(const std::vector<std::string>& dates)
{
    int chosen = -1;
    std::string chosenDate;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // Dates are compared as text, which follows the calendar for year-first dates with padded
        // months and days. On a tie the earlier entry stays, and -1 comes back just for an empty
        // list.
        if (chosenDate.empty() || dates[i].compare(chosenDate) > 0) {
            chosen = static_cast<int>(i);
            chosenDate = dates[i];
        }
    }
    return chosen;
}

std::string csvProblem(const std::string& line, unsigned highestColumn)
{
    if (trimmed(line).empty())
        return "登録データの行がありません。";
    std::size_t start = 0;
    for (unsigned n = 1;; ++n) {
        const std::size_t comma = line.find(',', start);
        const std::string field =
            trimmed(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const bool opens = !field.empty() && field.front() == '"';
        const bool closes = field.size() >= 2 && field.back() == '"';
        // Quotes must enclose a whole field or be absent. A comma inside quotes is caught as well:
        // "a,b" in quotes splits into a first field that opens and never closes, which csvField
        // could not read as one value.
        if (opens != closes || (!opens && field.find('"') != std::string::npos))
            return "登録データの行が壊れています（" + std::to_string(n) + "番目の項目）。";
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Commas are counted rather than fields, because csvField needs one after the column: column
    // 17 takes 17 commas.
    if (commaCount(line) < highestColumn)
        return "登録データのカラム" + std::to_string(highestColumn) + "がありません。";
    return {};
}

std::string gyoProblem(const std::vector<std::string>& lines, int highestLine)
{
    // The first test keeps a negative number from turning into a huge one in the cast.
    if (highestLine > 0 && lines.size() < static_cast<std::size_t>(highestLine))
        return "登録データの" + std::to_string(highestLine) + "行目がありません。";
    return {};
}

}  // namespace Tecris
