/*
 * Judges a date text in two steps: first its shape, by size, hyphens and digits, then whether the
 * day exists in the Gregorian calendar. The shape step also sets where month and day start, so one
 * piece of code reads the numbers of both forms.
 */
#include "interfaces/verikit/datecheck.h"

#include <cstddef>

namespace {

bool allDigits(const std::string& text, std::size_t from, std::size_t count)
{
    // Reads without a bounds test: callers check the size first, as CheckDateTime does at the left
    // of its && chains.
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

int number(const std::string& text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    // The month must be 1 to 12 here; CheckDateTime tests that range before it calls this.
    return days[month - 1];
}

}  // namespace

bool CheckDateTime(const std::string& value, std::string& message)
{
    if (value.empty())
        return true;

    std::size_t monthAt = 0;
    std::size_t dayAt = 0;
    if (value.size() == 10 && value[4] == '-' && value[7] == '-' && allDigits(value, 0, 4) &&
        allDigits(value, 5, 2) && allDigits(value, 8, 2)) {
        monthAt = 5;
        dayAt = 8;
    } else if (value.size() == 8 && allDigits(value, 0, 8)) {
        monthAt = 4;
        dayAt = 6;
    } else {
        message = "日付はCCYY-MM-DD形式で記入しなければなりません。";
        return false;
    }

    const int year = number(value, 0, 4);
    const int month = number(value, monthAt, 2);
    const int day = number(value, dayAt, 2);
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        message = "実際に存在する日付ではありません。";
        return false;
    }
    return true;
}
