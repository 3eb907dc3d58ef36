/*
 * Checks the calendar formatting, the clock calls and the per-user folder lookup against values
 * that are fixed or read from the C library. The clock and folder tests steer the code through
 * environment variables, so their setenv calls have to come before the calls they check.
 */
#include "platform/win/appdata.h"
#include "platform/win/kernel.h"
#include "platform/win/systemtime.h"

#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(SystemTime, FormatsLikeStrftime) {
  // The third field is the weekday and the fourth the day of the month: 3 is Wednesday, 16 the
  // date. In a year of 365 days the 16th of December is day 365 - 15 = 350.
  SYSTEMTIME time{2026, 12, 3, 16, 9, 5, 7, 250};
  EXPECT_EQ(pelna::formatTime(time, "%Y/%m/%d %H:%M:%S"), "2026/12/16 09:05:07");
  EXPECT_EQ(pelna::formatTime(time, "%Y年%m月%d日"), "2026年12月16日");
  EXPECT_EQ(pelna::formatTime(time, "%j"), "350");
  EXPECT_EQ(pelna::formatTime(time, ""), "");
}

TEST(SystemTime, LocalTimeIsTheCalendarNow) {
  // With the zone at UTC, local time can be compared with gmtime_r.
  setenv("TZ", "UTC", 1);
  tzset();
  SYSTEMTIME local{};
  GetLocalTime(&local);
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  EXPECT_EQ(local.wYear, tm.tm_year + 1900);
  EXPECT_EQ(local.wMonth, tm.tm_mon + 1);
  EXPECT_EQ(local.wDayOfWeek, tm.tm_wday);
  EXPECT_LT(local.wMilliseconds, 1000);
}

TEST(SystemTime, TickCountAdvancesWithSleep) {
  const std::uint64_t before = GetTickCount64();
  Sleep(30);
  EXPECT_GE(GetTickCount64() - before, 29u);
}

TEST(AppData, FollowsTheXdgFolders) {
  PlatformTestFolder folder;
  EXPECT_EQ(pelna::appDataFolder(), folder.file("data"));
  EXPECT_EQ(pelna::configFolder(), folder.file("config"));
  EXPECT_EQ(pelna::runtimeFolder(), folder.file("runtime"));
  // A relative XDG path is passed over, and the folder is built from HOME instead.
  setenv("XDG_DATA_HOME", "relative/path", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(pelna::appDataFolder(), "/home/someone/.local/share");
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(pelna::cacheFolder(), "/home/someone/.cache");
  setenv("XDG_CACHE_HOME", folder.file("cache").c_str(), 1);
  EXPECT_EQ(pelna::cacheFolder(), folder.file("cache"));
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(pelna::runtimeFolder(), folder.file("tmp"));
}

}  // namespace
