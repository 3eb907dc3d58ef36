/*
 * Checks eraYear against a table of dates, both the era's name and the year counted within it.
 */
#include <gtest/gtest.h>

#include <string>

#include "addins/medialabel/erayear.h"

using Label::eraYear;

TEST(EraYear, eachDayIsCountedInTheEraInForceThatDay)
{
    struct Case {
        int year, month, day;
        std::string era;
        int eraYear;
    };
    // The days lie on both sides of the changes in 1989 and 2019: 7 January 1989 is 昭和 64, the
    // next day 平成 1.
    const Case cases[] = {
        {1989, 1, 7, "昭和", 64},  {1989, 1, 8, "平成", 1},   {2018, 12, 31, "平成", 30},
        {2019, 4, 30, "平成", 31}, {2019, 5, 1, "令和", 1},   {2019, 12, 31, "令和", 1},
        {2020, 1, 1, "令和", 2},   {2026, 12, 19, "令和", 8}, {1926, 12, 25, "昭和", 1},
    };
    for (const Case& c : cases) {
        const Label::EraYear got = eraYear(c.year, c.month, c.day);
        EXPECT_EQ(got.era, c.era) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(got.year, c.eraYear) << c.year << "-" << c.month << "-" << c.day;
    }
}
