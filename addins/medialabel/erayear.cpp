/*
 * Turns Gregorian dates into Japanese era years by comparing them with each era's first day; the
 * today functions feed it the local date.
 */
#include "addins/medialabel/erayear.h"

#include <ctime>

namespace Label {

EraYear eraYear(int year, int month, int day)
{
    // The date becomes one ordered number: 2019-04-30 gives 20190430, below 20190501, hence 平成 31.
    const long date = year * 10000L + month * 100L + day;
    if (date >= 20190501)
        return {"令和", year - 2018};
    if (date >= 19890108)
        return {"平成", year - 1988};
    return {"昭和", year - 1925};
}

EraYear eraYearToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return eraYear(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string eraYearMonth()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const EraYear era = eraYear(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return era.era + std::to_string(era.year) + "年" + std::to_string(local.tm_mon + 1) + "月";
}

}  // namespace Label
