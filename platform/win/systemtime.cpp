#include "platform/win/systemtime.h"

#include <chrono>
#include <ctime>
#include <vector>

namespace {

SYSTEMTIME fromTm(const std::tm& tm, long nanoseconds) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(tm.tm_year + 1900);
  time.wMonth = static_cast<WORD>(tm.tm_mon + 1);
  time.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  time.wDay = static_cast<WORD>(tm.tm_mday);
  time.wHour = static_cast<WORD>(tm.tm_hour);
  time.wMinute = static_cast<WORD>(tm.tm_min);
  time.wSecond = static_cast<WORD>(tm.tm_sec);
  time.wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
  return time;
}

void now(SYSTEMTIME* out, bool local) {
  if (out == nullptr) return;
  timespec spec{};
  clock_gettime(CLOCK_REALTIME, &spec);
  std::tm tm{};
  if (local) {
    localtime_r(&spec.tv_sec, &tm);
  } else {
    gmtime_r(&spec.tv_sec, &tm);
  }
  *out = fromTm(tm, spec.tv_nsec);
}

}  // namespace

void GetLocalTime(LPSYSTEMTIME time) { now(time, true); }

void GetSystemTime(LPSYSTEMTIME time) { now(time, false); }

std::uint64_t GetTickCount64() {
  timespec spec{};
  clock_gettime(CLOCK_MONOTONIC, &spec);
  return static_cast<std::uint64_t>(spec.tv_sec) * 1000u + static_cast<std::uint64_t>(spec.tv_nsec) / 1000000u;
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

namespace pelna {

std::string formatTime(const SYSTEMTIME& time, const char* format) {
  if (format == nullptr || *format == '\0') return {};
  std::tm tm{};
  tm.tm_year = time.wYear - 1900;
  tm.tm_mon = time.wMonth - 1;
  tm.tm_mday = time.wDay;
  tm.tm_hour = time.wHour;
  tm.tm_min = time.wMinute;
  tm.tm_sec = time.wSecond;
  tm.tm_wday = time.wDayOfWeek;
  tm.tm_isdst = -1;
  // Day of the year for %j, from the date itself.
  std::tm probe = tm;
  if (timegm(&probe) != -1) tm.tm_yday = probe.tm_yday;
  // strftime answers 0 both for "does not fit" and for an empty result; stop growing at a size
  // no sane format needs.
  for (std::size_t size = 64; size <= 65536; size *= 4) {
    std::vector<char> buffer(size);
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &tm);
    if (length > 0) return std::string(buffer.data(), length);
  }
  return {};
}

std::string formatLocalTime(const char* format) {
  SYSTEMTIME time{};
  GetLocalTime(&time);
  return formatTime(time, format);
}

}  // namespace pelna
