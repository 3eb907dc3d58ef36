#pragma once
// The Japanese era and its year of a date of the Gregorian calendar.

#include <string>

namespace Label {

struct EraYear {
    const char* era;  // "令和", "平成" or "昭和"
    int year;         // 1 for the era's first year
};

// The era in force on that day (month and day from 1); a day before 1926-12-25 counts as Showa.
EraYear eraYear(int year, int month, int day);

// The era year of today.
EraYear eraYearToday();

// "<era><year>年<month>月" of today, in the era in force (令和 from 2019-05-01).
std::string eraYearMonth();

}  // namespace Label
