#pragma once
// The layouts of a TECRIS registration file: a comma-separated record line
// (".CSV") or one column per line after a header (".GYO"), in Shift-JIS.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Tecris {

enum class RegistrationLayout { None, Csv, Gyo };

// ".CSV" anywhere in the upper-cased file name wins over ".GYO".
RegistrationLayout layoutOf(const std::string& path);

// The longest line a registration file may hold, in bytes: a record of a hundred columns with a
// long summary fits many times over.
constexpr std::size_t MOST_LINE_BYTES = 1024 * 1024;
// The most bytes one imported value keeps.
constexpr std::size_t MOST_VALUE_BYTES = 2047;

// The file's lines in UTF-8 without their line ends; `error` says why there are none.
struct RegistrationText {
    std::vector<std::string> lines;
    std::string error;
    bool read = false;
};
RegistrationText readRegistrationFile(const std::string& path);
// The same from the bytes of a file.
RegistrationText decodeRegistration(const std::string& bytes);

// Field `column` (from 1) of a record line; every field but the last ends at a
// comma, and the last is never reached. The summary column takes the two
// fields after it too. Quotes around a field and white space go.
std::string csvField(const std::string& line, int column, unsigned summaryColumn);
unsigned commaCount(const std::string& line);
// Line `line` (from 1), trimmed; "" beyond the end.
std::string gyoLine(const std::vector<std::string>& lines, int line);
// The line of a column in the line layout: the summary takes one line, not three.
int gyoLineOf(unsigned column, unsigned summaryColumn);

// The date text rebuilt by the format: each "$" takes the next character of
// the text (hyphens removed first), other format characters are copied.
std::string formatDate(const std::string& text, const std::string& format);

// Of the engineer entries (date value -> data column, in column order) the one
// with the latest date; the last one when every date is empty. -1 for none.
int latestEngineerEntry(const std::vector<std::string>& dates);

// Why a record cannot be imported: the columns the import reads must be there
// and each quoted field closed. "" when it can.
std::string csvProblem(const std::string& line, unsigned highestColumn);
std::string gyoProblem(const std::vector<std::string>& lines, int highestLine);

std::string trimmed(const std::string& text);

// Cuts UTF-8 `value` to at most `most` bytes, at the start of a character; whether it was cut.
bool cutValue(std::string& value, std::size_t most = MOST_VALUE_BYTES);

}  // namespace Tecris
